#pragma once

#include "forms/form_geometry.h"
#include "layout/page_findings.h"

#include <opencv2/core.hpp>

#include <array>
#include <functional>
#include <vector>

namespace varmok {

// What the registration found on a page and where it expected the form, kept as it goes so
// that a page it refuses can be shown with it. Cheap while the page reads: the page is shared,
// not copied, and a few hundred rectangles are noted.
struct PageSketch {
    using Quad = std::array<cv::Point2d, 4>;

    cv::Mat page;                   // the page as measured, turned upright once its track is found
    std::vector<cv::Rect2d> found;  // in the page's pixels
    std::vector<Quad> expected;

    // A rectangle of page millimetres as `place` puts it on the image.
    void Expect(const QRectF& mm, const std::function<cv::Point2d(const QPointF&)>& place);
    // The form's outline and every mark it prints for the registration (timing and far-side
    // marks, the orientation mark, the code row) as `place` puts them.
    void ExpectForm(const FormGeometry& geometry, int lineCount,
                    const std::function<cv::Point2d(const QPointF&)>& place);
};

// Pictures of refused pages are scaled to this height at most.
inline constexpr int kFindingsHeight = 800;

// The sketch scaled down to `height` pixels at most, for the question about the page.
PageFindings FindingsOf(const PageSketch& sketch, const Message& reason,
                        int height = kFindingsHeight);

}  // namespace varmok
