/*
 * Runs the command-line tool's settings command against a fresh temporary home folder and checks
 * what it prints as JSON, its exit code, and the settings file it leaves behind. Each test makes a
 * QTemporaryDir and may write a hand-made settings file into it. It then calls Settings, which
 * passes the argument list to RunCli, and reads json(), out and err from the returned CliResult.
 * The cases cover first-start values, loading, saving through --set and reading back, rules one
 * set imposes on another, rejected sets that leave the file byte for byte as it was, and malformed
 * command lines.
 */
#include "layout/codepage.h"
#include "support/cli_runner.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using varmok::test::CliResult;
using varmok::test::ReadFile;
using varmok::test::RunCli;
using varmok::test::WriteFile;

namespace {

// Every run names the temporary folder with --home, so the command reads and writes only there.
// --set is added only when there are assignments, each "Field=value" following as its own
// argument, because a bare --set with nothing after it is itself an error (see badArguments).
CliResult Settings(const QString& home, const QStringList& sets = {}) {
    QStringList arguments = {u"settings"_s, u"--home"_s, home};
    if (!sets.isEmpty()) arguments << u"--set"_s << sets;
    return RunCli(arguments);
}

// A settings file written by hand: LF line ends, Turkish letters in the code page.
QByteArray HandWrittenFile() {
    // The 33 values are positional, and the checks below tie some of them to keys. The first "2"
    // prints as Port, the "5" at index 6 as FormWaitSeconds "05", and the "9000" at index 10 as
    // ReservedNumber 1000. The count matches the 33 keys a first start prints.
    QStringList lines = {u"2"_s, u"0"_s,    u"1"_s,  u"1"_s,       u"1"_s, u"dat"_s, u"5"_s,
                         u"1"_s, u"6"_s,    u"1"_s,  u"9000"_s,    u"1"_s, u"0"_s,   u"15"_s,
                         u"1"_s, u"0"_s,    u"0"_s,  u"0"_s,       u"0"_s, u"03"_s,  u"0"_s,
                         u"0"_s, u"28"_s,   u"1"_s,  u"|"_s,       u"1"_s, u"1"_s,   u"0"_s,
                         u"0"_s, u"ŞAŞI"_s, u"25"_s, u"ÖĞRENCİ"_s, u"1"_s};
    return varmok::TextToAnsi(lines.join(u'\n'));
}

}  // namespace

class CliSettingsTest : public QObject {
    Q_OBJECT

  private slots:
    void missingFileGivesTheFirstStartValues() {
        QTemporaryDir dir;
        const CliResult r = Settings(dir.path());
        QCOMPARE(r.exitCode, 0);
        const QJsonObject json = r.json();
        QCOMPARE(json.size(), 33);
        QCOMPARE(json[u"Port"_s].toInt(), 3);
        QCOMPARE(json[u"DataExtension"_s].toString(), u"txt"_s);
        QCOMPARE(json[u"StopOnError"_s].toInt(), 1);
        QCOMPARE(json[u"ReservedNumber"_s].toInt(), 1000);
        QCOMPARE(json[u"StarSetting"_s].toString(), u"02"_s);
        QCOMPARE(json[u"ReadingLine"_s].toString(), u"28"_s);
        QCOMPARE(json[u"PortGroupText"_s].toInt(), 1);
        QCOMPARE(json[u"Language"_s].toInt(), 0);
        QCOMPARE(json[u"Brand"_s].toString(), u"Sekonic"_s);
        QCOMPARE(json[u"NanhaoSpeed"_s].toInt(), 1);
        // Printing the values writes nothing: the settings file is still absent afterwards.
        QVERIFY(!QFile::exists(dir.filePath(u"sekonic.ini"_s)));
    }

