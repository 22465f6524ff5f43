#include "page_measure.h"

#include "layout/codepage.h"

// Texts as UTF-8 strings, the library's coming default.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// Front and back fault codes: the timing-mark errors and the black-level errors.
constexpr PageFaultCodes kFrontFaults{0x41120003, 0x41130001};
constexpr PageFaultCodes kBackFaults{0x42120003, 0x42130001};

// Rotation the track may have, with room to spare.
const double kMaxSlope = std::tan(4.5 * CV_PI / 180);
// Shift of the print on the page, with room to spare, in mm.
constexpr double kMaxShiftMm = 8;

struct Levels {
    int white = 255;  // the paper
    int darkest = 0;  // the darkest ink on the page
};

// The paper is most of the page; the darkest ink is taken a little in from the extreme so
// that a few noisy pixels do not set it.
Levels LevelsOf(const cv::Mat& grey) {
    std::array<std::int64_t, 256> histogram{};
    std::int64_t count = 0;
    for (int y = 0; y < grey.rows; y += 2) {
        const uchar* row = grey.ptr<uchar>(y);
        for (int x = 0; x < grey.cols; x += 2) ++histogram[row[x]];
        count += (grey.cols + 1) / 2;
    }
    auto percentile = [&](double p) {
        const auto wanted = static_cast<std::int64_t>(p * double(count));
        std::int64_t seen = 0;
        for (int v = 0; v < 256; ++v) {
            seen += histogram[static_cast<std::size_t>(v)];
            if (seen > wanted) return v;
        }
        return 255;
    };
    return {percentile(0.5), percentile(0.002)};
}

struct Candidate {
    cv::Point2d centre;
    cv::Rect box;
};

// Solid marks about the size of a timing mark; `offsetX` places the strip on the page.
std::vector<Candidate> MarkCandidates(const cv::Mat& strip, int offsetX, int threshold,
                                      double pixelsPerMm, const FormGeometry& geometry) {
    cv::Mat dark;
    cv::threshold(strip, dark, threshold, 255, cv::THRESH_BINARY_INV);
    cv::Mat labels, stats, centroids;
    const int n = cv::connectedComponentsWithStats(dark, labels, stats, centroids, 8, CV_32S);
    const double w = geometry.trackMarkWidth * pixelsPerMm;
    // Marks shorten as the lines close up.
    const double longest = geometry.trackMarkLength * pixelsPerMm;
    const double shortest =
        geometry.TimingMarkSize(std::max(1, geometry.MaxLineCount())).height() * pixelsPerMm;
    std::vector<Candidate> found;
    for (int i = 1; i < n; ++i) {
        const int left = stats.at<int>(i, cv::CC_STAT_LEFT);
        const int bw = stats.at<int>(i, cv::CC_STAT_WIDTH);
        const int bh = stats.at<int>(i, cv::CC_STAT_HEIGHT);
        const int area = stats.at<int>(i, cv::CC_STAT_AREA);
        // A turned or shifted page may lose part of a mark over its edge.
        const bool cutLeft = left == 0;
        const bool cutRight = left + bw == strip.cols;
        const double narrowest = cutLeft || cutRight ? 0.25 * w : 0.6 * w;
        if (bw < narrowest || bw > 1.3 * w + 3 || bh < 0.5 * shortest || bh > 1.6 * longest + 3)
            continue;
        if (area < 0.6 * bw * bh) continue;
        double x = centroids.at<double>(i, 0);
        if (cutLeft && !cutRight) x = left + bw - w / 2;
        if (cutRight && !cutLeft) x = left + w / 2;
        found.push_back({{x + offsetX, centroids.at<double>(i, 1)},
                         {left + offsetX, stats.at<int>(i, cv::CC_STAT_TOP), bw, bh}});
    }
    return found;
}

// The track through the candidates, x = a + b·y, with the marks on it numbered from 0 down
// the page.
struct Track {
    double a = 0, b = 0;
    std::vector<Candidate> marks;
    std::vector<int> numbers;
    double pitch = 0;  // pixels between neighbouring marks, down the page
    int count() const { return static_cast<int>(marks.size()); }
};

void FitLine(const std::vector<double>& xs, const std::vector<double>& ys, double& a, double& b) {
    const double m = double(xs.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        sx += xs[i];
        sy += ys[i];
        sxx += xs[i] * xs[i];
        sxy += xs[i] * ys[i];
    }
    const double d = m * sxx - sx * sx;
    b = std::abs(d) > 1e-9 ? (m * sxy - sx * sy) / d : 0;
    a = (sy - b * sx) / m;
}

