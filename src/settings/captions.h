#pragma once

#include "settings/app_settings.h"
#include "settings/settings_model.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

namespace varmok {

// One control whose caption follows the interface language. "&" marks the access key, "&&"
// stands for one ampersand.
struct BilingualCaption {
    QString control;
    QString turkish;
    QString english;
};

// A control whose caption is the same in both languages.
struct FixedCaption {
    QString control;
    QString caption;
};

const std::vector<BilingualCaption>& CaptionTable();
const std::vector<FixedCaption>& FixedCaptions();

// The caption of `control` in `language` (0 Turkish, 1 English); nothing for a control outside
// the table or another language.
std::optional<QString> CaptionOf(QStringView control, int language);

// The caption a control of the table carries before any language is applied.
std::optional<QString> DesignCaption(QStringView control);

using CaptionSetter = std::function<void(const QString& control, const QString& caption)>;

// Hands every caption of the table in `language` to `setCaption`. Any language other than
// Turkish or English changes nothing; returns whether captions were set.
bool ApplyCaptions(int language, const CaptionSetter& setCaption);

// The language button: switches to the language its caption names, selects that language on the
// panel, applies the captions and opens the panel. The new language reaches the settings file
// when the panel is confirmed.
void ToggleLanguage(const QString& toggleCaption, AppSettings& settings, SettingsModel& panel,
                    const CaptionSetter& setCaption);

}  // namespace varmok
