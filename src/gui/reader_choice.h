#pragma once

#include "device/omr_api.h"

#include <QString>

#include <memory>

namespace varmok::gui {

struct ChosenReader {
    std::unique_ptr<OmrApi> api;
    bool simulated = false;
    QString problem;  // why the simulated reader's stack could not be read; empty when it could
};

// The reader maker's library when it loads, otherwise the simulated reader feeding the sheet
// files of `stackFolder`.
ChosenReader ChooseReader(const QString& stackFolder);

}  // namespace varmok::gui
