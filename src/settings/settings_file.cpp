/*
 * Reads and writes the settings file, which holds one value per line. LoadSettings reads the
 * bytes, SettingsFileLines splits them, and ApplySettingsLines places each numbered line on the
 * panel model, using defaults for missing or out-of-range values, then copies the panel into
 * AppSettings through TakePanelValues. ComposeSettingsFile goes the other way: it normalises the
 * panel, writes 33 lines in the same order joined by CRLF in the file's code page, and syncs
 * AppSettings again. SaveSettings writes those bytes and turns a failure into a message in the
 * current language. The panel is the working copy in both directions, so AppSettings takes values
 * only after the panel rules have run.
 */
#include "settings_file.h"

#include "file_safety/safe_file.h"
#include "layout/codepage.h"
#include "layout/numbers.h"
#include "messages/message.h"

#include <QDir>

#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace varmok {

namespace {

constexpr std::int16_t kReservedDefault = 1000;
// A double, so that the rounded line value can be compared before it is narrowed to int16.
constexpr double kReservedMax = 7200;

// Line n (1-based) of the file, nothing when the file ended before it.
class Lines {
  public:
    // Keeps a reference to the list, so a Lines object must not outlive the list it was built
    // from.
    explicit Lines(const QStringList& lines) : lines_(lines) {}
    std::optional<QString> text(int n) const {
        // Lines past kSettingsFieldCount are ignored, even when the file holds more.
        if (n < 1 || n > lines_.size() || n > kSettingsFieldCount) return std::nullopt;
        return lines_[n - 1];
    }
    // The number at the start of the line; a line without one counts as 0.
    std::optional<int> number(int n) const {
        const auto line = text(n);
        if (!line) return std::nullopt;
        return ToInt16(NumberOrZero(*line));
    }

  private:
    const QStringList& lines_;
};

// Selects option `n` of a group when the group has one by that number.
void SelectIfOption(std::optional<int>& group, std::optional<int> n, int lastOption) {
    // An out-of-range number leaves the earlier selection as it was: for example, "5" on a group
    // whose last option is 1 changes nothing.
    if (n && *n >= 0 && *n <= lastOption) group = *n;
}

std::int16_t ReservedNumberOf(const std::optional<QString>& line) {
    if (!line) return kReservedDefault;
    const std::optional<double> value = LeadingNumber(*line);
    if (!value) return kReservedDefault;
    // In the default rounding mode halves round to even, so 2.5 gives 2.
    const double rounded = std::nearbyint(*value);
    // Written as a negation so that NaN fails too; "8000" and "-3" both give 1000.
    if (!(rounded >= 0 && rounded <= kReservedMax)) return kReservedDefault;
    return static_cast<std::int16_t>(rounded);
}

std::int16_t IntegerOf(const QString& text) { return ToInt16(NumberOrZero(text)); }

QString NumberLine(int n) {
    const QString digits = QString::number(n);
    // A non-negative number is padded on both sides and a negative one only on the right: 3 gives
    // " 3 ", and -1 gives "-1 ".
    return n >= 0 ? QString(u" "_s + digits + u" "_s) : QString(digits + u" "_s);
}

QString FlagLine(bool ticked) { return NumberLine(ticked ? 1 : 0); }

// A text line may hold no line break of its own, or every later line would move.
QString TextLine(QString text) {
    // Line breaks are dropped rather than refused, so the text loses them silently.
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

}  // namespace

QString SettingsFilePath(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(kSettingsFileName));
}

QStringList SettingsFileLines(QByteArrayView bytes) {
    // Empty input yields no lines, and every field then takes its default.
    if (bytes.isEmpty()) return {};
    QStringList lines = AnsiToText(bytes).split(u'\n');
    // Only one empty element is removed, so a file ending in a blank line keeps that line as an
    // empty string.
    if (lines.last().isEmpty()) lines.removeLast();  // the end of the last line
    for (QString& line : lines) {
        // Lines ending in LF alone and lines ending in CRLF are both accepted.
        if (line.endsWith(u'\r')) line.chop(1);
    }
    return lines;
}