// The grey that the darkest kInkShare of the box reaches, in the same box as BoxMean; `pixels`
// is room to work in.
double BoxInkGrey(const cv::Mat& grey, cv::Point2d centre, double halfWidth, double halfHeight,
                  std::vector<uchar>& pixels) {
    const int x0 = static_cast<int>(std::lround(centre.x - halfWidth));
    const int x1 = static_cast<int>(std::lround(centre.x + halfWidth)) + 1;
    const int y0 = static_cast<int>(std::lround(centre.y - halfHeight));
    const int y1 = static_cast<int>(std::lround(centre.y + halfHeight)) + 1;
    pixels.clear();
    for (int y = std::max(0, y0); y < std::min(grey.rows, y1); ++y) {
        const uchar* row = grey.ptr<uchar>(y);
        for (int x = std::max(0, x0); x < std::min(grey.cols, x1); ++x) pixels.push_back(row[x]);
    }
    if (pixels.empty()) return 255;
    const auto middle = pixels.begin() + std::ptrdiff_t(double(pixels.size()) * kInkShare);
    std::nth_element(pixels.begin(), middle, pixels.end());
    return *middle;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

Track FitTrack(const std::vector<Candidate>& candidates, double pixelsPerMm,
               const FormGeometry& geometry) {
    Track best;
    const double tolerance = std::max(2.0, 0.9 * pixelsPerMm);
    const double minSpan = 10 * pixelsPerMm;
    const std::size_t n = candidates.size();
    // Every pair far enough apart proposes a line; the one most candidates lie on wins.
    std::vector<std::size_t> inliers, bestInliers;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const cv::Point2d p = candidates[i].centre, q = candidates[j].centre;
            const double dy = q.y - p.y;
            if (std::abs(dy) < minSpan) continue;
            const double b = (q.x - p.x) / dy;
            if (std::abs(b) > kMaxSlope) continue;
            const double a = p.x - b * p.y;
            inliers.clear();
            for (std::size_t k = 0; k < n; ++k) {
                const cv::Point2d c = candidates[k].centre;
                if (std::abs(a + b * c.y - c.x) <= tolerance) inliers.push_back(k);
            }
            if (inliers.size() > bestInliers.size()) bestInliers = inliers;
        }
    }
    if (bestInliers.size() < 3) return best;

    std::vector<Candidate> marks;
    for (std::size_t k : bestInliers) marks.push_back(candidates[k]);
    std::sort(marks.begin(), marks.end(),
              [](const Candidate& l, const Candidate& r) { return l.centre.y < r.centre.y; });
    std::vector<double> ys, xs, gaps;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        ys.push_back(marks[i].centre.y);
        xs.push_back(marks[i].centre.x);
        if (i > 0) gaps.push_back(marks[i].centre.y - marks[i - 1].centre.y);
    }
    FitLine(ys, xs, best.a, best.b);

    // Most neighbours are one pitch apart; a missing mark leaves a double gap, and a mark
    // closer than half a pitch to the one before it is a smudge, not a line.
    const double pitch = Median(gaps);
    if (pitch < 0.8 * geometry.minLinePitch * pixelsPerMm) return best;
    // Numbered gap by gap, so that the pitch's rounding does not add up down the track.
    best.marks.push_back(marks.front());
    best.numbers.push_back(0);
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const double gap = marks[i].centre.y - best.marks.back().centre.y;
        const int step = static_cast<int>(std::lround(gap / pitch));
        if (step < 1) continue;
        best.marks.push_back(marks[i]);
        best.numbers.push_back(best.numbers.back() + step);
    }
    // The pitch over the whole track.
    const double span = best.marks.back().centre.y - best.marks.front().centre.y;
    best.pitch = best.numbers.back() > 0 ? span / best.numbers.back() : pitch;
    return best;
}

// The strip along the track's edge of an upright page, wide enough for the shift and turn a
// scan may have.
int StripWidth(const cv::Mat& grey, double pixelsPerMm, const FormGeometry& geometry) {
    const double mm = geometry.trackOffset + geometry.trackMarkWidth + kMaxShiftMm +
                      geometry.pageHeight * kMaxSlope / 2;
    return std::clamp(static_cast<int>(mm * pixelsPerMm), 1, grey.cols / 3);
}

