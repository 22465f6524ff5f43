#pragma once

#include "layout/rgb.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>

namespace varmok {

// Option numbers as the settings file holds them.
inline constexpr int kPortCom1 = 0;
inline constexpr int kPortCom2 = 1;
inline constexpr int kPortUsb = 2;
inline constexpr int kPortUsb731 = 3;
inline constexpr int kAnswerNo = 0;   // "Yok", "Hayır"
inline constexpr int kAnswerYes = 1;  // "Var", "Evet"
inline constexpr int kBrandSekonic = 0;
inline constexpr int kBrandNanhao = 1;
inline constexpr int kNanhaoSpeedFast = 0;    // "Hızlı"
inline constexpr int kNanhaoSpeedNormal = 1;  // "Normal"
inline constexpr int kLanguageTurkish = 0;
inline constexpr int kLanguageEnglish = 1;

// The stop-after box takes a number of sheets of up to this many digits (0 to 999).
inline constexpr int kStopAfterDigits = 3;

inline constexpr Rgb kPanelColour{0, 192, 192};
inline constexpr Rgb kSekonicColour{0, 0, 192};
inline constexpr Rgb kNanhaoColour{0, 64, 0};

// The groups of the settings panel in the order they are laid out.
const QStringList& PanelGroups();

// The state of the settings panel that the settings file touches, and the rules that tie its
// controls together. The front end shows this state; it holds no logic of its own. An option
// group holds the number of its selected option (as the file writes it), or nothing when no
// option of the group is selected.
struct SettingsModel {
    std::optional<int> port = kPortUsb731;                // Option1(0..3)
    std::optional<int> serialSpeed = 0;                   // Option2(0) "38400", Option2(1)
    std::optional<int> twoOutputTrays = kAnswerNo;        // Option2(3) "Yok", Option2(2) "Var"
    std::optional<int> doubleSidedMachine = kAnswerNo;    // Option2(5), Option2(4)
    std::optional<int> doubleSidedSheet = kAnswerNo;      // Option2(7), Option2(6)
    std::optional<int> brand = kBrandSekonic;             // Option2(9), Option2(8)
    std::optional<int> nanhaoSpeed = kNanhaoSpeedNormal;  // Option3(0..1)
    std::optional<int> language;                          // Option4(0..1)

    QString extension = QStringLiteral("dat");  // Text1
    QString formWait;                           // Text2
    QString densityLimit;                       // Text3
    QString printPosition;                      // Text5
    QString readingLine;                        // Text9
    QString separator;                          // Text10
    QString portGroup;                          // Text11
    QString imprintText;                        // Text12
    QString stopAfter = QStringLiteral("0");    // Text13 on the main window
    QString starSetting;                        // Combo3
    QString lastLayout;                         // Combo1 on the main window

    bool densityCheck = false;        // Check1
    bool stopOnError = false;         // Check2
    bool barcodePresent = false;      // Check3
    bool printerEnabled = false;      // Check4
    bool imprintSequenceNo = false;   // Check5(0)
    bool imprintReadMark = false;     // Check5(1)
    bool imprintDateTime = false;     // Check5(2)
    bool imprintNotReadMark = false;  // Check5(3)
    bool imprintFileName = false;     // Check5(4)
    bool sr410Mode = false;           // Check7
    bool useOtherTempFile = false;    // Check8
    bool separatorEnabled = false;    // Check9
    bool utf8Output = false;          // Check11

    bool densityLimitEnabled = true;    // Label7 and Text3
    bool separatorBoxEnabled = true;    // Text10
    bool separatorCheckEnabled = true;  // Check9
    bool panelShown = false;            // Frame4
    std::map<QString, bool> groupShown = InitialGroupVisibility();

    // Values without a control.
    std::int16_t reservedNumber = 1000;
    int nanhaoSpeedLoaded = kNanhaoSpeedNormal;  // written while no speed option is selected

    // What the operator does on the panel; each runs the rules a change of its control runs.
    void SetExtension(const QString& text);
    void SetSeparatorEnabled(bool ticked);
    void SetDensityCheck(bool ticked);
    void SelectBrand(int option);
    void SelectDoubleSidedMachine(int option);

    // Shows the panel with its rules applied for the current values.
    void OpenPanel();

    void ApplyDensityRule();
    void ApplySeparatorRule();
    void ApplyCsvRule();
    void ApplyBrandLayout(int option);
    void ApplyDoubleSidedLayout(int option);

    bool IsShown(const QString& group) const;
    bool SekonicSelected() const { return brand != kBrandNanhao; }
    QString BrandText() const;
    Rgb BrandColour() const;

    static std::map<QString, bool> InitialGroupVisibility();
};

// An extension the CSV rule locks the separator for.
bool IsCsvExtension(const QString& extension);

}  // namespace varmok
