#include "page_measure.h"

#include "layout/codepage.h"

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

// Solid marks about the size of a timing mark.
std::vector<Candidate> MarkCandidates(const cv::Mat& strip, int threshold, double pixelsPerMm,
                                      const PageGrid& grid) {
    cv::Mat dark;
    cv::threshold(strip, dark, threshold, 255, cv::THRESH_BINARY_INV);
    cv::Mat labels, stats, centroids;
    const int n = cv::connectedComponentsWithStats(dark, labels, stats, centroids, 8, CV_32S);
    const double w = grid.markWidth * pixelsPerMm;
    const double h = grid.markHeight * pixelsPerMm;
    std::vector<Candidate> found;
    for (int i = 1; i < n; ++i) {
        const int bw = stats.at<int>(i, cv::CC_STAT_WIDTH);
        const int bh = stats.at<int>(i, cv::CC_STAT_HEIGHT);
        const int area = stats.at<int>(i, cv::CC_STAT_AREA);
        if (bw < 0.6 * w || bw > 1.4 * w + 3 || bh < 0.5 * h || bh > 1.6 * h + 3) continue;
        if (area < 0.6 * bw * bh) continue;
        found.push_back({{centroids.at<double>(i, 0), centroids.at<double>(i, 1)},
                         {stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                          bw, bh}});
    }
    return found;
}

// The track through the candidates: x = a + b·y, and the marks on it numbered from 0 along
// it, y = c0 + c1·k.
struct Track {
    double a = 0, b = 0;
    double c0 = 0, c1 = 0;
    std::vector<Candidate> marks;
    std::vector<int> numbers;
    int count() const { return static_cast<int>(marks.size()); }
};

Track FitTrack(const std::vector<Candidate>& candidates, double pixelsPerMm,
               const PageGrid& grid) {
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

    // Least squares through the inliers.
    auto fitLine = [](const std::vector<double>& xs, const std::vector<double>& ys, double& a,
                      double& b) {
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
    };
    std::vector<Candidate> marks;
    for (std::size_t k : bestInliers) marks.push_back(candidates[k]);
    std::sort(marks.begin(), marks.end(),
              [](const Candidate& l, const Candidate& r) { return l.centre.y < r.centre.y; });
    {
        std::vector<double> ys, xs;
        for (const Candidate& c : marks) {
            ys.push_back(c.centre.y);
            xs.push_back(c.centre.x);
        }
        fitLine(ys, xs, best.a, best.b);
    }

    // Number the marks by the pitch between neighbours; a mark closer than half a pitch to the
    // one before it is a smudge, not a line.
    const double nominal = grid.linePitch * pixelsPerMm;
    std::vector<double> gaps;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const double gap = marks[i].centre.y - marks[i - 1].centre.y;
        if (gap > 0.8 * nominal && gap < 1.25 * nominal) gaps.push_back(gap);
    }
    double pitch = nominal;
    if (!gaps.empty()) {
        std::nth_element(gaps.begin(), gaps.begin() + std::ptrdiff_t(gaps.size() / 2), gaps.end());
        pitch = gaps[gaps.size() / 2];
    }
    std::vector<double> ks, ys;
    int last = -1;
    for (const Candidate& c : marks) {
        const int k = static_cast<int>(std::lround((c.centre.y - marks.front().centre.y) / pitch));
        if (k == last) continue;
        last = k;
        best.marks.push_back(c);
        best.numbers.push_back(k);
        ks.push_back(k);
        ys.push_back(c.centre.y);
    }
    fitLine(ks, ys, best.c0, best.c1);
    if (best.c1 <= 0) best.c1 = pitch;
    return best;
}

// The left strip of the page where the track of an upright page lies.
int StripWidth(const cv::Mat& grey, double pixelsPerMm, const PageGrid& grid) {
    const double mm = grid.trackX + grid.markWidth / 2 + kMaxShiftMm + 300 * kMaxSlope / 2;
    return std::clamp(static_cast<int>(mm * pixelsPerMm), 1, grey.cols / 3);
}

