#pragma once

#include "device/omr_api.h"

#include <QString>

#include <memory>

namespace varmok {
class ScannerOmrApi;
}

namespace varmok::gui {

struct ChosenReader {
    std::unique_ptr<OmrApi> api;
    bool simulated = false;
    QString problem;  // why the simulated reader's stack could not be read; empty when it could
    ScannerOmrApi* scanner = nullptr;  // the api, when it is a scanner
};

// The reader maker's library when it loads, otherwise the simulated reader feeding the sheet
// files of `stackFolder`.
ChosenReader ChooseReader(const QString& stackFolder);

// A scanner chosen for the program folder `home` (its scanner choice file) comes before both;
// it is opened when the reader is connected.
ChosenReader ChooseReader(const QString& home, const QString& stackFolder);

// Tells a scanner whether the coming run reads a back page for each sheet: double-sided
// sheets and a layout with back fields. Other readers are left as they are.
void PrepareReaderForRun(OmrApi& api, const QString& layoutPath, bool doubleSidedSheet);

}  // namespace varmok::gui
