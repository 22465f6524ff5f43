// A page that cannot be read keeps what the registration found on it: the page scaled down, the
// marks found where they lie on it, where the form was expected, and the reason. The pages are
// printed forms spoilt with OpenCV here (blanked, the track cut off, the orientation mark
// blotted out, turned too far, the bubbles moved off their lines), never by the program.
#include "device/status_table.h"
#include "forms/form_geometry.h"
#include "page_reading/page_measure.h"
#include "page_reading/page_sketch.h"
#include "page_reading/scanned_page_reader.h"
#include "render/page_findings_view.h"
#include "support/scan_corpus.h"

#include <QTemporaryDir>
#include <QTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

constexpr double kDpi = 200;
constexpr double kPixelsPerMm = kDpi / 25.4;

enum class Spoil { Blank, TrackCut, OrientationBlotted, TurnedTooFar, BubblesMoved };

cv::Rect MmRect(const QRectF& mm) {
    return cv::Rect(int(mm.left() * kPixelsPerMm), int(mm.top() * kPixelsPerMm),
                    int(std::ceil(mm.width() * kPixelsPerMm)),
                    int(std::ceil(mm.height() * kPixelsPerMm)));
}

// The orientation mark as printed: the largest solid blob in the page's top right corner, found
// with OpenCV alone (the print need not lie exactly where the form's description puts it).
cv::Rect OrientationMarkOf(const cv::Mat& page) {
    const cv::Rect corner(page.cols / 2, 0, page.cols / 2, int(30 * kPixelsPerMm));
    cv::Mat ink, labels, stats, centroids;
    cv::threshold(page(corner), ink, 128, 255, cv::THRESH_BINARY_INV);
    const int count = cv::connectedComponentsWithStats(ink, labels, stats, centroids);
    cv::Rect largest;
    for (int i = 1; i < count; ++i) {
        const cv::Rect box(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                           stats.at<int>(i, cv::CC_STAT_WIDTH),
                           stats.at<int>(i, cv::CC_STAT_HEIGHT));
        if (box.area() > largest.area()) largest = box;
    }
    return largest + corner.tl();
}

cv::Mat Spoilt(const cv::Mat& printed, Spoil spoil) {
    const FormGeometry a4 = FormGeometry::A4();
    cv::Mat page = printed.clone();
    switch (spoil) {
        case Spoil::Blank:
            page.setTo(255);
            break;
        case Spoil::TrackCut:
            // Everything of the timing marks and a little beyond, as a scanner's lid cuts it.
            page(cv::Rect(0, 0, int(15 * kPixelsPerMm), page.rows)).setTo(255);
            break;
        case Spoil::OrientationBlotted: {
            const int margin = int(kPixelsPerMm);
            cv::Rect blot = OrientationMarkOf(printed);
            blot = cv::Rect(blot.x - margin, blot.y - margin, blot.width + 2 * margin,
                            blot.height + 2 * margin);
            page(blot & cv::Rect({}, page.size())).setTo(255);
        } break;
        case Spoil::TurnedTooFar: {
            // 20 degrees on a canvas that holds the whole page: beyond any turn that is read.
            const int side = int(std::hypot(page.cols, page.rows)) + 2;
            cv::Mat canvas(side, side, CV_8UC1, cv::Scalar(255));
            page.copyTo(canvas(
                cv::Rect((side - page.cols) / 2, (side - page.rows) / 2, page.cols, page.rows)));
            const cv::Mat turn = cv::getRotationMatrix2D({side / 2.0f, side / 2.0f}, 20, 1);
            cv::warpAffine(canvas, page, turn, canvas.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                           cv::Scalar(255));
            break;
        }
        case Spoil::BubblesMoved: {
            // The print between the track and the far-side marks, below the code row, moved by
            // 0.45 of a channel's pitch: the ink lies between two bubbles.
            const cv::Rect area = MmRect(QRectF(14, 30, 176, 258));
            const int by = int(std::lround(0.45 * a4.channelPitch * kPixelsPerMm));
            cv::Mat moved(area.size(), CV_8UC1, cv::Scalar(255));
            printed(cv::Rect(area.x, area.y, area.width - by, area.height))
                .copyTo(moved(cv::Rect(by, 0, area.width - by, area.height)));
            moved.copyTo(page(area));
            break;
        }
    }
    return page;
}

