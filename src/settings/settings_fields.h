#pragma once

#include "settings/app_settings.h"
#include "settings/settings_model.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace varmok {

// The names of the settings record's fields in the order of the settings file.
const QStringList& SettingsFieldNames();

// The record keyed by field name, each field as the program reads it: numbers for flags, choices
// and the integer fields, texts for the rest ("Sekonic" or "Nanhao" for `Brand`).
QJsonObject SettingsToJson(const AppSettings& settings);

// Sets one field on the open panel as the operator would, the panel rules included. A choice
// is the number its file line holds, a flag 0 or 1, a text as typed. Returns an error text, and
// changes nothing, when the field is unknown or the value does not fit its control.
QString SetSettingsField(SettingsModel& panel, const QString& field, const QString& value);

}  // namespace varmok
