/*
 * Keeps the settings panel's controls consistent with each other: each operator action stores its
 * value and then runs the rule that a change of that control runs, and the rules enable, disable
 * or hide other controls and groups. Group visibility is a map from group name to flag; it starts
 * with every panel group shown and is then changed by the brand and double-sided layouts.
 */
#include "settings_model.h"

using namespace Qt::Literals::StringLiterals;

namespace varmok {

namespace {

// Groups that only a Sekonic reader uses, and those that only a Nanhao reader uses.
const QStringList kSekonicGroups = {u"Frame2"_s,  u"Frame3"_s,  u"Frame5"_s,
                                    u"Frame7"_s,  u"Frame8"_s,  u"Frame10"_s,
                                    u"Frame12"_s, u"Frame13"_s, u"Frame16"_s};
const QStringList kNanhaoGroups = {u"Frame17"_s, u"Frame18"_s, u"Frame19"_s, u"Frame20"_s};
const QString kBackSheetGroup = u"Frame6"_s;
const QString kStopOnErrorGroup = u"Frame10"_s;

}  // namespace

const QStringList& PanelGroups() {
    static const QStringList groups = {
        u"Frame1"_s,  u"Frame2"_s,  u"Frame3"_s,  u"Frame5"_s,  u"Frame6"_s,  u"Frame7"_s,
        u"Frame8"_s,  u"Frame10"_s, u"Frame12"_s, u"Frame13"_s, u"Frame15"_s, u"Frame16"_s,
        u"Frame17"_s, u"Frame18"_s, u"Frame19"_s, u"Frame20"_s, u"Frame21"_s, u"Frame22"_s};
    return groups;
}

std::map<QString, bool> SettingsModel::InitialGroupVisibility() {
    std::map<QString, bool> shown;
    for (const QString& group : PanelGroups()) shown[group] = true;
    return shown;
}

// The comparison ignores case and trims the three characters first, so "CSV" and "csv2" count,
// while " csv" does not, as its first three characters are " cs".
bool IsCsvExtension(const QString& extension) {
    // The extension in use is the first three characters, so "csv" followed by anything counts.
    return extension.left(3).trimmed().compare(u"csv"_s, Qt::CaseInsensitive) == 0;
}

void SettingsModel::SetExtension(const QString& text) {
    extension = text;
    ApplyCsvRule();
}

void SettingsModel::SetSeparatorEnabled(bool ticked) {
    separatorEnabled = ticked;
    ApplySeparatorRule();
}

void SettingsModel::SetDensityCheck(bool ticked) {
    densityCheck = ticked;
    ApplyDensityRule();
}

void SettingsModel::SelectBrand(int option) {
    if (option != kBrandSekonic && option != kBrandNanhao) return;
    brand = option;
    ApplyBrandLayout(option);
}

void SettingsModel::SelectDoubleSidedMachine(int option) {
    if (option != kAnswerNo && option != kAnswerYes) return;
    doubleSidedMachine = option;
    ApplyDoubleSidedLayout(option);
}

// The CSV rule runs last so that a CSV extension locks the separator controls after the separator
// rule has enabled or disabled the box.
void SettingsModel::OpenPanel() {
    ApplySeparatorRule();
    ApplyDensityRule();
    panelShown = true;
    ApplyCsvRule();
}

void SettingsModel::ApplyDensityRule() { densityLimitEnabled = densityCheck; }

void SettingsModel::ApplySeparatorRule() { separatorBoxEnabled = separatorEnabled; }

// Under a CSV extension the separator is ticked through SetSeparatorEnabled, which also runs the
// separator rule, and is then set to ";" with both separator controls disabled. Any other
// extension enables both controls and keeps the separator text.
void SettingsModel::ApplyCsvRule() {
    if (IsCsvExtension(extension)) {
        SetSeparatorEnabled(true);
        separator = u";"_s;
        separatorCheckEnabled = false;
        separatorBoxEnabled = false;
    } else {
        separatorCheckEnabled = true;
        separatorBoxEnabled = true;
    }
}

void SettingsModel::ApplyBrandLayout(int option) {
    const bool sekonic = option == kBrandSekonic;
    for (const QString& group : kSekonicGroups) groupShown[group] = sekonic;
    for (const QString& group : kNanhaoGroups) groupShown[group] = !sekonic;
    // The back-sheet group needs both a Sekonic reader and a double-sided machine. A Nanhao reader
    // also moves the port to USB.
    groupShown[kBackSheetGroup] = sekonic && doubleSidedMachine == kAnswerYes;
    if (!sekonic) port = kPortUsb;
}

// Yes shows the back-sheet and stop-on-error groups; No hides only the back-sheet group and leaves
// stop-on-error as it was.
void SettingsModel::ApplyDoubleSidedLayout(int option) {
    if (option == kAnswerYes) {
        groupShown[kBackSheetGroup] = true;
        groupShown[kStopOnErrorGroup] = true;
    } else {
        groupShown[kBackSheetGroup] = false;
    }
}

// A group name missing from the map counts as shown.
bool SettingsModel::IsShown(const QString& group) const {
    const auto it = groupShown.find(group);
    return it == groupShown.end() || it->second;
}

// Any brand other than Nanhao, including no selection at all, counts as Sekonic.
QString SettingsModel::BrandText() const { return SekonicSelected() ? u"Sekonic"_s : u"Nanhao"_s; }

Rgb SettingsModel::BrandColour() const {
    return SekonicSelected() ? kSekonicColour : kNanhaoColour;
}

}  // namespace varmok