QString NormalisedWaitSeconds(const QString& text) {
    const QString digits = ShortestDecimal(NumberOrZero(text));
    // A single digit gains a leading zero: "5" becomes "05", and "12" stays as it is.
    return digits.size() < 2 ? u"0"_s + digits : digits;
}

// The result is always exactly two characters: "3" becomes "3 ", and "285" becomes "28".
QString FittedReadingLine(const QString& text) { return text.left(2).leftJustified(2, u' '); }

void TakePanelValues(const SettingsModel& panel, AppSettings& settings) {
    auto flag = [](bool ticked) -> std::int16_t { return ticked ? 1 : 0; };
    // These fallbacks apply when no option of a group is selected.
    settings.Port = static_cast<std::int16_t>(panel.port.value_or(kPortUsb731));
    settings.SerialSpeed = static_cast<std::int16_t>(panel.serialSpeed.value_or(0));
    settings.TwoOutputTrays = static_cast<std::int16_t>(panel.twoOutputTrays.value_or(kAnswerNo));
    settings.DoubleSidedMachine =
        static_cast<std::int16_t>(panel.doubleSidedMachine.value_or(kAnswerNo));
    settings.DoubleSidedSheet =
        static_cast<std::int16_t>(panel.doubleSidedSheet.value_or(kAnswerNo));
    // The extension is cut to three characters before trimming, so " ab" is stored as "ab".
    settings.DataExtension = panel.extension.left(3).trimmed();
    settings.FormWaitSeconds = NormalisedWaitSeconds(panel.formWait);
    settings.DensityCheck = flag(panel.densityCheck);
    settings.DensityUpperLimit = IntegerOf(panel.densityLimit);
    settings.StopOnError = flag(panel.stopOnError);
    settings.ReservedNumber = panel.reservedNumber;
    settings.BarcodePresent = flag(panel.barcodePresent);
    settings.PrinterEnabled = flag(panel.printerEnabled);
    settings.PrintPositionMm = IntegerOf(panel.printPosition);
    settings.ImprintSequenceNo = flag(panel.imprintSequenceNo);
    settings.ImprintReadMark = flag(panel.imprintReadMark);
    settings.ImprintDateTime = flag(panel.imprintDateTime);
    settings.ImprintNotReadMark = flag(panel.imprintNotReadMark);
    settings.ImprintFileName = flag(panel.imprintFileName);
    settings.Brand = panel.BrandText();
    settings.Sr410Mode = flag(panel.sr410Mode);
    settings.StarSetting = panel.starSetting;
    settings.UseOtherTempFile = flag(panel.useOtherTempFile);
    // The loaded speed is used when no speed option is selected.
    settings.NanhaoSpeed =
        static_cast<std::int16_t>(panel.nanhaoSpeed.value_or(panel.nanhaoSpeedLoaded));
    settings.ReadingLine = panel.readingLine;
    settings.SeparatorEnabled = flag(panel.separatorEnabled);
    settings.Separator = panel.separator;
    settings.PortGroupText = IntegerOf(panel.portGroup);
    settings.ImprintText = panel.imprintText;
    settings.StopAfterSheets = IntegerOf(panel.stopAfter);
    settings.LastLayout = panel.lastLayout;
    settings.Utf8Output = flag(panel.utf8Output);
}

