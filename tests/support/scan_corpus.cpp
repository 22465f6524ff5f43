/*
 * Makes synthetic scanned pages of the example exam. The constructor loads the exam layout and its
 * value lines. Make prints one filled form with a seeded pencil hand and renders it, then wears
 * the image down in a fixed order: pencil shade, light, curl, turn and keystone on a bed, holes
 * and a pen stroke, quarter turns, blur, noise and threshold. It then writes the image as PNG or
 * JPEG. The returned page carries the marks the values put down, and any failure is left in
 * error_.
 */
#include "scan_corpus.h"

#include "form_printing/form_printer.h"
#include "layout/layout_loader.h"
#include "test_sheets/pencil_hand.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace varmok::test {

namespace {

cv::Mat GreyOf(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // The Mat wraps the converted image's bytes in place, using its row stride; clone detaches it
    // before the QImage goes out of scope.
    cv::Mat wrapped(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                    std::size_t(grey.bytesPerLine()));
    return wrapped.clone();
}

// The far long edge lifted off the glass: the print there drawn in towards the middle,
// growing with the square of the way from the spine, `amount` pixels at the edge.
cv::Mat Curl(const cv::Mat& page, double amount) {
    cv::Mat mapX(page.size(), CV_32F), mapY(page.size(), CV_32F);
    for (int y = 0; y < page.rows; ++y) {
        // bow is 0 at the top and bottom rows and 1 in the middle, so (bow - 0.5) makes middle
        // rows sample from below and end rows from above.
        const double bow = std::sin(CV_PI * y / page.rows);
        for (int x = 0; x < page.cols; ++x) {
            const double s = double(x) / page.cols;
            // The pull grows with s squared: with amount 40, a pixel three quarters of the way
            // across samples 40 * 0.5625 = 22.5 pixels further right.
            mapX.at<float>(y, x) = float(x + amount * s * s);
            mapY.at<float>(y, x) = float(y + 0.3 * amount * s * s * (bow - 0.5));
        }
    }
    cv::Mat out;
    cv::remap(page, out, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT, 250);
    return out;
}

}  // namespace

ScanCorpus::ScanCorpus(const QString& folder) : folder_(folder) {
    const QString layoutPath = QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt");
    layout_ = std::make_unique<FormLayout>(LoadLayout(layoutPath));
    QFile values(QStringLiteral(VARMOK_EXAMPLES "/exam/values.txt"));
    if (!values.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("no example values");
        return;
    }
    for (const QByteArray& line : values.readAll().split('\n'))
        if (!line.trimmed().isEmpty()) values_.push_back(QString::fromUtf8(line));
    if (values_.empty()) error_ = QStringLiteral("no example values");
}

ScanCorpus::~ScanCorpus() = default;

