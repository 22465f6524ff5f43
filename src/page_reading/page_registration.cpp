/*
 * Maps form millimetres to image pixels by interpolating between the timing marks found along the
 * track and, where the form has them, the far-side marks at each line's other end; it also
 * searches for those far-side marks. PageRegistration keeps both mark lists sorted by line so that
 * Along can interpolate between neighbouring marks. Its operator() blends a line's two ends, and
 * after FollowModel it bends that blend through a whole-page homography. FindFarMarks must be
 * given a registration built from the track alone: it predicts each far mark, matches nearby blobs
 * to lines and follows a chain of hits with a steady offset across, falling back to
 * FarMarksInOrder when too few lines match.
 */
#include "page_registration.h"

#include "page_reading/page_orientation.h"
#include "page_reading/track_finder.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace varmok {

namespace {

double Length(cv::Point2d p) { return std::hypot(p.x, p.y); }

// The far-side marks as a track of their own, numbered in order down the page, when the track
// alone puts them too far along for each to be given its line (a page turned and keystoned):
// the lines the track predicts only vote for which mark is line 1. `positions` are the
// predicted lines' places along `along` from `origin`.
std::vector<LinePoint> FarMarksInOrder(const std::vector<Blob>& blobs,
                                       const std::vector<double>& positions, cv::Point2d along,
                                       cv::Point2d origin, double scale,
                                       const FormGeometry& geometry, int lineCount) {
    std::vector<LinePoint> found;
    // The far marks are found as a track of their own, with the page's turn allowance and a
    // spacing floor below the form's closest pitch; its numbers are only the marks' order, so the
    // vote below is needed to tie them to lines.
    const Track track =
        FindTrack(blobs, std::max(2.0, 0.9 * scale), std::tan(kMaxTurnDegrees * CV_PI / 180),
                  0.8 * geometry.minLinePitch * scale);
    // At least three marks and half the lines (20 of 40, say) are needed before voting.
    if (track.count() < std::max(3, lineCount / 2)) return found;
    std::map<int, int> votes;
    for (std::size_t i = 0; i < track.marks.size(); ++i) {
        const double s = (track.marks[i].centre - origin).dot(along);
        const auto nearest =
            std::min_element(positions.begin(), positions.end(),
                             [s](double l, double r) { return std::abs(l - s) < std::abs(r - s); });
        // Each mark votes for the shift between its nearest predicted line's 0-based index and its
        // own number: a mark numbered 0 that lies nearest index 2 votes for 2.
        ++votes[int(nearest - positions.begin()) - track.numbers[i]];
    }
    const auto best =
        std::max_element(votes.begin(), votes.end(),
                         [](const auto& l, const auto& r) { return l.second < r.second; });
    // Most marks must agree on it.
    if (2 * best->second < track.count()) return found;
    for (std::size_t i = 0; i < track.marks.size(); ++i) {
        const int line = track.numbers[i] + best->first + 1;
        if (line >= 1 && line <= lineCount) found.push_back({double(line), track.marks[i].centre});
    }
    // The count is checked again, now over marks that landed on a line; short of it, nothing is
    // returned.
    if (int(found.size()) < std::max(3, lineCount / 2)) found.clear();
    return found;
}

}  // namespace

PageRegistration::PageRegistration(const FormGeometry& geometry, int lineCount,
                                   std::vector<LinePoint> near, std::vector<LinePoint> far,
                                   cv::Vec2d acrossPerMm)
    : geometry_(geometry),
      lineCount_(lineCount),
      near_(std::move(near)),
      far_(std::move(far)),
      acrossPerMm_(acrossPerMm) {
    // Along's binary search needs both lists in line order.
    auto byLine = [](const LinePoint& l, const LinePoint& r) { return l.line < r.line; };
    std::sort(near_.begin(), near_.end(), byLine);
    std::sort(far_.begin(), far_.end(), byLine);
    nearX_ = geometry.TimingMarkCentre(1, lineCount).x();
    farX_ = geometry.FarMarkCentre(1, lineCount).x();
    // A form without room for far marks still needs a second x to measure across from.
    if (std::abs(farX_ - nearX_) < 1) farX_ = nearX_ + geometry.pageWidth / 2;
}

cv::Point2d PageRegistration::Along(const std::vector<LinePoint>& points, double line) {
    if (points.empty()) return {};
    if (points.size() == 1) return points.front().px;
    auto upper = std::upper_bound(points.begin(), points.end(), line,
                                  [](double l, const LinePoint& p) { return l < p.line; });
    // Past either end the nearest two points carry on.
    if (upper == points.begin()) ++upper;
    if (upper == points.end()) --upper;
    const LinePoint& b = *upper;
    const LinePoint& a = *(upper - 1);
    const double t = (line - a.line) / (b.line - a.line);
    return a.px + t * (b.px - a.px);
}

