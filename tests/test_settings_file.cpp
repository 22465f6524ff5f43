/*
 * Tests the settings file, which ComposeSettingsFile writes as 33 lines from a panel model and a
 * record, and which SettingsFileLines and ApplySettingsLines read back into both. Most cases start
 * from kRichLines, change one line with RichWith, load it, and compare one record field through
 * its JSON form. The panel rules are driven through SettingsModel methods and checked on its
 * flags: csv locking the separator, brand and double-sided frames, and the density limit box. The
 * disk tests build FIFOs, links, read-only folders and a file size limit to check that a failed
 * save leaves the entry it found. Composing also writes normalised values back into the panel and
 * the record, so several tests check those side effects after calling it.
 */
#include "layout/codepage.h"
#include "reading/run_settings_from.h"
#include "settings/settings_fields.h"
#include "settings/settings_file.h"
#include "support/file_size_limit.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using varmok::test::ReadFile;
using varmok::test::WriteFile;
using namespace varmok;

namespace {

// A complete settings file in which every line differs from what a missing line stands for
// (the brand aside, whose other choice would move the port).
const QStringList kRichLines = {
    u" 1 "_s, u" 1 "_s,  u" 1 "_s,    u" 1 "_s, u" 1 "_s,   u"dat"_s, u"15"_s,  u" 1 "_s, u"7"_s,
    u" 0 "_s, u" 42 "_s, u" 1 "_s,    u" 1 "_s, u"25"_s,    u" 1 "_s, u" 1 "_s, u" 1 "_s, u" 0 "_s,
    u" 1 "_s, u"04"_s,   u" 1 "_s,    u" 0 "_s, u"31"_s,    u" 1 "_s, u"|"_s,   u"3"_s,   u" 1 "_s,
    u" 1 "_s, u" 1 "_s,  u"ABCDEF"_s, u"120"_s, u"SINAV"_s, u" 1 "_s,
};

// Joins with `end` and also ends the last line with it, then converts the text with TextToAnsi.
// For example {"a","b"} with CR LF gives "a\r\nb\r\n". An empty list gives empty bytes rather than
// a lone line end, so Load({}) reads as a file with no lines at all.
QByteArray FileBytes(const QStringList& lines, const QString& end = u"\r\n"_s) {
    if (lines.isEmpty()) return {};
    return TextToAnsi(QString(lines.join(end) + end));
}

// ApplySettingsLines fills a panel and a record from the same lines, so the two are kept together
// to be checked side by side.
struct Loaded {
    SettingsModel panel;
    AppSettings settings;
};

// Each call starts from a default-constructed panel and record. Any value that is not default
// therefore came from the bytes, and missing lines show what a fresh object holds.
Loaded Load(const QByteArray& bytes) {
    Loaded l;
    ApplySettingsLines(SettingsFileLines(bytes), l.panel, l.settings);
    return l;
}

// Goes through FileBytes, so the lines meet the same code page conversion and CR LF ends that a
// saved file has.
Loaded LoadLines(const QStringList& lines) { return Load(FileBytes(lines)); }

// kRichLines with line `n` (1-based) replaced.
QStringList RichWith(int n, const QString& text) {
    // `n` must lie between 1 and the list's 33 entries, or the index runs past the list.
    QStringList lines = kRichLines;
    lines[n - 1] = text;
    return lines;
}

// A field of the record as text, numbers in decimal.
QString FieldText(const AppSettings& settings, const QString& field) {
    // Any field can be named by its JSON key this way. Non-string values are read with toInt, so a
    // missing key also prints "0". A misspelt field name then fails only when the expected value
    // is not "0".
    const QJsonValue v = SettingsToJson(settings).value(field);
    return v.isString() ? v.toString() : QString::number(v.toInt());
}

// SettingsFileLines is also used on composed output, so the line splitting that reads a file also
// checks what a save writes.
QStringList LinesOf(const QByteArray& bytes) { return SettingsFileLines(bytes); }

using PanelSetup = void (*)(SettingsModel&);

}  // namespace

// Lets the PanelSetup function pointer travel in a QTest data column, which saveRules_data relies
// on.
Q_DECLARE_METATYPE(PanelSetup)

class SettingsFileTest : public QObject {
    Q_OBJECT