void ApplySettingsLines(const QStringList& fileLines, SettingsModel& panel, AppSettings& settings) {
    const Lines lines(fileLines);
    auto positive = [&](int n, bool& box) {
        if (const auto v = lines.number(n)) box = *v > 0;
    };

    // Line numbers 1 to 33 follow the Fields() order in settings_fields.cpp.
    SelectIfOption(panel.port, lines.number(1), kPortUsb731);
    SelectIfOption(panel.serialSpeed, lines.number(2), 1);
    SelectIfOption(panel.twoOutputTrays, lines.number(3), kAnswerYes);
    SelectIfOption(panel.doubleSidedMachine, lines.number(4), kAnswerYes);
    panel.ApplyDoubleSidedLayout(panel.doubleSidedMachine.value_or(kAnswerNo));
    SelectIfOption(panel.doubleSidedSheet, lines.number(5), kAnswerYes);
    // A missing line selects the extension "txt".
    panel.SetExtension(lines.text(6).value_or(u"txt"_s));
    // A missing line keeps the panel's current value, which is normalised either way.
    panel.formWait = NormalisedWaitSeconds(lines.text(7).value_or(panel.formWait));
    if (const auto v = lines.number(8)) panel.SetDensityCheck(*v != 0);
    if (const auto t = lines.text(9)) panel.densityLimit = *t;
    // One value for the flag and the box when the line is missing: ticked.
    panel.stopOnError = lines.number(10).value_or(1) >= 1;
    panel.reservedNumber = ReservedNumberOf(lines.text(11));
    panel.barcodePresent = lines.number(12).value_or(0) > 0;
    panel.printerEnabled = lines.number(13).value_or(0) >= 1;
    if (const auto t = lines.text(14)) panel.printPosition = *t;
    positive(15, panel.imprintSequenceNo);
    positive(16, panel.imprintReadMark);
    positive(17, panel.imprintDateTime);
    SelectIfOption(panel.brand, lines.number(18), kBrandNanhao);
    panel.ApplyBrandLayout(panel.SekonicSelected() ? kBrandSekonic : kBrandNanhao);
    positive(19, panel.sr410Mode);
    panel.starSetting = lines.text(20).value_or(u"02"_s);
    panel.useOtherTempFile = lines.number(21).value_or(0) >= 1;
    // Only the fast and normal values are accepted, and a missing line counts as normal; any other
    // value leaves both fields unchanged.
    const int speed = lines.number(22).value_or(kNanhaoSpeedNormal);
    if (speed == kNanhaoSpeedFast || speed == kNanhaoSpeedNormal) {
        panel.nanhaoSpeed = speed;
        panel.nanhaoSpeedLoaded = speed;
    }
    panel.readingLine = lines.text(23).value_or(u"28"_s);
    if (const auto v = lines.number(24)) panel.SetSeparatorEnabled(*v > 0);
    if (const auto t = lines.text(25)) panel.separator = *t;
    panel.portGroup = lines.text(26).value_or(u"1"_s);
    const int language = lines.number(27).value_or(kLanguageTurkish);
    SelectIfOption(panel.language, language, kLanguageEnglish);
    panel.imprintNotReadMark = lines.number(28).value_or(0) > 0;
    panel.imprintFileName = lines.number(29).value_or(0) > 0;
    panel.imprintText = lines.text(30).value_or(QString());
    panel.stopAfter = lines.text(31).value_or(u"0"_s);
    panel.lastLayout = lines.text(32).value_or(QString());
    panel.utf8Output = lines.number(33).value_or(0) != 0;

    // The separator and extension lines are read apart; a csv extension keeps its separator
    // whatever the later lines say.
    panel.ApplySeparatorRule();
    // These rules run only after all 33 lines are placed, so each one sees the final values of
    // every line.
    panel.ApplyDensityRule();
    panel.ApplyCsvRule();

    // TakePanelValues does not set Language, so the raw value is stored just after it.
    TakePanelValues(panel, settings);
    settings.Language = static_cast<std::int16_t>(language);
}

