/*
 * Finds a page's timing track. DarkComponents labels pixels at or below a threshold and sums each
 * blob's box, area and centre in one pass. MarksOfSize keeps the blobs of a solid timing mark's
 * size, using MarkSized as the size test. FindTrack votes over slopes for the line that most blobs
 * lie on, refits it with FitLine, and numbers the marks gap by gap.
 */
#include "track_finder.h"

#include "page_reading/median.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace varmok {

namespace {

// Least squares of x on y over the mark centres. Fitting x = a + b·y keeps the slope finite for a
// track running down the page. When all centres share one y, d is 0, so b = 0 and a is the mean x.
void FitLine(const std::vector<Blob>& marks, double& a, double& b) {
    const double m = double(marks.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Blob& mark : marks) {
        const double y = mark.centre.y, x = mark.centre.x;
        sx += y;
        sy += x;
        sxx += y * y;
        sxy += y * x;
    }
    const double d = m * sxx - sx * sx;
    b = std::abs(d) > 1e-9 ? (m * sxy - sx * sy) / d : 0;
    a = (sy - b * sx) / m;
}

}  // namespace

bool MarkSized(const cv::Rect& box, double width, double shortest, double longest,
               double narrowest) {
    // With width 10 and narrowest 0.6, boxes 6 to 16 pixels wide pass (1.3·10 + 3). Heights pass
    // from half the shortest to 1.6 times the longest plus 3.
    return box.width >= narrowest * width && box.width <= 1.3 * width + 3 &&
           box.height >= 0.5 * shortest && box.height <= 1.6 * longest + 3;
}

std::vector<DarkComponent> DarkComponents(const cv::Mat& grey, int threshold) {
    std::vector<DarkComponent> found;
    if (grey.empty()) return found;
    cv::Mat dark, labels;
    // THRESH_BINARY_INV turns pixels at or below the threshold into 255, so dark pixels become the
    // foreground that connectedComponents labels; label 0 is the background.
    cv::threshold(grey, dark, threshold, 255, cv::THRESH_BINARY_INV);
    const int n = cv::connectedComponents(dark, labels, 8, CV_32S);
    // n includes the background, so 1 means no dark blob.
    if (n <= 1) return found;
    struct Sums {
        // The extremes start beyond any pixel so the first pixel sets them; the coordinate sums
        // are 64-bit so a large page cannot overflow them.
        int left = std::numeric_limits<int>::max(), top = std::numeric_limits<int>::max();
        int right = -1, bottom = -1, area = 0;
        std::int64_t x = 0, y = 0;
    };
    std::vector<Sums> sums(static_cast<std::size_t>(n));
    for (int y = 0; y < labels.rows; ++y) {
        const int* row = labels.ptr<int>(y);
        for (int x = 0; x < labels.cols; ++x) {
            if (row[x] == 0) continue;
            Sums& s = sums[static_cast<std::size_t>(row[x])];
            s.left = std::min(s.left, x);
            s.right = std::max(s.right, x);
            s.top = std::min(s.top, y);
            s.bottom = std::max(s.bottom, y);
            ++s.area;
            s.x += x;
            s.y += y;
        }
    }
    found.reserve(sums.size() - 1);
    for (std::size_t i = 1; i < sums.size(); ++i) {
        const Sums& s = sums[i];
        if (s.area == 0) continue;
        // Inclusive extremes: left 3 and right 7 give width 5.
        found.push_back({{s.left, s.top, s.right - s.left + 1, s.bottom - s.top + 1},
                         s.area,
                         {double(s.x) / s.area, double(s.y) / s.area}});
    }
    return found;
}

std::vector<Blob> MarksOfSize(const cv::Mat& strip, cv::Point offset, int threshold, double width,
                              double shortest, double longest) {
    std::vector<Blob> found;
    for (const DarkComponent& c : DarkComponents(strip, threshold)) {
        const int left = c.box.x, bw = c.box.width, bh = c.box.height;
        const bool cutLeft = left == 0;
        const bool cutRight = left + bw == strip.cols;
        // A blob touching the strip's left or right edge may show only a quarter of the mark's
        // width.
        if (!MarkSized(c.box, width, shortest, longest, cutLeft || cutRight ? 0.25 : 0.6)) continue;
        // A mark turned by ten degrees fills little more than half its bounding box.
        if (c.area < 0.45 * bw * bh) continue;
        double x = c.centre.x;
        // A blob cut on one side takes its centre half a mark width in from its whole edge. With
        // left 0, bw 6 and width 10, x = 6 − 5 = 1.
        if (cutLeft && !cutRight) x = left + bw - width / 2;
        if (cutRight && !cutLeft) x = left + width / 2;
        found.push_back(
            {{x + offset.x, c.centre.y + offset.y}, {left + offset.x, c.box.y + offset.y, bw, bh}});
    }
    return found;
}

