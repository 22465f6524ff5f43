// The scanned-page reader as a reader: which pages it feeds in which order, and what it reports
// for pages it cannot read.
#include "device/device_messages.h"
#include "device/simulated_reader.h"
#include "device/status_table.h"
#include "forms/form_identity.h"
#include "page_reading/mark_judgement.h"
#include "page_reading/page_measure.h"
#include "page_reading/page_registration.h"
#include "page_reading/stack_reader.h"
#include "page_reading/track_anywhere.h"
#include "page_reading/track_finder.h"
#include "support/test_files.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::ReadFile;
using varmok::test::WriteFile;

namespace {

// An A4 page at 100 dpi holding nothing.
cv::Mat WhitePage() { return cv::Mat(1169, 827, CV_8UC1, cv::Scalar(255)); }

// An A4 page with dark bubbles all over and no timing track.
cv::Mat PageWithoutTrack() {
    cv::Mat page = WhitePage();
    for (int y = 200; y < 1100; y += 40)
        for (int x = 200; x < 780; x += 40) page(cv::Rect(x, y, 12, 11)).setTo(20);
    return page;
}

void WritePdf(const QString& path, int pages) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (int i = 1; i < pages; ++i) writer.newPage();
}

// The journal names of every sheet fed, and the status reported for each; the feed tray's
// empty status ends the list.
QStringList FeedAll(SimulatedReader& reader) {
    QStringList fed;
    for (int i = 0; i < 50; ++i) {
        reader.OMR_FeedSheet();
        const std::uint32_t status = reader.OMR_GetStatus();
        if (status == kStatusFeedTrayEmpty) {
            fed << u"empty"_s;
            break;
        }
        fed << u"%1 %2"_s.arg(reader.journal().entries().last().fileName)
                   .arg(QString::number(status, 16).toUpper());
        MarkMatrix marks;
        marks.set(1, 1, 7);
        MarkReadInfo info;
        info.lines = 60;
        reader.OMR_GetMarks(0, info, marks.data());
        // Nothing of a page that could not be read reaches the marks.
        if (info.lines != 0 || marks.at(1, 1) != 0) fed << u"marks of an unread page"_s;
        reader.OMR_EjectSheet(1);
    }
    return fed;
}

}  // namespace

class ScannedReaderTest : public QObject {
    Q_OBJECT

  private slots:
    // Blank pages cannot be read, so every feed names its pages in the journal with the
    // black-level status of the side that failed.
    void feedsPagesInFileNameOrder_data() {
        QTest::addColumn<bool>("backUnit");
        QTest::addColumn<int>("backSensor");
        QTest::addColumn<QStringList>("fed");
        const QStringList singles{u"a.jpg 41130001"_s,   u"b.png 41130001"_s,
                                  u"c.tif#1 41130001"_s, u"c.tif#2 41130001"_s,
                                  u"d.pdf#1 41130001"_s, u"d.pdf#2 41130001"_s,
                                  u"e.tiff 41130001"_s,  u"empty"_s};
        QTest::newRow("one page a sheet") << false << 0 << singles;
        QTest::newRow("back sensor on, no back unit") << false << 1 << singles;
        QTest::newRow("back unit, sensor off") << true << 0 << singles;
        // Front and back in turn: a sheet is two pages; the front's fault is the one told, the
        // last sheet lacks its back.
        QTest::newRow("double-sided")
            << true << 1
            << QStringList{u"a.jpg+b.png 41130001"_s, u"c.tif#1+c.tif#2 41130001"_s,
                           u"d.pdf#1+d.pdf#2 41130001"_s, u"e.tiff 41130001"_s, u"empty"_s};
    }
    void feedsPagesInFileNameOrder() {
        QFETCH(bool, backUnit);
        QFETCH(int, backSensor);
        QFETCH(QStringList, fed);
        QTemporaryDir dir;
        const QDir stack(dir.path());
        const cv::Mat white = WhitePage();
        QVERIFY(cv::imwrite(stack.filePath(u"b.png"_s).toStdString(), white));
        QVERIFY(cv::imwrite(stack.filePath(u"a.jpg"_s).toStdString(), white));
        QVERIFY(cv::imwritemulti(stack.filePath(u"c.tif"_s).toStdString(),
                                 std::vector<cv::Mat>{white, white}));
        QVERIFY(cv::imwrite(stack.filePath(u"e.tiff"_s).toStdString(), white));
        WritePdf(stack.filePath(u"d.pdf"_s), 2);
        QVERIFY(WriteFile(stack.filePath(u"notes.txt"_s), "not a page"));
        if (backUnit)
            QVERIFY(WriteFile(stack.filePath(u"reader.conf"_s), "capabilities = 10000\n"));

        StackReader opened = OpenStackReader(dir.path());
        QVERIFY2(opened.error.isEmpty(), qPrintable(opened.error));
        QVERIFY(opened.scanned);
        std::int32_t on = 1;
        opened.reader->OMR_SetBackSensorUnit(on);
        on = backSensor;
        opened.reader->OMR_SetBackSensorUnit(on);
        QCOMPARE(FeedAll(*opened.reader), fed);
    }

