#include "page_measure.h"

#include "page_reading/median.h"

#include "layout/codepage.h"
#include "messages/message.h"
#include "page_reading/mark_judgement.h"
#include "page_reading/page_model.h"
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
constexpr PageFaultCodes kFrontFaults{0x41120003, 0x41130001, 0x41150000, 0x41150001, 0x41150002};
constexpr PageFaultCodes kBackFaults{0x42120003, 0x42130001, 0x42150000, 0x42150001, 0x42150002};

// Smaller than any page a scanner gives at the working scale: nothing of a form can be seen.
constexpr int kSmallestSide = 32;
// Coarser than this, in pixels a millimetre, and a bubble is a pixel or two.
constexpr double kCoarsest = 1;
// A black-and-white bubble with less ink than this is empty whatever its ink's shape.
constexpr double kLookCloser = 0.2;
// A grey bubble place this much darker than paper holds something: print, a smudge or pencil.
constexpr double kSomethingThere = 0.12;
// Print over a bubble place is strokes over paper: half of the place is still paper. Pencil as
// light as print covers the place evenly: its darker half is nearly as dark as its ink.
constexpr double kHalf = 0.5;
constexpr double kEvenGrey = 0.6;
// A printed outline is this much darker than paper along this many of 16 rays.
constexpr double kOutlineDark = 0.15;
constexpr int kOutlineAround = 12;
// Even grey bubbles enough to be a page of light marks: more than a letter printed in a bubble,
// blurred by a coarse or compressed scan, or paper the light estimate missed in a corner, make.
constexpr int kLightAsPrintMarks = 24;

// Paper and ink closer than this, in grey levels, and nothing is printed.
constexpr int kLeastContrast = 48;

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
    // A page on a dark bed (a scanner's lid left open) may cover less than half the image, the
    // median then as dark as ink: the paper is the light tenth.
    const int median = percentile(0.5), light = percentile(0.9), darkest = percentile(0.002);
    return {median - darkest < kLeastContrast ? light : median, darkest};
}

// The grey that the darkest `share` of the box reaches, in the same box as BoxMean: the
// pixels counted by their high four bits, then by the low four within the bin that holds it,
// which is several times quicker than sorting them for every bubble of the page.
double BoxInkGrey(const cv::Mat& grey, cv::Point2d centre, double halfWidth, double halfHeight,
                  double share = kInkShare) {
    const int x0 = std::max(0, static_cast<int>(std::lround(centre.x - halfWidth)));
    const int x1 = std::min(grey.cols, static_cast<int>(std::lround(centre.x + halfWidth)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::lround(centre.y - halfHeight)));
    const int y1 = std::min(grey.rows, static_cast<int>(std::lround(centre.y + halfHeight)) + 1);
    if (x1 <= x0 || y1 <= y0) return 255;
    std::array<int, 16> high{}, low{};
    for (int y = y0; y < y1; ++y) {
        const uchar* row = grey.ptr<uchar>(y);
        for (int x = x0; x < x1; ++x) ++high[row[x] >> 4];
    }
    // The place the darkest share ends at, counted from 0 in the pixels sorted.
    const auto wanted = static_cast<int>(double((x1 - x0) * (y1 - y0)) * share);
    int bin = 0, before = 0;
    while (before + high[std::size_t(bin)] <= wanted) before += high[std::size_t(bin++)];
    for (int y = y0; y < y1; ++y) {
        const uchar* row = grey.ptr<uchar>(y);
        for (int x = x0; x < x1; ++x)
            if (row[x] >> 4 == bin) ++low[row[x] & 15];
    }
    int value = 0;
    while (before + low[std::size_t(value)] <= wanted) before += low[std::size_t(value++)];
    return bin * 16 + value;
}

