// Forms printed by varmok-cli print, put through a scanner's degradations by varmok-cli degrade
// and read back: by scan and decode page by page, and by whole runs of varmok-cli read.
#include "forms/form_geometry.h"
#include "layout/codepage.h"
#include "layout/sheet_file.h"
#include "page_files/page_images.h"
#include "page_reading/stack_reader.h"
#include "support/cli_runner.h"
#include "support/example_forms.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::CliResult;
using varmok::test::DecodedExampleFields;
using varmok::test::Describe;
using varmok::test::ExampleValueLines;
using varmok::test::ReadFile;
using varmok::test::RunCli;
using varmok::test::WriteFile;

namespace {

// Both are references to shared example paths: the layout goes to every print and scan of the
// example form, while UnquestionedLines reads the values file byte for byte.
const QString& kLayout = varmok::test::kExampleLayout;
const QString& kValues = varmok::test::kExampleValues;

// The example lines a run reads without a question: no double marks, a booklet type given, a
// student number not read before.
QList<int> UnquestionedLines() {
    // Holds 1-based line numbers, in file order, for ExampleValueLines to pick lines back out of
    // the same file.
    QList<int> numbers;
    // Holds the first ten characters of every line kept so far; a later line with the same ten is
    // dropped, and only its first appearance counts.
    QStringList students;
    const QList<QByteArray> all = ReadFile(kValues).split('\n');
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QString line = QString::fromUtf8(all[i]);
        // A line of 30 characters or fewer is skipped before line[30] is read, so indexing stays
        // in range. An empty piece after a final newline is skipped the same way. Only index 30 is
        // checked for a blank; other columns may hold spaces.
        if (line.size() <= 30 || line.contains(u'*') || line[30] == u' ' ||
            students.contains(line.left(10)))
            continue;
        students << line.left(10);
        // i is 0-based, and the stored number adds one: the third line of the file is stored as 3.
        numbers << int(i + 1);
    }
    return numbers;
}

}  // namespace

