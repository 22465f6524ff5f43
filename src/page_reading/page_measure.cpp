#include "page_measure.h"

#include "layout/codepage.h"
#include "messages/english_text.h"
#include "page_reading/page_orientation.h"
#include "page_reading/page_registration.h"
#include "page_reading/track_finder.h"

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

// Front and back fault codes: the timing-mark errors, the black-level errors, and the
// scanned-page reader's own: a page that cannot be registered, a page of another form.
constexpr PageFaultCodes kFrontFaults{0x41120003, 0x41130001, 0x41150000, 0x41150001};
constexpr PageFaultCodes kBackFaults{0x42120003, 0x42130001, 0x42150000, 0x42150001};

// Smaller than any page a scanner gives at the working scale: nothing of a form can be seen.
constexpr int kSmallestSide = 32;
// Coarser than this, in pixels a millimetre, and a bubble is a pixel or two.
constexpr double kCoarsest = 1;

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

// Page millimetres to image pixels as one turn, scale and shift fitted to the timing marks:
// the page's direction and scale across where nothing but the track tells them.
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
    }
    cv::Vec2d AcrossPerMm() const { return {re_, im_}; }
    double scale() const { return std::hypot(re_, im_); }  // pixels per mm
    double angleDegrees() const { return std::atan2(im_, re_) * 180 / CV_PI; }

  private:
    double re_ = 1, im_ = 0;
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

// Where the ink about a bubble lies: the centre of its dark pixels, found by moving a window of
// the bubble's size onto them a few times. The offset from `centre`, and whether there was
// ink enough to tell.
bool InkOffset(const cv::Mat& grey, cv::Point2d centre, double halfWidth, double halfHeight,
               double white, double black, cv::Point2d& offset) {
    // Printed letters and outlines stay under this darkness; pencil is above it.
    constexpr double kInk = 0.5;
    cv::Point2d at = centre;
    double weight = 0;
    for (int round = 0; round < 3; ++round) {
        const int x0 = std::max(0, static_cast<int>(std::lround(at.x - halfWidth)));
        const int x1 = std::min(grey.cols - 1, static_cast<int>(std::lround(at.x + halfWidth)));
        const int y0 = std::max(0, static_cast<int>(std::lround(at.y - halfHeight)));
        const int y1 = std::min(grey.rows - 1, static_cast<int>(std::lround(at.y + halfHeight)));
        double sx = 0, sy = 0;
        weight = 0;
        for (int y = y0; y <= y1; ++y) {
            const uchar* row = grey.ptr<uchar>(y);
            for (int x = x0; x <= x1; ++x) {
                const double w = (white - row[x]) / (white - black) - kInk;
                if (w <= 0) continue;
                sx += w * x;
                sy += w * y;
                weight += w;
            }
        }
        if (weight <= 0) return false;
        at = {sx / weight, sy / weight};
    }
    // A few dark pixels are noise, not ink.
    if (weight < 0.1 * (2 * halfWidth + 1) * (2 * halfHeight + 1)) return false;
    offset = at - centre;
    return true;
}