// Whether a bubble's printed outline lies about `centre`: dark along most of the ring where the
// form draws it, looked for a little inside and outside against what registration leaves. A
// question's number or a title printed over a place has no such ring.
bool PrintedOutlineAround(const cv::Mat& grey, cv::Point2d centre, double halfWidth,
                          double halfHeight, double paper) {
    constexpr int kAngles = 16;
    int dark = 0;
    for (int k = 0; k < kAngles; ++k) {
        const double angle = 2 * CV_PI * k / kAngles;
        int darkest = 255;
        // The outline at half the bubble's size; the measure's box is 0.3 of it either side.
        for (double r = 0.38; r <= 0.62; r += 0.04) {
            const int x = int(std::lround(centre.x + std::cos(angle) * r / 0.3 * halfWidth));
            const int y = int(std::lround(centre.y + std::sin(angle) * r / 0.3 * halfHeight));
            if (x < 0 || y < 0 || x >= grey.cols || y >= grey.rows) continue;
            darkest = std::min(darkest, int(grey.ptr<uchar>(y)[x]));
        }
        dark += 1 - darkest / paper >= kOutlineDark;
    }
    return dark >= kOutlineAround;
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

// The timing lines the track places: every line from the first mark to the last when the marks
// missing between them (punched out, crossed by a pen) are few and lone, so that their
// neighbours place them; else only the marks found, which the run takes for a timing fault.
int PlacedLines(const Track& track) {
    if (track.count() < 3) return track.count();
    const int lines = track.numbers.back() + 1;
    const int missing = lines - track.count();
    if (missing == 0 || missing > std::max(1, lines / 10)) return track.count();
    for (std::size_t i = 1; i < track.numbers.size(); ++i)
        if (track.numbers[i] - track.numbers[i - 1] > 3) return track.count();
    return lines;
}

// The first `count` far-side marks, those found, as boxes of their printed size about their
// centres.
void NoteFarMarks(PageSketch& sketch, const std::vector<LinePoint>& far, std::size_t count,
                  const FormGeometry& geometry, int lineCount, double pixelsPerMm) {
    const QSizeF size = geometry.FarMark(1, lineCount).size() * pixelsPerMm;
    for (std::size_t i = 0; i < std::min(count, far.size()); ++i)
        sketch.found.emplace_back(far[i].px.x - size.width() / 2, far[i].px.y - size.height() / 2,
                                  size.width(), size.height());
}

PageMeasure Fail(PageMeasure result, std::uint32_t status, const Message& reason) {
    result.status = status;
    result.reason = reason;
    result.error = MessageText(reason, kMessageEnglish);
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
        return Fail(result, faults.emptyPage, {MessageCode::PageHoldsNoImage, {}});
    }
    if (std::min(page.cols, page.rows) < kSmallestSide ||
        std::min(page.cols, page.rows) < 0.2 * geometry.pageWidth * pixelsPerMm) {
        return Fail(result, faults.emptyPage, {MessageCode::PageTooSmallForForm, {}});
    }
    if (pixelsPerMm < kCoarsest) {
        return Fail(result, faults.emptyPage, {MessageCode::PageResolutionTooLow, {}});
    }
    result.sketch.page = page;
    const Levels levels = LevelsOf(page);
    if (levels.white - levels.darkest < kLeastContrast) {
        return Fail(result, faults.emptyPage, {MessageCode::NothingPrinted, {}});
    }
    const int threshold = (levels.white + levels.darkest) / 2;

    UprightPage up = FindUprightPage(page, threshold, pixelsPerMm, geometry);
    const Track& track = up.track;
    if (track.count() < 3) {
        return Fail(result, faults.noTrack, {MessageCode::NoTimingTrack, {}});
    }
    const cv::Mat& grey = up.grey;
    result.sketch.page = grey;
    for (const Blob& mark : track.marks) result.sketch.found.emplace_back(mark.box);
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
        return Fail(result, faults.emptyPage, {MessageCode::TimingMarksTooLight, {}});
    }

    // The first mark found is timing line 1; the pitch of the marks follows from how many
    // lines the track has.
    const int lineCount = track.numbers.back() + 1;
    if (geometry.LinePitchFor(lineCount) <= 0) {
        return Fail(result, faults.noTrack,
                    {MessageCode::TooManyTimingLines, {QString::number(lineCount)}});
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
    result.lines = std::min(PlacedLines(track), MarkMatrix::kLines);
    const PageRegistration byTrack(geometry, lineCount, near, {}, transform.AcrossPerMm());
    std::vector<LinePoint> far = FindFarMarks(grey, threshold, byTrack, geometry, lineCount);
    // The marks found make one model of the whole page (a turned, keystoned page on the bed);
    // the far-side marks the track alone did not lead to are looked for again where the model
    // puts them, and those still missing (cut off, blotted) are placed by it.
    PageModel model(geometry, lineCount, near, far, transform.scale());
    std::size_t farFound = far.size();
    if (model.valid() && int(far.size()) < lineCount) {
        std::vector<LinePoint> predicted;
        for (int k = 1; k <= lineCount; ++k)
            predicted.push_back({double(k), model(geometry.FarMarkCentre(k, lineCount))});
        const PageRegistration byModel(geometry, lineCount, near, predicted,
                                       transform.AcrossPerMm());
        std::vector<LinePoint> again = FindFarMarks(grey, threshold, byModel, geometry, lineCount);
        if (again.size() > far.size()) {
            const PageModel refitted(geometry, lineCount, near, again, transform.scale());
            if (refitted.valid()) {
                far = std::move(again);
                model = refitted;
            }
        }
        farFound = far.size();
        std::vector<bool> found(std::size_t(lineCount) + 1, false);
        for (const LinePoint& p : far) found[std::size_t(std::lround(p.line))] = true;
        for (int k = 1; k <= lineCount; ++k)
            if (!found[std::size_t(k)])
                far.push_back({double(k), model(geometry.FarMarkCentre(k, lineCount))});
    }
    NoteFarMarks(result.sketch, far, farFound, geometry, lineCount, transform.scale());
    result.farMarks = !far.empty();
    PageRegistration registration =
        far.empty() ? byTrack
                    : PageRegistration(geometry, lineCount, near, far, transform.AcrossPerMm());
    if (model.valid() && !far.empty()) registration.FollowModel(model.homography());

    // The paper about each point (light falling across the page, grey paper), sought over more
    // than the orientation mark and a few bubbles.
    const PaperLevel paper(grey,
                           4 * std::max(geometry.channelPitch, geometry.LinePitchFor(lineCount)) *
                               registration.AcrossScale(1));
    // How dark a point is between its paper (0) and the track's black under the same light (1).
    auto darknessAt = [&](cv::Point2d centre, double mean) {
        const double local = paper.At(centre);
        return mean < 0 ? 0.0 : (1 - mean / local) / (1 - black / white);
    };
    // Marks beyond the lines (the orientation mark, the code row) lie where one model of the
    // whole page puts them, fitted to every timing and far-side mark found: the lines' own
    // ends carry on straight past the first line, the page may not.
    // A curled page is followed better by the line ends, so they are tried first.
    bool byModel = false;
    auto place = [&](const QPointF& mm) {
        return byModel && model.valid() ? model(mm) : registration(mm);
    };
    // A page refused from here on shows the form where the fit expected it.
    auto refuse = [&](std::uint32_t status, const Message& reason) {
        result.sketch.ExpectForm(geometry, lineCount, [&](const QPointF& mm) {
            return model.valid() ? model(mm) : registration(mm);
        });
        return Fail(result, status, reason);
    };
    // A rectangle of page millimetres found where `place` puts it.
    auto noteFound = [&](const QRectF& mm) {
        const cv::Point2d a = place(mm.topLeft()), b = place(mm.bottomRight());
        result.sketch.found.emplace_back(cv::Point2d(std::min(a.x, b.x), std::min(a.y, b.y)),
                                         cv::Point2d(std::max(a.x, b.x), std::max(a.y, b.y)));
    };

    // A mirrored page, or one of another form, has no orientation mark where this form's is.
    {
        const QRectF mark = geometry.OrientationMark();
        const double half = 0.3 * mark.width() * registration.AcrossScale(1);
        auto markFound = [&] {
            for (const bool withModel : {false, true}) {
                byModel = withModel;
                const cv::Point2d centre = place(mark.center());
                if (darknessAt(centre, BoxMean(sum, centre, half, half)) >= 0.6) return true;
            }
            return false;
        };
        // A corner pulled by a line's pitch (a keystoned page) gives the far-side marks to
        // their neighbouring lines; the orientation mark tells which numbering is the page's.
        if (!markFound() && model.valid()) {
            for (const int shift : {1, -1}) {
                std::vector<LinePoint> shifted;
                for (const LinePoint& p : far)
                    if (p.line + shift >= 1 && p.line + shift <= lineCount)
                        shifted.push_back({p.line + shift, p.px});
                const PageModel other(geometry, lineCount, near, shifted, transform.scale());
                if (!other.valid()) continue;
                const PageModel kept = model;
                model = other;
                if (markFound()) {
                    far = std::move(shifted);
                    registration =
                        PageRegistration(geometry, lineCount, near, far, transform.AcrossPerMm());
                    registration.FollowModel(model.homography());
                    break;
                }
                model = kept;
            }
        }
        if (!markFound())
            return refuse(faults.unregistered, {MessageCode::OrientationMarkMissing, {}});
        noteFound(mark);
    }

    // The code row of a form printed with one: side, sheet and layout.
    if (geometry.HasCodeRow(lineCount)) {
        IdentityCells cells{};
        bool anyDark = false, unclear = false;
        std::vector<QRectF> darkCells;
        for (const bool withModel : {false, true}) {
            if (withModel && !model.valid()) break;
            byModel = withModel;
            anyDark = unclear = false;
            darkCells.clear();
            for (int i = 0; i < FormGeometry::kCodeCells; ++i) {
                const QRectF cell = geometry.CodeCell(i, lineCount);
                const cv::Point2d centre = place(cell.center());
                const double darkness = darknessAt(
                    centre, BoxMean(sum, centre, 0.3 * cell.width() * registration.AcrossScale(0),
                                    0.3 * cell.height() * registration.AlongScale(0)));
                cells[std::size_t(i)] = darkness >= 0.6;
                if (darkness >= 0.6) darkCells.push_back(cell);
                anyDark = anyDark || darkness >= 0.6;
                unclear = unclear || (darkness > 0.35 && darkness < 0.6);
            }
            if (!anyDark || (!unclear && DecodeIdentity(cells))) break;
        }
        for (const QRectF& cell : darkCells) noteFound(cell);
        if (anyDark) {
            result.identity = unclear ? std::nullopt : DecodeIdentity(cells);
            if (!result.identity)
                return refuse(faults.unregistered, {MessageCode::FormCodeUnreadable, {}});
            if (result.identity->back != (side == 1))
                return refuse(faults.wrongForm,
                              {result.identity->back ? MessageCode::BackReadAsFront
                                                     : MessageCode::FrontReadAsBack,
                               {}});
        }
    }

    const int lines = std::min(lineCount, MarkMatrix::kLines);
    // Each bubble against the paper about it, so that grey paper and light falling across the
    // page are paper; a black-and-white page by how much of a bubble is filled.
    const QSizeF bubbleMm = geometry.BubbleSize(lineCount);
    const bool blackAndWhite = IsBlackAndWhite(grey);
    struct Place {
        int x, y;
        cv::Point2d centre;
        double halfWidth, halfHeight, paper, darkness;
        bool evenGrey = false;  // something there, with no stroke of ink: a light mark
    };
    std::vector<Place> places;
    places.reserve(std::size_t(lines) * MarkMatrix::kChannels);
    std::vector<BlackWhiteInk> inks;
    for (int x = 1; x <= lines; ++x) {
        const double halfWidth = 0.3 * bubbleMm.width() * registration.AcrossScale(x);
        const double halfHeight = 0.3 * bubbleMm.height() * registration.AlongScale(x);
        for (int y = 1; y <= MarkMatrix::kChannels; ++y) {
            const cv::Point2d centre = registration(geometry.BubbleCentre(x, y, lineCount));
            const double mean = BoxMean(sum, centre, halfWidth, halfHeight);
            if (mean < 0) continue;
            const double local = paper.At(centre);
            const double measured =
                blackAndWhite ? mean : BoxInkGrey(grey, centre, halfWidth, halfHeight);
            const double dark = std::clamp(1 - measured / local, 0.0, 1.0);
            bool evenGrey = false;
            if (!blackAndWhite && dark >= kSomethingThere) {
                const double half =
                    1 - BoxInkGrey(grey, centre, halfWidth, halfHeight, kHalf) / local;
                evenGrey = half >= kEvenGrey * dark &&
                           PrintedOutlineAround(grey, centre, halfWidth, halfHeight, local);
            }
            places.push_back({x, y, centre, halfWidth, halfHeight, local, dark, evenGrey});
            // Only a bubble with ink enough to be more than empty is looked at closer.
            if (blackAndWhite)
                inks.push_back({dark, dark >= kLookCloser ? WhiteBetweenInk(grey, centre, halfWidth,
                                                                            halfHeight, threshold)
                                                          : 0.0});
        }
    }
    PageInk ink = PageInk::Grey;
    if (blackAndWhite) {
        ink = InkOfBlackWhitePage(inks);
        const std::vector<double> filled = FilledShares(inks);
        for (std::size_t i = 0; i < places.size(); ++i) places[i].darkness = filled[i];
    }
    std::vector<double> darkness;
    darkness.reserve(places.size());
    for (const Place& p : places) darkness.push_back(p.darkness);
    MarkScale scale = CalibrateMarks(std::move(darkness), ink);
    const Place* doubtful = nullptr;
    std::optional<Message> lightAsPrint;
    const Place* lightest = nullptr;  // the darkest of those marks, shown with the page
    // Pencil as light as print reads below the band, darkness alone cannot tell it from print;
    // many even grey places that the band calls empty are such marks.
    if (!blackAndWhite && !scale.faint) {
        int light = 0;
        const Place* darkest = nullptr;
        for (const Place& place : places)
            if (place.evenGrey && Judge(scale, place.darkness) == Judgement::Empty) {
                ++light;
                if (!darkest || place.darkness > darkest->darkness) darkest = &place;
            }
        if (light >= kLightAsPrintMarks) {
            scale.faint = true;
            lightest = darkest;
            lightAsPrint = {
                MessageCode::MarksLightAsPrint,
                {QString::number(darkest->x), QString::number(darkest->y),
                 QString::number(light - 1), QString::number(darkest->darkness, 'f', 2)}};
        }
    }
    int offInk = 0;
    for (const Place& place : places) {
        const Judgement judgement = Judge(scale, place.darkness);
        if (judgement == Judgement::Empty) continue;
        const int x = place.x;
        if (judgement == Judgement::InDoubt) {
            result.marks.set(x, place.y, std::uint8_t(std::max(1, LevelOf(scale, place.darkness))));
            result.inDoubt.emplace_back(x, place.y);
            if (!doubtful) doubtful = &place;
        } else {
            result.marks.set(x, place.y, kSetDensity);
        }
        // The self-check: ink lies on the bubble it is read for, not between two. Ink is what
        // is darker than half way from the paper to the page's marks.
        cv::Point2d offset;
        const double inkBlack = place.paper * (1 - std::max(scale.marked, 0.2));
        if (!InkOffset(grey, place.centre, place.halfWidth / 0.6, place.halfHeight / 0.6,
                       place.paper, inkBlack, offset))
            continue;
        const cv::Point2d nearEnd = registration.NearEnd(x), farEnd = registration.FarEnd(x);
        const cv::Point2d acrossAxis = farEnd - nearEnd;
        const double acrossLength = std::hypot(acrossAxis.x, acrossAxis.y);
        if (acrossLength <= 0) continue;
        const cv::Point2d across = acrossAxis * (1 / acrossLength);
        const double offAcross =
            std::abs(offset.dot(across)) / (geometry.channelPitch * registration.AcrossScale(x));
        const double offAlong = std::abs(offset.x * -across.y + offset.y * across.x) /
                                (geometry.LinePitchFor(lineCount) * registration.AlongScale(x));
        const double off = std::max(offAcross, offAlong);
        result.worstInkOffset = std::max(result.worstInkOffset, off);
        if (off > kOffInk) {
            ++offInk;
            // Where the ink lies, against where the bubble was expected.
            const cv::Point2d ink = place.centre + offset;
            result.sketch.found.emplace_back(ink.x - place.halfWidth, ink.y - place.halfHeight,
                                             2 * place.halfWidth, 2 * place.halfHeight);
            result.sketch.Expect(geometry.Bubble(x, place.y, lineCount), std::cref(registration));
        }
    }
    if (offInk >= 2 || result.worstInkOffset > kFarOffInk)
        return refuse(faults.unregistered, {MessageCode::MarksOffBubbles,
                                            {QString::number(result.worstInkOffset, 'f', 2)}});
    // A bubble between empty and marked is asked about with the sheet, never read as either.
    // Marks as light as print may lie below the band as well: the whole page is in question.
    if (scale.faint) result.inDoubt.clear();
    if (lightAsPrint) {
        result.status = faults.markInDoubt;
        result.reason = *lightAsPrint;
        result.error = MessageText(result.reason, kMessageEnglish);
        result.sketch.Expect(geometry.Bubble(lightest->x, lightest->y, lineCount),
                             std::cref(registration));
    } else if (doubtful) {
        result.status = faults.markInDoubt;
        result.reason = {MessageCode::MarkInDoubt,
                         {QString::number(doubtful->x), QString::number(doubtful->y),
                          QString::number(doubtful->darkness, 'f', 2),
                          QString::number(scale.empty + scale.emptyBelow, 'f', 2),
                          QString::number(scale.empty + scale.setFrom, 'f', 2)}};
        result.error = MessageText(result.reason, kMessageEnglish);
        // The page is shown with the bubble in doubt outlined.
        result.sketch.Expect(geometry.Bubble(doubtful->x, doubtful->y, lineCount),
                             std::cref(registration));
    }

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
