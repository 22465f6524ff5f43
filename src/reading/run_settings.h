#pragma once

#include "device/device_settings.h"
#include "reading/imprint.h"

#include <QString>

#include <cstdint>

namespace varmok {

// The settings a reading run reads, taken from the settings record when the run starts.
struct RunSettings {
    QString brand = QStringLiteral("Sekonic");
    bool portIsUsb = true;
    std::int16_t language = 0;  // 0 Turkish, 1 English
    bool twoOutputTrays = false;
    bool doubleSidedSheet = false;
    bool stopOnError = false;
    bool printerEnabled = false;
    std::int16_t printPositionMm = 0;
    int stopAfterSheets = 0;  // 0: no limit
    bool barcodePresent = false;
    bool densityCheck = false;
    int densityUpperLimit = 0;
    bool separatorEnabled = false;
    QString separator;
    bool showFieldLabels = false;
    bool utf8Output = false;
    ImprintOptions imprint;

    bool english() const { return language == 1; }
    int rejectStacker() const { return twoOutputTrays ? 2 : 1; }

    // What the reader layer reads of these settings.
    DeviceSettings device() const {
        DeviceSettings d;
        d.language = language;
        d.twoOutputTrays = twoOutputTrays;
        d.doubleSidedSheet = doubleSidedSheet;
        d.stopOnError = stopOnError;
        d.printerEnabled = printerEnabled;
        d.printPositionMm = printPositionMm;
        d.barcodePresent = barcodePresent;
        return d;
    }
};

}  // namespace varmok