    // A page that cannot be read is a reader status with its reason in the journal, never a
    // crash and never a sheet passed over.
    void unreadablePagesAreStatuses_data() {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QByteArray>("bytes");  // written as they are when set
        QTest::addColumn<int>("kind");          // else 0 white page, 1 page without track
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not an image") << QByteArray("x.png") << QByteArray("no PNG here") << 0
                                      << u"40120001"_s << u"not a readable image"_s;
        QTest::newRow("empty file") << QByteArray("x.jpg") << QByteArray("") << 0 << u"40120001"_s
                                    << u"not a readable image"_s;
        QTest::newRow("broken TIFF") << QByteArray("x.tif") << QByteArray("II*\0\xff\xff\xff\x7f")
                                     << 0 << u"40120001"_s << u"not a readable image"_s;
        QTest::newRow("not a PDF") << QByteArray("x.pdf") << QByteArray("%PDF-broken") << 0
                                   << u"40120001"_s << u"not a readable PDF"_s;
        QTest::newRow("empty page")
            << QByteArray("x.png") << QByteArray() << 0 << u"41130001"_s << u"nothing is printed"_s;
        QTest::newRow("no timing track")
            << QByteArray("x.png") << QByteArray() << 1 << u"41120003"_s << u"no timing track"_s;
    }
    void unreadablePagesAreStatuses() {
        QFETCH(QByteArray, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(QString, status);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(fileName));
        if (!bytes.isNull())
            QVERIFY(WriteFile(path, bytes));
        else
            QVERIFY(cv::imwrite(path.toStdString(), kind == 0 ? WhitePage() : PageWithoutTrack()));
        StackReader opened = OpenStackReader(dir.path());
        QVERIFY2(opened.error.isEmpty(), qPrintable(opened.error));
        const QStringList fed = FeedAll(*opened.reader);
        QCOMPARE(fed, (QStringList{QString::fromLatin1(fileName) + u' ' + status, u"empty"_s}));
        const QString error = opened.reader->journal().entries().first().error;
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // The statuses of the page readers' own are worded from the message catalogue, in the words
    // the operator has always seen, in either language.
    void ownStatusesInBothLanguages_data() {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<QString>("english");
        QTest::addColumn<bool>("backSideOnly");
        QTest::newRow("page too large")
            << quint32(kStatusPageTooLarge) << u"Sayfa çok büyük"_s << u"Page too large"_s << false;
        QTest::newRow("page too small")
            << quint32(kStatusPageTooSmall) << u"Sayfa çok küçük"_s << u"Page too small"_s << false;
        QTest::newRow("front not registered")
            << 0x41150000u << u"Ön Yüz: Sayfa hizalanamadı"_s
            << u"Front: the page could not be registered"_s << false;
        QTest::newRow("back not registered") << 0x42150000u << u"Arka Yüz: Sayfa hizalanamadı"_s
                                             << u"Back: the page could not be registered"_s << true;
        QTest::newRow("not the front")
            << 0x41150001u << u"Ön Yüz: Sayfa bu formun ön yüzü değil"_s
            << u"Front: the page is not the front of this form"_s << false;
        QTest::newRow("not the back")
            << 0x42150001u << u"Arka Yüz: Sayfa bu formun arka yüzü değil"_s
            << u"Back: the page is not the back of this form"_s << true;
    }
    void ownStatusesInBothLanguages() {
        QFETCH(quint32, code);
        QFETCH(QString, turkish);
        QFETCH(QString, english);
        QFETCH(bool, backSideOnly);
        const StatusEntry* entry = FindStatusEntry(code);
        QVERIFY(entry);
        QVERIFY(entry->words != MessageCode::None);
        QCOMPARE(entry->text(false), turkish);
        QCOMPARE(entry->text(true), english);
        QVERIFY(entry->askWithRejectStacker);
        QCOMPARE(entry->backSideOnly, backSideOnly);
        const QChar cr(13);
        QCOMPARE(StatusQuestionText(code, false, u"a.png"_s),
                 turkish + cr + u"a.png"_s + cr + u"Devam edilecek mi?"_s);
        QCOMPARE(StatusQuestionText(code, true), english + cr + u"Continue?"_s);
    }

    // Pages put into the folder after the tray ran out (the operator refilled it, or starts a
    // new run) are fed after the others, every page of a multi-page file in turn.
    void pagesAddedLaterAreFed() {
        QTemporaryDir dir;
        const QDir stack(dir.path());
        const cv::Mat white = WhitePage();
        QVERIFY(cv::imwrite(stack.filePath(u"b.png"_s).toStdString(), white));
        StackReader opened = OpenStackReader(dir.path());
        QVERIFY2(opened.error.isEmpty(), qPrintable(opened.error));
        QCOMPARE(FeedAll(*opened.reader), (QStringList{u"b.png 41130001"_s, u"empty"_s}));
        QVERIFY(cv::imwrite(stack.filePath(u"a.png"_s).toStdString(), white));
        QVERIFY(cv::imwritemulti(stack.filePath(u"c.tif"_s).toStdString(),
                                 std::vector<cv::Mat>{white, white}));
        QCOMPARE(FeedAll(*opened.reader), (QStringList{u"a.png 41130001"_s, u"c.tif#1 41130001"_s,
                                                       u"c.tif#2 41130001"_s, u"empty"_s}));
    }

    void stackFoldersPickTheirReader_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("reader");  // 0 simulated, 1 scanned, -1 refused
        QTest::newRow("sheet files") << QStringList{u"1.sheet"_s} << 0;
        QTest::newRow("empty folder") << QStringList{} << 0;
        QTest::newRow("page images") << QStringList{u"1.PNG"_s, u"2.jpeg"_s} << 1;
        QTest::newRow("both kinds") << QStringList{u"1.sheet"_s, u"2.png"_s} << -1;
        QTest::newRow("bad form description") << QStringList{u"1.png"_s, u"form.geometry"_s} << -1;
    }
    void stackFoldersPickTheirReader() {
        QFETCH(QStringList, files);
        QFETCH(int, reader);
        QTemporaryDir dir;
        for (const QString& name : files)
            QVERIFY(WriteFile(QDir(dir.path()).filePath(name), "line_pitch = -1\n"));
        const StackReader opened = OpenStackReader(dir.path());
        QVERIFY(opened.reader);
        QCOMPARE(opened.error.isEmpty(), reader >= 0);
        if (reader >= 0) QCOMPARE(opened.scanned, reader == 1);
        // Nothing is fed from a stack that was refused.
        if (reader < 0) {
            opened.reader->OMR_FeedSheet();
            QCOMPARE(opened.reader->OMR_GetStatus(), kStatusFeedTrayEmpty);
        }
    }