    void printsTheLoadedFile() {
        QTemporaryDir dir;
        WriteFile(dir.filePath(u"sekonic.ini"_s), HandWrittenFile());
        const QJsonObject json = Settings(dir.path()).json();
        QCOMPARE(json[u"Port"_s].toInt(), 2);
        QCOMPARE(json[u"TwoOutputTrays"_s].toInt(), 1);
        QCOMPARE(json[u"FormWaitSeconds"_s].toString(), u"05"_s);
        QCOMPARE(json[u"DensityUpperLimit"_s].toInt(), 6);
        // The file holds 9000 at this position, yet 1000 is printed, the same value a first start
        // gives.
        QCOMPARE(json[u"ReservedNumber"_s].toInt(), 1000);
        QCOMPARE(json[u"PrintPositionMm"_s].toInt(), 15);
        QCOMPARE(json[u"Separator"_s].toString(), u"|"_s);
        QCOMPARE(json[u"Language"_s].toInt(), 1);
        QCOMPARE(json[u"ImprintText"_s].toString(), u"ŞAŞI"_s);
        QCOMPARE(json[u"StopAfterSheets"_s].toInt(), 25);
        QCOMPARE(json[u"LastLayout"_s].toString(), u"ÖĞRENCİ"_s);
        QCOMPARE(json[u"Utf8Output"_s].toInt(), 1);
    }

    void setSavesAndReadsBack() {
        QTemporaryDir dir;
        WriteFile(dir.filePath(u"sekonic.ini"_s), HandWrittenFile());
        // All assignments go in one run; they are applied together and saved once, and the printed
        // JSON is the state after the save.
        const CliResult r =
            Settings(dir.path(), {u"TwoOutputTrays=0"_s, u"Language=0"_s, u"FormWaitSeconds=7"_s,
                                  u"LastLayout=YENİ SINAV"_s, u"Separator=, "_s, u"ReadingLine=4"_s,
                                  u"StopAfterSheets=300"_s});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        const QJsonObject saved = r.json();
        QCOMPARE(saved[u"TwoOutputTrays"_s].toInt(), 0);
        QCOMPARE(saved[u"Language"_s].toInt(), 0);
        QCOMPARE(saved[u"LastLayout"_s].toString(), u"YENİ SINAV"_s);

        const QByteArray bytes = ReadFile(dir.filePath(u"sekonic.ini"_s));
        // The saved file is in the code page with CR LF ends. Splitting on CR LF leaves an empty
        // piece after the last line's ending, hence 34 pieces for 33 lines.
        const QStringList lines = varmok::AnsiToText(bytes).split(u"\r\n"_s);
        QCOMPARE(lines.size(), 34);  // 33 lines, each ended by CR LF
        // Lines are compared as exact strings because the padding differs by field. TwoOutputTrays
        // is written " 0 ", FormWaitSeconds=7 becomes "07", ReservedNumber " 1000 " and
        // ReadingLine=4 "4 ", while the separator ", " keeps its trailing space.
        QCOMPARE(lines[2], u" 0 "_s);
        QCOMPARE(lines[6], u"07"_s);
        QCOMPARE(lines[10], u" 1000 "_s);
        QCOMPARE(lines[22], u"4 "_s);
        QCOMPARE(lines[24], u", "_s);
        QCOMPARE(lines[26], u" 0 "_s);
        QCOMPARE(lines[31], u"YENİ SINAV"_s);

        // Loading the saved file in a second run must print exactly the JSON the saving run
        // printed, so nothing is lost between save and load.
        const CliResult again = Settings(dir.path());
        QCOMPARE(again.json(), saved);
    }