PageMeasure Fail(PageMeasure result, std::uint32_t status, const QString& error) {
    result.status = status;
    result.error = error;
    result.marks = MarkMatrix();
    return result;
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
    if (page.empty() || page.type() != CV_8UC1 || !(pixelsPerMm > 0) ||
        !std::isfinite(pixelsPerMm)) {
        result.status = faults.emptyPage;
        result.error = EnglishText(MessageCode::PageHoldsNoImage);
        return result;
    }
    if (std::min(page.cols, page.rows) < kSmallestSide ||
        std::min(page.cols, page.rows) < 0.2 * geometry.pageWidth * pixelsPerMm) {
        result.status = faults.emptyPage;
        result.error = EnglishText(MessageCode::PageTooSmallForForm);
        return result;
    }
    if (pixelsPerMm < kCoarsest) {
        result.status = faults.emptyPage;
        result.error = EnglishText(MessageCode::PageResolutionTooLow);
        return result;
    }
    const Levels levels = LevelsOf(page);
    if (levels.white - levels.darkest < 48) {
        result.status = faults.emptyPage;
        result.error = EnglishText(MessageCode::NothingPrinted);
        return result;
    }
    const int threshold = (levels.white + levels.darkest) / 2;

    UprightPage up = FindUprightPage(page, threshold, pixelsPerMm, geometry);
    const Track& track = up.track;
    if (track.count() < 3) {
        result.status = faults.noTrack;
        result.error = EnglishText(MessageCode::NoTimingTrack);
        return result;
    }
    const cv::Mat& grey = up.grey;
    result.quarterTurns = up.quarterTurns;
    result.upsideDown = up.quarterTurns == 2;

    cv::Mat sum;
    cv::integral(grey, sum, CV_32S);

    // The track's marks give the black, the paper the white.
    std::vector<double> blacks;
    for (const Blob& mark : track.marks) {
        const double m = BoxMean(sum, mark.centre, mark.box.width * 0.25, mark.box.height * 0.25);
        if (m >= 0) blacks.push_back(m);
    }
    const double black = blacks.empty() ? levels.darkest : Median(blacks);
    const double white = levels.white;
    if (white - black < 40) {
        result.status = faults.emptyPage;
        result.error = EnglishText(MessageCode::TimingMarksTooLight);
        return result;
    }

    // The first mark found is timing line 1; the pitch of the marks follows from how many
    // lines the track has.
    const int lineCount = track.numbers.back() + 1;
    if (geometry.LinePitchFor(lineCount) <= 0) {
        result.status = faults.noTrack;
        result.error = EnglishText(MessageCode::TooManyTimingLines, {QString::number(lineCount)});
        return result;
    }
    std::vector<cv::Point2d> mm, px;
    std::vector<LinePoint> near;
    for (std::size_t i = 0; i < track.marks.size(); ++i) {
        const QPointF c = geometry.TimingMarkCentre(track.numbers[i] + 1, lineCount);
        mm.emplace_back(c.x(), c.y());
        px.push_back(track.marks[i].centre);
        near.push_back({double(track.numbers[i] + 1), track.marks[i].centre});
    }
    const PageTransform transform(mm, px);
    result.scale = transform.scale() / pixelsPerMm;
    result.angleDegrees = transform.angleDegrees();
    result.linePitchPixels = track.pitch;
    result.lines = std::min(track.count(), MarkMatrix::kLines);
    const PageRegistration byTrack(geometry, lineCount, near, {}, transform.AcrossPerMm());
    std::vector<LinePoint> far = FindFarMarks(grey, threshold, byTrack, geometry, lineCount);
    result.farMarks = !far.empty();
    const PageRegistration registration =
        far.empty()
            ? byTrack
            : PageRegistration(geometry, lineCount, near, std::move(far), transform.AcrossPerMm());

    // A mirrored page, or one of another form, has no orientation mark where this form's is.
    {
        const QRectF mark = geometry.OrientationMark();
        const double half = 0.3 * mark.width() * registration.AcrossScale(1);
        if (!OrientationMarkAt(sum, registration(mark.center()), half, white, black))
            return Fail(result, faults.unregistered,
                        EnglishText(MessageCode::OrientationMarkMissing));
    }

    // The code row of a form printed with one: side, sheet and layout.
    if (geometry.HasCodeRow(lineCount)) {
        IdentityCells cells{};
        bool anyDark = false, unclear = false;
        for (int i = 0; i < FormGeometry::kCodeCells; ++i) {
            const QRectF cell = geometry.CodeCell(i, lineCount);
            const double mean = BoxMean(sum, registration(cell.center()),
                                        0.3 * cell.width() * registration.AcrossScale(0),
                                        0.3 * cell.height() * registration.AlongScale(0));
            const double darkness = mean < 0 ? 0 : (white - mean) / (white - black);
            cells[std::size_t(i)] = darkness >= 0.6;
            anyDark = anyDark || darkness >= 0.6;
            unclear = unclear || (darkness > 0.35 && darkness < 0.6);
        }
        if (anyDark) {
            result.identity = unclear ? std::nullopt : DecodeIdentity(cells);
            if (!result.identity)
                return Fail(result, faults.unregistered,
                            EnglishText(MessageCode::FormCodeUnreadable));
            if (result.identity->back != (side == 1))
                return Fail(result, faults.wrongForm,
                            EnglishText(result.identity->back ? MessageCode::BackReadAsFront
                                                              : MessageCode::FrontReadAsBack));
        }
    }

    const int lines = std::min(lineCount, MarkMatrix::kLines);
    std::vector<uchar> pixels;
    int offInk = 0;
    for (int x = 1; x <= lines; ++x) {
        const QSizeF bubble = geometry.BubbleSize(lineCount);
        const double halfWidth = 0.3 * bubble.width() * registration.AcrossScale(x);
        const double halfHeight = 0.3 * bubble.height() * registration.AlongScale(x);
        // Along the line from its track end to its far end, as far across as each channel.
        const cv::Point2d nearEnd = registration.NearEnd(x), farEnd = registration.FarEnd(x);
        for (int y = 1; y <= MarkMatrix::kChannels; ++y) {
            const double t =
                registration.AcrossFraction(geometry.BubbleCentre(x, y, lineCount).x());
            const cv::Point2d centre = nearEnd + t * (farEnd - nearEnd);
            const double mean = BoxMean(sum, centre, halfWidth, halfHeight);
            if (mean < 0) continue;
            const double darkness = (white - mean) / (white - black);
            // Most bubbles are empty; only those with ink need the darker share looked at.
            if (darkness < kEmptyBelow) continue;
            const double ink =
                (white - BoxInkGrey(grey, centre, halfWidth, halfHeight, pixels)) / (white - black);
            result.marks.set(x, y, DensityOfDarkness(darkness, ink));
            // The self-check: ink lies on the bubble it is read for, not between two.
            cv::Point2d offset;
            if (!InkOffset(grey, centre, halfWidth / 0.6, halfHeight / 0.6, white, black, offset))
                continue;
            const cv::Point2d acrossAxis = farEnd - nearEnd;
            const double acrossLength = std::hypot(acrossAxis.x, acrossAxis.y);
            if (acrossLength <= 0) continue;
            const cv::Point2d across = acrossAxis * (1 / acrossLength);
            const double offAcross = std::abs(offset.dot(across)) /
                                     (geometry.channelPitch * registration.AcrossScale(x));
            const double offAlong = std::abs(offset.x * -across.y + offset.y * across.x) /
                                    (geometry.LinePitchFor(lineCount) * registration.AlongScale(x));
            const double off = std::max(offAcross, offAlong);
            result.worstInkOffset = std::max(result.worstInkOffset, off);
            if (off > kOffInk) ++offInk;
        }
    }
    if (offInk >= 2 || result.worstInkOffset > kFarOffInk)
        return Fail(result, faults.unregistered,
                    EnglishText(MessageCode::MarksOffBubbles,
                                {QString::number(result.worstInkOffset, 'f', 2)}));

    const QRectF area = geometry.BarcodeArea();
    if (!area.isEmpty()) {
        std::vector<cv::Point2f> corners;
        for (const QPointF& c :
             {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
            const cv::Point2d p = registration(c);
            corners.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
        }
        // Room for what the registration may leave, short of the code row below the area.
        const int margin = static_cast<int>(0.8 * transform.scale());
        cv::Rect box = cv::boundingRect(corners);
        box.x -= margin;
        box.y -= margin;
        box.width += 2 * margin;
        box.height += 2 * margin;
        box &= cv::Rect(0, 0, grey.cols, grey.rows);
        // The code row's cells below the area are not a barcode.
        if (geometry.HasCodeRow(lineCount)) {
            const QRectF cell = geometry.CodeCell(0, lineCount);
            const double top = registration(QPointF(cell.center().x(), cell.top() - 0.4)).y;
            box.height = std::clamp(int(top) - box.y, 0, box.height);
        }
        double darkest = 255;
        if (!box.empty()) cv::minMaxLoc(grey(box), &darkest);
        if (!box.empty() && darkest < threshold) {
            cv::Rect2d fraction(double(box.x) / grey.cols, double(box.y) / grey.rows,
                                double(box.width) / grey.cols, double(box.height) / grey.rows);
            if (readBarcode) result.barcode = ReadPageBarcode(grey, fraction, false);
            // A page read turned by a quarter gives the area on the page as it came.
            if (up.quarterTurns % 2 == 1) {
                const bool clockwise = up.quarterTurns == 1;
                // The page came turned back by a quarter the other way round.
                fraction = clockwise ? cv::Rect2d(fraction.y, 1 - fraction.x - fraction.width,
                                                  fraction.height, fraction.width)
                                     : cv::Rect2d(1 - fraction.y - fraction.height, fraction.x,
                                                  fraction.height, fraction.width);
            }
            result.barcodeArea = fraction;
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
