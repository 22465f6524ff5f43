#include "page_orientation.h"

#include "page_reading/track_anywhere.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varmok {

namespace {

// Shift of the print on the page, with room to spare, in mm.
constexpr double kMaxShiftMm = 8;

// The track tells the page's true scale; a guess this close to it finds the same marks.
constexpr double kScaleSlack = 0.03;

// Most scans are turned a little: a strip wide enough for that is searched first.
constexpr double kUsualTurnDegrees = 3;

// The strip along the track's edge of an upright page, wide enough for the shift and the turn a
// scan usually has; a third of the page for one turned further.
int StripWidth(const cv::Mat& grey, double pixelsPerMm, const FormGeometry& geometry, bool wide) {
    const double mm = geometry.trackOffset + geometry.trackMarkWidth + kMaxShiftMm +
                      geometry.pageHeight * std::tan(kUsualTurnDegrees * CV_PI / 180) / 2;
    const int third = std::max(1, grey.cols / 3);
    return wide ? third : std::clamp(static_cast<int>(mm * pixelsPerMm), 1, third);
}

// Whether the track runs out of its strip within the page: a page turned further than usual.
bool LeavesStrip(const Track& track, int stripWidth, int offsetX, int rows, double markWidth) {
    if (track.count() < 3) return false;
    for (const double y : {0.0, double(rows)}) {
        const double x = track.a + track.b * y - offsetX;
        if (x < -markWidth || x > stripWidth - markWidth) return true;
    }
    return false;
}

Track TrackOf(const cv::Mat& strip, int offsetX, int threshold, double pixelsPerMm,
              const FormGeometry& geometry) {
    const double width = geometry.trackMarkWidth * pixelsPerMm;
    // Marks shorten as the lines close up.
    const double longest = geometry.trackMarkLength * pixelsPerMm;
    const double shortest =
        geometry.TimingMarkSize(std::max(1, geometry.MaxLineCount())).height() * pixelsPerMm;
    const std::vector<Blob> blobs =
        MarksOfSize(strip, {offsetX, 0}, threshold, width, shortest, longest);
    return FindTrack(blobs, std::max(2.0, 0.9 * pixelsPerMm),
                     std::tan(kMaxTurnDegrees * CV_PI / 180),
                     0.8 * geometry.minLinePitch * pixelsPerMm);
}

// The track of an upright page or of one turned round, whichever holds more marks.
UprightPage UprightOrTurnedRound(const cv::Mat& page, int threshold, double pixelsPerMm,
                                 const FormGeometry& geometry) {
    UprightPage result;
    Track upright, turned;
    for (const bool wide : {false, true}) {
        const int stripWidth = StripWidth(page, pixelsPerMm, geometry, wide);
        const bool trackLeft = geometry.trackSide == FormGeometry::TrackSide::Left;
        const int offsetX = trackLeft ? 0 : page.cols - stripWidth;
        const cv::Rect near(offsetX, 0, stripWidth, page.rows);
        const cv::Rect far(page.cols - stripWidth - offsetX, 0, stripWidth, page.rows);
        upright = TrackOf(page(near), offsetX, threshold, pixelsPerMm, geometry);
        // A track down most of the page on the track's side is the track: a page turned round
        // has nothing of a timing mark's size there.
        const bool whole =
            upright.count() >= 10 &&
            upright.marks.back().centre.y - upright.marks.front().centre.y > 0.5 * page.rows;
        turned = Track();
        if (!whole) {
            cv::Mat turnedStrip;
            cv::rotate(page(far), turnedStrip, cv::ROTATE_180);
            turned = TrackOf(turnedStrip, offsetX, threshold, pixelsPerMm, geometry);
        }
        const Track& best = turned.count() > upright.count() ? turned : upright;
        const double markWidth = geometry.trackMarkWidth * pixelsPerMm;
        if (!LeavesStrip(best, stripWidth, trackLeft ? 0 : offsetX, page.rows, markWidth)) break;
    }
    if (turned.count() > upright.count()) {
        cv::rotate(page, result.grey, cv::ROTATE_180);
        result.track = std::move(turned);
        result.quarterTurns = 2;
    } else {
        result.grey = page;
        result.track = std::move(upright);
    }
    return result;
}

// Whether the strips gave a whole track of the form: hardly a mark missing, and spaced as far
// apart as the form puts its lines at the scale the marks' own width shows (a column of filled
// bubbles or the narrow far-side marks are not).
bool WholeTrack(const Track& track, const FormGeometry& geometry) {
    if (track.count() < 10) return false;
    const int lines = track.numbers.back() + 1;
    if (track.count() < 0.9 * lines) return false;
    const double scale = TrackScale(track, geometry);
    const double pitch = geometry.LinePitchFor(lines) * scale;
    return pitch > 0 && track.pitch >= 0.85 * pitch && track.pitch <= 1.15 * pitch;
}

// Whether some marks of the track are narrower than the rest: cut by the edge of a strip or
// of the image.
bool CutMarks(const Track& track) {
    std::vector<int> widths;
    for (const Blob& mark : track.marks) widths.push_back(mark.box.width);
    if (widths.empty()) return false;
    const auto middle = widths.begin() + std::ptrdiff_t(widths.size() / 2);
    std::nth_element(widths.begin(), middle, widths.end());
    const double narrowest = 0.85 * *middle;
    return std::any_of(widths.begin(), widths.end(), [&](int w) { return w < narrowest; });
}

// The strips along the image's edges, the image turned a quarter when it lies landscape.
UprightPage FromStrips(const cv::Mat& page, int threshold, double pixelsPerMm,
                       const FormGeometry& geometry) {
    // The form's long side runs down the page: a page wider than tall was scanned landscape.
    const bool landscape = (page.cols > page.rows) == (geometry.pageHeight >= geometry.pageWidth);
    if (!landscape) return UprightOrTurnedRound(page, threshold, pixelsPerMm, geometry);
    cv::Mat turned;
    cv::rotate(page, turned, cv::ROTATE_90_COUNTERCLOCKWISE);
    UprightPage result = UprightOrTurnedRound(turned, threshold, pixelsPerMm, geometry);
    result.quarterTurns = (result.quarterTurns + 3) % 4;
    return result;
}

// The scale the track's pitch shows, in pixels per mm; 0 without a track.
double PitchScale(const Track& track, const FormGeometry& geometry) {
    if (track.count() < 3) return 0;
    const double pitch = geometry.LinePitchFor(track.numbers.back() + 1);
    return pitch > 0 ? track.pitch * std::hypot(1.0, track.b) / pitch : 0;
}

}  // namespace