// Every slot relies on initTestCase, which QTest runs first. It writes values.txt and the three
// PDFs into dir_ and fills expected_. dir_ lives as long as the test object, so those files last
// for the whole run.
class ScannedPagesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString forms_;        // forms.pdf: the printed forms, front and back of each
    QString pencilForms_;  // the same filled in by hand
    QString blankForm_;    // a form nobody filled in
    // Holds the decoded fields of the two synthesized sheets. Index 0 is form 1 and index 1 is
    // form 2, matching the 0-based loop counter the slots use.
    QList<QJsonArray> expected_;

    // Every shared file name resolves inside dir_, so the slots find each other's files by name
    // alone.
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

  private slots:
    // Any failed QVERIFY here stops the whole test case, since no slot could work without these
    // files.
    void initTestCase() {
        // The first line holds blanks, the fifth double marks.
        QVERIFY(WriteFile(path(u"values.txt"_s), ExampleValueLines({1, 5})));
        forms_ = path(u"forms.pdf"_s);
        pencilForms_ = path(u"pencil.pdf"_s);
        blankForm_ = path(u"blank.pdf"_s);
        // Three print runs with the same layout. The first writes the values as printed marks, the
        // second writes them again with --pencil 7, and the third writes a form with no values at
        // all.
        for (const QStringList& args :
             {QStringList{u"--values"_s, path(u"values.txt"_s), u"--out"_s, forms_},
              QStringList{u"--values"_s, path(u"values.txt"_s), u"--pencil"_s, u"7"_s, u"--out"_s,
                          pencilForms_},
              QStringList{u"--out"_s, blankForm_}}) {
            // Every run shares the print and --layout arguments; each entry adds only its own
            // options.
            const CliResult r = RunCli(QStringList{u"print"_s, u"--layout"_s, kLayout} + args);
            QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        }
        // What the values give when read from sheet files made for them.
        const CliResult made = RunCli({u"synth"_s, u"--layout"_s, kLayout, u"--values"_s,
                                       path(u"values.txt"_s), u"--out"_s, path(u"sheets"_s)});
        QVERIFY2(made.exitCode == 0, qPrintable(Describe(made)));
        // synth names its sheets from 1 with five zero-padded digits: i = 1 gives "00001.sheet"
        // and i = 2 gives "00002.sheet".
        for (int i = 1; i <= 2; ++i)
            expected_ << DecodedExampleFields(
                path(u"sheets/%1.sheet"_s.arg(i, 5, 10, QChar(u'0'))));
        // Field 5 of form 2 must hold a '*'. This makes sure the expected fields carry the double
        // marks, so the scans are checked against them and not against plain answers.
        QCOMPARE(expected_[1][5].toString().count(u'*') > 0, true);
    }

    // Every degradation a scanner and the paper's way through it bring, alone and together: the
    // page still reads field for field as printed.
    void degradedPagesReadAsPrinted_data() {
        // "forms" picks the source PDF: "pencil" means pencilForms_, and anything else means
        // forms_.
        QTest::addColumn<QString>("forms");
        // These arguments are appended as they stand after degrade's --in and --out.
        QTest::addColumn<QStringList>("degradation");
        const QString printed = u"printed"_s;
        const QList<std::pair<const char*, QStringList>> rows = {
            {"150 dpi grey", {u"--dpi"_s, u"150"_s}},
            {"150 dpi black and white", {u"--dpi"_s, u"150"_s, u"--bw"_s}},
            {"200 dpi grey", {u"--dpi"_s, u"200"_s}},
            {"200 dpi black and white", {u"--dpi"_s, u"200"_s, u"--bw"_s}},
            {"300 dpi grey", {u"--dpi"_s, u"300"_s}},
            {"300 dpi black and white", {u"--dpi"_s, u"300"_s, u"--bw"_s}},
            {"turned 3 degrees", {u"--rotate"_s, u"3"_s}},
            {"turned -3 degrees", {u"--rotate"_s, u"-3"_s}},
            {"shifted 5 mm right and down", {u"--shift-x"_s, u"5"_s, u"--shift-y"_s, u"5"_s}},
            {"shifted 5 mm left and up", {u"--shift-x"_s, u"-5"_s, u"--shift-y"_s, u"-5"_s}},
            {"scaled 97 %", {u"--scale"_s, u"97"_s}},
            {"scaled 103 %", {u"--scale"_s, u"103"_s}},
            {"blurred", {u"--blur"_s, u"0.25"_s}},
            {"noisy", {u"--noise"_s, u"25"_s}},
            {"JPEG quality 60", {u"--quality"_s, u"60"_s}},
            {"upside down", {u"--upside-down"_s}},
            {"all at 150 dpi black and white",
             {u"--dpi"_s, u"150"_s, u"--bw"_s, u"--rotate"_s, u"-3"_s, u"--shift-x"_s, u"-5"_s,
              u"--shift-y"_s, u"5"_s, u"--scale"_s, u"97"_s, u"--blur"_s, u"0.15"_s, u"--noise"_s,
              u"20"_s, u"--quality"_s, u"60"_s, u"--upside-down"_s}},
            {"all at 200 dpi grey",
             {u"--rotate"_s, u"3"_s, u"--shift-x"_s, u"5"_s, u"--shift-y"_s, u"-5"_s, u"--scale"_s,
              u"103"_s, u"--blur"_s, u"0.2"_s, u"--noise"_s, u"15"_s, u"--quality"_s, u"60"_s}},
        };
        // Every row in the table degrades the printed forms. Only the three rows below use the
        // pencil ones.
        for (const auto& [name, degradation] : rows) QTest::newRow(name) << printed << degradation;
        // The pencil forms are tried at fewer settings. They also go through the status exception
        // in the test body.
        QTest::newRow("pencil, 200 dpi grey") << u"pencil"_s << QStringList{u"--dpi"_s, u"200"_s};
        QTest::newRow("pencil, 150 dpi black and white")
            << u"pencil"_s << QStringList{u"--dpi"_s, u"150"_s, u"--bw"_s};
        QTest::newRow("pencil, all at 200 dpi grey")
            << u"pencil"_s << QStringList{u"--rotate"_s,     u"-2"_s, u"--shift-x"_s, u"3"_s,
                                          u"--scale"_s,      u"98"_s, u"--blur"_s,    u"0.15"_s,
                                          u"--noise"_s,      u"12"_s, u"--quality"_s, u"60"_s,
                                          u"--upside-down"_s};
    }
    // The scans folder is new for each row, so images from one row never show up in the next.
    void degradedPagesReadAsPrinted() {
        QFETCH(QString, forms);
        QFETCH(QStringList, degradation);
        QTemporaryDir scans;
        // The '/' at the end of --out names a folder. degrade then writes one numbered image per
        // PDF page.
        const CliResult degraded = RunCli(QStringList{u"degrade"_s, u"--in"_s,
                                                      forms == u"pencil"_s ? pencilForms_ : forms_,
                                                      u"--out"_s, scans.path() + u'/'} +
                                          degradation);
        // The fronts and backs below are only looked for after degrade has succeeded.
        QVERIFY2(degraded.exitCode == 0, qPrintable(Describe(degraded)));
        // Images are numbered from 1 with four digits, front then back. Form i uses 2i+1 and 2i+2:
        // i = 0 reads 0001.jpg and 0002.jpg, and i = 1 reads 0003.jpg and 0004.jpg.
        for (int i = 0; i < 2; ++i) {
            const QString sheet = QDir(scans.path()).filePath(u"%1.sheet"_s.arg(i));
            const CliResult scanned =
                RunCli({u"scan"_s, u"--layout"_s, kLayout, u"--page"_s,
                        QDir(scans.path()).filePath(u"%1.jpg"_s.arg(2 * i + 1, 4, 10, QChar(u'0'))),
                        u"--back"_s,
                        QDir(scans.path()).filePath(u"%1.jpg"_s.arg(2 * i + 2, 4, 10, QChar(u'0'))),
                        u"--out"_s, sheet});
            // A pencil mark rubbed out to half its darkness is asked about, never read as
            // either; printed marks always read.
            if (forms == u"pencil"_s && scanned.exitCode == 1 &&
                (scanned.err.contains("(status 41150002)") ||
                 scanned.err.contains("(status 42150002)")))
                continue;
            // Only a pencil form that exits with 1 and one of those two statuses is let through;
            // any other failure stops the row here.
            QVERIFY2(scanned.exitCode == 0, qPrintable(Describe(scanned)));
            // 60 is the count expected of the example layout at every degradation.
            QVERIFY2(scanned.out.contains("timing lines: 60\n"), scanned.out.constData());
            const QJsonArray fields = DecodedExampleFields(sheet);
            // The sizes are compared first, so expected_[i][f] below stays within range.
            QCOMPARE(fields.size(), expected_[i].size());
            for (qsizetype f = 0; f < fields.size(); ++f) {
                // The loop stops at the first field that differs. The message gives the form and
                // field numbered from 1, so the first field of the second form shows as "form 2
                // field 1".
                if (fields[f] != expected_[i][f])
                    QFAIL(qPrintable(
                        u"form %1 field %2: \"%3\", printed \"%4\""_s.arg(i + 1).arg(f + 1).arg(
                            fields[f].toString(), expected_[i][f].toString())));
            }
        }
    }

    // A whole stack of scanned forms read by varmok-cli read as the simulated reader's stacks
    // are read: the data file holds, record for record, the values the forms were printed
    // with. A blank sheet among them goes to the reject tray with its status.
    void wholeStackReadsAsPrinted_data() {
        // With an empty list, degrade is skipped and no blank sheet is added to the stack.
        QTest::addColumn<QStringList>("degradation");  // empty: the printed PDF itself
        // True prints the values in pencil with --pencil 11 instead of as printed marks.
        QTest::addColumn<bool>("pencil");
        QTest::newRow("the printed PDF") << QStringList() << false;
        QTest::newRow("200 dpi grey JPEG")
            << QStringList{u"--rotate"_s, u"1.5"_s,    u"--shift-x"_s, u"2"_s,         u"--noise"_s,
                           u"8"_s,        u"--blur"_s, u"0.1"_s,       u"--quality"_s, u"75"_s}
            << false;
        QTest::newRow("pencil, 150 dpi black and white PNG, upside down")
            << QStringList{u"--dpi"_s, u"150"_s,           u"--bw"_s,     u"--rotate"_s,
                           u"-2"_s,    u"--upside-down"_s, u"--format"_s, u"png"_s}
            << true;
    }
    // Each row builds a home folder from scratch: values, layout, settings, printed forms, a
    // stack, a reader configuration and answers. It then runs read and compares the data file
    // against the values.
    void wholeStackReadsAsPrinted() {
        QFETCH(QStringList, degradation);
        QFETCH(bool, pencil);
        QTemporaryDir home;
        const QDir dir(home.path());
        // Only unquestioned lines are printed, so every form should come back as a record and
        // records match lines one for one.
        const QByteArray values = ExampleValueLines(UnquestionedLines());
        QVERIFY(WriteFile(dir.filePath(u"values.txt"_s), values));
        // read is given the layout by the name SINAV and --home, so the example layout is copied
        // in under that file name next to the settings.
        QVERIFY(QFile::copy(kLayout, dir.filePath(u"SINAV.fmt"_s)));
        QVERIFY(QFile::copy(QStringLiteral(VARMOK_EXAMPLES "/exam/sekonic.ini"),
                            dir.filePath(u"sekonic.ini"_s)));
        QStringList print{u"print"_s,
                          u"--layout"_s,
                          kLayout,
                          u"--values"_s,
                          dir.filePath(u"values.txt"_s),
                          u"--out"_s,
                          dir.filePath(u"forms.pdf"_s)};
        if (pencil) print << u"--pencil"_s << u"11"_s;
        CliResult r = RunCli(print);
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        const QString stack = dir.filePath(u"stack"_s);
        QVERIFY(dir.mkpath(u"stack"_s));
        // The printed PDF goes into the stack whole. Degraded runs get page images in the stack
        // instead, plus the blank sheet.
        if (degradation.isEmpty()) {
            QVERIFY(QFile::copy(dir.filePath(u"forms.pdf"_s), dir.filePath(u"stack/forms.pdf"_s)));
        } else {
            r = RunCli(QStringList{u"degrade"_s, u"--in"_s, dir.filePath(u"forms.pdf"_s),
                                   u"--out"_s, stack + u'/'} +
                       degradation);
            QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
            // A blank sheet, front and back, after the second form.
            const cv::Mat white(1654, 1169, CV_8UC1, cv::Scalar(250));
            // The same image serves as both the front and the back of the blank sheet.
            QVERIFY(cv::imwrite(dir.filePath(u"stack/0004a.png"_s).toStdString(), white));
            QVERIFY(cv::imwrite(dir.filePath(u"stack/0004b.png"_s).toStdString(), white));
        }
        // A reader with a back unit and a printer, as the example settings expect.
        QVERIFY(WriteFile(dir.filePath(u"stack/reader.conf"_s), "capabilities = 1010000\n"));
        // The run takes its replies from this file, one line per reply, in the order given.
        QVERIFY(WriteFile(dir.filePath(u"answers.txt"_s), "text:S101\ntext:1\nno\n"));
        r = RunCli({u"read"_s, u"--home"_s, home.path(), u"--layout"_s, u"SINAV"_s, u"--data"_s,
                    dir.filePath(u"out"_s), u"--stack"_s, stack, u"--answers"_s,
                    dir.filePath(u"answers.txt"_s), u"--journal"_s,
                    dir.filePath(u"journal.txt"_s)});
        // The run must succeed as a whole even with the blank sheet rejected.
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        QByteArray data = ReadFile(dir.filePath(u"out.dat"_s));
        // CRLF is turned into LF so the records split on '\n' the same way the values do.
        data.replace("\r\n", "\n");
        const QList<QByteArray> records = data.split('\n');
        const QList<QByteArray> printed = values.split('\n');
        // The record count must equal the piece count of the values. That includes any empty piece
        // after a final newline, which the data file must then end with too.
        QCOMPARE(records.size(), printed.size());
        for (qsizetype i = 0; i < records.size(); ++i)
            QCOMPARE(AnsiToText(records[i]), QString::fromUtf8(printed[i]));
        const QByteArray journal = ReadFile(dir.filePath(u"journal.txt"_s));
        // Only degraded stacks hold the blank sheet, so the journal line is checked only for them.
        // It names both image files, the status and stacker 2.
        if (!degradation.isEmpty())
            QVERIFY2(journal.contains("0004a.png+0004b.png status 41130001 stacker 2"),
                     journal.constData());
    }

    // Bubbles A and C of the first Türkçe question painted in with ink of the darkness given
    // (0 paper, 1 black): a mark neither clearly set nor clearly empty never gives its letter;
    // the question reads blank or double, or as the clearly set mark beside it, or the sheet
    // is asked about ('?' in the answers allowed).
    void unclearMarksNeverGiveAWrongLetter_data() {
        // Both darkness columns go from 0 (nothing painted) to 1, where the ellipse is filled with
        // 0.
        QTest::addColumn<double>("darknessA");
        QTest::addColumn<double>("darknessC");
        QTest::addColumn<QString>("allowed");  // the answers the question may read as
        QTest::newRow("A black") << 1.0 << 0.0 << u"A"_s;
        QTest::newRow("A dark pencil") << 0.75 << 0.0 << u"A"_s;
        QTest::newRow("A light pencil") << 0.6 << 0.0 << u"A"_s;
        // Rows from 0.33 to 0.44 mark the unclear band: a blank, a double mark or a question is
        // accepted, never 'C'. At 0.15 the bubble must read as blank.
        QTest::newRow("C unclear, alone") << 0.0 << 0.4 << u" *?"_s;
        QTest::newRow("C barely unclear, alone") << 0.0 << 0.33 << u" *?"_s;
        QTest::newRow("C nearly set, alone") << 0.0 << 0.44 << u" *?"_s;
        QTest::newRow("C faint, alone") << 0.0 << 0.15 << u" "_s;
        // With A clearly set, an unclear C may leave 'A', a double mark or a question, but never
        // 'C'.
        QTest::newRow("A set, C erased") << 1.0 << 0.4 << u"A*?"_s;
        QTest::newRow("A pencil, C erased") << 0.65 << 0.35 << u"A*?"_s;
        QTest::newRow("both unclear") << 0.35 << 0.43 << u" *?"_s;
        QTest::newRow("both set") << 1.0 << 1.0 << u"*"_s;
        QTest::newRow("both set, one lighter") << 0.65 << 1.0 << u"*"_s;
    }
    void unclearMarksNeverGiveAWrongLetter() {
        QFETCH(double, darknessA);
        QFETCH(double, darknessC);
        QFETCH(QString, allowed);
        // 200 dots per inch divided by 25.4 mm per inch gives about 7.87 pixels per mm.
        constexpr double kPixelsPerMm = 200 / 25.4;
        // Page index 0 of the blank form is loaded, which is its front.
        const LoadedPage page = LoadPage(blankForm_, 0, kPixelsPerMm);
        QVERIFY2(page.ok(), qPrintable(page.error));
        // clone keeps the painting off page.grey.
        cv::Mat grey = page.grey.clone();
        const FormGeometry form = FormGeometry::A4();
        // Pixel positions use the scale the page was loaded at, not the requested constant, so the
        // bubbles land where the image really has them.
        const double scale = page.pixelsPerMm;
        // Darkness d fills the bubble's ellipse with grey 255 × (1 − d): 1.0 gives 0, 0.4 gives
        // 153, and 0.6 gives 102. A darkness of 0 or less leaves the bubble as printed.
        auto paint = [&](int channel, double darkness) {
            if (darkness <= 0) return;
            const QRectF bubble = form.Bubble(11, channel, 60);
            const cv::Point centre(int(bubble.center().x() * scale),
                                   int(bubble.center().y() * scale));
            // The axes are half the bubble's width and height in pixels, truncated to whole pixels
            // like the centre.
            const cv::Size axes(int(bubble.width() / 2 * scale), int(bubble.height() / 2 * scale));
            cv::ellipse(grey, centre, axes, 0, 0, 360, cv::Scalar(255 * (1 - darkness)), cv::FILLED,
                        cv::LINE_AA);
        };
        // Channels 22 and 24 are the bubbles the rows call A and C.
        paint(22, darknessA);
        paint(24, darknessC);
        const QString image = path(u"painted.png"_s);
        // The image is written without a --back, so scan reads the front alone.
        QVERIFY(cv::imwrite(image.toStdString(), grey));
        const CliResult scanned = RunCli({u"scan"_s, u"--layout"_s, kLayout, u"--page"_s, image,
                                          u"--out"_s, path(u"painted.sheet"_s)});
        // A failed scan passes only for rows that allow '?', and only with that status. Every
        // other failure falls through to the check below.
        if (scanned.exitCode != 0 && allowed.contains(u'?')) {
            QVERIFY2(scanned.err.contains("(status 41150002)"), qPrintable(Describe(scanned)));
            return;
        }
        QVERIFY2(scanned.exitCode == 0, qPrintable(Describe(scanned)));
        // Field 5 holds the answers, one character per question. Its first character is the
        // painted question.
        const QString answers = DecodedExampleFields(path(u"painted.sheet"_s))[5].toString();
        // The check on isEmpty keeps answers[0] within range before it is looked up in the allowed
        // set.
        QVERIFY2(!answers.isEmpty() && allowed.contains(answers[0]),
                 qPrintable(u"read \"%1\", allowed \"%2\""_s.arg(answers.left(1), allowed)));
        // The other questions stay blank.
        QCOMPARE(answers.mid(1), QString(39, u' '));
    }

    // The barcode printed on a layout with a barcode field comes back as the sheet's barcode,
    // also when the marks are read at a reduced scale.
    void barcodesAreRead_data() {
        QTest::addColumn<QStringList>("degradation");
        QTest::newRow("200 dpi grey") << QStringList{u"--dpi"_s, u"200"_s};
        QTest::newRow("150 dpi black and white") << QStringList{u"--dpi"_s, u"150"_s, u"--bw"_s};
        QTest::newRow("300 dpi, turned, upside down")
            << QStringList{u"--dpi"_s, u"300"_s, u"--rotate"_s, u"2"_s, u"--upside-down"_s};
    }
    void barcodesAreRead() {
        QFETCH(QStringList, degradation);
        // Both the layout and its values come from the test data. The forms go into dir_ and are
        // printed again for every row.
        const QString layout = QStringLiteral(VARMOK_TEST_DATA "/print/CODED.fmt");
        const QString forms = path(u"coded.pdf"_s);
        CliResult r =
            RunCli({u"print"_s, u"--layout"_s, layout, u"--values"_s,
                    QStringLiteral(VARMOK_TEST_DATA "/print/coded-values.txt"), u"--out"_s, forms});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        QTemporaryDir scans;
        r = RunCli(QStringList{u"degrade"_s, u"--in"_s, forms, u"--out"_s, scans.path() + u'/'} +
                   degradation);
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        // The expected codes in form order: index 0 for the first form and index 1 for the second.
        const QStringList codes{u"XK202601"_s, u"AB-12345"_s};
        for (int i = 0; i < codes.size(); ++i) {
            const QString sheet = QDir(scans.path()).filePath(u"%1.sheet"_s.arg(i));
            // Only fronts are scanned, the odd images 0001 and 0003, because the barcode is looked
            // for there.
            r = RunCli({u"scan"_s, u"--layout"_s, layout, u"--page"_s,
                        QDir(scans.path()).filePath(u"%1.jpg"_s.arg(2 * i + 1, 4, 10, QChar(u'0'))),
                        u"--out"_s, sheet});
            QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
            const SheetFileResult read = LoadSheetFile(sheet);
            QVERIFY2(read.ok(), qPrintable(read.error));
            // The barcode is stored as codepage bytes and turned into text before the comparison.
            QCOMPARE(AnsiToText(read.sheet.barcode), codes[i]);
        }
    }

    // The reader reports the timing lines it places; a lone mark lost on the page (punched, a
    // pen across it) is placed by its neighbours, but lost marks at the end give a count the
    // layout does not expect, and the run's timing-line question takes it from there. A lost
    // first mark would shift every line: the orientation mark is then not where the form puts
    // it, and the page is refused as not registered (lines -1).
    void timingLinesAsFound_data() {
        // The erased marks are numbered from 1 to 60, as TimingMark(k, 60) takes them. A negative
        // count in "lines" means scan must refuse the page.
        QTest::addColumn<QList<int>>("erased");
        QTest::addColumn<int>("lines");
        QTest::newRow("all there") << QList<int>{} << 60;
        QTest::newRow("first lost") << QList<int>{1} << -1;
        QTest::newRow("one in the middle lost") << QList<int>{30} << 60;
        QTest::newRow("two apart lost") << QList<int>{20, 40} << 60;
        QTest::newRow("a run of five lost") << QList<int>{30, 31, 32, 33, 34} << 55;
        QTest::newRow("last two lost") << QList<int>{59, 60} << 58;
    }
    void timingLinesAsFound() {
        QFETCH(QList<int>, erased);
        QFETCH(int, lines);
        // The page is the front of the first printed form, loaded at 200 dpi.
        const LoadedPage page = LoadPage(forms_, 0, 200 / 25.4);
        QVERIFY2(page.ok(), qPrintable(page.error));
        cv::Mat grey = page.grey.clone();
        const FormGeometry form = FormGeometry::A4();
        for (int k : erased) {
            // Each mark is grown by 0.5 mm on every side, so its smoothed edges are whited out
            // too. The rectangle is then truncated to whole pixels.
            const QRectF mark = form.TimingMark(k, 60).adjusted(-0.5, -0.5, 0.5, 0.5);
            grey(cv::Rect(int(mark.x() * page.pixelsPerMm), int(mark.y() * page.pixelsPerMm),
                          int(mark.width() * page.pixelsPerMm),
                          int(mark.height() * page.pixelsPerMm)))
                .setTo(255);
        }
        const QString image = path(u"track.png"_s);
        QVERIFY(cv::imwrite(image.toStdString(), grey));
        const CliResult r = RunCli({u"scan"_s, u"--layout"_s, kLayout, u"--page"_s, image,
                                    u"--out"_s, path(u"track.sheet"_s)});
        // A refused page must exit with 1 and report the status the expected message names.
        if (lines < 0) {
            QCOMPARE(r.exitCode, 1);
            QVERIFY2(r.err.contains("(status 41150000)"), r.err.constData());
            return;
        }
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        const SheetFileResult read = LoadSheetFile(path(u"track.sheet"_s));
        QVERIFY2(read.ok(), qPrintable(read.error));
        // value_or(-1) makes a sheet that carries no line count compare as −1, which no row
        // expecting success asks for.
        QCOMPARE(read.sheet.lines.value_or(-1), lines);
    }

    // A layout of 155 timing lines closes the lines up to 1.7 mm: too fine for the reduced
    // scale, so the page is read again at its full one.
    void closelySetLinesRead_data() {
        QTest::addColumn<QStringList>("degradation");
        QTest::newRow("200 dpi grey") << QStringList{u"--dpi"_s, u"200"_s};
        QTest::newRow("150 dpi black and white, turned")
            << QStringList{u"--dpi"_s, u"150"_s, u"--bw"_s, u"--rotate"_s, u"2"_s};
        QTest::newRow("300 dpi, turned, upside down")
            << QStringList{u"--dpi"_s, u"300"_s, u"--rotate"_s, u"-3"_s, u"--upside-down"_s};
    }
    void closelySetLinesRead() {
        QFETCH(QStringList, degradation);
        // The layout file is written inline with CRLF endings: a layout line for 155 timing lines
        // and two one-character fields. With the values "CB", the fields should decode to C and B.
        const QString layout = path(u"L155.fmt"_s);
        QVERIFY(WriteFile(layout,
                          "155=48=9==*= =\r\n01=01=01=05=0=Y=ABCDE=Y=Q1=Q1=\r\n"
                          "150=155=10=10=0=D=ABCDEF=Y=Q2=Q2=\r\n"));
        QVERIFY(WriteFile(path(u"l155.txt"_s), "CB\n"));
        const QString forms = path(u"l155.pdf"_s);
        CliResult r = RunCli({u"print"_s, u"--layout"_s, layout, u"--values"_s, path(u"l155.txt"_s),
                              u"--out"_s, forms});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        const QString scan = path(u"l155.jpg"_s);
        // --out names a single image file here. degrade accepts that for a one-page input, while
        // commandsTellBadInput shows it refusing a four-page one.
        r = RunCli(QStringList{u"degrade"_s, u"--in"_s, forms, u"--out"_s, scan} + degradation);
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        r = RunCli({u"scan"_s, u"--layout"_s, layout, u"--page"_s, scan, u"--out"_s,
                    path(u"l155.sheet"_s)});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        // The output must be exactly this one line, not just contain it.
        QCOMPARE(r.out, QByteArray("timing lines: 155\n"));
        r = RunCli({u"decode"_s, u"--layout"_s, layout, u"--sheet"_s, path(u"l155.sheet"_s)});
        QCOMPARE(r.json().value(u"fields"_s).toArray(), (QJsonArray{u"C"_s, u"B"_s}));
    }

    // Another form design is read through its description: given to scan, or lying in the
    // stack folder as form.geometry.
    void formDescriptionGivesTheForm() {
        // The same description is used three times: for print, for scan and, as form.geometry, in
        // the stack folder.
        const QString geometry = path(u"right.geometry"_s);
        QVERIFY(WriteFile(geometry, "track_side = right\nline_pitch = 4.2\nfirst_line = 25\n"));
        const QString forms = path(u"right.pdf"_s);
        CliResult r = RunCli({u"print"_s, u"--layout"_s, kLayout, u"--values"_s,
                              path(u"values.txt"_s), u"--geometry"_s, geometry, u"--out"_s, forms});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        QTemporaryDir stack;
        r = RunCli({u"degrade"_s, u"--in"_s, forms, u"--out"_s, stack.path() + u'/', u"--rotate"_s,
                    u"2"_s, u"--upside-down"_s});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        const QDir dir(stack.path());
        const QString sheet = path(u"right.sheet"_s);
        // Read through the description, the scan must decode exactly like the first synthesized
        // sheet, so the other design changes where marks sit but not what they say.
        r = RunCli({u"scan"_s, u"--layout"_s, kLayout, u"--page"_s, dir.filePath(u"0001.jpg"_s),
                    u"--back"_s, dir.filePath(u"0002.jpg"_s), u"--geometry"_s, geometry, u"--out"_s,
                    sheet});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        QCOMPARE(DecodedExampleFields(sheet), expected_[0]);

        // The simulated reader picks up the description by this name from the stack folder,
        // alongside its reader.conf.
        QVERIFY(QFile::copy(geometry, dir.filePath(u"form.geometry"_s)));
        QVERIFY(WriteFile(dir.filePath(u"reader.conf"_s), "capabilities = 10000\n"));
        StackReader opened = OpenStackReader(stack.path());
        QVERIFY2(opened.error.isEmpty(), qPrintable(opened.error));
        // OMR_SetBackSensorUnit takes its argument by reference, so it needs a named variable. The
        // back unit is switched on before the feed.
        std::int32_t on = 1;
        opened.reader->OMR_SetBackSensorUnit(on);
        opened.reader->OMR_FeedSheet();
        // A status of 0 after the feed is required before the marks are fetched.
        QCOMPARE(opened.reader->OMR_GetStatus(), 0u);
        const SheetFileResult scanned = LoadSheetFile(sheet);
        MarkMatrix front, back;
        MarkReadInfo info;
        // lines is filled in before the call and must still be 60 after it, since the call may
        // write back a different count.
        info.lines = 60;
        // Side 0 is the front and side 1 the back.
        opened.reader->OMR_GetMarks(0, info, front.data());
        QCOMPARE(info.lines, 60);
        opened.reader->OMR_GetMarks(1, info, back.data());
        // The reader's marks must equal those scan wrote, side for side, so both ways of reading
        // use the description alike.
        QVERIFY(front == scanned.sheet.front);
        QVERIFY(back == scanned.sheet.back);
    }

    // Bad input is told and nothing is written; a page that cannot be read is a sheet file
    // with the reader's status, and exit code 1.
    void commandsTellBadInput_data() {
        // The placeholders are replaced in the test body; kLayout is passed as a real path.
        QTest::addColumn<QStringList>("arguments");  // FORMS, PAGE and OUT stand for paths
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("scan without a page")
            << QStringList{u"scan"_s, u"--layout"_s, kLayout, u"--out"_s, u"OUT"_s} << 2
            << u"scan needs --layout, --page and --out"_s;
        QTest::newRow("scan of a missing layout")
            << QStringList{u"scan"_s, u"--layout"_s, u"none.fmt"_s, u"--page"_s,
                           u"PAGE"_s, u"--out"_s,    u"OUT"_s}
            << 2 << u"cannot open the layout"_s;
        // PAGE is an all-white page. The scan finds nothing printed, exits with 1 and still writes
        // OUT.
        QTest::newRow("scan of a blank page")
            << QStringList{u"scan"_s, u"--layout"_s, kLayout, u"--page"_s,
                           u"PAGE"_s, u"--out"_s,    u"OUT"_s}
            << 1 << u"nothing is printed on the page (status 41130001)"_s;
        QTest::newRow("degrade of a text file")
            << QStringList{u"degrade"_s, u"--in"_s, kLayout, u"--out"_s, u"OUT"_s} << 2
            << u"is not a page image"_s;
        // FORMS is forms_, two forms with front and back each, so it has 4 pages.
        QTest::newRow("degrade of many pages into one file")
            << QStringList{u"degrade"_s, u"--in"_s, u"FORMS"_s, u"--out"_s, u"OUT"_s} << 2
            << u"has 4 pages; --out must be a folder"_s;
        QTest::newRow("degrade at a resolution out of range")
            << QStringList{u"degrade"_s, u"--in"_s,  u"PAGE"_s, u"--out"_s,
                           u"OUT"_s,     u"--dpi"_s, u"20000"_s}
            << 2 << u"--dpi takes a number from 50 to 1200"_s;
    }
    // Rows that fail with exit code 2 must leave no output file, while exit code 1 leaves a sheet
    // carrying the status.
    void commandsTellBadInput() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir work;
        const QString page = QDir(work.path()).filePath(u"blank.png"_s);
        // The page is written for every row, whether the row names PAGE or not.
        QVERIFY(cv::imwrite(page.toStdString(), cv::Mat(1169, 827, CV_8UC1, cv::Scalar(255))));
        const QString out = QDir(work.path()).filePath(u"out.sheet"_s);
        // Each placeholder is replaced wherever it appears inside an argument, not only as a whole
        // argument.
        arguments.replaceInStrings(u"FORMS"_s, forms_);
        arguments.replaceInStrings(u"PAGE"_s, page);
        arguments.replaceInStrings(u"OUT"_s, out);
        const CliResult r = RunCli(arguments);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
        // Exit code 1 means the page was refused but a sheet was still written, with the same
        // status the message shows.
        if (exitCode == 1) {
            const SheetFileResult sheet = LoadSheetFile(out);
            QVERIFY2(sheet.ok(), qPrintable(sheet.error));
            QCOMPARE(sheet.sheet.status, 0x41130001u);
        } else {
            // Every bad-input row must fail without leaving an output file behind.
            QVERIFY(!QFile::exists(out));
        }
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the class with Q_OBJECT is
// declared in this .cpp file.
QTEST_MAIN(ScannedPagesTest)
#include "test_scanned_pages.moc"