// Page millimetres to image pixels: turn, scale and shift, fitted to the timing marks.
class PageTransform {
  public:
    PageTransform(const std::vector<cv::Point2d>& mm, const std::vector<cv::Point2d>& px) {
        cv::Point2d meanMm, meanPx;
        for (std::size_t i = 0; i < mm.size(); ++i) {
            meanMm += mm[i];
            meanPx += px[i];
        }
        meanMm *= 1.0 / double(mm.size());
        meanPx *= 1.0 / double(px.size());
        double re = 0, im = 0, norm = 0;
        for (std::size_t i = 0; i < mm.size(); ++i) {
            const cv::Point2d p = mm[i] - meanMm, q = px[i] - meanPx;
            re += p.x * q.x + p.y * q.y;
            im += p.x * q.y - p.y * q.x;
            norm += p.x * p.x + p.y * p.y;
        }
        re_ = norm > 0 ? re / norm : 1;
        im_ = norm > 0 ? im / norm : 0;
        shift_ = meanPx - Turn(meanMm);
    }
    cv::Point2d operator()(const QPointF& mm) const { return Turn({mm.x(), mm.y()}) + shift_; }
    double scale() const { return std::hypot(re_, im_); }  // pixels per mm
    double angleDegrees() const { return std::atan2(im_, re_) * 180 / CV_PI; }

  private:
    cv::Point2d Turn(cv::Point2d p) const { return {re_ * p.x - im_ * p.y, im_ * p.x + re_ * p.y}; }
    double re_ = 1, im_ = 0;
    cv::Point2d shift_;
};

// Mean grey in a box, from the integral image; -1 when the box leaves the page.
double BoxMean(const cv::Mat& sum, cv::Point2d centre, double halfWidth, double halfHeight) {
    const int x0 = static_cast<int>(std::lround(centre.x - halfWidth));
    const int x1 = static_cast<int>(std::lround(centre.x + halfWidth)) + 1;
    const int y0 = static_cast<int>(std::lround(centre.y - halfHeight));
    const int y1 = static_cast<int>(std::lround(centre.y + halfHeight)) + 1;
    if (x0 < 0 || y0 < 0 || x1 >= sum.cols || y1 >= sum.rows || x1 <= x0 || y1 <= y0) return -1;
    const double total = double(sum.at<int>(y1, x1)) - sum.at<int>(y0, x1) - sum.at<int>(y1, x0) +
                         sum.at<int>(y0, x0);
    return total / double((x1 - x0) * (y1 - y0));
}

}  // namespace

PageFaultCodes PageFaultCodesFor(int side) { return side == 0 ? kFrontFaults : kBackFaults; }

std::uint8_t DensityOfDarkness(double mean, double ink) {
    if (mean < kEmptyBelow) return 0;
    if (ink < kSetFrom) return kUnclearDensity;
    return kSetDensity;
}

