#pragma once

#include "settings/app_settings.h"
#include "settings/settings_model.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace varmok {

inline constexpr char kSettingsFileName[] = "sekonic.ini";

// `folder`/sekonic.ini.
QString SettingsFilePath(const QString& folder);

// The lines of a settings file in the system code page; CR LF or LF line ends, the last line
// with or without one.
QStringList SettingsFileLines(QByteArrayView bytes);

// Applies the lines of a settings file (33 in order, fewer when it ends early) to the panel as
// the operator's changes would, fills in what missing lines stand for, and brings the record
// into step with the panel.
void ApplySettingsLines(const QStringList& lines, SettingsModel& panel, AppSettings& settings);

enum class SettingsFileState { Read, Missing, Unreadable };

struct SettingsLoad {
    SettingsFileState state = SettingsFileState::Missing;
    QString error;  // why an existing file could not be read
};

// Reads the settings file at `path` into the panel and the record. A missing or unreadable
// file loads what an empty file stands for. The caller applies the captions for the loaded
// language.
SettingsLoad LoadSettings(const QString& path, SettingsModel& panel, AppSettings& settings);

// The saving steps on the panel and the record (the panel rules that saving applies, the record
// brought into step), and the bytes of the settings file that hold them.
QByteArray ComposeSettingsFile(SettingsModel& panel, AppSettings& settings);

// Saves the panel to `path` and brings the record into step. The file is replaced in one step:
// a failed or interrupted save leaves the old file as it was. Returns an empty text when the file
// was written, otherwise a message for the operator in the current language; the record takes
// the new values either way.
QString SaveSettings(const QString& path, SettingsModel& panel, AppSettings& settings);

// Copies every value the panel holds into the record: flags as the boxes show them, choices as
// the selected options, the number boxes as their integer values. `Language` is left alone.
void TakePanelValues(const SettingsModel& panel, AppSettings& settings);

// A wait time as the file holds it: its number in decimal, at least 2 characters.
QString NormalisedWaitSeconds(const QString& text);

// The reading line cut or filled with blanks to exactly 2 characters.
QString FittedReadingLine(const QString& text);

}  // namespace varmok