    // Images no scanner gives are told as pages that cannot be read, never a crash or an
    // empty range walked.
    void oddImagesAreStatuses_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("pixelsPerMm");
        QTest::addColumn<QString>("reason");
        const double a4 = 100 / 25.4;
        QTest::newRow("one pixel") << 1 << 1 << CV_8UC1 << a4 << u"too small"_s;
        QTest::newRow("one row") << 2000 << 1 << CV_8UC1 << a4 << u"too small"_s;
        QTest::newRow("one column") << 1 << 2000 << CV_8UC1 << a4 << u"too small"_s;
        QTest::newRow("a stamp") << 31 << 40 << CV_8UC1 << a4 << u"too small"_s;
        QTest::newRow("narrow strip") << 40 << 1169 << CV_8UC1 << a4 << u"too small"_s;
        QTest::newRow("no pixels") << 0 << 0 << CV_8UC1 << a4 << u"holds no image"_s;
        QTest::newRow("16-bit") << 827 << 1169 << CV_16UC1 << a4 << u"holds no image"_s;
        QTest::newRow("no scale") << 827 << 1169 << CV_8UC1 << 0.0 << u"holds no image"_s;
        QTest::newRow("scale not a number")
            << 827 << 1169 << CV_8UC1 << std::nan("") << u"holds no image"_s;
        QTest::newRow("scale infinite")
            << 827 << 1169 << CV_8UC1 << std::numeric_limits<double>::infinity()
            << u"holds no image"_s;
        QTest::newRow("tiny scale") << 827 << 1169 << CV_8UC1 << 1e-9 << u"resolution is too low"_s;
    }
    void oddImagesAreStatuses() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, type);
        QFETCH(double, pixelsPerMm);
        QFETCH(QString, reason);
        cv::Mat page(height, width, type, cv::Scalar(255));
        // Something printed, so that emptiness is not what is told.
        if (width > 4 && height > 4) page(cv::Rect(1, 1, width / 2, height / 2)).setTo(0);
        for (int side = 0; side < 2; ++side) {
            const PageMeasure measure =
                MeasurePage(page, pixelsPerMm, FormGeometry::A4(), side, true);
            QVERIFY(!measure.ok());
            QCOMPARE(measure.status, PageFaultCodesFor(side).emptyPage);
            QVERIFY2(measure.error.contains(reason), qPrintable(measure.error));
        }
    }

    // Thousands of small solid blobs where the track lies: the search takes each slope once
    // over all of them, so the page finishes, and it is no track.
    void blobsInTheTrackStripFinish() {
        constexpr double kPixelsPerMm = 200 / 25.4;
        cv::Mat page(2339, 1654, CV_8UC1, cv::Scalar(250));
        int blobs = 0;
        for (int y = 20; y + 3 < page.rows && blobs < 4000; y += 5)
            for (int x = 4; x + 30 < 400 && blobs < 4000; x += 40, ++blobs)
                page(cv::Rect(x + (y / 5 % 3) * 3, y, 30, 3)).setTo(10);
        QCOMPARE(blobs, 4000);
        const PageMeasure measure = MeasurePage(page, kPixelsPerMm, FormGeometry::A4(), 0, true);
        QCOMPARE(measure.status, PageFaultCodesFor(0).noTrack);
    }

    // The track is the line most marks lie on, at any slope a turned page gives; other blobs
    // do not draw it off, and a lost mark leaves a gap in the numbers.
    void trackFoundAmongOtherBlobs_data() {
        QTest::addColumn<double>("slope");
        QTest::addColumn<int>("clutter");
        QTest::newRow("straight") << 0.0 << 0;
        QTest::newRow("turned 8 degrees, clutter") << std::tan(8 * CV_PI / 180) << 300;
        QTest::newRow("turned -10 degrees, clutter") << std::tan(-10 * CV_PI / 180) << 1000;
    }
    void trackFoundAmongOtherBlobs() {
        QFETCH(double, slope);
        QFETCH(int, clutter);
        std::vector<Blob> blobs;
        cv::RNG random(5);
        for (int k = 0; k < 60; ++k) {
            if (k == 30) continue;  // lost
            const double y = 100 + 16 * k;
            blobs.push_back({{200 + slope * y + random.uniform(-1.0, 1.0), y}, {}});
        }
        // Blobs anywhere but on the track itself.
        while (int(blobs.size()) < 59 + clutter) {
            const cv::Point2d p(random.uniform(0.0, 400.0), random.uniform(0.0, 1100.0));
            if (std::abs(200 + slope * p.y - p.x) > 12) blobs.push_back({p, {}});
        }
        const Track track = FindTrack(blobs, 3.5, std::tan(10.5 * CV_PI / 180), 8);
        QVERIFY(track.count() >= 59);
        QCOMPARE(track.numbers.back(), 59);
        QVERIFY(std::abs(track.b - slope) < 0.005);
        QVERIFY(std::abs(track.pitch - 16) < 0.3);
    }

    // The blobs counted in one pass over the labels are OpenCV's own, box, area and centre, in
    // its order: on a whole image and on a strip cut out of a wider one.
    void darkComponentsAreOpenCvs_data() {
        QTest::addColumn<int>("blobs");
        QTest::addColumn<bool>("strip");
        QTest::newRow("few, whole image") << 20 << false;
        QTest::newRow("many touching, whole image") << 3000 << false;
        QTest::newRow("many, strip of a wider image") << 800 << true;
    }
    void darkComponentsAreOpenCvs() {
        QFETCH(int, blobs);
        QFETCH(bool, strip);
        cv::Mat image(600, 500, CV_8UC1, cv::Scalar(230));
        cv::RNG random(17);
        for (int i = 0; i < blobs; ++i) {
            const cv::Point centre(random.uniform(-5, 505), random.uniform(-5, 605));
            if (i % 3 == 0)
                cv::circle(image, centre, random.uniform(1, 9), cv::Scalar(random.uniform(0, 200)),
                           cv::FILLED);
            else
                cv::rectangle(
                    image, cv::Rect(centre, cv::Size(random.uniform(1, 30), random.uniform(1, 5))),
                    cv::Scalar(random.uniform(0, 200)), cv::FILLED);
        }
        const cv::Mat grey = strip ? image(cv::Rect(120, 0, 90, image.rows)) : image;
        const std::vector<DarkComponent> found = DarkComponents(grey, 128);
        cv::Mat dark, labels, stats, centroids;
        cv::threshold(grey, dark, 128, 255, cv::THRESH_BINARY_INV);
        const int n = cv::connectedComponentsWithStats(dark, labels, stats, centroids, 8, CV_32S);
        QVERIFY(n > 2);
        QCOMPARE(int(found.size()), n - 1);
        for (int i = 1; i < n; ++i) {
            const DarkComponent& c = found[std::size_t(i - 1)];
            QCOMPARE(c.box,
                     cv::Rect(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                              stats.at<int>(i, cv::CC_STAT_WIDTH),
                              stats.at<int>(i, cv::CC_STAT_HEIGHT)));
            QCOMPARE(c.area, stats.at<int>(i, cv::CC_STAT_AREA));
            QCOMPARE(c.centre.x, centroids.at<double>(i, 0));
            QCOMPARE(c.centre.y, centroids.at<double>(i, 1));
        }
    }

    // A page lying anywhere on a larger bed, turned a little and a quarter either way or round:
    // the track is found at the scale its marks show, the page brought the right way up, and
    // the narrow far-side marks (a track of their own) are not taken for it. The page is drawn
    // here with OpenCV alone: marks, bubble outlines and far marks.
    void trackFoundAnywhereOnTheBed_data() {
        QTest::addColumn<double>("leftMm");
        QTest::addColumn<double>("topMm");
        QTest::addColumn<double>("bedWidthMm");
        QTest::addColumn<double>("bedHeightMm");
        QTest::addColumn<double>("turn");
        QTest::addColumn<int>("quarters");
        QTest::newRow("A3 bed, wide margins") << 60.0 << 45.0 << 297.0 << 420.0 << 2.5 << 0;
        QTest::newRow("A3 bed, middle, turned round")
            << 43.0 << 60.0 << 297.0 << 420.0 << -6.0 << 2;
        QTest::newRow("far corner, a quarter clockwise")
            << 84.0 << 120.0 << 297.0 << 420.0 << 4.0 << 1;
        QTest::newRow("landscape bed, a quarter back")
            << 150.0 << 10.0 << 420.0 << 320.0 << -9.0 << 3;
        QTest::newRow("bed twice the page") << 150.0 << 200.0 << 420.0 << 594.0 << 1.0 << 0;
    }
    void trackFoundAnywhereOnTheBed() {
        QFETCH(double, leftMm);
        QFETCH(double, topMm);
        QFETCH(double, bedWidthMm);
        QFETCH(double, bedHeightMm);
        QFETCH(double, turn);
        QFETCH(int, quarters);
        constexpr double kPixelsPerMm = 150 / 25.4;
        constexpr int kLines = 60;
        const FormGeometry form = FormGeometry::A4();
        cv::Mat bed(int(bedHeightMm * kPixelsPerMm), int(bedWidthMm * kPixelsPerMm), CV_8UC1,
                    cv::Scalar(245));
        // Page mm to bed pixels: turned about the page's top left corner, then laid on the bed.
        const double c = std::cos(turn * CV_PI / 180), s = std::sin(turn * CV_PI / 180);
        auto onBed = [&](double x, double y) {
            return cv::Point2f(float((leftMm + x * c - y * s) * kPixelsPerMm),
                               float((topMm + x * s + y * c) * kPixelsPerMm));
        };
        auto box = [&](double cx, double cy, double w, double h) {
            const cv::Point2f centre = onBed(cx, cy);
            return cv::RotatedRect(
                centre, cv::Size2f(float(w * kPixelsPerMm), float(h * kPixelsPerMm)), float(turn));
        };
        std::vector<cv::Point2f> sheet = {onBed(0, 0), onBed(form.pageWidth, 0),
                                          onBed(form.pageWidth, form.pageHeight),
                                          onBed(0, form.pageHeight)};
        std::vector<cv::Point> corners(sheet.begin(), sheet.end());
        cv::fillConvexPoly(bed, corners, cv::Scalar(252));
        auto fill = [&](const cv::RotatedRect& r) {
            cv::Point2f p[4];
            r.points(p);
            std::vector<cv::Point> q(p, p + 4);
            cv::fillConvexPoly(bed, q, cv::Scalar(20), cv::LINE_AA);
        };
        const double pitch = form.LinePitchFor(kLines);
        for (int k = 0; k < kLines; ++k) {
            const double y = form.firstLine + k * pitch;
            fill(box(form.trackOffset + form.trackMarkWidth / 2, y, form.trackMarkWidth,
                     form.trackMarkLength));
            fill(box(form.pageWidth - 6, y, FormGeometry::kFarMarkWidth, form.trackMarkLength));
            for (int channel = 0; channel < 40; channel += 3)
                cv::ellipse(bed,
                            box(form.firstChannel + channel * form.channelPitch, y,
                                form.bubbleWidth, form.bubbleHeight),
                            cv::Scalar(110), 1, cv::LINE_AA);
        }
        const cv::Point2f first = onBed(form.trackOffset + form.trackMarkWidth / 2, form.firstLine);
        cv::Mat scan = bed;
        if (quarters > 0)
            cv::rotate(bed, scan,
                       quarters == 1   ? cv::ROTATE_90_CLOCKWISE
                       : quarters == 2 ? cv::ROTATE_180
                                       : cv::ROTATE_90_COUNTERCLOCKWISE);
        // The scale the image's size implies, were it the page.
        const double guess = std::max(scan.cols, scan.rows) / form.pageHeight;
        const UprightPage up = FindTrackAnywhere(scan, 180, guess, form);
        QCOMPARE(up.track.count(), kLines);
        QCOMPARE(up.quarterTurns, (4 - quarters) % 4);
        QCOMPARE(up.grey.size(), bed.size());
        const cv::Point2d found = up.track.marks.front().centre;
        QVERIFY2(
            std::hypot(found.x - first.x, found.y - first.y) < 2,
            qPrintable(
                u"line 1 at %1,%2, drawn at %3,%4"_s.arg(found.x).arg(found.y).arg(first.x).arg(
                    first.y)));
        QVERIFY(std::abs(TrackScale(up.track, form) / kPixelsPerMm - 1) < 0.1);
    }

    // The code row carries side, sheet and layout; a misread cell makes it fail, never say
    // another page.
    void formCodeRoundTrips_data() {
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("layout");
        QTest::newRow("front of an empty form") << false << 0 << 0;
        QTest::newRow("back of sheet 15") << true << 15 << 4095;
        QTest::newRow("front of sheet 7") << false << 7 << 1234;
        QTest::newRow("back of sheet 1") << true << 1 << 2730;
    }
    void formCodeRoundTrips() {
        QFETCH(bool, back);
        QFETCH(int, sheet);
        QFETCH(int, layout);
        const FormIdentity identity{back, sheet, layout};
        const IdentityCells cells = EncodeIdentity(identity);
        QCOMPARE(DecodeIdentity(cells), std::optional<FormIdentity>(identity));
        int misreadsPassed = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            IdentityCells misread = cells;
            misread[i] = !misread[i];
            if (DecodeIdentity(misread)) ++misreadsPassed;
        }
        QCOMPARE(misreadsPassed, 0);
        IdentityCells empty{};
        QVERIFY(!DecodeIdentity(empty));
    }

    // Little ink on average is an empty bubble; ink dark enough over a share of it a mark; what
    // lies between reads as neither, so that a group with only such a mark is blank and a set
    // mark beside it wins. Every set mark reads alike, so two of them tie and the group is
    // double.
    void darknessToDensity_data() {
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("ink");
        QTest::addColumn<int>("density");
        QTest::newRow("paper") << 0.0 << 0.0 << 0;
        QTest::newRow("letter in a bubble") << 0.1 << 0.0 << 0;
        QTest::newRow("dark slip of the pencil") << kEmptyBelow - 0.01 << 0.9 << 0;
        QTest::newRow("rubbed out") << 0.4 << 0.4 << int(kUnclearDensity);
        QTest::newRow("dark over a small share") << 0.4 << 0.1 << int(kUnclearDensity);
        QTest::newRow("just below set") << 0.5 << kSetFrom - 0.01 << int(kUnclearDensity);
        QTest::newRow("pencil over part") << 0.45 << kSetFrom << int(kSetDensity);
        QTest::newRow("black") << 1.0 << 1.0 << int(kSetDensity);
        QTest::newRow("darker than the track") << 1.3 << 1.3 << int(kSetDensity);
    }
    void darknessToDensity() {
        QFETCH(double, mean);
        QFETCH(double, ink);
        QFETCH(int, density);
        QCOMPARE(int(DensityOfDarkness(mean, ink)), density);
    }

    // A page's own empty bubbles and clear marks set its scale: a light pencil on a page of
    // light marks is a mark, a smudge half way is asked about, and one dark blot among empty
    // bubbles does not make every smudge a mark.
    void marksJudgedOnTheirPage_data() {
        QTest::addColumn<std::vector<double>>("page");  // every bubble's darkness but one
        QTest::addColumn<bool>("blackAndWhite");
        QTest::addColumn<double>("bubble");
        QTest::addColumn<int>("judgement");
        auto page = [](double empty, int count, std::vector<double> marks) {
            std::vector<double> all(std::size_t(count), empty);
            for (std::size_t i = 0; i < all.size(); i += 7) all[i] += 0.03;  // printed letters
            all.insert(all.end(), marks.begin(), marks.end());
            return all;
        };
        const int empty = int(Judgement::Empty), doubt = int(Judgement::InDoubt),
                  set = int(Judgement::Set);
        const std::vector<double> lightMarks = {0.33, 0.35, 0.36, 0.34, 0.37};
        QTest::newRow("light pencil among light marks")
            << page(0.02, 400, lightMarks) << false << 0.34 << set;
        const std::vector<double> paleMarks = {0.4, 0.41, 0.42, 0.43, 0.44};
        QTest::newRow("a smudge among light marks")
            << page(0.02, 400, paleMarks) << false << 0.28 << doubt;
        QTest::newRow("a printed letter among light marks")
            << page(0.02, 400, lightMarks) << false << 0.08 << empty;
        const std::vector<double> darkMarks = {0.8, 0.85, 0.82, 0.79};
        QTest::newRow("a rubbed-out mark among dark marks")
            << page(0.03, 400, darkMarks) << false << 0.35 << doubt;
        QTest::newRow("a light mark among dark marks")
            << page(0.03, 400, darkMarks) << false << 0.6 << set;
        QTest::newRow("one blot sets no scale") << page(0.03, 400, {0.9}) << false << 0.4 << doubt;
        QTest::newRow("grey paper: the page's empty level is empty")
            << page(0.12, 400, darkMarks) << false << 0.16 << empty;
        // Pencil lighter than the least step that tells a mark from print: a clear gap between
        // the print over bubble places and the page's marks parts them; without one, a mark in
        // the band is asked about; a page of marks no darker than print asks about every one.
        const std::vector<double> print = {0.1, 0.12, 0.15, 0.17, 0.19};
        std::vector<double> lightest = print;
        for (double d = 0.27; d <= 0.37; d += 0.01) lightest.push_back(d);
        QTest::newRow("lightest pencil past a clear gap")
            << page(0.0, 400, lightest) << false << 0.28 << set;
        QTest::newRow("print below a clear gap")
            << page(0.0, 400, lightest) << false << 0.19 << empty;
        std::vector<double> noGap = lightest;
        noGap.insert(noGap.end(), {0.22, 0.24});
        QTest::newRow("no clear gap: the band holds")
            << page(0.0, 400, noGap) << false << 0.28 << doubt;
        std::vector<double> faint = print;
        for (double d = 0.22; d <= 0.28; d += 0.005) faint.push_back(d);
        QTest::newRow("a page of marks as light as print")
            << page(0.0, 400, faint) << false << 0.23 << doubt;
        QTest::newRow("black and white, half filled")
            << page(0.05, 400, {1.0, 0.95, 1.0}) << true << 0.5 << doubt;
        QTest::newRow("black and white, scattered rest")
            << page(0.05, 400, {1.0, 0.95, 1.0}) << true << 0.2 << empty;
        QTest::newRow("black and white, filled")
            << page(0.05, 400, {1.0, 0.95, 1.0}) << true << 0.8 << set;
        // A rubbed-out mark a fixed threshold left black stands apart below the page's marks;
        // a darker threshold's marks fill less, all of them together.
        std::vector<double> wholeMarks;
        for (double d = 0.77; d < 0.97; d += 0.01) wholeMarks.push_back(d);
        QTest::newRow("black and white, apart below the page's marks")
            << page(0.05, 400, wholeMarks) << true << 0.65 << doubt;
        QTest::newRow("black and white, among the page's lesser marks")
            << page(0.05, 400, {0.6, 0.62, 0.64, 0.66, 0.7}) << true << 0.58 << set;
        QTest::newRow("black and white, a back page's marks fill unevenly")
            << page(0.05, 400, {0.77, 0.8, 0.85, 0.9, 0.95}) << true << 0.65 << set;
    }
    void marksJudgedOnTheirPage() {
        QFETCH(std::vector<double>, page);
        QFETCH(bool, blackAndWhite);
        QFETCH(double, bubble);
        QFETCH(int, judgement);
        page.push_back(bubble);
        const MarkScale scale =
            CalibrateMarks(page, blackAndWhite ? PageInk::BlackAndWhite : PageInk::Grey);
        QCOMPARE(int(Judge(scale, bubble)), judgement);
        // Levels grow with darkness: the page's marks at the top, its empty bubbles at 0.
        QCOMPARE(LevelOf(scale, scale.marked), 15);
        QCOMPARE(LevelOf(scale, scale.empty), 0);
    }

    // A black-and-white bubble drawn with OpenCV: a mark is judged by how much of the bubble it
    // fills. On a page whose marks are whole, a rubbed-out mark that a fixed threshold left black
    // but for the light streaks of the rubbing is never a mark, however much of the bubble its
    // black covers; on a page whose light pencil the threshold broke up in streaks, a streaked
    // mark is one of its marks.
    void blackAndWhiteBubbleJudgedByItsFill_data() {
        QTest::addColumn<double>("size");            // of the ink, as a share of the bubble's
        QTest::addColumn<double>("offset");          // of the ink's centre, as a share of the width
        QTest::addColumn<int>("streaks");            // white streaks across the ink
        QTest::addColumn<int>("specks");             // lone black pixels over the bubble
        QTest::addColumn<bool>("streakedPage");      // the page's other marks streaked as well
        QTest::addColumn<int>("marks");              // the page's other marks
        QTest::addColumn<QList<int>>("judgements");  // any of these
        const int empty = int(Judgement::Empty), doubt = int(Judgement::InDoubt),
                  set = int(Judgement::Set);
        QTest::newRow("whole mark") << 1.0 << 0.0 << 0 << 0 << false << 160 << QList<int>{set};
        QTest::newRow("mark off the middle")
            << 0.8 << 0.12 << 0 << 0 << false << 160 << QList<int>{set};
        QTest::newRow("rubbed out, left black but for its streaks")
            << 0.95 << 0.0 << 3 << 0 << false << 160 << QList<int>{empty, doubt};
        QTest::newRow("rubbed out, two streaks")
            << 0.9 << 0.05 << 2 << 0 << false << 160 << QList<int>{empty, doubt};
        QTest::newRow("rubbed out, on a back page of three marks")
            << 0.95 << 0.0 << 3 << 0 << false << 3 << QList<int>{empty, doubt};
        QTest::newRow("streaked light pencil among streaked marks")
            << 0.95 << 0.0 << 3 << 0 << true << 160 << QList<int>{set};
        QTest::newRow("scattered rest of an erasure")
            << 0.0 << 0.0 << 0 << 40 << false << 160 << QList<int>{empty};
        QTest::newRow("empty bubble") << 0.0 << 0.0 << 0 << 0 << false << 160 << QList<int>{empty};
    }
    void blackAndWhiteBubbleJudgedByItsFill() {
        QFETCH(double, size);
        QFETCH(double, offset);
        QFETCH(int, streaks);
        QFETCH(int, specks);
        QFETCH(bool, streakedPage);
        QFETCH(int, marks);
        QFETCH(QList<int>, judgements);
        // A bubble 36 by 28 pixels (about 300 dpi) with its outline, in white.
        const cv::Point2d centre(40, 30);
        const cv::Size2d bubble(36, 28);
        cv::Mat grey(60, 80, CV_8UC1, cv::Scalar(255));
        cv::ellipse(grey, cv::Point(centre), cv::Size(18, 14), 0, 0, 360, cv::Scalar(0), 1);
        if (size > 0) {
            const cv::Point ink(int(centre.x + offset * bubble.width), int(centre.y));
            const cv::Size axes(int(size * bubble.width / 2), int(size * bubble.height / 2));
            cv::ellipse(grey, ink, axes, 0, 0, 360, cv::Scalar(0), cv::FILLED);
            for (int k = 0; k < streaks; ++k) {
                const int y = ink.y - axes.height / 2 + k * axes.height / std::max(1, streaks - 1);
                cv::line(grey, {ink.x - axes.width, y}, {ink.x + axes.width, y + 2},
                         cv::Scalar(255), 2);
            }
        }
        cv::RNG random(7);
        for (int k = 0; k < specks; ++k)
            grey.at<uchar>(random.uniform(20, 41), random.uniform(24, 57)) = 0;
        const double halfWidth = 0.3 * bubble.width, halfHeight = 0.3 * bubble.height;
        const cv::Rect box(int(centre.x - halfWidth), int(centre.y - halfHeight),
                           int(2 * halfWidth) + 1, int(2 * halfHeight) + 1);
        const double ink = 1 - cv::mean(grey(box))[0] / 255;
        const double between = WhiteBetweenInk(grey, centre, halfWidth, halfHeight, 128);
        // 400 empty bubbles and the page's marks.
        std::vector<BlackWhiteInk> page(400);
        for (int k = 0; k < marks; ++k)
            page.push_back({1.0 - 0.001 * k, streakedPage && k % 8 == 0 ? 0.1 : 0.0});
        page.push_back({ink, between});
        std::vector<double> filledShares = FilledShares(page);
        const double filled = filledShares.back();
        const MarkScale scale = CalibrateMarks(std::move(filledShares), InkOfBlackWhitePage(page));
        QVERIFY2(
            judgements.contains(int(Judge(scale, filled))),
            qPrintable(u"ink %1, white between %2, filled %3"_s.arg(ink).arg(between).arg(filled)));
    }

    // A page seen in perspective (one corner pulled on the bed) is not evenly spaced between a
    // line's two ends: with the page's model, every bubble lies where the perspective puts it.
    void bubblesFollowThePagesPerspective_data() {
        QTest::addColumn<double>("pull");  // of one corner, as a share of the page's width
        QTest::newRow("square on the bed") << 0.0;
        QTest::newRow("corner pulled 1.2 %") << 0.012;
        QTest::newRow("corner pulled 2 %") << 0.02;
        QTest::newRow("corner pulled 3 %") << 0.03;
    }
    void bubblesFollowThePagesPerspective() {
        QFETCH(double, pull);
        const FormGeometry g = FormGeometry::A4();
        const int lines = 40;
        const double px = 200 / 25.4;
        const std::vector<cv::Point2f> page = {{0, 0},
                                               {float(g.pageWidth), 0},
                                               {float(g.pageWidth), float(g.pageHeight)},
                                               {0, float(g.pageHeight)}};
        std::vector<cv::Point2f> scan;
        for (const cv::Point2f& p : page) scan.push_back(p * float(px));
        scan[2] += cv::Point2f(1, 1) * float(pull * g.pageWidth * px);
        const cv::Matx33d h(cv::getPerspectiveTransform(page, scan));
        auto seen = [&](QPointF mm) {
            const cv::Vec3d p = h * cv::Vec3d(mm.x(), mm.y(), 1);
            return cv::Point2d(p[0] / p[2], p[1] / p[2]);
        };
        std::vector<LinePoint> near, far;
        for (int k = 1; k <= lines; ++k) {
            near.push_back({double(k), seen(g.TimingMarkCentre(k, lines))});
            far.push_back({double(k), seen(g.FarMarkCentre(k, lines))});
        }
        PageRegistration registration(g, lines, near, far, {px, 0});
        registration.FollowModel(h);
        double worst = 0;
        for (int x = 1; x <= lines; ++x)
            for (int y = 1; y <= FormGeometry::kChannels; ++y) {
                const QPointF bubble = g.BubbleCentre(x, y, lines);
                worst = std::max(worst, cv::norm(registration(bubble) - seen(bubble)));
            }
        // A tenth of a millimetre: well inside the self-check's quarter pitch.
        QVERIFY2(worst < 0.1 * px, qPrintable(QString::number(worst / px, 'f', 3) + u" mm"_s));
    }
};

QTEST_MAIN(ScannedReaderTest)
#include "test_scanned_reader.moc"