SettingsLoad LoadSettings(const QString& path, SettingsModel& panel, AppSettings& settings) {
    SettingsLoad result;
    // A missing file is reported separately from an unreadable one; both states still reach the
    // line parsing below.
    const FileBytes file = ReadPlainFile(path, kSmallFileLimit, settings.english());
    if (file.missing) {
        result.state = SettingsFileState::Missing;
    } else if (!file.ok()) {
        result.state = SettingsFileState::Unreadable;
        result.error = file.error;
    } else {
        result.state = SettingsFileState::Read;
    }
    // Lines are applied in every state, and any field whose line is absent takes its default.
    ApplySettingsLines(SettingsFileLines(file.bytes), panel, settings);
    return result;
}

QByteArray ComposeSettingsFile(SettingsModel& panel, AppSettings& settings) {
    panel.panelShown = false;
    // Without a back reading unit no sheet is read on both sides.
    if (panel.doubleSidedMachine != kAnswerYes) panel.doubleSidedSheet = kAnswerNo;
    panel.formWait = NormalisedWaitSeconds(panel.formWait);
    // Cut to its two characters only once no line break is left to be dropped from the file.
    panel.readingLine = FittedReadingLine(TextLine(panel.readingLine));
    // An out-of-range value is written as 1000, the same value a bad line loads as.
    if (panel.reservedNumber < 0 || panel.reservedNumber > kReservedMax)
        panel.reservedNumber = kReservedDefault;
    const int port = panel.port.value_or(kPortUsb731);
    const int nanhaoSpeed = panel.nanhaoSpeed.value_or(panel.nanhaoSpeedLoaded);
    const bool english = panel.language == kLanguageEnglish;

    const QStringList lines = {
        NumberLine(port >= kPortCom1 && port <= kPortUsb ? port : kPortUsb731),
        FlagLine(panel.serialSpeed == 1),
        FlagLine(panel.twoOutputTrays == kAnswerYes),
        FlagLine(panel.doubleSidedMachine == kAnswerYes),
        FlagLine(panel.doubleSidedSheet == kAnswerYes),
        TextLine(panel.extension),
        TextLine(panel.formWait),
        FlagLine(panel.densityCheck),
        TextLine(panel.densityLimit),
        FlagLine(panel.stopOnError),
        NumberLine(panel.reservedNumber),
        FlagLine(panel.barcodePresent),
        FlagLine(panel.printerEnabled),
        TextLine(panel.printPosition),
        FlagLine(panel.imprintSequenceNo),
        FlagLine(panel.imprintReadMark),
        FlagLine(panel.imprintDateTime),
        FlagLine(!panel.SekonicSelected()),
        FlagLine(panel.sr410Mode),
        TextLine(panel.starSetting),
        FlagLine(panel.useOtherTempFile),
        NumberLine(nanhaoSpeed),
        TextLine(panel.readingLine),
        FlagLine(panel.separatorEnabled),
        TextLine(panel.separator),
        TextLine(panel.portGroup),
        FlagLine(english),
        FlagLine(panel.imprintNotReadMark),
        FlagLine(panel.imprintFileName),
        TextLine(panel.imprintText),
        TextLine(panel.stopAfter),
        TextLine(panel.lastLayout),
        FlagLine(panel.utf8Output),
    };
    // Synced after normalisation, so the settings hold exactly what the file says.
    TakePanelValues(panel, settings);
    settings.Language = english ? kLanguageEnglish : kLanguageTurkish;
    // Every line, the last one included, ends in CRLF, and the text is encoded in the file's code
    // page.
    return TextToAnsi(QString(lines.join(u"\r\n"_s) + u"\r\n"_s));
}

QString SaveSettings(const QString& path, SettingsModel& panel, AppSettings& settings) {
    // The panel and the settings are changed before the write, so they keep the composed values
    // even when the save fails.
    const QByteArray bytes = ComposeSettingsFile(panel, settings);
    const QString error = SavePlainFile(path, bytes, settings.english());
    if (error.isEmpty()) return {};
    // The message language follows the settings as they were just composed.
    return MessageText({MessageCode::SettingsNotSaved, {path, error}},
                       MessageLanguage(settings.english()));
}

}  // namespace varmok
