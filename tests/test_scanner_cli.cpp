// varmok-cli read --scanner and varmok-cli scanners, on SANE's own test devices: a printed
// form read into its record, the feeder's end, bad devices and options, and Ctrl+C while the
// scanner feeds.
#include "layout/codepage.h"
#include "support/cli_runner.h"
#include "support/sane_test_config.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <opencv2/imgcodecs.hpp>

#include <csignal>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::ReadFile;
using varmok::test::RunCli;
using varmok::test::WriteFile;

namespace {

// Every helper reads the example layout, settings and values from this folder and copies them
// elsewhere, so the tests write only into their own temporary folders.
const QString kExam = QStringLiteral(VARMOK_EXAMPLES "/exam");

// A program folder with the example layout and settings, changed by `set` as the settings
// panel would.
bool MakeHome(const QString& home, const QStringList& set) {
    // QFile::copy does not overwrite an existing file, so a home that already holds SINAV.fmt or
    // sekonic.ini makes MakeHome fail; that is why each test uses a folder of its own.
    QDir().mkpath(home);
    if (!QFile::copy(kExam + u"/SINAV.fmt"_s, home + u"/SINAV.fmt"_s) ||
        !QFile::copy(kExam + u"/sekonic.ini"_s, home + u"/sekonic.ini"_s))
        return false;
    // The changes go through the program's own settings command, one --set per entry:
    // {"StopAfterSheets=1", "DoubleSidedSheet=0"} becomes settings --home HOME --set
    // StopAfterSheets=1 --set DoubleSidedSheet=0. An empty list still runs the command with --home
    // alone.
    QStringList arguments{u"settings"_s, u"--home"_s, home};
    for (const QString& s : set) arguments << u"--set"_s << s;
    // True only if both copies succeeded and the settings command exited with 0.
    return RunCli(arguments).exitCode == 0;
}

// The first line of the example values printed as a form at 200 dpi; the front page's path
// as a PNG, and beside it as the PGM the image-file scanner serves.
QString PrintFirstForm(const QString& dir) {
    QDir().mkpath(dir);
    const QString values = dir + u"/values.txt"_s;
    // Only the first line of the example values is kept, with its newline put back, so exactly one
    // form is printed.
    WriteFile(values, ReadFile(kExam + u"/values.txt"_s).split('\n').first() + '\n');
    // If printing fails, the empty string is returned, and callers test for it with isEmpty.
    if (RunCli({u"print"_s, u"--layout"_s, kExam + u"/SINAV.fmt"_s, u"--values"_s, values,
                u"--png"_s, dir + u"/forms"_s, u"--dpi"_s, u"200"_s})
            .exitCode != 0)
        return QString();
    // This is the file name this helper expects the print command to give the single form's front
    // page. The folder test copies this PNG.
    const QString png = dir + u"/forms/00001-1.png"_s;
    // The page is loaded as one grey channel and written again as front.pgm, the file the pnm
    // device is pointed at through its filename option. An empty image or a failed write gives the
    // empty string.
    const cv::Mat page = cv::imread(png.toStdString(), cv::IMREAD_GRAYSCALE);
    if (page.empty() || !cv::imwrite(QString(dir + u"/front.pgm"_s).toStdString(), page))
        return QString();
    return png;
}

// These arguments are shared by the scanner runs and the folder run. The layout is named, not
// given as a path, and records go to HOME/out, which the tests read back as out.dat. Callers
// append --scanner or --stack after them.
QStringList ReadArguments(const QString& home, const QString& answers) {
    return {u"read"_s,   u"--home"_s,      home,           u"--layout"_s, u"SINAV"_s,
            u"--data"_s, home + u"/out"_s, u"--answers"_s, answers};
}

}  // namespace

// The slots share dir_ and each works in its own subfolder (form, tray, interrupt), because
// MakeHome cannot reuse a folder.
class TestScannerCli : public QObject {
    Q_OBJECT

    test::SaneTestConfig config_;
    // The folder lives as long as the test object, so it is removed only after every slot has run.
    QTemporaryDir dir_;

