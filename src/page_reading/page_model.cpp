#include "page_model.h"

#include <opencv2/calib3d.hpp>

#include <cmath>

namespace varmok {

namespace {

// A mark this far from where the model puts it, in millimetres, is not one of the model's.
constexpr double kInlierMm = 0.6;
// Fewer far-side marks than this, and the model is little more than the track's line.
constexpr int kFewestFarMarks = 4;

}  // namespace

PageModel::PageModel(const FormGeometry& geometry, int lineCount,
                     const std::vector<LinePoint>& near, const std::vector<LinePoint>& far,
                     double pixelsPerMm) {
    if (int(far.size()) < kFewestFarMarks || near.size() < 4 || !(pixelsPerMm > 0)) return;
    std::vector<cv::Point2d> mm, px;
    for (const LinePoint& p : near) {
        const QPointF c = geometry.TimingMarkCentre(int(std::lround(p.line)), lineCount);
        mm.emplace_back(c.x(), c.y());
        px.push_back(p.px);
    }
    for (const LinePoint& p : far) {
        const QPointF c = geometry.FarMarkCentre(int(std::lround(p.line)), lineCount);
        mm.emplace_back(c.x(), c.y());
        px.push_back(p.px);
    }
    cv::Mat mask;
    cv::Mat h = cv::findHomography(mm, px, cv::RANSAC, kInlierMm * pixelsPerMm, mask);
    if (h.empty()) return;
    inliers_ = cv::countNonZero(mask);
    // Most marks must agree, on both sides of the page.
    if (inliers_ < int(0.8 * double(mm.size()))) return;
    homography_ = h;
}

cv::Point2d PageModel::operator()(const QPointF& mm) const {
    const cv::Matx33d h(homography_);
    const cv::Vec3d p = h * cv::Vec3d(mm.x(), mm.y(), 1);
    return {p[0] / p[2], p[1] / p[2]};
}

}  // namespace varmok