cv::Point2d PageRegistration::NearEnd(double line) const { return Along(near_, line); }

cv::Point2d PageRegistration::FarEnd(double line) const {
    if (hasFarMarks()) return Along(far_, line);
    // Without far marks the far end is the near end moved by the form's distance across in mm
    // times the page's pixels-per-mm vector across.
    return NearEnd(line) + (farX_ - nearX_) * cv::Point2d(acrossPerMm_[0], acrossPerMm_[1]);
}

void PageRegistration::FollowModel(const cv::Matx33d& homography) {
    model_ = homography;
    followsModel_ = true;
}

cv::Point2d PageRegistration::operator()(const QPointF& mm) const {
    const double line = geometry_.LineAt(mm.y(), lineCount_);
    const double t = AcrossFraction(mm.x());
    const cv::Point2d nearEnd = NearEnd(line), farEnd = FarEnd(line);
    // Without a model a point lies on the straight segment between the line's ends, t of the way
    // across.
    if (!followsModel_) return nearEnd + t * (farEnd - nearEnd);
    auto model = [&](double x) {
        const cv::Vec3d p = model_ * cv::Vec3d(x, mm.y(), 1);
        return cv::Point2d(p[0] / p[2], p[1] / p[2]);
    };
    // Each end's offset from the model is weighted by its closeness: at t = 0 this gives NearEnd
    // exactly and at t = 1 FarEnd exactly, because model(mm.x()) then equals the model at that
    // end.
    return model(mm.x()) + (1 - t) * (nearEnd - model(nearX_)) + t * (farEnd - model(farX_));
}

double PageRegistration::AcrossScale(double line) const {
    // Pixels between the line's two ends over the millimetres between them.
    return Length(FarEnd(line) - NearEnd(line)) / std::abs(farX_ - nearX_);
}

double PageRegistration::AlongScale(double line) const {
    const double pitch = geometry_.LinePitchFor(lineCount_);
    if (pitch <= 0) return AcrossScale(line);
    // Pixel distance between the track points half a line above and half a line below, over one
    // pitch in mm.
    return Length(NearEnd(line + 0.5) - NearEnd(line - 0.5)) / pitch;
}

