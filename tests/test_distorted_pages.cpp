// Forms printed by varmok-cli print, distorted as feeders and cameras distort pages (slip,
// perspective, curl, turns of any size) and given as pages they are not: each reads as printed
// or is refused, never as other values.
#include "device/status_table.h"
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

// Shared example layout; every print, synth and scan call here uses it, except where a row prints
// a different layout.
const QString& kLayout = varmok::test::kExampleLayout;

}  // namespace

// Each test runs the command-line tool through RunCli and checks exit codes, stderr text and the
// decoded sheet files. initTestCase prepares the printed PDFs and the expected field values that
// all rows share.
class DistortedPagesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString forms_;        // forms.pdf: the printed forms, front and back of each
    QString pencilForms_;  // the same filled in by hand
    // Decoded fields of the first two synthesized sheets, one array per form; scanned sheets are
    // compared with them field by field.
    QList<QJsonArray> expected_;

    // Absolute path of a file in the shared temporary directory, which lasts as long as the test
    // object.
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

  private slots:
    void initTestCase() {
        // The first line holds blanks, the fifth double marks.
        QVERIFY(WriteFile(path(u"values.txt"_s), ExampleValueLines({1, 5})));
        forms_ = path(u"forms.pdf"_s);
        pencilForms_ = path(u"pencil.pdf"_s);
        // Two print runs from the same values: one plain, one filled in by hand through the
        // --pencil option.
        for (const QStringList& args :
             {QStringList{u"--values"_s, path(u"values.txt"_s), u"--out"_s, forms_},
              QStringList{u"--values"_s, path(u"values.txt"_s), u"--pencil"_s, u"7"_s, u"--out"_s,
                          pencilForms_}}) {
            // Every print must succeed, or nothing after it can be compared.
            const CliResult r = RunCli(QStringList{u"print"_s, u"--layout"_s, kLayout} + args);
            QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        }
        // synth writes the sheets as the reader should decode them, which gives the expected
        // values without scanning anything.
        const CliResult made = RunCli({u"synth"_s, u"--layout"_s, kLayout, u"--values"_s,
                                       path(u"values.txt"_s), u"--out"_s, path(u"sheets"_s)});
        QVERIFY2(made.exitCode == 0, qPrintable(Describe(made)));
        // Sheet files are numbered from 1 with five-digit zero padding, 00001.sheet and
        // 00002.sheet.
        for (int i = 1; i <= 2; ++i)
            expected_ << DecodedExampleFields(
                path(u"sheets/%1.sheet"_s.arg(i, 5, 10, QChar(u'0'))));
    }

    // The ways a page loses its shape on the way through a feeder or under a camera, alone and
    // together: a page reads field for field as printed, or it is refused; never other values
    // as a good sheet. Distortions of the sizes real scanners give must read.
    void distortedPagesReadExactlyOrRefused_data() {
        // Columns: which PDF to degrade, the degrade options, and whether the pages must read.
        QTest::addColumn<QString>("forms");
        QTest::addColumn<QStringList>("degradation");
        QTest::addColumn<bool>("mustRead");
        const QString printed = u"printed"_s, pencil = u"pencil"_s;
        // Adds one data row; must set to false allows a refusal but still never wrong values.
        auto row = [&](const char* name, const QString& forms, const QStringList& d, bool must) {
            QTest::newRow(name) << forms << d << must;
        };
        row("slip 1 %", printed, {u"--slip"_s, u"1"_s}, true);
        row("slip 2 %", printed, {u"--slip"_s, u"2"_s}, true);
        row("slip 3 %", printed, {u"--slip"_s, u"3"_s}, true);
        // The first sizes allowed to be refused: 4 % slip, 2 % perspective and a 4 mm curl.
        row("slip 4 %", printed, {u"--slip"_s, u"4"_s}, false);
        row("slip -3 %", printed, {u"--slip"_s, u"-3"_s}, true);
        row("perspective 0.5 %", printed, {u"--perspective"_s, u"0.5"_s}, true);
        row("perspective 1 %", printed, {u"--perspective"_s, u"1"_s}, true);
        row("perspective 1.5 %", printed, {u"--perspective"_s, u"1.5"_s}, true);
        row("perspective 2 %", printed, {u"--perspective"_s, u"2"_s}, false);
        row("perspective 3 %", printed, {u"--perspective"_s, u"3"_s}, false);
        row("perspective -1.5 %", printed, {u"--perspective"_s, u"-1.5"_s}, true);
        // 16 and 18 pixels at 200 dpi.
        row("curl 16 px", printed, {u"--curl"_s, u"2.03"_s}, true);
        row("curl 18 px", printed, {u"--curl"_s, u"2.29"_s}, true);
        row("curl 4 mm", printed, {u"--curl"_s, u"4"_s}, false);
        row("turned 6 degrees", printed, {u"--rotate"_s, u"6"_s}, true);
        row("turned -8 degrees", printed, {u"--rotate"_s, u"-8"_s}, true);
        row("turned 10 degrees", printed, {u"--rotate"_s, u"10"_s}, true);
        row("turned -10 degrees", printed, {u"--rotate"_s, u"-10"_s}, true);
        // --turn90 alone gives a quarter turn; adding --upside-down gives the 270-degree case.
        row("turned 90 degrees", printed, {u"--turn90"_s}, true);
        row("turned 270 degrees", printed, {u"--turn90"_s, u"--upside-down"_s}, true);
        row("turned 90 and 4 degrees", printed, {u"--turn90"_s, u"--rotate"_s, u"-4"_s}, true);
        row("slip 3 % at 150 dpi", printed, {u"--slip"_s, u"3"_s, u"--dpi"_s, u"150"_s}, true);
        row("perspective 1.5 % at 300 dpi", printed,
            {u"--perspective"_s, u"1.5"_s, u"--dpi"_s, u"300"_s}, true);
        row("curl 18 px, black and white", printed, {u"--curl"_s, u"2.29"_s, u"--bw"_s}, true);
        row("perspective 1.5 %, 150 dpi black and white", printed,
            {u"--perspective"_s, u"1.5"_s, u"--dpi"_s, u"150"_s, u"--bw"_s}, true);
        // Every distortion together, plus noise, blur and JPEG quality 70, all at sizes that must
        // still read.
        row("all at once, 200 dpi grey", printed,
            {u"--slip"_s, u"2"_s, u"--perspective"_s, u"1"_s, u"--curl"_s, u"2"_s, u"--rotate"_s,
             u"5"_s, u"--noise"_s, u"10"_s, u"--blur"_s, u"0.1"_s, u"--quality"_s, u"70"_s},
            true);
        row("all at once, 150 dpi black and white, landscape", printed,
            {u"--slip"_s, u"3"_s, u"--perspective"_s, u"1.5"_s, u"--curl"_s, u"2.3"_s,
             u"--rotate"_s, u"-3"_s, u"--dpi"_s, u"150"_s, u"--bw"_s, u"--turn90"_s},
            true);
        // Strong values of every kind at once may be refused, but must never read as other values.
        row("strong, all at once", printed,
            {u"--slip"_s, u"4"_s, u"--perspective"_s, u"3"_s, u"--curl"_s, u"4"_s, u"--rotate"_s,
             u"9"_s},
            false);
        // Pencil rows may also stop on the half-rubbed-mark question, which the test body handles
        // separately.
        row("pencil, slip and perspective", pencil,
            {u"--slip"_s, u"3"_s, u"--perspective"_s, u"1.5"_s, u"--rotate"_s, u"-2"_s}, true);
        row("pencil, curl, upside down, black and white", pencil,
            {u"--curl"_s, u"2.29"_s, u"--upside-down"_s, u"--bw"_s}, true);
    }
    void distortedPagesReadExactlyOrRefused() {
        QFETCH(QString, forms);
        QFETCH(QStringList, degradation);
        QFETCH(bool, mustRead);
        QTemporaryDir scans;
        // degrade writes numbered pages for every form into the scans directory, which ends with a
        // slash.
        const CliResult degraded = RunCli(QStringList{u"degrade"_s, u"--in"_s,
                                                      forms == u"pencil"_s ? pencilForms_ : forms_,
                                                      u"--out"_s, scans.path() + u'/'} +
                                          degradation);
        QVERIFY2(degraded.exitCode == 0, qPrintable(Describe(degraded)));
        for (int i = 0; i < 2; ++i) {
            const QString sheet = QDir(scans.path()).filePath(u"%1.sheet"_s.arg(i));
            // Form i has its front on page 2i+1 and its back on page 2i+2, zero-padded to four
            // digits: form 0 uses 0001.jpg and 0002.jpg.
            const CliResult scanned =
                RunCli({u"scan"_s, u"--layout"_s, kLayout, u"--page"_s,
                        QDir(scans.path()).filePath(u"%1.jpg"_s.arg(2 * i + 1, 4, 10, QChar(u'0'))),
                        u"--back"_s,
                        QDir(scans.path()).filePath(u"%1.jpg"_s.arg(2 * i + 2, 4, 10, QChar(u'0'))),
                        u"--out"_s, sheet});
            // A failed scan must exit with 1; any other exit code fails the row.
            if (scanned.exitCode != 0) {
                QCOMPARE(scanned.exitCode, 1);
                // Asked about: a pencil mark rubbed out to half its darkness.
                if (forms == u"pencil"_s && (scanned.err.contains("(status 41150002)") ||
                                             scanned.err.contains("(status 42150002)")))
                    continue;
                // Refused: a reader status, and only where the distortion may be too strong.
                QVERIFY2(!mustRead, qPrintable(Describe(scanned)));
                // A refusal must name a reader status starting with 4.
                QVERIFY2(scanned.err.contains("(status 4"), scanned.err.constData());
                continue;
            }
            // A sheet that reads must report all 60 timing lines before its fields are compared.
            QVERIFY2(scanned.out.contains("timing lines: 60\n"), scanned.out.constData());
            const QJsonArray fields = DecodedExampleFields(sheet);
            QCOMPARE(fields.size(), expected_[i].size());
            // Reports the first field that differs, with form and field counted from 1, and both
            // values.
            for (qsizetype f = 0; f < fields.size(); ++f) {
                if (fields[f] != expected_[i][f])
                    QFAIL(qPrintable(
                        u"form %1 field %2: \"%3\", printed \"%4\""_s.arg(i + 1).arg(f + 1).arg(
                            fields[f].toString(), expected_[i][f].toString())));
            }
        }
    }

    // Pages that are not what the reader is told they are: refused with the status saying why,
    // never read as the sheet they are taken for.
    void wrongPagesAreRefused_data() {
        // kind picks how the page is made wrong; status is the hex status the scan must report.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("status");
        QTest::newRow("mirrored page") << u"mirrored"_s << u"41150000"_s;
        QTest::newRow("mirrored and upside down") << u"mirrored upside down"_s << u"41150000"_s;
        QTest::newRow("back page given as the front") << u"back as front"_s << u"41150001"_s;
        QTest::newRow("front page given as the back") << u"front as back"_s << u"42150001"_s;
        QTest::newRow("back of another sheet") << u"other back"_s << u"42150001"_s;
        QTest::newRow("page of another layout") << u"other layout"_s << u"41150001"_s;
    }
    void wrongPagesAreRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, status);
        QTemporaryDir scans;
        const QDir dir(scans.path());
        // By default the two-sided forms and the example layout are used; only the other-layout
        // row prints a different PDF.
        QString forms = forms_, layout = kLayout;
        if (kind == u"other layout"_s) {
            forms = path(u"front-only.pdf"_s);
            // Prints a front-only form from the test data, whose page is then offered against the
            // example layout.
            const CliResult r =
                RunCli({u"print"_s, u"--layout"_s,
                        QStringLiteral(VARMOK_TEST_DATA "/print/FRONT.fmt"), u"--out"_s, forms});
            QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        }
        // Turns the pages by 1 degree so they are slightly off straight, and writes lossless PNG
        // so the flip below works on exact pixels.
        CliResult r = RunCli({u"degrade"_s, u"--in"_s, forms, u"--out"_s, scans.path() + u'/',
                              u"--rotate"_s, u"1"_s, u"--format"_s, u"png"_s});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        // 0001 is the first form's front; back stays empty unless a row sets it, and only then is
        // --back passed.
        QString front = dir.filePath(u"0001.png"_s), back;
        if (kind.startsWith(u"mirrored"_s)) {
            // Mirrors the page about its vertical axis; the extra 180-degree turn makes it the
            // same as a flip about the horizontal axis.
            cv::Mat page = cv::imread(front.toStdString(), cv::IMREAD_GRAYSCALE);
            cv::flip(page, page, 1);
            if (kind.endsWith(u"upside down"_s)) cv::rotate(page, page, cv::ROTATE_180);
            front = dir.filePath(u"mirrored.png"_s);
            QVERIFY(cv::imwrite(front.toStdString(), page));
        } else if (kind == u"back as front"_s) {
            // 0002, the first form's back, is offered as its front.
            front = dir.filePath(u"0002.png"_s);
        } else if (kind == u"front as back"_s) {
            // 0003, the second form's front, is offered as the first form's back.
            back = dir.filePath(u"0003.png"_s);
        } else if (kind == u"other back"_s) {
            // 0004 is the second form's back, paired with the first form's front.
            back = dir.filePath(u"0004.png"_s);
        }
        QStringList scan{u"scan"_s,  u"--layout"_s,         layout, u"--page"_s, front,
                         u"--out"_s, path(u"wrong.sheet"_s)};
        if (!back.isEmpty()) scan << u"--back"_s << back;
        r = RunCli(scan);
        // A refused page still writes the sheet file, and its status must match the one in the
        // message, parsed from hex.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(u"(status %1)"_s.arg(status).toUtf8()), r.err.constData());
        const SheetFileResult sheet = LoadSheetFile(path(u"wrong.sheet"_s));
        QVERIFY2(sheet.ok(), qPrintable(sheet.error));
        QCOMPARE(sheet.sheet.status, status.toUInt(nullptr, 16));
    }

    // A stack whose pages lost their pairing (one page missing): the sheets it breaks are
    // refused by their status, the pages around them still read.
    void lostPairingIsRefused() {
        // Runs the stack reader in-process rather than through the command-line tool.
        QTemporaryDir home;
        const QDir dir(home.path());
        QVERIFY(WriteFile(dir.filePath(u"values.txt"_s), ExampleValueLines({2, 3, 4})));
        CliResult r =
            RunCli({u"print"_s, u"--layout"_s, kLayout, u"--values"_s,
                    dir.filePath(u"values.txt"_s), u"--out"_s, dir.filePath(u"forms.pdf"_s)});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        const QString stack = dir.filePath(u"stack"_s);
        r = RunCli(
            {u"degrade"_s, u"--in"_s, dir.filePath(u"forms.pdf"_s), u"--out"_s, stack + u'/'});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        // The back of the second sheet is lost.
        QVERIFY(QFile::remove(QDir(stack).filePath(u"0004.jpg"_s)));
        // Gives the stack directory a reader configuration before it is opened.
        QVERIFY(WriteFile(QDir(stack).filePath(u"reader.conf"_s), "capabilities = 10000\n"));
        StackReader opened = OpenStackReader(stack);
        QVERIFY2(opened.error.isEmpty(), qPrintable(opened.error));
        std::int32_t on = 1;
        // Back sensor on, so each feed pairs a page with the next one as its back.
        opened.reader->OMR_SetBackSensorUnit(on);
        QStringList fed;
        // Five feeds at most; the loop ends early once the empty-feed-tray status appears.
        for (int i = 0; i < 5; ++i) {
            opened.reader->OMR_FeedSheet();
            const std::uint32_t status = opened.reader->OMR_GetStatus();
            if (status == kStatusFeedTrayEmpty) break;
            // Records the last journal entry's file name, where paired pages are joined by '+',
            // with the status in upper-case hex.
            fed << u"%1 %2"_s.arg(opened.reader->journal().entries().last().fileName)
                       .arg(QString::number(status, 16).toUpper());
            // Each sheet is ejected before the next feed.
            opened.reader->OMR_EjectSheet(1);
        }
        // The first sheet reads with status 0. With 0004 gone, 0003 pairs with 0005 and is refused
        // as another form's back, and 0006 is left alone and refused as not this form's front.
        QCOMPARE(fed, (QStringList{u"0001.jpg+0002.jpg 0"_s, u"0003.jpg+0005.jpg 42150001"_s,
                                   u"0006.jpg 41150001"_s}));
    }

    // Forms printed before the far-side marks and the code row still read, straight and
    // turned: the track alone places the lines.
    void formsWithoutFarMarksRead_data() {
        // Angle in degrees; 0 leaves the page as rendered.
        QTest::addColumn<double>("turn");
        QTest::newRow("straight") << 0.0;
        QTest::newRow("turned 2 degrees") << 2.0;
        QTest::newRow("turned -7 degrees") << -7.0;
    }
    void formsWithoutFarMarksRead() {
        QFETCH(double, turn);
        // A4 geometry gives the millimetre rectangles of the far-side marks and the code cells.
        const FormGeometry form = FormGeometry::A4();
        QString pages[2];
        for (int side = 0; side < 2; ++side) {
            // Renders side 0 or 1 of the first form at 200 dpi, given as pixels per mm (200 /
            // 25.4, about 7.87).
            const LoadedPage page = LoadPage(forms_, side, 200 / 25.4);
            QVERIFY2(page.ok(), qPrintable(page.error));
            cv::Mat grey = page.grey.clone();
            const double s = page.pixelsPerMm;
            auto erase = [&](const QRectF& r) {
                // Widens each rectangle by 0.5 mm on every side before scaling mm to pixels, so
                // the mark edges are whited out too.
                const QRectF wide = r.adjusted(-0.5, -0.5, 0.5, 0.5);
                grey(cv::Rect(int(wide.x() * s), int(wide.y() * s), int(wide.width() * s),
                              int(wide.height() * s)))
                    .setTo(255);
            };
            // Both loops use 60, the timing-line count the scan checks for elsewhere.
            for (int k = 1; k <= 60; ++k) erase(form.FarMark(k, 60));
            for (int i = 0; i < FormGeometry::kCodeCells; ++i) erase(form.CodeCell(i, 60));
            if (turn != 0) {
                // Rotates about the page centre and scales to 85 % so the turned page stays inside
                // the same canvas; uncovered pixels are filled white.
                const cv::Mat m = cv::getRotationMatrix2D(
                    cv::Point2f(float(grey.cols) / 2, float(grey.rows) / 2), turn, 0.85);
                cv::warpAffine(grey, grey, m, grey.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                               cv::Scalar(255));
            }
            // Pages are written as PNG, so the erased areas stay pure white.
            pages[side] = path(u"old-%1.png"_s.arg(side));
            QVERIFY(cv::imwrite(pages[side].toStdString(), grey));
        }
        const CliResult r = RunCli({u"scan"_s, u"--layout"_s, kLayout, u"--page"_s, pages[0],
                                    u"--back"_s, pages[1], u"--out"_s, path(u"old.sheet"_s)});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        // Only the first form's values apply, since both sides came from that form.
        QCOMPARE(DecodedExampleFields(path(u"old.sheet"_s)), expected_[0]);
    }
};

QTEST_MAIN(DistortedPagesTest)
#include "test_distorted_pages.moc"