// Places on the page found through the track.
class PageFrame {
  public:
    PageFrame(const Track& track, const PageGrid& grid) : track_(track), grid_(grid) {
        const double norm = std::sqrt(1 + track.b * track.b);
        along_ = {track.b / norm, 1 / norm};
        across_ = {1 / norm, -track.b / norm};
        scale_ = track.c1 * norm / grid.linePitch;
    }
    double scale() const { return scale_; }  // pixels per mm
    // The point `dx` mm across and `dy` mm along from timing line 1's mark centre.
    cv::Point2d At(double dx, double dy) const {
        // The first mark found is taken for timing line 1.
        const cv::Point2d origin(track_.a + track_.b * track_.c0, track_.c0);
        return origin + across_ * (dx * scale_) + along_ * (dy * scale_);
    }
    // Where the page point (x, y) in grid millimetres lies.
    cv::Point2d OfGrid(double x, double y) const {
        return At(x - grid_.trackX, y - grid_.firstLineY);
    }

  private:
    const Track& track_;
    const PageGrid& grid_;
    cv::Point2d along_, across_;
    double scale_ = 1;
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

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

}  // namespace

PageFaultCodes PageFaultCodesFor(int side) { return side == 0 ? kFrontFaults : kBackFaults; }

std::uint8_t DensityOfDarkness(double darkness) {
    if (darkness < kEmptyBelow) return 0;
    if (darkness < kSetFrom) return kUnclearDensity;
    return kSetDensity;
}

PageMeasure MeasurePage(const cv::Mat& page, double pixelsPerMm, const PageGrid& grid, int side,
                        bool readBarcode) {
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

    // The track lies along the left edge of an upright page, along the right one of a page
    // turned round; the right strip is turned with it so that one search serves both.
    const int stripWidth = StripWidth(page, pixelsPerMm, grid);
    const cv::Mat left = page(cv::Rect(0, 0, stripWidth, page.rows));
    cv::Mat right;
    cv::rotate(page(cv::Rect(page.cols - stripWidth, 0, stripWidth, page.rows)), right,
               cv::ROTATE_180);
    Track upright = FitTrack(MarkCandidates(left, threshold, pixelsPerMm, grid), pixelsPerMm, grid);
    Track turned = FitTrack(MarkCandidates(right, threshold, pixelsPerMm, grid), pixelsPerMm, grid);
    const bool upsideDown = turned.count() > upright.count();
    Track& track = upsideDown ? turned : upright;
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

    const PageFrame frame(track, grid);
    result.scale = frame.scale() / pixelsPerMm;
    result.angleDegrees = std::atan(track.b) * 180 / CV_PI;
    const int lines = std::min(track.numbers.back() + 1, MarkMatrix::kLines);
    result.lines = std::min(track.count(), MarkMatrix::kLines);
    const double halfWidth = 0.3 * grid.bubbleWidth * frame.scale();
    const double halfHeight = 0.3 * grid.bubbleHeight * frame.scale();
    for (int x = 1; x <= lines; ++x) {
        for (int y = 1; y <= MarkMatrix::kChannels; ++y) {
            const cv::Point2d centre =
                frame.At(grid.firstChannelX - grid.trackX + (y - 1) * grid.channelPitch,
                         (x - 1) * grid.linePitch);
            const double mean = BoxMean(sum, centre, halfWidth, halfHeight);
            if (mean < 0) continue;
            result.marks.set(x, y, DensityOfDarkness((white - mean) / (white - black)));
        }
    }

    if (grid.barcodeArea) {
        const cv::Rect2d& area = *grid.barcodeArea;
        std::vector<cv::Point2f> corners;
        for (const cv::Point2d& c : {area.tl(), area.br(), cv::Point2d(area.x, area.y + area.height),
                                     cv::Point2d(area.x + area.width, area.y)}) {
            const cv::Point2d p = frame.OfGrid(c.x, c.y);
            corners.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
        }
        // Room for the shift and turn the track did not take out.
        const double margin = 3 * frame.scale();
        cv::Rect box = cv::boundingRect(corners);
        box.x -= int(margin);
        box.y -= int(margin);
        box.width += int(2 * margin);
        box.height += int(2 * margin);
        box &= cv::Rect(0, 0, grey.cols, grey.rows);
        double darkest = 255;
        if (!box.empty()) cv::minMaxLoc(grey(box), &darkest);
        if (!box.empty() && darkest < threshold) {
            result.barcodeArea = cv::Rect2d(double(box.x) / grey.cols, double(box.y) / grey.rows,
                                            double(box.width) / grey.cols,
                                            double(box.height) / grey.rows);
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
    const ZXing::Result found = ZXing::ReadBarcode(
        ZXing::ImageView(crop.data, crop.cols, crop.rows, ZXing::ImageFormat::Lum,
                         static_cast<int>(crop.step)),
        hints);
    if (!found.isValid()) return {};
    return TextToAnsi(QString::fromStdString(found.utf8()));
}

}  // namespace varmok