// The centres of the solid blobs of a timing mark's size in the track's strip, found here with
// OpenCV alone.
std::vector<cv::Point2d> TrackBlobs(const cv::Mat& page) {
    const cv::Mat strip = page(cv::Rect(0, 0, int(16 * kPixelsPerMm), page.rows));
    cv::Mat ink, labels, stats, centroids;
    cv::threshold(strip, ink, 128, 255, cv::THRESH_BINARY_INV);
    const int count = cv::connectedComponentsWithStats(ink, labels, stats, centroids);
    std::vector<cv::Point2d> found;
    for (int i = 1; i < count; ++i)
        if (stats.at<int>(i, cv::CC_STAT_WIDTH) > 4 * kPixelsPerMm)
            found.emplace_back(centroids.at<double>(i, 0), centroids.at<double>(i, 1));
    return found;
}

// Whether the picture has a pixel within `near` of `colour` in `area`.
bool ColourIn(const QImage& image, const QRect& area, Rgb colour, int near = 8) {
    const QRect box = area.intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red) <= near &&
                std::abs(c.green() - colour.green) <= near &&
                std::abs(c.blue() - colour.blue) <= near)
                return true;
        }
    return false;
}

}  // namespace

class RefusedPagesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    cv::Mat printed_;  // a pencil-filled front of the example form, 200 dpi

  private slots:
    void initTestCase() {
        test::ScanCorpus corpus(dir_.path());
        QVERIFY2(corpus.error().isEmpty(), qPrintable(corpus.error()));
        test::ScanRecipe clean;
        clean.dpi = kDpi;
        const test::ScannedPage page = corpus.Make(clean, 25, 0);
        QVERIFY2(corpus.error().isEmpty(), qPrintable(corpus.error()));
        printed_ = cv::imread(page.path.toStdString(), cv::IMREAD_GRAYSCALE);
        QVERIFY(!printed_.empty());
        // As printed, the page reads: what follows is the spoiling's doing.
        QVERIFY(ScannedPageReader::ReadImage(printed_, kPixelsPerMm, std::nullopt, 0, u"p"_s)
                    .findings == nullptr);
    }

    void refusedPageKeepsWhatWasFound_data() {
        QTest::addColumn<int>("spoil");
        QTest::addColumn<QString>("status");  // hex
        QTest::addColumn<int>("reason");      // MessageCode
        QTest::addColumn<int>("trackMarks");  // found in the track's strip, at least
        QTest::addColumn<bool>("form");       // where the form was expected is drawn
        QTest::newRow("blank page")
            << int(Spoil::Blank) << u"41130001"_s << int(MessageCode::NothingPrinted) << 0 << false;
        QTest::newRow("timing track cut off") << int(Spoil::TrackCut) << u"41120003"_s
                                              << int(MessageCode::NoTimingTrack) << 0 << false;
        QTest::newRow("orientation mark blotted out")
            << int(Spoil::OrientationBlotted) << u"41150000"_s
            << int(MessageCode::OrientationMarkMissing) << 60 << true;
        QTest::newRow("bubbles moved off their lines")
            << int(Spoil::BubblesMoved) << u"41150000"_s << int(MessageCode::MarksOffBubbles) << 60
            << true;
        // Which fault a page turned this far ends in is the reader's business; that it is
        // refused, and shows what it found, is the question's.
        QTest::newRow("turned by 20 degrees")
            << int(Spoil::TurnedTooFar) << QString() << -1 << 0 << false;
    }

    void refusedPageKeepsWhatWasFound() {
        QFETCH(int, spoil);
        QFETCH(QString, status);
        QFETCH(int, reason);
        QFETCH(int, trackMarks);
        QFETCH(bool, form);
        const cv::Mat page = Spoilt(printed_, Spoil(spoil));
        const SheetFileResult read =
            ScannedPageReader::ReadImage(page, kPixelsPerMm, std::nullopt, 0, u"page.png"_s);
        QVERIFY(!read.ok());
        if (!status.isEmpty()) QCOMPARE(QString::number(read.sheet.status, 16), status);
        QVERIFY(read.findings);
        const PageFindings& findings = *read.findings;
        if (reason >= 0) QCOMPARE(int(findings.reason.code), reason);
        QVERIFY(read.error.contains(MessageText(findings.reason, kMessageEnglish)));

        // The page scaled down whole, its shape kept.
        QCOMPARE(findings.height, kFindingsHeight);
        QVERIFY(std::abs(double(findings.width) / findings.height - double(page.cols) / page.rows) <
                0.01);
        QCOMPARE(findings.grey.size(), qsizetype(findings.width) * findings.height);
        const double scale = double(findings.height) / page.rows;

        // Every mark found lies on ink of the page; those of the track on the marks OpenCV
        // finds there by itself.
        const std::vector<cv::Point2d> blobs = TrackBlobs(page);
        int onTrack = 0;
        for (const QRectF& box : findings.found) {
            const QRectF onPage(box.x() / scale, box.y() / scale, box.width() / scale,
                                box.height() / scale);
            const cv::Rect middle = cv::Rect(int(onPage.center().x() - onPage.width() / 4),
                                             int(onPage.center().y() - onPage.height() / 4),
                                             std::max(1, int(onPage.width() / 2)),
                                             std::max(1, int(onPage.height() / 2))) &
                                    cv::Rect({}, page.size());
            QVERIFY(!middle.empty());
            QVERIFY2(cv::mean(page(middle))[0] < 160,
                     qPrintable(u"no ink under %1,%2"_s.arg(onPage.x()).arg(onPage.y())));
            if (onPage.center().x() > 16 * kPixelsPerMm) continue;
            ++onTrack;
            double nearest = 1e9;
            for (const cv::Point2d& b : blobs)
                nearest = std::min(
                    nearest, std::hypot(b.x - onPage.center().x(), b.y - onPage.center().y()));
            QVERIFY2(nearest < 2, qPrintable(QString::number(nearest)));
        }
        QVERIFY2(onTrack >= trackMarks, qPrintable(QString::number(onTrack)));

        // Where the form was expected: its outline, its timing marks, and the orientation mark
        // where it was printed.
        QCOMPARE(!findings.expected.isEmpty(), form);
        if (form) {
            QVERIFY(findings.expected.size() > 60);
            const cv::Rect printedMark = OrientationMarkOf(printed_);
            QVERIFY(printedMark.width > 5 * kPixelsPerMm && printedMark.height > 5 * kPixelsPerMm);
            const QPointF mark = QPointF(printedMark.x + printedMark.width / 2.0,
                                         printedMark.y + printedMark.height / 2.0) *
                                 scale;
            bool markExpected = false;
            for (const PageFindings::Quad& q : findings.expected) {
                const QPointF centre = (q[0] + q[1] + q[2] + q[3]) / 4;
                const QPointF size = q[2] - q[0];
                if (QLineF(centre, mark).length() < kPixelsPerMm * scale &&
                    std::abs(size.x() - printedMark.width * scale) < 2)
                    markExpected = true;
            }
            QVERIFY(markExpected);
        }

        // The picture draws them there, in their colours, with the legend below the page.
        const QImage picture =
            RenderPageFindings(findings, u"Found on the page"_s, u"Where the form was expected"_s);
        QCOMPARE(picture.width(), findings.width);
        QVERIFY(picture.height() > findings.height);
        for (const QRectF& box : findings.found)
            QVERIFY(ColourIn(picture, box.toAlignedRect().adjusted(-2, -2, 2, 2),
                             colours::kFoundOnPage));
        for (const PageFindings::Quad& q : findings.expected) {
            const QRect corner = QRectF(q[0] - QPointF(2, 2), QSizeF(4, 4)).toAlignedRect();
            QVERIFY(ColourIn(picture, corner, colours::kExpectedOnPage, 60));
        }
        // Nothing found, no picture.
        QVERIFY(RenderPageFindings(PageFindings{}).isNull());
    }

    // The picture of a page smaller than the question's is kept at its size; a large one is
    // scaled down, and what was found scales with it.
    void sketchScaledToTheQuestion_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        QTest::newRow("a 300-dpi page") << 3508 << 800;
        QTest::newRow("a page smaller than the picture") << 600 << 600;
    }

    void sketchScaledToTheQuestion() {
        QFETCH(int, rows);
        QFETCH(int, height);
        PageSketch sketch;
        sketch.page = cv::Mat(rows, rows * 2 / 3, CV_8UC1, cv::Scalar(240));
        sketch.found.emplace_back(rows / 10.0, rows / 5.0, rows / 20.0, rows / 40.0);
        sketch.Expect(QRectF(10, 20, 30, 40),
                      [](const QPointF& mm) { return cv::Point2d(2 * mm.x(), 2 * mm.y()); });
        const PageFindings findings = FindingsOf(sketch, {MessageCode::NoTimingTrack, {}});
        QCOMPARE(findings.height, height);
        const double f = double(height) / rows;
        QVERIFY(std::abs(findings.found[0].x() - rows / 10.0 * f) < 0.01 * rows * f);
        QVERIFY(std::abs(findings.found[0].height() - rows / 40.0 * f) < 0.01 * rows * f);
        QVERIFY(QLineF(findings.expected[0][2], QPointF(80 * f, 120 * f)).length() < 1);
        QCOMPARE(findings.reason.code, MessageCode::NoTimingTrack);
        QCOMPARE(std::uint8_t(findings.grey.at(0)), std::uint8_t(240));
    }
};

QTEST_MAIN(RefusedPagesTest)
#include "test_refused_pages.moc"