  private slots:
    void scannersListsTheDevices();
    void printedFormIsReadIntoItsRecord();
    void feederEndAsksTheTrayQuestion();
    void unusableScannerWritesNothing_data();
    void unusableScannerWritesNothing();
    void roundedValueIsTold();
    void interruptWhileScanningKeepsEverySavedSheet();
};

void TestScannerCli::scannersListsTheDevices() {
    // The listing is compared byte for byte: name, a tab, then the description, one device per
    // line in this order. Any other device that SANE can see would break the comparison.
    const test::CliResult result = RunCli({u"scanners"_s});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QByteArray("pnm:0\tNoname PNM file reader (virtual device)\n"
                                    "pnm:1\tNoname PNM file reader (virtual device)\n"
                                    "test:0\tNoname frontend-tester (virtual device)\n"
                                    "test:1\tNoname frontend-tester (virtual device)\n"));
    const test::CliResult help = RunCli({u"scanners"_s, u"--help"_s});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.startsWith("usage: varmok-cli scanners"));
    QVERIFY(help.out.contains("Lists the scanners SANE finds"));
    // An extra word after scanners is a usage error with exit code 2, the same code the
    // unusable-scanner cases expect.
    QCOMPARE(RunCli({u"scanners"_s, u"extra"_s}).exitCode, 2);
}

void TestScannerCli::printedFormIsReadIntoItsRecord() {
    const QString work = dir_.filePath(u"form"_s);
    const QString png = PrintFirstForm(work);
    QVERIFY(!png.isEmpty());
    // One sheet, fronts only: the scanner serves the same page again and again.
    const QStringList set{u"StopAfterSheets=1"_s, u"DoubleSidedSheet=0"_s};
    QVERIFY(MakeHome(work + u"/scanner"_s, set));
    QVERIFY(MakeHome(work + u"/folder"_s, set));
    const QString answers = work + u"/answers.txt"_s;
    WriteFile(answers, "text:S101\ntext:1\n");

    // The resolution option is set to match the 200 dpi the form was printed at. The journal is
    // kept so the sheet's outcome can be checked below.
    const test::CliResult scanned =
        RunCli(ReadArguments(work + u"/scanner"_s, answers)
               << u"--scanner"_s << u"pnm:0"_s << u"--scanner-option"_s
               << u"filename="_s + work + u"/front.pgm"_s << u"--scanner-option"_s
               << u"resolution=200"_s << u"--journal"_s << work + u"/journal.txt"_s);
    QCOMPARE(scanned.exitCode, 0);
    // With StopAfterSheets=1, the run ends after the first saved sheet, even though the device
    // would serve the same page again.
    QVERIFY2(scanned.out.contains("run ended: stop-after limit reached; sheets saved: 1"),
             scanned.out.constData());

    // The same page read from a folder, by a reader with a back unit as the scanner has.
    const QString stack = work + u"/stack"_s;
    QDir().mkpath(stack);
    QVERIFY(QFile::copy(png, stack + u"/0001.png"_s));
    WriteFile(stack + u"/reader.conf"_s, "capabilities = 10000\n");
    const test::CliResult folder =
        RunCli(ReadArguments(work + u"/folder"_s, answers) << u"--stack"_s << stack);
    QCOMPARE(folder.exitCode, 0);

    const QByteArray record = ReadFile(work + u"/scanner/out.dat"_s);
    // Both runs must write identical bytes, so reading the page through the scanner decodes it
    // exactly as reading it from a folder does.
    QCOMPARE(record, ReadFile(work + u"/folder/out.dat"_s));
    // Exactly one record, ended with CR LF.
    QCOMPARE(record.count("\r\n"), 1);
    // Student number and name as printed.
    const QString printed = QString::fromUtf8(ReadFile(kExam + u"/values.txt"_s)).left(31);
    // The record holds text in its own code page, so the printed characters are converted with
    // TextToAnsi before the bytes are compared.
    QVERIFY2(record.startsWith(TextToAnsi(printed)), record.constData());
    // The first journal line gives the page's name, status 0 and stacker 1 for the saved sheet.
    QCOMPARE(ReadFile(work + u"/journal.txt"_s).split('\n').first(),
             QByteArray("0001 status 0 stacker 1"));
}

