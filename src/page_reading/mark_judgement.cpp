#include "mark_judgement.h"

#include "page_reading/median.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace varmok {

namespace {

// The paper is sought at about this many pixels a millimetre's worth of span.
constexpr double kPaperCell = 8;

// A mark this much darker than the empty bubbles is clear: it sets where marked lies.
constexpr double kClearGrey = 0.22;
constexpr double kClearBlackWhite = 0.4;
// Where marked lies on a page without clear marks: a dark pencil mark.
constexpr double kNominalGrey = 0.8;
constexpr double kNominalBlackWhite = 0.8;
// The band between empty and marked, as shares of the way from one to the other: nearer to
// empty is empty, nearer to marked is marked, the middle is asked about.
constexpr double kEmptyShare = 0.35;
constexpr double kSetShare = 0.6;
// A whole mark leaves no more white between its ink than this (a pixel of noise, the edge of
// the outline); more is a streaked one.
constexpr double kWhiteBetweenAllowed = 0.03;
// This many streaked clear marks make a page whose pencil the threshold broke up.
constexpr int kStreakedMarks = 3;
// How much a streaked bubble's white counts against its fill on a page of whole marks.
constexpr double kWhiteBetweenWeight = 4;
// A streaked bubble counts as no less filled than this, between empty and marked.
constexpr double kStreakedLeast = 0.45;
// The part of a bubble inside its printed outline, as a share of its size either side.
constexpr double kInsideOutline = 0.42;
// The smallest steps above empty that can be told from paper and print at all: a question's
// number or a title printed over a bubble's place comes to about 0.23.
constexpr double kLeastEmptyBelow = 0.25;
constexpr double kLeastSetFrom = 0.3;

// More clear marks than print over bubble places comes to: a page of marks.
constexpr int kFaintMarks = 8;

// A gap between a page's bubbles this wide, and this share of its span, parts two kinds of them.
constexpr double kClearGap = 0.06;
constexpr double kClearGapShare = 0.2;

// Light pencil makes marks no darker than the least step that tells a mark from print, so its
// marks fall in the band and every such page is asked about. Where the page's own bubbles show
// a clear gap, wider than any other about the band, with nothing in doubt below it and only
// marks like the page's others above it, those marks are marks: the band is drawn inside the
// gap, where no bubble lies.
void DrawBandInGap(std::vector<double>& darkness, MarkScale& scale) {
    const double span = scale.marked - scale.empty;
    const double below = scale.empty + scale.emptyBelow, from = scale.empty + scale.setFrom;
    // Only a band the least steps pushed above the page's own marks is moved.
    if (scale.setFrom <= kSetShare * span) return;
    std::vector<double> near;
    for (double d : darkness)
        if (d > scale.empty && d < from + kClearGap) near.push_back(d);
    std::sort(near.begin(), near.end());
    double widest = 0, low = 0, high = 0, next = 1;
    for (std::size_t i = 1; i < near.size(); ++i)
        if (near[i] - near[i - 1] > widest) {
            widest = near[i] - near[i - 1];
            low = near[i - 1];
            high = near[i];
            next = i + 1 < near.size() ? near[i + 1] : from + kClearGap;
        }
    if (widest < std::max(kClearGap, kClearGapShare * span)) return;
    // A lone smudge above the gap, standing apart from the marks, is not one of them.
    if (next - high > kEmptyShare * widest) return;
    if (low >= below || high >= from || high - scale.empty < kSetShare * span) return;
    int above = 0;
    for (double d : darkness) above += d >= high;
    if (above < 3) return;
    scale.emptyBelow = low - scale.empty + kEmptyShare * widest;
    scale.setFrom = low - scale.empty + (1 - kEmptyShare) * widest;
}

// Marks enough on a page to show how much its marks fill.
constexpr std::size_t kMarksStandTogether = 20;
// Marks of one black-and-white page this far apart in how much they fill stand apart.
constexpr double kMarksApart = 0.1;
// A bubble this filled is a mark however full the page's other marks are.
constexpr double kSurelyFilled = 0.72;

// A fixed threshold can leave a rubbed-out mark black but for a streak or two, filling as much
// of its bubble as the marks a darker threshold breaks up on other pages. Where the page's own
// marks stand together above a clear gap, a bubble below the gap is not like them: asked about.
void SetFromAboveGap(std::vector<double> marks, MarkScale& scale) {
    // A few marks (a back page's) fill their bubbles too unevenly to show where they stand.
    if (marks.size() < kMarksStandTogether) return;
    std::sort(marks.begin(), marks.end());
    for (std::size_t i = marks.size() / 2; i > 0; --i)
        if (marks[i] - marks[i - 1] >= kMarksApart) {
            const double apart = std::min(kSurelyFilled, (marks[i] + marks[i - 1]) / 2);
            scale.setFrom = std::max(scale.setFrom, apart - scale.empty);
            return;
        }
}

}  // namespace

PaperLevel::PaperLevel(const cv::Mat& grey, double span) {
    if (grey.empty()) return;
    // Small enough that the span is a few cells, fine enough that the light's fall is kept.
    // A whole number of pixels a cell: OpenCV averages those far faster than a fraction.
    factor_ = 1 / std::max(1.0, std::round(span / kPaperCell));
    cv::Mat small;
    if (factor_ < 1)
        cv::resize(grey, small, cv::Size(), factor_, factor_, cv::INTER_AREA);
    else
        small = grey;
    factor_ = double(small.cols) / grey.cols;
    // The lightest about each point is the paper between the bubbles; the blur keeps a noisy
    // pixel from setting it.
    cv::Mat smooth;
    cv::blur(small, smooth, cv::Size(2, 2));
    const int size = std::max(3, int(std::lround(span * factor_)) | 1);
    cv::dilate(smooth, paper_, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(size, size)));
    cv::blur(paper_, paper_, cv::Size(size, size));
}

