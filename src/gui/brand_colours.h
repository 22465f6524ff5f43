#pragma once

class QWidget;

namespace varmok {

struct SettingsModel;

// Paints the main window `root` and its brand-coloured controls in the colour of the brand
// selected in `model`. Controls that `root` does not hold are passed over.
void ApplyBrandColours(QWidget* root, const SettingsModel& model);

}  // namespace varmok