UprightPage FindUprightPage(const cv::Mat& page, int threshold, double pixelsPerMm,
                            const FormGeometry& geometry) {
    UprightPage result = FromStrips(page, threshold, pixelsPerMm, geometry);
    // The image's size is only a first guess at the scale (a page turned on its canvas, a bed
    // larger than the page): the strips are searched again at the scale the track shows, which
    // costs far less than measuring the page twice.
    const double own = PitchScale(result.track, geometry);
    if (own > 0 && std::abs(own / pixelsPerMm - 1) > kScaleSlack && own > 0.5 * pixelsPerMm &&
        own < 2 * pixelsPerMm) {
        UprightPage again = FromStrips(page, threshold, own, geometry);
        if (again.track.count() >= result.track.count()) result = std::move(again);
    }
    // Marks cut by a strip's edge are placed by the width they should have, which is no better
    // than the scale: the same marks found whole are placed by themselves.
    const bool cut = CutMarks(result.track);
    if (!cut && WholeTrack(result.track, geometry)) return result;
    // The page does not fill the image: it lies on a larger bed, anywhere on it.
    UprightPage anywhere = FindTrackAnywhere(page, threshold, pixelsPerMm, geometry);
    const int found = anywhere.track.count(), before = result.track.count();
    return found > before || (cut && found == before) ? anywhere : result;
}

bool OrientationMarkAt(const cv::Mat& sum, cv::Point2d centre, double halfSize, double white,
                       double black) {
    const int x0 = static_cast<int>(std::lround(centre.x - halfSize));
    const int x1 = static_cast<int>(std::lround(centre.x + halfSize)) + 1;
    const int y0 = static_cast<int>(std::lround(centre.y - halfSize));
    const int y1 = static_cast<int>(std::lround(centre.y + halfSize)) + 1;
    if (x0 < 0 || y0 < 0 || x1 >= sum.cols || y1 >= sum.rows || x1 <= x0 || y1 <= y0 ||
        white - black <= 0)
        return false;
    const double total = double(sum.at<int>(y1, x1)) - sum.at<int>(y0, x1) - sum.at<int>(y1, x0) +
                         sum.at<int>(y0, x0);
    const double mean = total / double((x1 - x0) * (y1 - y0));
    return (white - mean) / (white - black) >= 0.6;
}

}  // namespace varmok