  private slots:
    void savesAKnownPanelByteForByte() {
        SettingsModel p;
        p.port = kPortUsb;
        p.serialSpeed = 1;
        p.twoOutputTrays = kAnswerYes;
        p.doubleSidedMachine = kAnswerYes;
        p.doubleSidedSheet = kAnswerYes;
        p.extension = u"dat"_s;
        p.formWait = u"3"_s;
        p.densityCheck = true;
        p.densityLimit = u"8"_s;
        p.stopOnError = true;
        p.reservedNumber = 1234;
        p.barcodePresent = true;
        p.printerEnabled = true;
        p.printPosition = u"120"_s;
        p.imprintSequenceNo = true;
        p.imprintDateTime = true;
        p.starSetting = u"03"_s;
        p.nanhaoSpeed = kNanhaoSpeedFast;
        p.readingLine = u"5"_s;
        p.separatorEnabled = true;
        p.separator = u"|"_s;
        p.portGroup = u"2"_s;
        p.language = kLanguageEnglish;
        p.imprintNotReadMark = true;
        p.imprintText = u"ÇIĞŞÜÖ"_s;
        p.stopAfter = u"50"_s;
        p.lastLayout = u"ÖĞRENCİ"_s;
        p.utf8Output = true;
        AppSettings s;

        // Flags and choices are written as a digit with a blank on each side, and the reserved
        // number also gets blanks. Free text lines are written bare. Each of the two non-ASCII
        // text lines has one byte per character, through the code page rather than UTF-8.
        const QByteArray expected =
            " 2 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\ndat\r\n03\r\n 1 \r\n8\r\n 1 \r\n 1234 \r\n"
            " 1 \r\n 1 \r\n120\r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n03\r\n 0 \r\n 0 \r\n"
            "5 \r\n 1 \r\n|\r\n2\r\n 1 \r\n 1 \r\n 0 \r\n\xC7I\xD0\xDE\xDC\xD6\r\n50\r\n"
            "\xD6\xD0RENC\xDD\r\n 1 \r\n";
        // ComposeSettingsFile takes the panel and record by reference and updates both, so the
        // checks below see its side effects.
        QCOMPARE(ComposeSettingsFile(p, s), expected);

        // The record follows the panel as saved.
        QCOMPARE(s.Port, 2);
        // The record keeps the padded texts as saved, not as they were typed into the panel.
        QCOMPARE(s.FormWaitSeconds, u"03"_s);
        QCOMPARE(s.ReadingLine, u"5 "_s);
        QCOMPARE(s.DensityUpperLimit, 8);
        QCOMPARE(s.PrintPositionMm, 120);
        QCOMPARE(s.PortGroupText, 2);
        QCOMPARE(s.StopAfterSheets, 50);
        QCOMPARE(s.Language, 1);
        QCOMPARE(s.NanhaoSpeed, 0);
        QCOMPARE(s.Brand, u"Sekonic"_s);
        QCOMPARE(s.ImprintText, u"ÇIĞŞÜÖ"_s);
        QCOMPARE(s.LastLayout, u"ÖĞRENCİ"_s);
        // The panel's own fields are rewritten to their saved form, so the next save starts from
        // normalised text.
        QCOMPARE(p.formWait, u"03"_s);
        QCOMPARE(p.readingLine, u"5 "_s);
        // Composing does not open the panel.
        QVERIFY(!p.panelShown);
    }

    // Loading and composing kRichLines must give back its exact bytes, so every rich line is
    // already in saved form. Loading the output again must give the same record, and composing a
    // second time the same bytes.
    void roundTrip() {
        Loaded first = LoadLines(kRichLines);
        const QByteArray saved = ComposeSettingsFile(first.panel, first.settings);
        QCOMPARE(saved, FileBytes(kRichLines));
        Loaded second = Load(saved);
        QCOMPARE(SettingsToJson(second.settings), SettingsToJson(first.settings));
        QCOMPARE(ComposeSettingsFile(second.panel, second.settings), saved);
    }