void TestScannerCli::feederEndAsksTheTrayQuestion() {
    // The tester's feeder holds ten white pages: five double-sided sheets, every one of them
    // without print (sent quietly to the reject tray), then the tray is empty. Yes refills it.
    const QString home = dir_.filePath(u"tray"_s);
    QVERIFY(MakeHome(home, {}));
    // After the two run values, yes answers the first empty-tray question and no answers the
    // second.
    WriteFile(home + u"/answers.txt"_s, "text:S101\ntext:1\nyes\nno\n");
    const test::CliResult result =
        RunCli(ReadArguments(home, home + u"/answers.txt"_s)
               << u"--scanner"_s << u"test:0"_s << u"--scanner-option"_s << u"resolution=100"_s
               << u"--transcript"_s << home + u"/transcript.txt"_s << u"--journal"_s
               << home + u"/journal.txt"_s);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.startsWith("run ended: stopped at a reader status; sheets saved: 0"),
             result.out.constData());
    QList<QByteArray> questions;
    for (const QByteArray& line : ReadFile(home + u"/transcript.txt"_s).split('\n'))
        if (line.contains("\"dialog\":\"yesno\"")) questions.append(line);
    // Each empty feeder raises one question. The first load is refilled by yes and the second is
    // ended by no, so there are two questions.
    QCOMPARE(questions.size(), 2);
    for (const QByteArray& q : questions)
        QVERIFY2(q.contains("\"text\":\"Tepsi Boş \\rDevam edilecek mi?\""), q.constData());
    const QList<QByteArray> journal = ReadFile(home + u"/journal.txt"_s).trimmed().split('\n');
    // Ten pages a load, two pages a sheet: 5 sheets per load, 10 over two loads. Page names
    // continue across the refill, so the last sheet is 0019+0020.
    QCOMPARE(journal.size(), 10);
    QCOMPARE(journal.last(), QByteArray("0019+0020 status 41130001 stacker 2 error \"page 0019: "
                                        "nothing is printed on the page\""));
}

void TestScannerCli::unusableScannerWritesNothing_data() {
    QTest::addColumn<QStringList>("scanner");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such device")
        << QStringList{u"--scanner"_s, u"nosuch:0"_s} << u"the scanner nosuch:0 cannot be opened"_s;
    QTest::newRow("unknown option")
        << QStringList{u"--scanner"_s, u"test:0"_s, u"--scanner-option"_s, u"colour=yes"_s}
        << u"test:0: the scanner has no option colour"_s;
    QTest::newRow("bad value") << QStringList{u"--scanner"_s, u"test:0"_s, u"--scanner-option"_s,
                                              u"mode=Lineart"_s}
                               << u"option mode takes one of: Gray, Color"_s;
    // Values outside what the device offers are refused before anything is read or written,
    // instead of pages of a few pixels.
    for (const QString& value : {u"99999"_s, u"-1"_s, u"0"_s}) {
        // Each row name includes the value, so the three rows stay distinct. The values cover a
        // number above the range, a negative one and zero.
        QTest::newRow(qPrintable(u"resolution "_s + value))
            << QStringList{u"--scanner"_s, u"test:0"_s, u"--scanner-option"_s,
                           u"resolution="_s + value}
            << u"option resolution takes 1 to 1200, not "_s + value;
    }
    QTest::newRow("option without a name")
        << QStringList{u"--scanner"_s, u"test:0"_s, u"--scanner-option"_s, u"=3"_s}
        << u"a scanner option is NAME=VALUE"_s;
    QTest::newRow("both a stack and a scanner")
        << QStringList{u"--scanner"_s, u"test:0"_s, u"--stack"_s, u"."_s}
        << u"either --stack or --scanner"_s;
    QTest::newRow("scanner options without a scanner")
        << QStringList{u"--stack"_s, u"."_s, u"--scanner-option"_s, u"mode=Gray"_s}
        << u"--scanner-option and --geometry go with --scanner"_s;
}