    void setFollowsThePanelRules() {
        QTemporaryDir dir;
        // Sets are applied in order. DoubleSidedSheet=1 is accepted while DoubleSidedMachine is 1,
        // and the later DoubleSidedMachine=0 turns the sheet setting back to 0. "CsV" is matched
        // regardless of case, and Brand accepts a number.
        const CliResult r =
            Settings(dir.path(), {u"DoubleSidedMachine=1"_s, u"DoubleSidedSheet=1"_s,
                                  u"DoubleSidedMachine=0"_s, u"DataExtension=CsV"_s, u"Brand=1"_s});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        const QJsonObject json = r.json();
        QCOMPARE(json[u"DoubleSidedSheet"_s].toInt(), 0);
        // Choosing the csv extension switches the separator on and sets it to ";".
        QCOMPARE(json[u"SeparatorEnabled"_s].toInt(), 1);
        QCOMPARE(json[u"Separator"_s].toString(), u";"_s);
        // Brand=1 prints the brand's name. Port ends as 2 instead of the first-start 3, so
        // choosing that brand also changed the port.
        QCOMPARE(json[u"Brand"_s].toString(), u"Nanhao"_s);
        QCOMPARE(json[u"Port"_s].toInt(), 2);
    }

    // Each row gives the assignments and a text the error output must contain, which here is
    // always the name of the offending field.
    void badSetsSaveNothing_data() {
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown field") << QStringList{u"Colour=1"_s} << u"Colour"_s;
        QTest::newRow("choice out of range")
            << QStringList{u"TwoOutputTrays=2"_s} << u"TwoOutputTrays"_s;
        QTest::newRow("language 2") << QStringList{u"Language=2"_s} << u"Language"_s;
        QTest::newRow("flag word") << QStringList{u"DensityCheck=yes"_s} << u"DensityCheck"_s;
        QTest::newRow("long extension")
            << QStringList{u"DataExtension=text"_s} << u"DataExtension"_s;
        QTest::newRow("number box text")
            << QStringList{u"StopAfterSheets=ten"_s} << u"StopAfterSheets"_s;
        QTest::newRow("reserved 7201")
            << QStringList{u"ReservedNumber=7201"_s} << u"ReservedNumber"_s;
        QTest::newRow("star") << QStringList{u"StarSetting=07"_s} << u"StarSetting"_s;
        QTest::newRow("not in the code page")
            << QStringList{u"LastLayout=ЖУРНАЛ"_s} << u"LastLayout"_s;
        // With csv chosen the separator is fixed, so setting it in the same run is refused.
        QTest::newRow("csv locks the separator")
            << QStringList{u"DataExtension=csv"_s, u"Separator=,"_s} << u"Separator"_s;
        // A valid set placed before a bad one is not saved either; a run saves all of its sets or
        // none.
        QTest::newRow("later bad value") << QStringList{u"Language=0"_s, u"Port=9"_s} << u"Port"_s;
        QTest::newRow("no equals sign") << QStringList{u"Language"_s} << u"Language"_s;
    }
    void badSetsSaveNothing() {
        QFETCH(QStringList, sets);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sekonic.ini"_s);
        WriteFile(path, HandWrittenFile());
        const CliResult r = Settings(dir.path(), sets);
        // Every rejection ends with exit code 2, prints nothing on stdout and leaves the file's
        // bytes exactly as written.
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
        QCOMPARE(ReadFile(path), HandWrittenFile());
    }

    void badArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        // Without --home the command works in the window's folder (test_program_folder); an
        // empty one is no folder.
        QTest::newRow("empty home") << QStringList{u"settings"_s, u"--home="_s};
        QTest::newRow("home without folder") << QStringList{u"settings"_s, u"--home"_s};
        QTest::newRow("set without values")
            << QStringList{u"settings"_s, u"--home"_s, QDir::tempPath(), u"--set"_s};
        QTest::newRow("missing folder")
            << QStringList{u"settings"_s, u"--home"_s, QDir::tempPath() + u"/no/such/dir"_s};
        // "Port=1" with no --set before it is a stray argument.
        QTest::newRow("stray argument")
            << QStringList{u"settings"_s, u"--home"_s, QDir::tempPath(), u"Port=1"_s};
    }
    void badArguments() {
        QFETCH(QStringList, arguments);
        // Only the exit code is checked; every row here expects 2.
        QCOMPARE(RunCli(arguments).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(CliSettingsTest)
#include "test_cli_settings.moc"