    void lineEndsAndCodePage_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray crlf = FileBytes(RichWith(32, u"ŞİŞLİ ÇĞÜÖıı"_s));
        QTest::newRow("CR LF") << crlf;
        QTest::newRow("LF only") << FileBytes(RichWith(32, u"ŞİŞLİ ÇĞÜÖıı"_s), u"\n"_s);
        QTest::newRow("no final line end") << crlf.chopped(2);
    }
    void lineEndsAndCodePage() {
        QFETCH(QByteArray, bytes);
        const Loaded l = Load(bytes);
        QCOMPARE(l.settings.LastLayout, u"ŞİŞLİ ÇĞÜÖıı"_s);
        QCOMPARE(l.settings.Utf8Output, 1);  // line 33 still read
        QCOMPARE(l.settings.Separator, u"|"_s);
        QCOMPARE(l.settings.Port, 1);
    }

    // Each line as the loader reads it into the record.
    void loadRules_data() {
        // Each row sets one 1-based line of kRichLines to `text` and names the JSON field expected
        // to read `expected`.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, int line, const QString& text, const QString& field,
                      const QString& expected) {
            QTest::newRow(name) << line << text << field << expected;
        };
        row("port blanks around", 1, u"  2  "_s, u"Port"_s, u"2"_s);
        // A number with no matching option loads as 3, which is also what a save writes when no
        // port is selected (see saveRules).
        row("port names no option", 1, u" 7 "_s, u"Port"_s, u"3"_s);
        // Text that is not a number counts as 0 and is not rejected.
        row("port text counts as 0", 1, u"abc"_s, u"Port"_s, u"0"_s);
        row("trays no option", 3, u"-1"_s, u"TwoOutputTrays"_s, u"0"_s);
        // The extension is trimmed and cut to at most three characters.
        row("extension cut to 3", 6, u"abcd"_s, u"DataExtension"_s, u"abc"_s);
        row("extension trimmed", 6, u" tx"_s, u"DataExtension"_s, u"tx"_s);
        row("extension empty line", 6, u""_s, u"DataExtension"_s, u""_s);
        // The form wait is padded to two digits. Empty or non-numeric text becomes "00", and a
        // longer number such as 123 is trimmed but not cut.
        row("wait one digit", 7, u"5"_s, u"FormWaitSeconds"_s, u"05"_s);
        row("wait empty", 7, u""_s, u"FormWaitSeconds"_s, u"00"_s);
        row("wait text", 7, u"ab"_s, u"FormWaitSeconds"_s, u"00"_s);
        row("wait long", 7, u" 123 "_s, u"FormWaitSeconds"_s, u"123"_s);
        row("density 2 ticks", 8, u" 2 "_s, u"DensityCheck"_s, u"1"_s);
        row("density -1 ticks", 8, u"-1 "_s, u"DensityCheck"_s, u"1"_s);
        row("density limit", 9, u"9"_s, u"DensityUpperLimit"_s, u"9"_s);
        row("density limit text", 9, u"x"_s, u"DensityUpperLimit"_s, u"0"_s);
        row("stop 2", 10, u" 2 "_s, u"StopOnError"_s, u"1"_s);
        row("stop -1", 10, u"-1 "_s, u"StopOnError"_s, u"0"_s);
        // The reserved number is kept only from 0 to 7200. Anything outside that range, text, or
        // an empty line falls back to 1000, as these rows check on both edges.
        row("reserved 9000", 11, u" 9000 "_s, u"ReservedNumber"_s, u"1000"_s);
        row("reserved -5", 11, u"-5 "_s, u"ReservedNumber"_s, u"1000"_s);
        row("reserved 7201", 11, u"7201"_s, u"ReservedNumber"_s, u"1000"_s);
        row("reserved huge", 11, u"99999999"_s, u"ReservedNumber"_s, u"1000"_s);
        row("reserved text", 11, u"abc"_s, u"ReservedNumber"_s, u"1000"_s);
        row("reserved empty", 11, u""_s, u"ReservedNumber"_s, u"1000"_s);
        row("reserved 7200", 11, u" 7200 "_s, u"ReservedNumber"_s, u"7200"_s);
        row("reserved 0", 11, u" 0 "_s, u"ReservedNumber"_s, u"0"_s);
        row("barcode -1", 12, u"-1 "_s, u"BarcodePresent"_s, u"0"_s);
        row("printer 3", 13, u" 3 "_s, u"PrinterEnabled"_s, u"1"_s);
        row("position", 14, u"17"_s, u"PrintPositionMm"_s, u"17"_s);
        row("position text", 14, u"x"_s, u"PrintPositionMm"_s, u"0"_s);
        row("nanhao", 18, u" 1 "_s, u"Brand"_s, u"Nanhao"_s);
        row("nanhao selects USB", 18, u" 1 "_s, u"Port"_s, u"2"_s);
        row("brand no option", 18, u" 4 "_s, u"Brand"_s, u"Sekonic"_s);
        row("star as read", 20, u"xy"_s, u"StarSetting"_s, u"xy"_s);
        row("speed normal", 22, u" 1 "_s, u"NanhaoSpeed"_s, u"1"_s);
        row("speed no option", 22, u" 5 "_s, u"NanhaoSpeed"_s, u"1"_s);
        row("reading line as read", 23, u"7"_s, u"ReadingLine"_s, u"7"_s);
        // The separator is not trimmed, so a single blank is a valid separator.
        row("separator blank kept", 25, u" "_s, u"Separator"_s, u" "_s);
        row("port text", 26, u"abc"_s, u"PortGroupText"_s, u"0"_s);
        row("language 0", 27, u" 0 "_s, u"Language"_s, u"0"_s);
        // A language number with no option is still kept in the record;
        // unknownLanguageLeavesBothOptionsUnselected shows what the panel and a save make of it.
        row("language 2", 27, u" 2 "_s, u"Language"_s, u"2"_s);
        row("stop after", 31, u"120"_s, u"StopAfterSheets"_s, u"120"_s);
        row("stop after text", 31, u"x"_s, u"StopAfterSheets"_s, u"0"_s);
        row("utf8 text", 33, u"abc"_s, u"Utf8Output"_s, u"0"_s);
        row("utf8 -1", 33, u"-1"_s, u"Utf8Output"_s, u"1"_s);
    }
    // Loads kRichLines with just one line changed, so any difference in the field comes from that
    // line alone.
    void loadRules() {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QCOMPARE(FieldText(LoadLines(RichWith(line, text)).settings, field), expected);
    }

    // A file cut after `kept` lines: the lines read hold their values, the rest what a missing
    // line stands for, which is what a first start without a file loads.
    void missingLines_data() {
        // Cut points sit on and beside the lines with special rules: the extension at 6, the
        // reserved number at 11, the brand at 18, the speed at 22, the language at 27, and the
        // last lines.
        QTest::addColumn<int>("kept");
        for (int kept : {0, 1, 5, 6, 10, 11, 18, 22, 26, 27, 32, 33})
            QTest::addRow("%d lines", kept) << kept;
    }
    void missingLines() {
        QFETCH(int, kept);
        const AppSettings full = LoadLines(kRichLines).settings;
        const AppSettings none = Load({}).settings;
        const AppSettings cut = LoadLines(kRichLines.mid(0, kept)).settings;
        const QStringList fields = SettingsFieldNames();
        for (int line = 1; line <= fields.size(); ++line) {
            const QString& f = fields[line - 1];
            const QString expected = FieldText(line <= kept ? full : none, f);
            QVERIFY2(FieldText(cut, f) == expected,
                     qPrintable(u"%1: %2 instead of %3"_s.arg(f, FieldText(cut, f), expected)));
        }
    }

    // Loading from a path that does not exist reports Missing and leaves the defaults. Saving
    // those defaults must then give a full 33-line file.
    void firstStartDefaults() {
        QTemporaryDir dir;
        SettingsModel panel;
        AppSettings s;
        const SettingsLoad load = LoadSettings(SettingsFilePath(dir.path()), panel, s);
        // The missing-file case is reported through the state and not as an error. The panel is
        // still filled so it can be shown and saved.
        QCOMPARE(load.state, SettingsFileState::Missing);
        QCOMPARE(s.Port, kPortUsb731);
        QCOMPARE(s.DataExtension, u"txt"_s);
        QCOMPARE(panel.extension, u"txt"_s);
        QCOMPARE(s.StarSetting, u"02"_s);
        QCOMPARE(s.ReadingLine, u"28"_s);
        QCOMPARE(panel.portGroup, u"1"_s);
        QCOMPARE(panel.stopAfter, u"0"_s);
        QCOMPARE(s.ReservedNumber, 1000);
        QCOMPARE(s.Language, 0);
        QCOMPARE(panel.language, std::optional<int>(kLanguageTurkish));
        // The stop-on-error flag and its box agree.
        QCOMPARE(s.StopOnError, 1);
        QVERIFY(panel.stopOnError);
        QCOMPARE(s.Brand, u"Sekonic"_s);
        // The default brand and a machine that is not two-sided hide both of these frames.
        QVERIFY(!panel.IsShown(u"Frame17"_s));
        QVERIFY(!panel.IsShown(u"Frame6"_s));
        // Loading a missing file must not create it; only SaveSettings writes.
        QVERIFY(!QFile::exists(SettingsFilePath(dir.path())));
        // A record nobody has loaded yet holds the same values.
        QCOMPARE(SettingsToJson(AppSettings{}), SettingsToJson(s));

        // An empty string from SaveSettings means the save succeeded.
        QVERIFY(SaveSettings(SettingsFilePath(dir.path()), panel, s).isEmpty());
        const QStringList lines = LinesOf(ReadFile(SettingsFilePath(dir.path())));
        QCOMPARE(lines.size(), 33);
        QCOMPARE(lines[9], u" 1 "_s);
        QCOMPARE(lines[10], u" 1000 "_s);
    }

    void linesBeyondTheLastAreIgnored() {
        const Loaded l = LoadLines(kRichLines + QStringList{u" 0 "_s, u"extra"_s});
        QCOMPARE(l.settings.Utf8Output, 1);
    }

    // Each row loads kRichLines, changes the panel through `setup`, composes, and checks one
    // 1-based output line.
    void saveRules_data() {
        QTest::addColumn<PanelSetup>("setup");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, PanelSetup setup, int line, const QString& expected) {
            QTest::newRow(name) << setup << line << expected;
        };
        row(
            "port none selected", [](SettingsModel& p) { p.port.reset(); }, 1, u" 3 "_s);
        row(
            "port com1", [](SettingsModel& p) { p.port = kPortCom1; }, 1, u" 0 "_s);
        // A sheet answer of yes is saved as 0 when the machine is not double-sided. Composing
        // resets it, as savingWithoutBackUnitResetsTheSheetAnswer shows on the panel.
        row(
            "sheet reset without back unit",
            [](SettingsModel& p) {
                p.doubleSidedMachine = kAnswerNo;
                p.doubleSidedSheet = kAnswerYes;
            },
            5, u" 0 "_s);
        row(
            "sheet kept with back unit",
            [](SettingsModel& p) {
                p.doubleSidedMachine = kAnswerYes;
                p.doubleSidedSheet = kAnswerYes;
            },
            5, u" 1 "_s);
        // The form wait is normalised on save the same way as on load: zero-padded to two digits,
        // "00" for empty or text, and longer numbers kept.
        row(
            "wait 5", [](SettingsModel& p) { p.formWait = u"5"_s; }, 7, u"05"_s);
        row(
            "wait empty", [](SettingsModel& p) { p.formWait.clear(); }, 7, u"00"_s);
        row(
            "wait text", [](SettingsModel& p) { p.formWait = u"x"_s; }, 7, u"00"_s);
        row(
            "wait 123", [](SettingsModel& p) { p.formWait = u"123"_s; }, 7, u"123"_s);
        // An out-of-range reserved number saves the 1000 fallback, so a saved file always loads
        // back to what was written.
        row(
            "reserved out of range", [](SettingsModel& p) { p.reservedNumber = -5; }, 11,
            u" 1000 "_s);
        // With no speed option selected, the value loaded from the file is saved again, here the
        // fast choice written as " 0 ".
        row(
            "speed none keeps loaded",
            [](SettingsModel& p) {
                p.nanhaoSpeed.reset();
                p.nanhaoSpeedLoaded = kNanhaoSpeedFast;
            },
            22, u" 0 "_s);
        row(
            "speed fast", [](SettingsModel& p) { p.nanhaoSpeed = kNanhaoSpeedFast; }, 22, u" 0 "_s);
        // The reading line is always saved as exactly two characters: "7" becomes "7 ", empty
        // becomes two blanks, and "123" is cut to "12".
        row(
            "reading line 7", [](SettingsModel& p) { p.readingLine = u"7"_s; }, 23, u"7 "_s);
        row(
            "reading line empty", [](SettingsModel& p) { p.readingLine.clear(); }, 23, u"  "_s);
        row(
            "reading line long", [](SettingsModel& p) { p.readingLine = u"123"_s; }, 23, u"12"_s);
        // Line break characters are removed before padding, so typed text cannot split the file
        // into more lines.
        row(
            "reading line break", [](SettingsModel& p) { p.readingLine = u"7\r"_s; }, 23, u"7 "_s);
        // The CR LF is removed from the separator for the same reason, leaving ";".
        row(
            "separator line break", [](SettingsModel& p) { p.separator = u";\r\n"_s; }, 25, u";"_s);
        // No language option selected is saved as Turkish (0); only the English option writes 1.
        row(
            "language none", [](SettingsModel& p) { p.language.reset(); }, 27, u" 0 "_s);
        row(
            "language english", [](SettingsModel& p) { p.language = kLanguageEnglish; }, 27,
            u" 1 "_s);
        row(
            "language turkish", [](SettingsModel& p) { p.language = kLanguageTurkish; }, 27,
            u" 0 "_s);
    }
    // Whatever the setup does, the output must keep exactly 33 lines, so the indexed line is still
    // the intended field.
    void saveRules() {
        QFETCH(PanelSetup, setup);
        QFETCH(int, line);
        QFETCH(QString, expected);
        Loaded l = LoadLines(kRichLines);
        setup(l.panel);
        const QStringList lines = LinesOf(ComposeSettingsFile(l.panel, l.settings));
        QCOMPARE(lines.size(), 33);
        QCOMPARE(lines[line - 1], expected);
    }

    // Selecting a machine that is not double-sided leaves the sheet answer alone; composing is
    // what clears it, in the panel, in the record, and in the run settings derived from the
    // record.
    void savingWithoutBackUnitResetsTheSheetAnswer() {
        Loaded l = LoadLines(kRichLines);
        l.panel.SelectDoubleSidedMachine(kAnswerNo);
        QCOMPARE(l.panel.doubleSidedSheet, std::optional<int>(kAnswerYes));
        ComposeSettingsFile(l.panel, l.settings);
        QCOMPARE(l.panel.doubleSidedSheet, std::optional<int>(kAnswerNo));
        QCOMPARE(l.settings.DoubleSidedSheet, 0);
        QVERIFY(!ToRunSettings(l.settings).doubleSidedSheet);
    }

    // Language 2 loads into the record but selects neither option, and english() is false for it.
    // A save writes 0 and also rewrites the record's Language to 0.
    void unknownLanguageLeavesBothOptionsUnselected() {
        Loaded l = LoadLines(RichWith(27, u" 2 "_s));
        QVERIFY(!l.panel.language.has_value());
        QCOMPARE(l.settings.Language, 2);
        QVERIFY(!l.settings.english());
        const QStringList lines = LinesOf(ComposeSettingsFile(l.panel, l.settings));
        QCOMPARE(lines[26], u" 0 "_s);
        QCOMPARE(l.settings.Language, 0);
    }

    // The csv match ignores case but must be the whole extension; "cs" does not lock.
    void csvRule_data() {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("locked");
        QTest::newRow("csv") << u"csv"_s << true;
        QTest::newRow("CSV") << u"CSV"_s << true;
        QTest::newRow("CsV") << u"CsV"_s << true;
        QTest::newRow("dat") << u"dat"_s << false;
        QTest::newRow("cs") << u"cs"_s << false;
    }
    // With the panel open, a csv extension forces the separator tick on and its text to ";", and
    // disables both controls. Other extensions leave the ticked state and the "," untouched.
    void csvRule() {
        QFETCH(QString, extension);
        QFETCH(bool, locked);
        SettingsModel p;
        p.separator = u","_s;
        p.OpenPanel();
        p.SetExtension(extension);
        QCOMPARE(p.separatorEnabled, locked);
        QCOMPARE(p.separator, locked ? u";"_s : u","_s);
        QCOMPARE(p.separatorCheckEnabled, !locked);
        QCOMPARE(p.separatorBoxEnabled, !locked);

        // Leaving csv unlocks both and keeps their values.
        p.SetExtension(u"dat"_s);
        QVERIFY(p.separatorCheckEnabled);
        QVERIFY(p.separatorBoxEnabled);
        QCOMPARE(p.separatorEnabled, locked);
        QCOMPARE(p.separator, locked ? u";"_s : u","_s);
    }

    void csvExtensionKeepsItsSeparatorWhateverTheLaterLinesSay() {
        QStringList lines = RichWith(6, u"Csv"_s);
        lines[23] = u" 0 "_s;
        lines[24] = u","_s;
        const Loaded l = LoadLines(lines);
        QCOMPARE(l.settings.SeparatorEnabled, 1);
        QCOMPARE(l.settings.Separator, u";"_s);
        QVERIFY(!l.panel.separatorCheckEnabled);
        QVERIFY(!l.panel.separatorBoxEnabled);
        const RunSettings run = ToRunSettings(l.settings);
        QVERIFY(run.separatorEnabled);
        QCOMPARE(run.separator, u";"_s);
    }

    // The density limit box follows the density tick, and the separator box follows its tick,
    // until the panel is opened.
    void densityAndSeparatorRules() {
        SettingsModel p;
        p.SetDensityCheck(true);
        QVERIFY(p.densityLimitEnabled);
        p.SetDensityCheck(false);
        QVERIFY(!p.densityLimitEnabled);

        p.SetSeparatorEnabled(false);
        QVERIFY(!p.separatorBoxEnabled);
        p.SetSeparatorEnabled(true);
        QVERIFY(p.separatorBoxEnabled);

        // Opening the panel on an extension other than csv leaves the separator box editable
        // even with its box unticked.
        p.SetSeparatorEnabled(false);
        // OpenPanel makes the separator box editable for any extension other than csv, even though
        // its tick is off.
        p.OpenPanel();
        QVERIFY(p.panelShown);
        QVERIFY(p.separatorBoxEnabled);

        const Loaded off = LoadLines(RichWith(8, u" 0 "_s));
        QVERIFY(!off.panel.densityLimitEnabled);
        const Loaded on = LoadLines(kRichLines);
        QVERIFY(on.panel.densityLimitEnabled);
    }

    // The three lists name the frames each brand shows and the frames shown for either brand.
    // Frame6 needs both the first brand and a two-sided machine.
    void brandAndDoubleSidedLayout() {
        const QStringList sekonicOnly = {u"Frame2"_s,  u"Frame3"_s,  u"Frame5"_s,
                                         u"Frame7"_s,  u"Frame8"_s,  u"Frame10"_s,
                                         u"Frame12"_s, u"Frame13"_s, u"Frame16"_s};
        const QStringList nanhaoOnly = {u"Frame17"_s, u"Frame18"_s, u"Frame19"_s, u"Frame20"_s};
        const QStringList always = {u"Frame1"_s, u"Frame15"_s, u"Frame21"_s, u"Frame22"_s};

        Loaded l = LoadLines(RichWith(18, u" 1 "_s));  // line 4 says the machine is two-sided
        for (const QString& g : sekonicOnly) QVERIFY2(!l.panel.IsShown(g), qPrintable(g));
        for (const QString& g : nanhaoOnly) QVERIFY2(l.panel.IsShown(g), qPrintable(g));
        for (const QString& g : always) QVERIFY2(l.panel.IsShown(g), qPrintable(g));
        QVERIFY(!l.panel.IsShown(u"Frame6"_s));
        QCOMPARE(l.panel.BrandColour(), kNanhaoColour);

        // Switching brands swaps the frame sets and the colour at once. Composing afterwards
        // carries the new brand into the record.
        l.panel.SelectBrand(kBrandSekonic);
        for (const QString& g : sekonicOnly) QVERIFY2(l.panel.IsShown(g), qPrintable(g));
        for (const QString& g : nanhaoOnly) QVERIFY2(!l.panel.IsShown(g), qPrintable(g));
        QVERIFY(l.panel.IsShown(u"Frame6"_s));
        QCOMPARE(l.panel.BrandColour(), kSekonicColour);
        ComposeSettingsFile(l.panel, l.settings);
        QCOMPARE(l.settings.Brand, u"Sekonic"_s);

        // With the first brand selected, Frame6 follows the double-sided answer, while Frame10
        // stays shown either way.
        l.panel.SelectDoubleSidedMachine(kAnswerNo);
        QVERIFY(!l.panel.IsShown(u"Frame6"_s));
        l.panel.SelectDoubleSidedMachine(kAnswerYes);
        QVERIFY(l.panel.IsShown(u"Frame6"_s));
        QVERIFY(l.panel.IsShown(u"Frame10"_s));

        const Loaded single = LoadLines(RichWith(4, u" 0 "_s));
        QVERIFY(!single.panel.IsShown(u"Frame6"_s));
    }

    // Saving over an existing file replaces all of its bytes and leaves no other file in the
    // folder.
    void saveReplacesTheFile() {
        QTemporaryDir dir;
        const QString path = SettingsFilePath(dir.path());
        WriteFile(path, "old\r\n");
        Loaded l = LoadLines(kRichLines);
        QVERIFY(SaveSettings(path, l.panel, l.settings).isEmpty());
        QCOMPARE(ReadFile(path), FileBytes(kRichLines));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"sekonic.ini"_s});
    }

    // A write that fails part way (a full disk, here a file size limit) leaves the old file.
    void failedSaveLeavesTheOldFile() {
        QTemporaryDir dir;
        const QString path = SettingsFilePath(dir.path());
        const QByteArray old = FileBytes(kRichLines);
        WriteFile(path, old);

        Loaded l = LoadLines(kRichLines);
        l.panel.language = kLanguageTurkish;
        l.panel.stopAfter = u"7"_s;

        const QString error = [&] {
            // The 16-byte limit is smaller than the file, so the write fails part way. The limit
            // object lives only inside the lambda and is destroyed before ReadFile runs.
            varmok::test::FileSizeLimit limit(16);
            return SaveSettings(path, l.panel, l.settings);
        }();

        // The panel language was set to Turkish (0), so the error is expected in that wording.
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(u"kaydedilemedi"_s), qPrintable(error));
        QCOMPARE(ReadFile(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"sekonic.ini"_s});
        // The values take effect even so.
        QCOMPARE(l.settings.StopAfterSheets, 7);
    }

    void saveNeverReplacesWhatIsNotAPlainFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << u"fifo"_s;
        QTest::newRow("a link to a FIFO") << u"link to fifo"_s;
        QTest::newRow("a folder") << u"folder"_s;
        QTest::newRow("a dangling link") << u"dangling"_s;
        QTest::newRow("a link loop") << u"loop"_s;
    }
    // Each row puts something that is not a regular file at the settings path. The save must then
    // fail with an error naming the path, and leave that entry, its type, its inode and the folder
    // listing exactly as they were.
    void saveNeverReplacesWhatIsNotAPlainFile() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = SettingsFilePath(dir.path());
        const QByteArray name = QFile::encodeName(path);
        const QByteArray fifo = QFile::encodeName(dir.filePath(u"pipe"_s));
        if (kind == u"fifo"_s) QCOMPARE(::mkfifo(name.constData(), 0666), 0);
        if (kind == u"link to fifo"_s) {
            QCOMPARE(::mkfifo(fifo.constData(), 0666), 0);
            QCOMPARE(::symlink(fifo.constData(), name.constData()), 0);
        }
        if (kind == u"folder"_s) QVERIFY(QDir(dir.path()).mkdir(u"sekonic.ini"_s));
        if (kind == u"dangling"_s) QCOMPARE(::symlink("nowhere.ini", name.constData()), 0);
        // A link that points to itself, so following it never reaches a file.
        if (kind == u"loop"_s) QCOMPARE(::symlink(name.constData(), name.constData()), 0);
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        // lstat reads the entry itself and not what a link points to, so a save that replaced the
        // link would change the recorded type or inode.
        struct stat was {};
        ::lstat(name.constData(), &was);

        Loaded l = LoadLines(kRichLines);
        // Turkish is selected so that the fixed error prefix below is the one expected.
        l.panel.language = kLanguageTurkish;
        const QString error = SaveSettings(path, l.panel, l.settings);
        QVERIFY2(error.startsWith(u"Ayarlar "_s + path + u" dosyasına kaydedilemedi: "_s),
                 qPrintable(error));
        struct stat is {};
        QCOMPARE(::lstat(name.constData(), &is), 0);
        QCOMPARE(is.st_mode & S_IFMT, was.st_mode & S_IFMT);
        QCOMPARE(is.st_ino, was.st_ino);
        // The FIFO behind the link must survive as a FIFO and not be replaced by a regular file.
        if (kind == u"link to fifo"_s) {
            QCOMPARE(::lstat(fifo.constData(), &is), 0);
            QVERIFY(S_ISFIFO(is.st_mode));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 before);
    }

    // Saving through a link to a regular file writes the target's bytes and keeps the settings
    // path as a link to the same target.
    void saveThroughALinkToAPlainFileKeepsTheLink() {
        QTemporaryDir dir;
        const QString path = SettingsFilePath(dir.path());
        const QString target = dir.filePath(u"shared.ini"_s);
        WriteFile(target, "old\r\n");
        QVERIFY(QFile::link(target, path));
        Loaded l = LoadLines(kRichLines);
        QCOMPARE(SaveSettings(path, l.panel, l.settings), QString());
        QCOMPARE(QFileInfo(path).symLinkTarget(), target);
        QCOMPARE(ReadFile(target), FileBytes(kRichLines));
    }

    // A writable settings file in a folder where no temporary file can be made is written in
    // place; a link there is not written through.
    void saveWhereNoTemporaryFileCanBeMade_data() {
        QTest::addColumn<bool>("link");
        QTest::newRow("a plain file") << false;
        QTest::newRow("a link") << true;
    }
    // In a folder where no temporary file can be made, a writable regular file is overwritten in
    // place. A link there makes the save fail and leaves its target as it was. The files are made
    // writable by others so a non-root child process can still write them.
    void saveWhereNoTemporaryFileCanBeMade() {
        QFETCH(bool, link);
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"readonly"_s);
        QVERIFY(QDir(dir.path()).mkdir(u"readonly"_s));
        const QString path = SettingsFilePath(folder);
        const QString target = dir.filePath(u"elsewhere.ini"_s);
        WriteFile(link ? target : path, "old\r\n");
        if (link) QVERIFY(QFile::link(target, path));
        QVERIFY(QFile::setPermissions(link ? target : path,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther));
        const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadOther | QFileDevice::ExeOther;
        // The folder keeps read and execute rights, so the file can be opened, but it loses write
        // rights, so no new entry can be created beside it.
        QVERIFY(QFile::setPermissions(folder, readOnly));
        // The link's target lies in a folder where no temporary file can be made either.
        QVERIFY(QFile::setPermissions(dir.path(), readOnly));

        Loaded l = LoadLines(kRichLines);
        bool saved = false;
        // The superuser ignores folder permissions, so the save runs in a forked child under
        // another user and group ID. The group is dropped first, because a process that has
        // already given up root can no longer change its group.
        if (::geteuid() == 0) {
            // The superuser makes files anywhere: save as a user who cannot.
            const pid_t child = ::fork();
            // The child ends with _exit so that no exit handlers or Qt teardown run in the copied
            // process. Exit code 2 means the ID switch failed, 0 means the save succeeded and 1
            // means it failed.
            if (child == 0) {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
                ::_exit(SaveSettings(path, l.panel, l.settings).isEmpty() ? 0 : 1);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            if (WEXITSTATUS(status) == 2) QSKIP("cannot save as another user here");
            saved = WEXITSTATUS(status) == 0;
        } else {
            saved = SaveSettings(path, l.panel, l.settings).isEmpty();
        }
        // Write rights are restored so QTemporaryDir can delete the tree. The results are not
        // checked because the assertions come after.
        QFile::setPermissions(folder, readOnly | QFileDevice::WriteOwner);
        QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner);
        // Only the plain file may be saved. A link must be refused, not written through to a
        // target in another read-only folder.
        QCOMPARE(saved, !link);
        QCOMPARE(ReadFile(link ? target : path),
                 link ? QByteArray("old\r\n") : FileBytes(kRichLines));
        // Neither the in-place write nor the refused link may leave a temporary file behind.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{u"sekonic.ini"_s});
    }

    void saveIntoAMissingFolderReportsInTheCurrentLanguage() {
        QTemporaryDir dir;
        Loaded l = LoadLines(kRichLines);  // English
        const QString error =
            SaveSettings(SettingsFilePath(dir.filePath(u"gone"_s)), l.panel, l.settings);
        QVERIFY2(error.startsWith(u"The settings could not be saved"_s), qPrintable(error));
    }

    void bridgesToTheRunAndTheDevice() {
        Loaded l = LoadLines(RichWith(1, u" 2 "_s));
        const RunSettings run = ToRunSettings(l.settings);
        QCOMPARE(run.brand, u"Sekonic"_s);
        QVERIFY(run.portIsUsb);
        QCOMPARE(run.language, 1);
        QVERIFY(run.twoOutputTrays);
        QVERIFY(run.doubleSidedSheet);
        QVERIFY(!run.stopOnError);
        QVERIFY(run.printerEnabled);
        QCOMPARE(run.printPositionMm, 25);
        QCOMPARE(run.stopAfterSheets, 120);
        QVERIFY(run.barcodePresent);
        QVERIFY(run.densityCheck);
        QCOMPARE(run.densityUpperLimit, 7);
        QVERIFY(run.separatorEnabled);
        QCOMPARE(run.separator, u"|"_s);
        QVERIFY(!run.showFieldLabels);
        QVERIFY(run.utf8Output);
        QVERIFY(run.imprint.sequenceNo && run.imprint.readMark && run.imprint.dateTime);
        QVERIFY(run.imprint.notReadMark && run.imprint.fileName);

        // The device settings are built from the same record and must agree with the run on the
        // shared flags.
        const DeviceSettings device = ToDeviceSettings(l.settings);
        QVERIFY(device.english());
        QCOMPARE(device.rejectStacker(), 2);
        QVERIFY(device.doubleSidedSheet);
        QVERIFY(!device.stopOnError);
        QVERIFY(device.printerEnabled);
        QCOMPARE(device.printPositionMm, 25);
        QVERIFY(device.barcodePresent);

        // Only the port named "USB" lets a run use the reader.
        QVERIFY(!ToRunSettings(Load({}).settings).portIsUsb);
    }
};

// Runs the test class without creating a GUI application.
QTEST_GUILESS_MAIN(SettingsFileTest)
#include "test_settings_file.moc"