void TestScannerCli::unusableScannerWritesNothing() {
    QFETCH(QStringList, scanner);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString home = dir.filePath(u"home"_s);
    QVERIFY(MakeHome(home, {}));
    WriteFile(home + u"/answers.txt"_s, "text:S101\ntext:1\n");
    // The file list of the home folder is taken before the run, so any file the failed run creates
    // or removes shows up below.
    const QStringList before = QDir(home).entryList(QDir::Files);
    const test::CliResult result =
        RunCli(ReadArguments(home, home + u"/answers.txt"_s)
               << scanner << u"--journal"_s << dir.filePath(u"journal.txt"_s));
    // Every row must be refused as a usage error, and the message must appear on standard error.
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(message.toUtf8()), result.err.constData());
    QCOMPARE(QDir(home).entryList(QDir::Files), before);
    // The journal is checked separately, as it is written outside the home folder.
    QVERIFY(!QFile::exists(dir.filePath(u"journal.txt"_s)));
}

// A value the device rounds is told with the value in force, once, before the run.
void TestScannerCli::roundedValueIsTold() {
    QTemporaryDir dir;
    const QString home = dir.filePath(u"home"_s);
    QVERIFY(MakeHome(home, {}));
    WriteFile(home + u"/answers.txt"_s, "text:S101\ntext:1\n");
    const test::CliResult result =
        RunCli(ReadArguments(home, home + u"/answers.txt"_s)
               << u"--scanner"_s << u"test:0"_s << u"--scanner-option"_s << u"resolution=333.5"_s);
    // The warning must be the first thing on standard error, ahead of anything the run prints.
    QVERIFY2(result.err.startsWith("varmok-cli: warning: option resolution: the scanner took "
                                   "333.5 as 334\n"),
             result.err.constData());
    // The count makes sure the warning is given only once.
    QCOMPARE(result.err.count("took 333.5"), 1);
}

void TestScannerCli::interruptWhileScanningKeepsEverySavedSheet() {
    // The same form again and again, each time asked about and saved, until Ctrl+C.
    const QString work = dir_.filePath(u"interrupt"_s);
    QVERIFY(!PrintFirstForm(work).isEmpty());
    const QString home = work + u"/home"_s;
    QVERIFY(MakeHome(home, {u"DoubleSidedSheet=0"_s}));
    QByteArray answers = "text:S101\ntext:1\n";
    // With 2000 yes answers, the scripted operator cannot run out of answers before the interrupt
    // arrives.
    for (int i = 0; i < 2000; ++i) answers += "yes\n";
    WriteFile(home + u"/answers.txt"_s, answers);
    QProcess cli;
    cli.start(QStringLiteral(VARMOK_CLI), ReadArguments(home, home + u"/answers.txt"_s)
                                              << u"--scanner"_s << u"pnm:0"_s
                                              << u"--scanner-option"_s
                                              << u"filename="_s + work + u"/front.pgm"_s);
    QVERIFY(cli.waitForStarted());
    // The test waits up to 60 s for three saved records, so that SIGINT lands while the run is
    // feeding and not before it starts.
    QTRY_VERIFY_WITH_TIMEOUT(ReadFile(home + u"/out.dat"_s).count("\r\n") >= 3, 60000);
    ::kill(pid_t(cli.processId()), SIGINT);
    QVERIFY(cli.waitForFinished(60000));
    // A normal exit with code 0 shows that the signal was handled as a stop rather than killing
    // the process.
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 0);
    const QByteArray out = cli.readAllStandardOutput();
    const QByteArray data = ReadFile(home + u"/out.dat"_s);
    // The file ending in CR LF shows that no record was left half written when the run stopped.
    QVERIFY(data.endsWith("\r\n"));
    const QByteArray report =
        "run ended: stopped; sheets saved: " + QByteArray::number(data.count("\r\n")) + ",";
    QVERIFY2(out.contains(report), out.constData());
    // At most the sheet scanned ahead went through unread, and the operator is told so.
    if (out.contains("were not read"))
        QVERIFY2(out.contains("1 page(s) went through the scanner"), out.constData());
}

// The slots run under a Qt core application without a GUI. In the interrupt test, QProcess starts
// the command-line program as a separate process.
QTEST_GUILESS_MAIN(TestScannerCli)
#include "test_scanner_cli.moc"