Track FindTrack(const std::vector<Blob>& blobs, double tolerance, double maxSlope,
                double minPitch) {
    Track best;
    const std::size_t n = blobs.size();
    // Fewer than 3 blobs, or no tolerance, gives an empty track.
    if (n < 3 || tolerance <= 0) return best;
    double top = blobs.front().centre.y, bottom = top;
    for (const Blob& blob : blobs) {
        top = std::min(top, blob.centre.y);
        bottom = std::max(bottom, blob.centre.y);
    }
    // Slopes so close that the line moves less than the tolerance over the blobs' span.
    const double step = std::max(tolerance / std::max(1.0, bottom - top), 1e-4);
    // For example, tolerance 3 over a 3000-pixel span gives step 0.001, and maxSlope 0.18 then
    // gives 180 steps each way, capped at 2000.
    const int steps = std::min(2000, static_cast<int>(std::ceil(maxSlope / step)));
    std::vector<std::pair<double, std::size_t>> across(n);
    std::size_t bestCount = 0;
    double bestSlope = 0, bestOffset = 0;
    for (int s = -steps; s <= steps; ++s) {
        const double slope = steps > 0 ? maxSlope * s / steps : 0;
        for (std::size_t i = 0; i < n; ++i)
            across[i] = {blobs[i].centre.x - slope * blobs[i].centre.y, i};
        std::sort(across.begin(), across.end());
        // The widest run within twice the tolerance.
        std::size_t first = 0;
        for (std::size_t last = 0; last < n; ++last) {
            while (across[last].first - across[first].first > 2 * tolerance) ++first;
            // Only a strictly longer run replaces the best, so among equal runs the first slope
            // tried is kept.
            if (last - first + 1 > bestCount) {
                bestCount = last - first + 1;
                bestSlope = slope;
                bestOffset = (across[last].first + across[first].first) / 2;
            }
        }
    }
    if (bestCount < 3) return best;

    // The line through the run, fitted and its blobs gathered again.
    double a = bestOffset, b = bestSlope;
    std::vector<Blob> marks;
    // The blobs within tolerance of the voted line are refitted, then gathered again around the
    // refit and fitted once more.
    for (int round = 0; round < 2; ++round) {
        marks.clear();
        for (const Blob& blob : blobs)
            if (std::abs(a + b * blob.centre.y - blob.centre.x) <= tolerance) marks.push_back(blob);
        if (marks.size() < 3) return best;
        FitLine(marks, a, b);
    }
    best.a = a;
    best.b = b;
    std::sort(marks.begin(), marks.end(),
              [](const Blob& l, const Blob& r) { return l.centre.y < r.centre.y; });
    std::vector<double> gaps;
    for (std::size_t i = 1; i < marks.size(); ++i)
        gaps.push_back(marks[i].centre.y - marks[i - 1].centre.y);
    const double pitch = Median(gaps);
    // A pitch of 0 arises when the marks share a y.
    if (pitch < minPitch || pitch <= 0) return best;
    // Numbered gap by gap, so that the pitch's rounding does not add up down the track.
    best.marks.push_back(marks.front());
    best.numbers.push_back(0);
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const double gap = marks[i].centre.y - best.marks.back().centre.y;
        // Each gap is taken from the last kept mark. With pitch 40, a gap of 83 rounds to 2, so
        // the number skips one for a missing mark; a gap of 15 rounds to 0 and that mark is passed
        // over.
        const long step = std::lround(gap / pitch);
        if (step < 1) continue;
        // A gap no real page leaves: the rest is not this track.
        if (step > 1000) break;
        best.marks.push_back(marks[i]);
        best.numbers.push_back(best.numbers.back() + static_cast<int>(step));
    }
    const double span = best.marks.back().centre.y - best.marks.front().centre.y;
    // Marks numbered 0 to 10 spanning 400 pixels give pitch 40.
    best.pitch = best.numbers.back() > 0 ? span / best.numbers.back() : pitch;
    return best;
}

}  // namespace varmok
