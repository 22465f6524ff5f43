/*
 * Tests the form printer at two levels. At the lower level, RenderForms draws a layout, its values
 * lines and a geometry into page images, together with a record of the marks drawn per page. At
 * the upper level, PrintFormsToPdf and the command-line "print" tool write PDF or PNG files. Page
 * images are probed by converting FormGeometry's millimetre positions into pixels and averaging
 * grey levels, so the printer and the geometry must agree on every timing mark, bubble and
 * orientation mark. Two-sided layouts yield a front and a back page per sheet. Refusals are
 * checked by their exact message and by nothing being left on disk.
 */
#include "form_printing/form_output.h"
#include "forms/form_geometry.h"
#include "layout/layout_loader.h"

#include <ZXing/ReadBarcode.h>

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

// VARMOK_TEST_DATA is a path set at build time, and the trailing slash lets file names be appended
// directly.
const QString kData = QStringLiteral(VARMOK_TEST_DATA "/print/");

// (side, timing line, channel): side 0 front, 1 back.
struct Spot {
    // Only 0 and 1 are used, and they index the page within its sheet as sheet * 2 + side.
    int side;
    int line;
    int channel;
};

// The mean grey (0 black .. 255 white) of a square of `size` pixels around a point in mm.
double MeanGrey(const QImage& image, QPointF mm, double dpi, int size = 5) {
    // Millimetres to pixels: at 200 dpi, 10 mm gives 10 × 200 / 25.4 ≈ 78.7, truncated to pixel
    // 78.
    const int cx = int(mm.x() * dpi / 25.4), cy = int(mm.y() * dpi / 25.4);
    double sum = 0;
    // With size 5 the loops cover offsets −2 to 2 on each axis, 25 pixels, matching the divisor.
    // Size 3 reads a 3 × 3 square and size 1 a single pixel.
    for (int y = cy - size / 2; y <= cy + size / 2; ++y) {
        for (int x = cx - size / 2; x <= cx + size / 2; ++x) sum += qGray(image.pixel(x, y));
    }
    return sum / (size * size);
}

std::unique_ptr<FormLayout> Layout(const QString& name) {
    // Each test owns its layout through the unique_ptr, and RenderForms reads it by reference.
    return std::make_unique<FormLayout>(LoadLayout(kData + name));
}

// Two values lines, one per filled sheet. The expected spots in marksWhereTheGeometrySays and the
// barcode texts in barcodeReadsBack follow from these two lines.
QStringList ValuesLines() { return {u"0429ABCDEXK202601EDCBA"_s, u"7777B  *EAB-12345ABCDE"_s}; }

FormGeometry RightTrack() {
    // A4 with the timing track moved to the right; every other field keeps its A4 value.
    FormGeometry g = FormGeometry::A4();
    g.trackSide = FormGeometry::TrackSide::Right;
    return g;
}

}  // namespace

// Registered so that rows can carry these types through addColumn and QFETCH.
Q_DECLARE_METATYPE(FormGeometry)
Q_DECLARE_METATYPE(std::vector<Spot>)

class FormPrinterTest : public QObject {
    Q_OBJECT