std::vector<LinePoint> FindFarMarks(const cv::Mat& grey, int threshold,
                                    const PageRegistration& registration,
                                    const FormGeometry& geometry, int lineCount) {
    std::vector<LinePoint> found;
    // A far track on the form, two lines to set an axis, and two track marks are all required.
    if (!geometry.HasFarTrack() || lineCount < 2 || !registration.valid()) return found;
    const double scale = registration.AcrossScale(1);
    if (scale <= 0) return found;
    // Where the track alone puts the marks; the page's true shape may move them some
    // millimetres, less than the way to the bubbles beside them.
    std::vector<cv::Point2d> predicted;
    for (int k = 1; k <= lineCount; ++k)
        predicted.push_back(registration(geometry.FarMarkCentre(k, lineCount)));
    // The search box covers every predicted mark plus 5.5 mm around it, clipped to the image.
    const double reach = 5.5 * scale;
    cv::Point2d low = predicted.front(), high = low;
    for (const cv::Point2d& p : predicted) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const cv::Rect region = cv::Rect(cv::Point(int(low.x - reach), int(low.y - reach)),
                                     cv::Point(int(high.x + reach) + 1, int(high.y + reach) + 1)) &
                            cv::Rect(0, 0, grey.cols, grey.rows);
    if (region.empty()) return found;
    const double length = geometry.TimingMarkSize(lineCount).height() * scale;
    const double width = FormGeometry::kFarMarkWidth * scale;
    std::vector<Blob> blobs =
        MarksOfSize(grey(region), region.tl(), threshold, width, 0.6 * length, length);
    // Stricter than a timing mark's size: a filled bubble is taller and wider.
    std::erase_if(blobs, [&](const Blob& b) {
        return b.box.height > 1.35 * length + 2 || b.box.width > 1.4 * width + 2;
    });

    // Each blob against the line it is nearest along the page; its offset across is what the
    // track alone did not see.
    const cv::Point2d alongAxis = predicted.back() - predicted.front();
    const double span = Length(alongAxis);
    if (span <= 0) return found;
    const cv::Point2d along = alongAxis * (1 / span);
    const cv::Point2d across(-along.y, along.x);
    std::vector<double> positions;
    for (const cv::Point2d& p : predicted) positions.push_back((p - predicted.front()).dot(along));
    struct Hit {
        int line;
        double offset;  // across, mm
    };
    std::vector<Hit> hits;
    std::vector<std::size_t> blobOf;
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        const double s = (blobs[i].centre - predicted.front()).dot(along);
        const auto it = std::lower_bound(positions.begin(), positions.end(), s);
        std::size_t k = std::size_t(
            std::min<std::ptrdiff_t>(it - positions.begin(), std::ptrdiff_t(positions.size()) - 1));
        // lower_bound gives the first position at or past s; the one before it is taken instead
        // when it is nearer.
        if (k > 0 && std::abs(positions[k - 1] - s) < std::abs(positions[k] - s)) --k;
        // The pitch is taken to the next line, or from the line before when at the last line.
        const double pitch = k + 1 < positions.size() ? positions[k + 1] - positions[k]
                                                      : positions[k] - positions[k - 1];
        // A blob more than 0.35 of a pitch from its nearest line lies between lines and is
        // skipped.
        if (std::abs(s - positions[k]) > 0.35 * std::abs(pitch)) continue;
        // The offset across is in mm from where the track alone put that line's mark.
        hits.push_back({int(k) + 1, (blobs[i].centre - predicted[k]).dot(across) / scale});
        blobOf.push_back(i);
    }
    if (hits.empty())
        return FarMarksInOrder(blobs, positions, along, predicted.front(), scale, geometry,
                               lineCount);
    // The most common offset, in millimetre bins: the far track, not a column of marks.
    std::map<long, int> bins;
    // Offsets are rounded to whole mm, and each bin is scored together with its two neighbours, so
    // a cluster straddling a bin edge is not split. With bins 0:5, 1:2, 7:3 the scores are 7, 7,
    // 3, and bin 0 wins the tie because it comes first.
    for (const Hit& h : hits) ++bins[std::lround(h.offset)];
    long mode = 0;
    int most = -1;
    for (const auto& [bin, count] : bins) {
        const int near = count + (bins.contains(bin - 1) ? bins[bin - 1] : 0) +
                         (bins.contains(bin + 1) ? bins[bin + 1] : 0);
        if (near > most) {
            most = near;
            mode = bin;
        }
    }
    // Line by line from the hit nearest the mode, each line's mark close to the one before.
    std::vector<std::vector<std::size_t>> ofLine(std::size_t(lineCount) + 1);
    for (std::size_t h = 0; h < hits.size(); ++h) ofLine[std::size_t(hits[h].line)].push_back(h);
    std::size_t seed = 0;
    for (std::size_t h = 1; h < hits.size(); ++h)
        if (std::abs(hits[h].offset - double(mode)) < std::abs(hits[seed].offset - double(mode)))
            seed = h;
    // Unless some hit lies within 1.5 mm of the mode, nothing is returned.
    if (std::abs(hits[seed].offset - double(mode)) > 1.5) return found;
    std::vector<int> chosen(std::size_t(lineCount) + 1, -1);
    chosen[std::size_t(hits[seed].line)] = int(seed);
    // The walk goes down the page and then up from the seed's line. Tolerance grows by 0.15 mm for
    // each line since the last one chosen: 0.75 mm on the next line, and 0.9 mm after one line
    // with no match.
    for (const int direction : {1, -1}) {
        double offset = hits[seed].offset;
        int since = 0;
        for (int k = hits[seed].line + direction; k >= 1 && k <= lineCount; k += direction) {
            ++since;
            int best = -1;
            for (std::size_t h : ofLine[std::size_t(k)]) {
                const double d = std::abs(hits[h].offset - offset);
                if (d <= 0.6 + 0.15 * since &&
                    (best < 0 || d < std::abs(hits[std::size_t(best)].offset - offset)))
                    best = int(h);
            }
            if (best < 0) continue;
            chosen[std::size_t(k)] = best;
            // The reference follows the last chosen mark, so a slowly bowing edge is kept while a
            // jump across to a bubble is not.
            offset = hits[std::size_t(best)].offset;
            since = 0;
        }
    }
    for (int k = 1; k <= lineCount; ++k) {
        const int h = chosen[std::size_t(k)];
        if (h >= 0) found.push_back({double(k), blobs[blobOf[std::size_t(h)]].centre});
    }
    // When too few lines match (under 20 of 40, say), the marks are ordered among themselves
    // instead.
    if (int(found.size()) < std::max(3, lineCount / 2))
        found =
            FarMarksInOrder(blobs, positions, along, predicted.front(), scale, geometry, lineCount);
    return found;
}

}  // namespace varmok
