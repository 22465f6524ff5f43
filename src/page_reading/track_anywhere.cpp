#include "track_anywhere.h"

#include "page_reading/median.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varmok {

namespace {

// Scales tried against the one the image's size implies: a page down to half the image's size.
constexpr double kScales[] = {1.0, 0.8, 0.64, 0.51};
// Print about the track is this size at most: letters, bubbles, marks; not a bed's dark border.
constexpr double kPrintMm = 12;

struct Ink {
    cv::Point2d centre;
    cv::Rect box;
    int area = 0;
    bool solid = false;
};

// A point of an image `size` large on the image turned by `quarters` clockwise quarter turns.
cv::Point2d Turned(cv::Point2d p, int quarters, cv::Size size) {
    switch (quarters) {
        case 1:
            return {size.height - 1 - p.y, p.x};
        case 2:
            return {size.width - 1 - p.x, size.height - 1 - p.y};
        case 3:
            return {p.y, size.width - 1 - p.x};
        default:
            return p;
    }
}

cv::Rect Turned(const cv::Rect& box, int quarters, cv::Size size) {
    const cv::Point2d a = Turned(cv::Point2d(box.x, box.y), quarters, size);
    const cv::Point2d b =
        Turned(cv::Point2d(box.x + box.width - 1, box.y + box.height - 1), quarters, size);
    return {cv::Point(int(std::min(a.x, b.x)), int(std::min(a.y, b.y))),
            cv::Point(int(std::max(a.x, b.x)) + 1, int(std::max(a.y, b.y)) + 1)};
}

// A track of the form: its marks as wide as the scale they show gives a timing mark, and as far
// apart as the form's lines can be.
bool FormsTrack(const Track& track, const FormGeometry& geometry) {
    if (track.count() < 3) return false;
    const double scale = TrackScale(track, geometry);
    if (scale <= 0) return false;
    const double pitchMm = track.pitch / scale;
    return pitchMm >= 0.8 * geometry.minLinePitch && pitchMm <= 1.15 * geometry.linePitch &&
           track.numbers.back() * pitchMm <= geometry.pageHeight;
}

// The track through the solid blobs of a timing mark's size at `scale` pixels per mm.
Track TrackAt(const std::vector<Ink>& inks, double scale, const FormGeometry& geometry) {
    const double width = geometry.trackMarkWidth * scale;
    const double longest = geometry.trackMarkLength * scale;
    const double shortest =
        geometry.TimingMarkSize(std::max(1, geometry.MaxLineCount())).height() * scale;
    std::vector<Blob> blobs;
    for (const Ink& ink : inks)
        if (ink.solid && MarkSized(ink.box, width, shortest, longest))
            blobs.push_back({ink.centre, ink.box});
    return FindTrack(blobs, std::max(2.0, 0.9 * scale), std::tan(kMaxTurnDegrees * CV_PI / 180),
                     0.8 * geometry.minLinePitch * scale);
}

// The track among `inks` (on the image turned a quarter or not), best over the scales, then
// found again at the scale its marks show, as tight as a page measured at its own scale.
Track BestTrack(const std::vector<Ink>& inks, double pixelsPerMm, const FormGeometry& geometry) {
    Track best;
    for (const double factor : kScales) {
        Track track = TrackAt(inks, pixelsPerMm * factor, geometry);
        if (track.count() > best.count() && FormsTrack(track, geometry)) best = std::move(track);
    }
    if (best.count() < 3) return best;
    Track again = TrackAt(inks, TrackScale(best, geometry), geometry);
    return again.count() >= best.count() && FormsTrack(again, geometry) ? again : best;
}

// Whether the form's print lies on the side of `track` the form puts it: on a page turned round
// the track runs down the other edge, the print on its other side.
bool PrintOnFormSide(const Track& track, const std::vector<Ink>& inks, double scale,
                     const FormGeometry& geometry) {
    const double top = track.marks.front().centre.y, bottom = track.marks.back().centre.y;
    const double nearest = geometry.trackMarkWidth * scale,
                 farthest = geometry.pageWidth * scale / 2;
    const double largest = kPrintMm * scale;
    double right = 0, left = 0;
    for (const Ink& ink : inks) {
        if (ink.centre.y < top || ink.centre.y > bottom || ink.box.width > largest ||
            ink.box.height > largest)
            continue;
        const double across = ink.centre.x - (track.a + track.b * ink.centre.y);
        if (std::abs(across) < nearest || std::abs(across) > farthest) continue;
        (across > 0 ? right : left) += ink.area;
    }
    return (geometry.trackSide == FormGeometry::TrackSide::Left) == (right > left);
}

}  // namespace

double TrackScale(const Track& track, const FormGeometry& geometry) {
    std::vector<double> widths;
    for (const Blob& mark : track.marks) widths.push_back(mark.box.width);
    return geometry.trackMarkWidth > 0 ? Median(std::move(widths)) / geometry.trackMarkWidth : 0;
}

UprightPage FindTrackAnywhere(const cv::Mat& page, int threshold, double pixelsPerMm,
                              const FormGeometry& geometry) {
    UprightPage result;
    result.grey = page;
    if (page.empty() || !(pixelsPerMm > 0)) return result;
    // Every dark blob once; the scales and the turns only pick among them.
    const double smallest = 0.5 *
                            geometry.TimingMarkSize(std::max(1, geometry.MaxLineCount())).height() *
                            pixelsPerMm * kScales[std::size(kScales) - 1];
    std::vector<Ink> inks;
    for (const DarkComponent& c : DarkComponents(page, threshold)) {
        if (std::max(c.box.width, c.box.height) < smallest) continue;
        // A mark turned by ten degrees fills little more than half its bounding box.
        inks.push_back({c.centre, c.box, c.area, c.area >= 0.45 * c.box.width * c.box.height});
    }

    // The track down the image as it is, or across it (a page lying a quarter turned); which of
    // its edges, the print beside it tells.
    Track best;
    int quarters = 0;
    std::vector<Ink> bestInks;
    for (const int turn : {0, 1}) {
        std::vector<Ink> turned = inks;
        for (Ink& ink : turned) {
            ink.centre = Turned(ink.centre, turn, page.size());
            ink.box = Turned(ink.box, turn, page.size());
        }
        Track track = BestTrack(turned, pixelsPerMm, geometry);
        if (track.count() > best.count()) {
            best = std::move(track);
            quarters = turn;
            bestInks = std::move(turned);
        }
    }
    if (best.count() < 3) return result;
    const double scale = TrackScale(best, geometry);
    if (!PrintOnFormSide(best, bestInks, scale, geometry)) {
        // Turned round: the same marks, numbered from the other end.
        const cv::Size size = quarters == 1 ? cv::Size(page.rows, page.cols) : page.size();
        std::vector<Blob> marks;
        for (const Blob& mark : best.marks)
            marks.push_back({Turned(mark.centre, 2, size), Turned(mark.box, 2, size)});
        best = FindTrack(marks, std::max(2.0, 0.9 * scale), std::tan(kMaxTurnDegrees * CV_PI / 180),
                         0.8 * geometry.minLinePitch * scale);
        quarters += 2;
    }
    if (quarters == 0)
        result.grey = page;
    else
        cv::rotate(page, result.grey,
                   quarters == 1   ? cv::ROTATE_90_CLOCKWISE
                   : quarters == 2 ? cv::ROTATE_180
                                   : cv::ROTATE_90_COUNTERCLOCKWISE);
    result.track = std::move(best);
    result.quarterTurns = quarters;
    return result;
}

}  // namespace varmok