  private slots:
    void pdfPages_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("values");
        QTest::addColumn<FormGeometry>("geometry");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSizeF>("points");
        // Page sizes in PDF points of 1/72 inch: 210 × 297 mm gives about 595.3 × 841.9, and 8.5 ×
        // 11 in gives 612 × 792.
        const QSizeF a4(595.3, 841.9), letter(612, 792);
        // The empty two-sided form still prints both sides of one sheet. Each filled sheet adds a
        // front and a back, so two sheets give 4 pages and 30 sheets give 60.
        QTest::newRow("empty two-sided form")
            << u"CODED.fmt"_s << QString() << FormGeometry::A4() << 2 << a4;
        QTest::newRow("two sheets, front and back")
            << u"CODED.fmt"_s << u"coded-values.txt"_s << FormGeometry::A4() << 4 << a4;
        QTest::newRow("empty one-sided form, Letter")
            << u"FRONT.fmt"_s << QString() << FormGeometry::Letter() << 1 << letter;
        QTest::newRow("example stack, 30 sheets")
            << QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt")
            << QStringLiteral(VARMOK_EXAMPLES "/exam/values.txt") << FormGeometry::A4() << 60 << a4;
    }
    void pdfPages() {
        QFETCH(QString, layout);
        QFETCH(QString, values);
        QFETCH(FormGeometry, geometry);
        QFETCH(int, pages);
        QFETCH(QSizeF, points);
        QTemporaryDir dir;
        PrintJob job;
        // Relative names are resolved against the data folder. An absolute path, as in the
        // example-stack row, passes through QDir::absoluteFilePath unchanged.
        job.layoutPath = QDir(kData).absoluteFilePath(layout);
        // Leaving valuesPath unset asks for the empty form, as the rows with no values file show.
        if (!values.isEmpty()) job.valuesPath = QDir(kData).absoluteFilePath(values);
        job.geometry = geometry;
        const QString pdf = dir.filePath(u"form.pdf"_s);
        const PrintResult result = PrintFormsToPdf(job, pdf);
        QVERIFY2(result.ok(), qPrintable(result.error));
        // PrintResult reports the page count itself. The PDF is then opened to check that the file
        // agrees and that its first page has the expected paper size within 1 point.
        QCOMPARE(result.pages, pages);

        QPdfDocument document;
        QCOMPARE(document.load(pdf), QPdfDocument::Error::None);
        QCOMPARE(document.pageCount(), pages);
        const QSizeF size = document.pagePointSize(0);
        QVERIFY2(std::abs(size.width() - points.width()) < 1 &&
                     std::abs(size.height() - points.height()) < 1,
                 qPrintable(u"%1 x %2 pt"_s.arg(size.width()).arg(size.height())));
    }

    void marksWhereTheGeometrySays_data() {
        QTest::addColumn<FormGeometry>("geometry");
        // An empty optional prints solid marks. A seed switches to pencil marks, and
        // pencilFollowsItsSeed shows that the seed fixes their randomness.
        QTest::addColumn<std::optional<std::uint32_t>>("pencil");
        QTest::addColumn<double>("dpi");
        QTest::newRow("printed, 200 dpi")
            << FormGeometry::A4() << std::optional<std::uint32_t>() << 200.0;
        QTest::newRow("pencil, 200 dpi")
            << FormGeometry::A4() << std::optional<std::uint32_t>(3) << 200.0;
        QTest::newRow("pencil, 150 dpi, Letter")
            << FormGeometry::Letter() << std::optional<std::uint32_t>(11) << 150.0;
        QTest::newRow("track on the right")
            << RightTrack() << std::optional<std::uint32_t>() << 200.0;
    }
    void marksWhereTheGeometrySays() {
        QFETCH(FormGeometry, geometry);
        QFETCH(std::optional<std::uint32_t>, pencil);
        QFETCH(double, dpi);
        const auto layout = Layout(u"CODED.fmt"_s);
        // Besides the page images, drawn records per page the marks as they were drawn; the check
        // below consults it to excuse grey bubbles.
        const RenderedForms forms = RenderForms(*layout, geometry, ValuesLines(), pencil, dpi);
        QVERIFY2(forms.ok(), qPrintable(forms.error));
        // Two values lines on a two-sided layout give four page images and four drawn-mark
        // records.
        QCOMPARE(forms.pages.size(), 4);
        QCOMPARE(forms.drawn.size(), 4);
        // The line count comes from the layout, so every position below uses the pitch that
        // LinePitchFor gives for that count.
        const int lines = layout->expectedLineCount;

        // Every line of the values, on its bubble: numbers down the channels, answers across.
        const std::vector<std::vector<Spot>> marked = {{{0, 1, 1},
                                                        {0, 5, 2},
                                                        {0, 3, 3},
                                                        {0, 10, 4},  // 0429
                                                        {0, 12, 5},
                                                        {0, 13, 6},
                                                        {0, 14, 7},
                                                        {0, 15, 8},
                                                        {0, 16, 9},
                                                        {1, 1, 5},
                                                        {1, 2, 4},
                                                        {1, 3, 3},
                                                        {1, 4, 2},
                                                        {1, 5, 1}},
                                                       {{0, 8, 1},
                                                        {0, 8, 2},
                                                        {0, 8, 3},
                                                        {0, 8, 4},  // 7777
                                                        {0, 12, 6},
                                                        {0, 15, 5},
                                                        {0, 15, 6},
                                                        {0, 16, 9},  // B, two blanks, both of *, E
                                                        {1, 1, 1},
                                                        {1, 2, 2},
                                                        {1, 3, 3},
                                                        {1, 4, 4},
                                                        {1, 5, 5}}};
        // The page index is sheet * 2 + side, because each values line yields a front and a back
        // page.
        for (int sheet = 0; sheet < 2; ++sheet) {
            for (int side = 0; side < 2; ++side) {
                const QImage& page = forms.pages[sheet * 2 + side];
                for (int k = 1; k <= lines; ++k)
                    QVERIFY(MeanGrey(page, geometry.TimingMarkCentre(k, lines), dpi) < 40);
                // The orientation mark is printed on the back page as well as the front.
                QVERIFY(MeanGrey(page, geometry.OrientationMark().center(), dpi) < 40);
                // The bubbles of the fields, dark where marked and light elsewhere.
                const std::vector<QRect> fields =
                    side == 0 ? std::vector<QRect>{QRect(QPoint(1, 1), QPoint(10, 4)),
                                                   QRect(QPoint(12, 5), QPoint(16, 9))}
                              : std::vector<QRect>{QRect(QPoint(1, 1), QPoint(5, 5))};
                int erased = 0;
                for (const QRect& field : fields) {
                    for (int line = field.left(); line <= field.right(); ++line) {
                        for (int channel = field.top(); channel <= field.bottom(); ++channel) {
                            // A bubble counts as marked when this sheet's spot list names this
                            // side, line and channel.
                            const bool isMarked = std::any_of(
                                marked[sheet].begin(), marked[sheet].end(), [&](const Spot& s) {
                                    return s.side == side && s.line == line && s.channel == channel;
                                });
                            const double grey =
                                MeanGrey(page, geometry.BubbleCentre(line, channel, lines), dpi);
                            const QString where =
                                u"sheet %1 side %2 line %3 channel %4: grey %5"_s.arg(sheet + 1)
                                    .arg(side)
                                    .arg(line)
                                    .arg(channel)
                                    .arg(grey);
                            if (isMarked) {
                                // Printed marks must be nearly black. Pencil marks are lighter, so
                                // only a grey below 130 is required for them.
                                QVERIFY2(grey < (pencil ? 130 : 40), qPrintable(where));
                            } else if (grey < 170) {
                                // Only a rubbed-out mark or a stray stroke, never as dark as a
                                // mark, and only where the pencil says it went.
                                QVERIFY2(pencil && grey > 130, qPrintable(where));
                                // Only an entry of a kind other than Filled at this very bubble
                                // excuses the grey; a Filled entry here would not.
                                const auto& drawn = forms.drawn[sheet * 2 + side].marks;
                                QVERIFY2(std::any_of(drawn.begin(), drawn.end(),
                                                     [&](const PageMark& m) {
                                                         return m.kind != PageMark::Kind::Filled &&
                                                                m.line == line &&
                                                                m.channel == channel;
                                                     }),
                                         qPrintable(where));
                                ++erased;
                            }
                        }
                    }
                }
                // At most two such grey bubbles per page. Without a pencil seed the check above
                // already fails on the first one.
                QVERIFY(erased <= 2);
            }
        }
    }

    void outlinesWhereTheGeometrySays_data() {
        QTest::addColumn<FormGeometry>("geometry");
        QTest::addColumn<double>("dpi");
        QTest::newRow("A4, 200 dpi") << FormGeometry::A4() << 200.0;
        QTest::newRow("track on the right, 150 dpi") << RightTrack() << 150.0;
        QTest::newRow("Letter, 300 dpi") << FormGeometry::Letter() << 300.0;
    }
    void outlinesWhereTheGeometrySays() {
        QFETCH(FormGeometry, geometry);
        QFETCH(double, dpi);
        const auto layout = Layout(u"CODED.fmt"_s);
        // No values lines and no pencil gives the empty form, whose first page is its front.
        const RenderedForms forms = RenderForms(*layout, geometry, {}, std::nullopt, dpi);
        QVERIFY2(forms.ok(), qPrintable(forms.error));
        const int lines = layout->expectedLineCount;
        const QImage& page = forms.pages[0];
        for (int line = 12; line <= 16; ++line) {
            for (int channel = 5; channel <= 9; ++channel) {
                const QRectF bubble = geometry.Bubble(line, channel, lines);
                const double y = bubble.center().y();
                // The outline's ink on both sides, paper in the gaps between bubbles.
                for (const double x : {bubble.left() + 0.1, bubble.right() - 0.1})
                    QVERIFY2(MeanGrey(page, {x, y}, dpi, 3) < 235,
                             qPrintable(u"line %1 channel %2"_s.arg(line).arg(channel)));
                // gap is half the space between neighbouring bubbles, so bubble.left() − gap lands
                // midway between this bubble and the one before it, where only paper should show.
                // With a 4 mm pitch and 3 mm bubbles, for instance, gap is 0.5 mm. The 0.1 mm
                // inset above keeps the inner probes on the outline's ink.
                const double gap = (geometry.channelPitch - geometry.bubbleWidth) / 2;
                for (const double x : {bubble.left() - gap, bubble.right() + gap})
                    QVERIFY2(MeanGrey(page, {x, y}, dpi, 1) > 250,
                             qPrintable(u"line %1 channel %2"_s.arg(line).arg(channel)));
            }
        }
    }

    void barcodeReadsBack_data() {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("value");
        // Sheet 0 and sheet 1 carry the barcode texts of the first and second values lines. The
        // dashed value checks a character that is neither a letter nor a digit.
        QTest::newRow("200 dpi") << 200.0 << 0 << u"XK202601"_s;
        QTest::newRow("150 dpi, with a dash") << 150.0 << 1 << u"AB-12345"_s;
    }
    void barcodeReadsBack() {
        QFETCH(double, dpi);
        QFETCH(int, sheet);
        QFETCH(QString, value);
        const auto layout = Layout(u"CODED.fmt"_s);
        const RenderedForms forms =
            RenderForms(*layout, FormGeometry::A4(), ValuesLines(), std::nullopt, dpi);
        QVERIFY2(forms.ok(), qPrintable(forms.error));
        // ZXing is given 8-bit luminance, so the page is converted to Grayscale8. bytesPerLine is
        // passed as the row stride because Qt may pad scanlines.
        const QImage grey = forms.pages[sheet * 2].convertToFormat(QImage::Format_Grayscale8);
        ZXing::DecodeHints hints;
        // Only Code 128 symbols are searched for, so another symbology would not count as a read.
        hints.setFormats(ZXing::BarcodeFormat::Code128);
        const ZXing::Result result =
            ZXing::ReadBarcode({grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, int(grey.bytesPerLine())},
                               hints);
        QVERIFY(result.isValid());
        // The decoded text must equal the barcode field of this sheet's values line exactly.
        QCOMPARE(QString::fromStdWString(result.text()), value);
        // The back page carries no barcode.
        const QImage back = forms.pages[sheet * 2 + 1].convertToFormat(QImage::Format_Grayscale8);
        // The same search on the back page must find nothing.
        QVERIFY(!ZXing::ReadBarcode({back.constBits(), back.width(), back.height(),
                                     ZXing::ImageFormat::Lum, int(back.bytesPerLine())},
                                    hints)
                     .isValid());
    }

    void pencilFollowsItsSeed() {
        const auto layout = Layout(u"CODED.fmt"_s);
        auto render = [&](std::uint32_t seed) {
            // The seed is passed straight in, converting to the optional pencil argument.
            return RenderForms(*layout, FormGeometry::A4(), ValuesLines(), seed, 100).pages;
        };
        const QList<QImage> first = render(42);
        QCOMPARE(first.size(), 4);
        // The same seed must give identical pages and another seed different ones.
        QVERIFY(first == render(42));
        QVERIFY(first != render(43));
        const QList<QImage> printed =
            RenderForms(*layout, FormGeometry::A4(), ValuesLines(), std::nullopt, 100).pages;
        // Printed marks without a seed must differ from the pencil pages.
        QVERIFY(printed != first);
    }

    void refusals_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<QString>("error");
        QTest::newRow("letter outside the alphabet")
            << u"CODED.fmt"_s << QByteArray("0429ABCDEXK202601EDCBA\n\n0429ABCDFXK202601EDCBA\n")
            << u"values.txt:3: field 2: \"F\" is not a letter of its alphabet"_s;
        // The two bytes form one UTF-8 character outside ASCII, and the message quotes it back as
        // that single character.
        QTest::newRow("barcode outside ASCII")
            << u"CODED.fmt"_s
            << QByteArray(
                   "0429ABCDEXK20260\xC3\x87"
                   "EDCBA\n")
            << u"values.txt:1: field 3: the barcode \"XK20260\xC7\" holds characters a Code 128 "
               u"symbol does not carry"_s;
        QTest::newRow("mark past the last timing line")
            << u"FRONT.fmt"_s << QByteArray("0429ABCDEAB   C \n")
            << u"values.txt:1: a mark falls on timing line 33, beyond the form's 30 lines"_s;
        // A line longer than the layout's fields is refused with both character counts, 18 against
        // 16.
        QTest::newRow("line too long") << u"FRONT.fmt"_s << QByteArray("0429ABCDEAB     XX\n")
                                       << u"values.txt:1: the line has 18 characters; the "
                                          u"layout's fields take 16"_s;
        // Blank lines alone count as no values lines, and this message carries no line number.
        QTest::newRow("no lines") << u"FRONT.fmt"_s << QByteArray("\n\n")
                                  << u"values.txt: no values lines"_s;
    }
    void refusals() {
        QFETCH(QString, layout);
        QFETCH(QByteArray, values);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QFile file(dir.filePath(u"values.txt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The raw bytes are written unchanged, so the printer sees exactly the row's text,
        // including blank lines and non-ASCII bytes.
        file.write(values);
        file.close();
        PrintJob job;
        job.layoutPath = kData + layout;
        job.valuesPath = file.fileName();
        const QString pdf = dir.filePath(u"out.pdf"_s);
        const PrintResult result = PrintFormsToPdf(job, pdf);
        // chopped(10) strips "values.txt" from the full path, leaving the temporary folder with
        // its trailing slash. Every refusal message therefore starts with the full path of the
        // values file.
        QCOMPARE(result.error, file.fileName().chopped(10) + error);
        // These refusals concern the input, and none may be reported as a failed write.
        QVERIFY(!result.writeFailed);
        // Nothing half-written is left behind.
        QVERIFY(!QFile::exists(pdf));
    }

    void tooManyLinesForThePage() {
        QTemporaryDir dir;
        QFile file(dir.filePath(u"LONG.fmt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only the timing-line count of this layout matters here, and it exceeds what either page
        // holds.
        file.write("158=48=9==*= =\r\n01=10=01=04=0=D=0123456789= =No=No=\r\n");
        file.close();
        PrintJob job;
        job.layoutPath = file.fileName();
        // Without a geometry set, the limit reported is 157 lines. Switching to Letter, whose span
        // is shorter, lowers the limit to 156.
        QCOMPARE(PrintFormsToPdf(job, dir.filePath(u"out.pdf"_s)).error,
                 file.fileName() +
                     u": the layout expects 158 timing lines; the page holds at most 157"_s);
        job.geometry = FormGeometry::Letter();
        QCOMPARE(PrintFormsToPdf(job, dir.filePath(u"out.pdf"_s)).error,
                 file.fileName() +
                     u": the layout expects 158 timing lines; the page holds at most 156"_s);
    }

    // Rows are numbered with the question they are in their test, and a test in several
    // columns is named once, whole, with its range; read back from the PDF's text.
    void questionNumbersAndTitles_data() {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QStringList>("present");  // texts the page must hold
        QTest::addColumn<QStringList>("absent");
        // The PDF's text holds a column's numbers one after the other.
        auto run = [](int first, int last) {
            QString numbers;
            for (int n = first; n <= last; ++n) numbers += QString::number(n);
            return numbers;
        };
        // A test split over two columns of 35 questions: one title carries the whole range, and
        // the second column carries on from 36.
        const QStringList mathematics{u"Matematik 1-70"_s, run(1, 35), run(36, 70)};
        QTest::newRow("first question in value 5")
            << QByteArray(
                   "02=36=05=09=1=Y=ABCDE= =Matematik=Matematik=\r\n"
                   "02=36=11=15=36=Y=ABCDE= =Matematik=Matematik=\r\n")
            << mathematics << QStringList{u"1-35"_s, u"36-70"_s};
        QTest::newRow("ranges in the titles, as older wizards wrote them")
            << QByteArray(
                   "02=36=05=09=0=Y=ABCDE= =Matematik 1-35=Matematik 1-35=\r\n"
                   "02=36=11=15=0=Y=ABCDE= =Matematik 36-70=Matematik 36-70=\r\n")
            << mathematics << QStringList{u"1-35"_s, u"36-70"_s};
        // Separate tests restart at 1. "3637" would show the numbering running on, and "1-55" a
        // merged range.
        QTest::newRow("two tests, each from 1")
            << QByteArray(
                   "02=36=05=09=0=Y=ABCDE= =Fizik=Fizik=\r\n"
                   "02=21=11=15=0=Y=ABCDE= =Kimya=Kimya=\r\n")
            << QStringList{u"Fizik 1-35"_s, u"Kimya 1-20"_s, run(1, 35), run(1, 20)}
            << QStringList{u"3637"_s, u"1-55"_s};
        // A range in the title that does not match its rows stays part of the name, and the rows
        // are numbered 1–10, not 9–12.
        QTest::newRow("a range that is not the rows' is part of the name")
            << QByteArray("02=11=05=09=0=Y=ABCDE= =Sinif 9-12=Sinif 9-12=\r\n")
            << QStringList{u"Sinif 9-12 1-10"_s, run(1, 10)} << QStringList{run(9, 12)};
        // Numbering starts at 100, so "99" must appear nowhere on the page.
        QTest::newRow("three-digit numbers")
            << QByteArray("02=36=05=09=100=Y=ABCDE= =Deneme=Deneme=\r\n")
            << QStringList{u"Deneme 100-134"_s, run(100, 134)} << QStringList{u"99"_s};
    }
    void questionNumbersAndTitles() {
        QFETCH(QByteArray, fields);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QTemporaryDir dir;
        QFile file(dir.filePath(u"TEST.fmt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A layout header line is placed before each row's field lines.
        file.write("40=48=9==*= =\r\n" + fields);
        file.close();
        PrintJob job;
        job.layoutPath = file.fileName();
        const QString pdf = dir.filePath(u"form.pdf"_s);
        const PrintResult result = PrintFormsToPdf(job, pdf);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QPdfDocument document;
        QCOMPARE(document.load(pdf), QPdfDocument::Error::None);
        // Bubble letters left out, the numbers and titles stay; how the PDF's text spaces
        // them does not count.
        const QRegularExpression blanks(u"\\s+"_s);
        // Single letters A–E are removed as whole words, then all whitespace, so "Matematik 1-70"
        // is matched as "Matematik1-70".
        const QString text = document.getAllText(0)
                                 .text()
                                 .remove(QRegularExpression(u"\\b[A-E]\\b"_s))
                                 .remove(blanks);
        // part is a copy, so remove() strips the blanks from the local string only; the expected
        // texts are compacted the same way as the page text.
        for (QString part : present)
            QVERIFY2(text.contains(part.remove(blanks)), qPrintable(part + u" missing: "_s + text));
        for (QString part : absent)
            QVERIFY2(!text.contains(part.remove(blanks)),
                     qPrintable(part + u" printed: "_s + text));
    }

    void bubblesPastTheTrackAreLeftOut() {
        const auto layout = Layout(u"FRONT.fmt"_s);
        // Bubbles beyond the form do not stop rendering: the page is still drawn, and they are
        // reported as a warning instead of an error.
        const RenderedForms forms = RenderForms(*layout, FormGeometry::A4(), {}, std::nullopt, 100);
        QVERIFY2(forms.ok(), qPrintable(forms.error));
        QCOMPARE(forms.pages.size(), 1);
        // The warning counts the bubbles left out and names the form's timing lines and channels.
        QCOMPARE(forms.warnings,
                 QStringList{u"field 3: 12 of its bubbles lie beyond the form's 30 timing lines "
                             u"and 48 channels and are left out"_s});
    }

    void command_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("output");
        const QString layout = kData + u"CODED.fmt"_s;
        const QString values = kData + u"coded-values.txt"_s;
        // PNG files are named by the sheet number in five digits and the side. The empty form uses
        // "form" in place of a sheet number.
        QTest::newRow("pdf and png, pencil")
            << QStringList{u"--layout"_s, layout,   u"--values"_s, values,
                           u"--pencil"_s, u"9"_s,   u"--out"_s,    u"f.pdf"_s,
                           u"--png"_s,    u"png"_s, u"--dpi"_s,    u"100"_s}
            << 0
            << QStringList{u"f.pdf"_s, u"png/00001-1.png"_s, u"png/00001-2.png"_s,
                           u"png/00002-1.png"_s, u"png/00002-2.png"_s}
            << u"2 filled forms, 4 pages, written to png"_s;
        QTest::newRow("empty form, Letter")
            << QStringList{u"--layout"_s, layout,   u"--page"_s, u"letter"_s,
                           u"--png"_s,    u"png"_s, u"--dpi"_s,  u"60"_s}
            << 0 << QStringList{u"png/form-1.png"_s, u"png/form-2.png"_s}
            << u"the empty form, 2 pages, written to png"_s;
        // Usage and input errors exit with 2 and an unwritable PDF with 1. For the write error
        // only the start of the message is fixed; the rest comes from the system.
        QTest::newRow("pencil without values")
            << QStringList{u"--layout"_s, layout, u"--pencil"_s, u"1"_s, u"--out"_s, u"f.pdf"_s}
            << 2 << QStringList() << u"--pencil needs --values"_s;
        QTest::newRow("unknown page")
            << QStringList{u"--layout"_s, layout, u"--page"_s, u"a5"_s, u"--out"_s, u"f.pdf"_s} << 2
            << QStringList() << u"--page takes a4 or letter"_s;
        QTest::newRow("geometry and page")
            << QStringList{u"--layout"_s,   layout,     u"--page"_s, u"a4"_s,
                           u"--geometry"_s, u"g.txt"_s, u"--out"_s,  u"f.pdf"_s}
            << 2 << QStringList() << u"leave out --page"_s;
        QTest::newRow("no output") << QStringList{u"--layout"_s, layout} << 2 << QStringList()
                                   << u"print needs --layout and --out or --png"_s;
        // A layout file given as values fails on its first line, and neither the PDF nor any PNG
        // may appear.
        QTest::newRow("wrong values line, no pages written")
            << QStringList{u"--layout"_s, layout,   u"--values"_s, kData + u"FRONT.fmt"_s,
                           u"--png"_s,    u"png"_s, u"--out"_s,    u"f.pdf"_s}
            << 2 << QStringList() << u"FRONT.fmt:1: field 1: \"=\" is not a letter"_s;
        QTest::newRow("pdf cannot be written")
            << QStringList{u"--layout"_s, layout, u"--out"_s, u"no/such/dir/f.pdf"_s} << 1
            << QStringList() << u"no/such/dir/f.pdf: "_s;
        // The pre-existing old.png is what makes the folder non-empty, and it is the one file
        // expected afterwards.
        QTest::newRow("png folder holds pages")
            << QStringList{u"--layout"_s, layout, u"--png"_s, u"."_s} << 2
            << QStringList{u"old.png"_s} << u". already holds PNG files; give an empty folder"_s;
        // A layout file given as geometry fails with the geometry parser's unknown-key message.
        QTest::newRow("bad geometry file")
            << QStringList{u"--layout"_s,          layout,     u"--geometry"_s,
                           kData + u"CODED.fmt"_s, u"--out"_s, u"f.pdf"_s}
            << 2 << QStringList() << u"CODED.fmt:1: unknown key \"30\""_s;
    }
    void command() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, files);
        QFETCH(QString, output);
        QTemporaryDir dir;
        // Only the "png folder holds pages" row gets its file up front. Opening a QFile for
        // writing creates it empty, and the temporary QFile closes it at the end of the statement.
        if (files == QStringList{u"old.png"_s})
            QVERIFY(QFile(dir.filePath(files[0])).open(QIODevice::WriteOnly));
        QProcess cli;
        cli.setWorkingDirectory(dir.path());
        // VARMOK_CLI is the path of the built tool. It runs the print subcommand in the temporary
        // folder, so relative outputs land there.
        cli.start(QStringLiteral(VARMOK_CLI), QStringList{u"print"_s} + arguments);
        // The tool gets up to 120000 ms, two minutes, to finish.
        QVERIFY(cli.waitForFinished(120000));
        // Output and errors are searched together, so the test does not fix which stream a message
        // goes to.
        const QString text =
            QString::fromUtf8(cli.readAllStandardOutput() + cli.readAllStandardError());
        QVERIFY2(text.contains(output), qPrintable(text));
        QCOMPARE(cli.exitCode(), exitCode);
        for (const QString& file : files)
            QVERIFY2(QFile::exists(dir.filePath(file)), qPrintable(file));
        // On failure the folder must hold exactly the listed files, none written by the tool.
        // entryList sorts by name, and each of these lists has at most one entry.
        if (exitCode != 0)
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                     files);
    }
};

// QTEST_MAIN starts a full Qt application object, unlike the GUI-less main of the geometry test.
QTEST_MAIN(FormPrinterTest)
#include "test_form_printer.moc"