double PaperLevel::At(cv::Point2d p) const {
    if (paper_.empty()) return 255;
    const int x = std::clamp(int(p.x * factor_), 0, paper_.cols - 1);
    const int y = std::clamp(int(p.y * factor_), 0, paper_.rows - 1);
    return std::max(1, int(paper_.at<uchar>(y, x)));
}

bool IsBlackAndWhite(const cv::Mat& grey) {
    std::int64_t middle = 0, count = 0;
    for (int y = 0; y < grey.rows; y += 3) {
        const uchar* row = grey.ptr<uchar>(y);
        for (int x = 0; x < grey.cols; x += 3, ++count) middle += row[x] > 48 && row[x] < 208;
    }
    // A scaled or compressed black-and-white page keeps some grey along its edges.
    return count > 0 && middle * 50 < count;
}

double WhiteBetweenInk(const cv::Mat& grey, cv::Point2d centre, double halfWidth, double halfHeight,
                       int cut) {
    // The measure's box is 0.3 of the bubble either side; the outline lies beyond 0.42.
    const double grow = kInsideOutline / 0.3;
    const double across = halfWidth * grow, along = halfHeight * grow;
    const int x0 = std::max(0, int(std::ceil(centre.x - across)));
    const int x1 = std::min(grey.cols - 1, int(std::floor(centre.x + across)));
    std::int64_t between = 0, inside = 0;
    for (int x = x0; x <= x1; ++x) {
        const double u = (x - centre.x) / across;
        const double reach = along * std::sqrt(std::max(0.0, 1 - u * u));
        const int y0 = std::max(0, int(std::ceil(centre.y - reach)));
        const int y1 = std::min(grey.rows - 1, int(std::floor(centre.y + reach)));
        int first = -1, last = -1;
        for (int y = y0; y <= y1; ++y)
            if (grey.ptr<uchar>(y)[x] < cut) {
                if (first < 0) first = y;
                last = y;
            }
        for (int y = first + 1; first >= 0 && y < last; ++y)
            between += grey.ptr<uchar>(y)[x] >= cut;
        inside += std::max(0, y1 - y0 + 1);
    }
    return inside > 0 ? double(between) / double(inside) : 0;
}

PageInk InkOfBlackWhitePage(const std::vector<BlackWhiteInk>& bubbles) {
    int clear = 0, streaked = 0;
    for (const BlackWhiteInk& b : bubbles) {
        if (b.ink < kClearBlackWhite) continue;
        ++clear;
        if (b.whiteBetween > kWhiteBetweenAllowed) ++streaked;
    }
    // A side with few marks (a back page) shows its pencil in one of them in twenty.
    return streaked >= kStreakedMarks || (clear >= kStreakedMarks && streaked * 20 >= clear)
               ? PageInk::BrokenPencil
               : PageInk::BlackAndWhite;
}

std::vector<double> FilledShares(const std::vector<BlackWhiteInk>& bubbles) {
    const bool streakedPencil = InkOfBlackWhitePage(bubbles) == PageInk::BrokenPencil;
    std::vector<double> filled;
    filled.reserve(bubbles.size());
    for (const BlackWhiteInk& b : bubbles) {
        const double streaks = std::max(0.0, b.whiteBetween - kWhiteBetweenAllowed);
        // Ink enough to be a mark stays at least in doubt: a light mark may be streaked too.
        filled.push_back(streakedPencil ? b.ink
                                        : std::max(std::min(b.ink, kStreakedLeast),
                                                   b.ink - kWhiteBetweenWeight * streaks));
    }
    return filled;
}

MarkScale CalibrateMarks(std::vector<double> darkness, PageInk ink) {
    const bool blackAndWhite = ink != PageInk::Grey;
    MarkScale scale;
    if (darkness.empty()) return scale;
    scale.empty = Median(darkness);
    const double clear = blackAndWhite ? kClearBlackWhite : kClearGrey;
    std::vector<double> marks;
    for (double d : darkness)
        if (d - scale.empty >= clear) marks.push_back(d);
    // A lone clear mark among smudges sets no scale; a few make it.
    scale.marked = marks.size() >= 3
                       ? Median(marks)
                       : scale.empty + (blackAndWhite ? kNominalBlackWhite : kNominalGrey);
    const double span = scale.marked - scale.empty;
    scale.emptyBelow = std::max(kLeastEmptyBelow, kEmptyShare * span);
    scale.setFrom = std::max(kLeastSetFrom, kSetShare * span);
    if (!blackAndWhite && marks.size() >= 3) DrawBandInGap(darkness, scale);
    // Broken-up pencil fills its bubbles unevenly: a mark standing apart tells nothing there.
    if (ink == PageInk::BlackAndWhite) SetFromAboveGap(marks, scale);
    // Pencil so light that the page's own marks are not set cannot be told from print: its
    // marks are asked about, never read as empty.
    if (int(marks.size()) >= kFaintMarks && scale.marked - scale.empty < scale.setFrom) {
        scale.faint = true;
        scale.emptyBelow = std::min(scale.emptyBelow, clear);
    }
    return scale;
}

Judgement Judge(const MarkScale& scale, double darkness) {
    const double above = darkness - scale.empty;
    if (above < scale.emptyBelow) return Judgement::Empty;
    if (above < scale.setFrom) return Judgement::InDoubt;
    return Judgement::Set;
}

int LevelOf(const MarkScale& scale, double darkness) {
    const double span = std::max(1e-6, scale.marked - scale.empty);
    return std::clamp(int(std::lround(15 * (darkness - scale.empty) / span)), 0, 15);
}

}  // namespace varmok
