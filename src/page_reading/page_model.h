#pragma once

#include "forms/form_geometry.h"
#include "page_reading/page_registration.h"

#include <QPointF>

#include <opencv2/core.hpp>

#include <vector>

namespace varmok {

// Page millimetres to image pixels as one plane seen in perspective: a homography fitted to
// every timing and far-side mark found, robustly, so that a mark read wrong (a filled bubble
// beside the far track, a blot on the track) does not pull it. It places what lies beyond the
// lines (the orientation mark, the code row) where straight line ends would not: a page turned
// and keystoned on the bed. Not valid without far-side marks: the track alone is one line.
class PageModel {
  public:
    PageModel(const FormGeometry& geometry, int lineCount, const std::vector<LinePoint>& near,
              const std::vector<LinePoint>& far, double pixelsPerMm);

    bool valid() const { return !homography_.empty(); }
    cv::Point2d operator()(const QPointF& mm) const;
    // Page millimetres to image pixels; the identity when not valid.
    cv::Matx33d homography() const {
        return valid() ? cv::Matx33d(homography_) : cv::Matx33d::eye();
    }
    // Marks that agree with the model, of those it was fitted to.
    int inliers() const { return inliers_; }

  private:
    cv::Mat homography_;
    int inliers_ = 0;
};

}  // namespace varmok
