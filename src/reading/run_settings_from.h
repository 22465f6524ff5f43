#pragma once

#include "device/device_settings.h"
#include "reading/run_settings.h"
#include "settings/app_settings.h"

namespace varmok {

// What a reading run reads of the settings. `showFieldLabels` is not a setting: the main
// window's "Görünsün" box sets it.
RunSettings ToRunSettings(const AppSettings& settings);

// What the device layer reads of the settings.
DeviceSettings ToDeviceSettings(const AppSettings& settings);

}  // namespace varmok
