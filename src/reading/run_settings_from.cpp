/*
 * Copies the settings record into the flat settings a reading run uses, and derives the
 * device-layer settings from that same copy so the two cannot disagree. Numeric switches become
 * true for any non-zero value, while the port and the tray and sheet-side answers are compared to
 * their named constants.
 */
#include "run_settings_from.h"

#include "settings/settings_model.h"

namespace varmok {

RunSettings ToRunSettings(const AppSettings& s) {
    RunSettings run;
    run.brand = s.Brand;
    run.portIsUsb = s.Port == kPortUsb;
    run.language = s.Language;
    // Two trays and double-sided sheets are on only for the yes answer; any other stored answer
    // counts as no.
    run.twoOutputTrays = s.TwoOutputTrays == kAnswerYes;
    run.doubleSidedSheet = s.DoubleSidedSheet == kAnswerYes;
    run.stopOnError = s.StopOnError != 0;
    run.printerEnabled = s.PrinterEnabled != 0;
    run.printPositionMm = s.PrintPositionMm;
    run.stopAfterSheets = s.StopAfterSheets;
    run.barcodePresent = s.BarcodePresent != 0;
    run.densityCheck = s.DensityCheck != 0;
    run.densityUpperLimit = s.DensityUpperLimit;
    run.separatorEnabled = s.SeparatorEnabled != 0;
    run.separator = s.Separator;
    run.showFieldLabels = false;
    run.utf8Output = s.Utf8Output != 0;
    run.imprint.sequenceNo = s.ImprintSequenceNo != 0;
    run.imprint.fileName = s.ImprintFileName != 0;
    run.imprint.readMark = s.ImprintReadMark != 0;
    run.imprint.notReadMark = s.ImprintNotReadMark != 0;
    run.imprint.dateTime = s.ImprintDateTime != 0;
    return run;
}

DeviceSettings ToDeviceSettings(const AppSettings& s) { return ToRunSettings(s).device(); }

}  // namespace varmok