ScannedPage ScanCorpus::Make(const ScanRecipe& r, std::uint32_t seed, int index) {
    ScannedPage result;
    // Seeded from seed and index, so the same pair always gives the same draws; seed 1 with index
    // 2 gives 7921.
    std::mt19937 random(seed * 7919u + std::uint32_t(index));
    auto uniform = [&](double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(random);
    };
    FormPrinter printer(*layout_, geometry_, QStringLiteral("corpus"));
    if (!printer.error().isEmpty()) {
        error_ = printer.error();
        return result;
    }
    PencilHand hand(seed + std::uint32_t(index));
    QList<FormPage> pages;
    QString error;
    const QString& line = values_[std::size_t(index) % values_.size()];
    if (!printer.FilledForm(line, index + 1, &hand, pages, error)) {
        error_ = error;
        return result;
    }
    FormPage filled = pages.front();
    // Same print without marks, so the blend below changes only the marked places.
    FormPage empty = filled;
    empty.marks.clear();
    result.lines = printer.lineCount();
    for (const PageMark& mark : filled.marks)
        if (mark.kind == PageMark::Kind::Filled)
            result.marked.set(mark.line, mark.channel, 15);
        else if (mark.kind == PageMark::Kind::Erased)
            result.rubbedOut.emplace_back(mark.line, mark.channel);

    // Lighter pencil: the filled print's darkness over the empty one's, kept in part.
    const cv::Mat inked = GreyOf(RenderFormPage(printer, filled, r.dpi));
    const cv::Mat bare = GreyOf(RenderFormPage(printer, empty, r.dpi));
    cv::Mat page;
    // With pencil 0.6, each pixel is 0.6 of the inked render plus 0.4 of the bare one: marks come
    // out lighter, while the blank form stays as it was.
    cv::addWeighted(inked, r.pencil, bare, 1 - r.pencil, 0, page);

    // Paper and light: each pixel's reflectance under the light that falls on it.
    {
        cv::Mat light(page.size(), CV_32F);
        for (int y = 0; y < page.rows; ++y)
            for (int x = 0; x < page.cols; ++x) {
                // t goes from 0 at the top-left corner to 1 at the bottom-right. The factor runs
                // from lightFrom to lightTo and is scaled by paper/255, so paper 230 under even
                // light of 1 multiplies every pixel by about 0.9.
                const double t = 0.5 * (double(x) / page.cols + double(y) / page.rows);
                light.at<float>(y, x) =
                    float((r.lightFrom + t * (r.lightTo - r.lightFrom)) * r.paper / 255.0);
            }
        cv::Mat f;
        page.convertTo(f, CV_32F);
        cv::multiply(f, light, f);
        f.convertTo(page, CV_8U);
    }

    const double pxPerMm = r.dpi / 25.4;
    if (r.curl > 0) page = Curl(page, r.curl * pxPerMm);

    // The page on the bed: turned about its middle, one corner pulled, moved.
    const double w = page.cols, h = page.rows;
    // A random sign, a size between 60 and 100 percent of turn, converted to radians.
    const double angle = (random() % 2 ? 1 : -1) * uniform(0.6, 1.0) * r.turn * CV_PI / 180;
    std::vector<cv::Point2f> from = {{0, 0}, {float(w), 0}, {float(w), float(h)}, {0, float(h)}};
    std::vector<cv::Point2f> to;
    for (const cv::Point2f& p : from) {
        const double dx = p.x - w / 2, dy = p.y - h / 2;
        to.emplace_back(float(w / 2 + dx * std::cos(angle) - dy * std::sin(angle)),
                        float(h / 2 + dx * std::sin(angle) + dy * std::cos(angle)));
    }
    // One random corner is pushed down and right by keystone times the width, turning the rotation
    // into a perspective.
    to[std::size_t(random() % 4)] += cv::Point2f(float(r.keystone * w), float(r.keystone * w));
    cv::Rect2f bounds = cv::boundingRect(to);
    cv::Size bed{int(w), int(h)};
    cv::Point2f move(float(r.shiftX * pxPerMm), float(r.shiftY * pxPerMm));
    // With any shift, the bed keeps the page's size and the shifted page is cut off at its edges.
    if (r.shiftX == 0 && r.shiftY == 0) {
        // The bed holds the whole turned page, with room to spare where the recipe says.
        move = -bounds.tl() +
               cv::Point2f(float((2 + r.bedLeft) * pxPerMm), float((2 + r.bedTop) * pxPerMm));
        bed = cv::Size(int(bounds.width + (4 + r.bedLeft + r.bedRight) * pxPerMm),
                       int(bounds.height + (4 + r.bedTop + r.bedBottom) * pxPerMm));
    }
    for (cv::Point2f& p : to) p += move;
    cv::Mat scan;
    cv::warpPerspective(page, scan, cv::getPerspectiveTransform(from, to), bed, cv::INTER_LINEAR,
                        cv::BORDER_CONSTANT, r.bed);

    // Holes punched over the track show the bed's lid; a pen stroke crosses it.
    const cv::Mat toScan = cv::getPerspectiveTransform(from, to);
    // Maps a point given in millimetres on the page through the same transform to scan pixels.
    auto onScan = [&](double xMm, double yMm) {
        std::vector<cv::Point2f> p{{float(xMm * pxPerMm), float(yMm * pxPerMm)}}, q;
        cv::perspectiveTransform(p, q, toScan);
        return cv::Point(int(q[0].x), int(q[0].y));
    };
    // Holes sit on the middle of the timing track, 110 mm apart from about 90 mm, each with up to
    // 10 mm of jitter and a 3 mm radius.
    const double trackX = geometry_.trackOffset + geometry_.trackMarkWidth / 2;
    for (int i = 0; i < r.holes; ++i)
        cv::circle(scan, onScan(trackX, 90 + 110 * i + uniform(0, 10)), int(3 * pxPerMm),
                   cv::Scalar(248), cv::FILLED, cv::LINE_AA);
    if (r.penLine) {
        const double y = uniform(120, 200);
        cv::line(scan, onScan(1, y), onScan(trackX + 10, y + uniform(6, 14)), cv::Scalar(40),
                 std::max(1, int(0.5 * pxPerMm)), cv::LINE_AA);
    }

    if (r.quarters % 4 != 0)
        cv::rotate(scan, scan,
                   r.quarters % 4 == 1   ? cv::ROTATE_90_CLOCKWISE
                   : r.quarters % 4 == 2 ? cv::ROTATE_180
                                         : cv::ROTATE_90_COUNTERCLOCKWISE);
    if (r.blur > 0) cv::GaussianBlur(scan, scan, cv::Size(), r.blur);
    if (r.noise > 0) {
        cv::Mat noise(scan.size(), CV_16S);
        // Uses its own OpenCV generator seeded from seed and index, so the noise repeats without
        // consuming draws from the mt19937.
        cv::RNG rng(seed * 31u + std::uint32_t(index));
        rng.fill(noise, cv::RNG::NORMAL, 0, r.noise);
        cv::Mat wide;
        scan.convertTo(wide, CV_16S);
        // Added in 16-bit signed so that negative noise does not wrap; converting back to 8 bits
        // clamps to 0..255.
        wide += noise;
        wide.convertTo(scan, CV_8U);
    }
    if (r.blackWhite == ScanRecipe::BlackWhite::Otsu)
        cv::threshold(scan, scan, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    else if (r.blackWhite == ScanRecipe::BlackWhite::Fixed160)
        cv::threshold(scan, scan, 160, 255, cv::THRESH_BINARY);
    else if (r.blackWhite == ScanRecipe::BlackWhite::Fixed128)
        cv::threshold(scan, scan, 128, 255, cv::THRESH_BINARY);

    // Named seed-index, so seed 3 with index 7 and no JPEG quality gives 3-7.png.
    const QString name = QStringLiteral("%1-%2.%3")
                             .arg(seed)
                             .arg(index)
                             .arg(r.jpeg > 0 ? QStringLiteral("jpg") : QStringLiteral("png"));
    result.path = QDir(folder_).filePath(name);
    std::vector<int> options;
    if (r.jpeg > 0) options = {cv::IMWRITE_JPEG_QUALITY, r.jpeg};
    if (!cv::imwrite(result.path.toStdString(), scan, options))
        error_ = QStringLiteral("cannot write ") + name;
    return result;
}

}  // namespace varmok::test
