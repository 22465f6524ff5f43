#pragma once

#include <QString>

#include <cstdint>

namespace varmok {

// The operator's settings as the rest of the program reads them. A flag is 0 or 1; a choice is
// the number of the selected option as the settings file holds it; the fields the program keeps
// as numbers hold the integer value of their box. `LoadSettings` and `SaveSettings` bring this
// record into step with the settings panel.
struct AppSettings {
    std::int16_t Port = 3;                          // 0 "Com1", 1 "Com2", 2 "USB", 3 "USB 731"
    std::int16_t SerialSpeed = 0;                   // 0 "38400", 1 "19200"
    std::int16_t TwoOutputTrays = 0;                // 0 "Yok", 1 "Var"
    std::int16_t DoubleSidedMachine = 0;            // 0 "Hayır", 1 "Evet"
    std::int16_t DoubleSidedSheet = 0;              // 0 "Hayır", 1 "Evet"
    QString DataExtension = QStringLiteral("txt");  // first 3 characters of the box, trimmed
    QString FormWaitSeconds = QStringLiteral("00");
    std::int16_t DensityCheck = 0;
    std::int16_t DensityUpperLimit = 0;
    std::int16_t StopOnError = 1;
    std::int16_t ReservedNumber = 1000;
    std::int16_t BarcodePresent = 0;
    std::int16_t PrinterEnabled = 0;
    std::int16_t PrintPositionMm = 0;
    std::int16_t ImprintSequenceNo = 0;
    std::int16_t ImprintReadMark = 0;
    std::int16_t ImprintDateTime = 0;
    std::int16_t ImprintNotReadMark = 0;
    std::int16_t ImprintFileName = 0;
    QString Brand = QStringLiteral("Sekonic");  // "Sekonic" or "Nanhao"
    std::int16_t Sr410Mode = 0;
    QString StarSetting = QStringLiteral("02");
    std::int16_t UseOtherTempFile = 0;
    std::int16_t NanhaoSpeed = 1;  // 0 "Hızlı", 1 "Normal"
    QString ReadingLine = QStringLiteral("28");
    std::int16_t SeparatorEnabled = 0;
    QString Separator;
    std::int16_t PortGroupText = 1;
    std::int16_t Language = 0;  // 0 Turkish, 1 English; any other value reads as Turkish
    QString ImprintText;
    std::int16_t StopAfterSheets = 0;  // 0: no limit
    QString LastLayout;
    std::int16_t Utf8Output = 0;

    bool english() const { return Language == 1; }
};

inline constexpr int kSettingsFieldCount = 33;

}  // namespace varmok