PageMeasure MeasurePage(const cv::Mat& page, double pixelsPerMm, const FormGeometry& geometry,
                        int side, bool readBarcode) {
    PageMeasure result;
    const PageFaultCodes faults = PageFaultCodesFor(side);
    if (page.empty() || page.type() != CV_8UC1 || pixelsPerMm <= 0) {
        result.status = faults.emptyPage;
        result.error = u"the page holds no image"_s;
        return result;
    }
    const Levels levels = LevelsOf(page);
    if (levels.white - levels.darkest < 48) {
        result.status = faults.emptyPage;
        result.error = u"nothing is printed on the page"_s;
        return result;
    }
    const int threshold = (levels.white + levels.darkest) / 2;

    // The track lies along its edge of an upright page and along the other one of a page
    // turned round; that strip is turned with it so that one search serves both.
    const int stripWidth = StripWidth(page, pixelsPerMm, geometry);
    const bool trackLeft = geometry.trackSide == FormGeometry::TrackSide::Left;
    const int offsetX = trackLeft ? 0 : page.cols - stripWidth;
    const cv::Rect near(offsetX, 0, stripWidth, page.rows);
    const cv::Rect far(page.cols - stripWidth - offsetX, 0, stripWidth, page.rows);
    cv::Mat turnedStrip;
    cv::rotate(page(far), turnedStrip, cv::ROTATE_180);
    Track upright = FitTrack(MarkCandidates(page(near), offsetX, threshold, pixelsPerMm, geometry),
                             pixelsPerMm, geometry);
    Track turned = FitTrack(MarkCandidates(turnedStrip, offsetX, threshold, pixelsPerMm, geometry),
                            pixelsPerMm, geometry);
    const bool upsideDown = turned.count() > upright.count();
    const Track& track = upsideDown ? turned : upright;
    if (track.count() < 3) {
        result.status = faults.noTrack;
        result.error = u"no timing track found on the page"_s;
        return result;
    }
    cv::Mat grey;
    if (upsideDown)
        cv::rotate(page, grey, cv::ROTATE_180);
    else
        grey = page;
    result.upsideDown = upsideDown;

    cv::Mat sum;
    cv::integral(grey, sum, CV_32S);

    // The track's marks give the black, the paper the white.
    std::vector<double> blacks;
    for (const Candidate& mark : track.marks) {
        const double m = BoxMean(sum, mark.centre, mark.box.width * 0.25, mark.box.height * 0.25);
        if (m >= 0) blacks.push_back(m);
    }
    const double black = blacks.empty() ? levels.darkest : Median(blacks);
    const double white = levels.white;
    if (white - black < 40) {
        result.status = faults.emptyPage;
        result.error = u"the timing marks are too light to read the page"_s;
        return result;
    }

    // The first mark found is timing line 1; the pitch of the marks follows from how many
    // lines the track has.
    const int lineCount = track.numbers.back() + 1;
    std::vector<cv::Point2d> mm, px;
    for (std::size_t i = 0; i < track.marks.size(); ++i) {
        const QPointF c = geometry.TimingMarkCentre(track.numbers[i] + 1, lineCount);
        mm.emplace_back(c.x(), c.y());
        px.push_back(track.marks[i].centre);
    }
    const PageTransform transform(mm, px);
    result.scale = transform.scale() / pixelsPerMm;
    result.angleDegrees = transform.angleDegrees();
    result.linePitchPixels = track.pitch;
    result.lines = std::min(track.count(), MarkMatrix::kLines);
    const QSizeF bubble = geometry.BubbleSize(lineCount);
    const double halfWidth = 0.3 * bubble.width() * transform.scale();
    const double halfHeight = 0.3 * bubble.height() * transform.scale();
    const int lines = std::min(lineCount, MarkMatrix::kLines);
    std::vector<uchar> pixels;
    for (int x = 1; x <= lines; ++x) {
        for (int y = 1; y <= MarkMatrix::kChannels; ++y) {
            const cv::Point2d centre = transform(geometry.BubbleCentre(x, y, lineCount));
            const double mean = BoxMean(sum, centre, halfWidth, halfHeight);
            if (mean < 0) continue;
            const double darkness = (white - mean) / (white - black);
            // Most bubbles are empty; only those with ink need the darker share looked at.
            const double ink =
                darkness < kEmptyBelow
                    ? darkness
                    : (white - BoxInkGrey(grey, centre, halfWidth, halfHeight, pixels)) /
                          (white - black);
            result.marks.set(x, y, DensityOfDarkness(darkness, ink));
        }
    }

    const QRectF area = geometry.BarcodeArea();
    if (!area.isEmpty()) {
        std::vector<cv::Point2f> corners;
        for (const QPointF& c :
             {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
            const cv::Point2d p = transform(c);
            corners.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
        }
        // Room for the shift and turn the fit leaves.
        const int margin = static_cast<int>(3 * transform.scale());
        cv::Rect box = cv::boundingRect(corners);
        box.x -= margin;
        box.y -= margin;
        box.width += 2 * margin;
        box.height += 2 * margin;
        box &= cv::Rect(0, 0, grey.cols, grey.rows);
        double darkest = 255;
        if (!box.empty()) cv::minMaxLoc(grey(box), &darkest);
        if (!box.empty() && darkest < threshold) {
            result.barcodeArea =
                cv::Rect2d(double(box.x) / grey.cols, double(box.y) / grey.rows,
                           double(box.width) / grey.cols, double(box.height) / grey.rows);
            if (readBarcode) result.barcode = ReadPageBarcode(grey, result.barcodeArea, false);
        }
    }
    return result;
}

QByteArray ReadPageBarcode(const cv::Mat& page, const cv::Rect2d& area, bool upsideDown) {
    if (page.empty() || area.empty()) return {};
    cv::Rect2d fraction = area;
    if (upsideDown) {
        fraction.x = 1 - area.x - area.width;
        fraction.y = 1 - area.y - area.height;
    }
    const cv::Rect box = cv::Rect(int(fraction.x * page.cols), int(fraction.y * page.rows),
                                  int(std::ceil(fraction.width * page.cols)),
                                  int(std::ceil(fraction.height * page.rows))) &
                         cv::Rect(0, 0, page.cols, page.rows);
    if (box.empty()) return {};
    const cv::Mat crop = page(box).clone();
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Code128 | ZXing::BarcodeFormat::Code39 |
                     ZXing::BarcodeFormat::ITF | ZXing::BarcodeFormat::EAN13);
    hints.setTryRotate(true);
    const ZXing::Result found =
        ZXing::ReadBarcode(ZXing::ImageView(crop.data, crop.cols, crop.rows,
                                            ZXing::ImageFormat::Lum, static_cast<int>(crop.step)),
                           hints);
    if (!found.isValid()) return {};
    return TextToAnsi(QString::fromStdString(found.text()));
}

}  // namespace varmok
