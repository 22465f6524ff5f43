/*
 * Loads the settings file in a program folder and keeps only what a run needs: its reading
 * settings and its data extension. Only an unreadable file fails, with the path and reason in
 * `error`.
 */
#include "run_settings_file.h"

#include "reading/run_settings_from.h"
#include "settings/settings_file.h"

namespace varmok::cli {

using namespace Qt::Literals::StringLiterals;

std::optional<RunSettingsFile> LoadRunSettingsFile(const QString& home, QString& error) {
    SettingsModel panel;
    AppSettings settings;
    const QString path = SettingsFilePath(home);
    const SettingsLoad load = LoadSettings(path, panel, settings);
    if (load.state == SettingsFileState::Unreadable) {
        error = u"cannot read the settings %1: %2"_s.arg(path, load.error);
        return std::nullopt;
    }
    return RunSettingsFile{ToRunSettings(settings), settings.DataExtension};
}

}  // namespace varmok::cli
