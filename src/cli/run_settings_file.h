#pragma once

#include "reading/run_settings.h"

#include <QString>

#include <optional>

namespace varmok::cli {

// What a run takes from the settings file of the program folder.
struct RunSettingsFile {
    RunSettings run;
    QString dataExtension;
};

// The settings of `home`/sekonic.ini (the defaults of a first start when there is none); empty
// with `error` when the file exists but cannot be read.
std::optional<RunSettingsFile> LoadRunSettingsFile(const QString& home, QString& error);

}  // namespace varmok::cli
