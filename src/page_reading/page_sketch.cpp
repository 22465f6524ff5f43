/*
 * Records where the registration expects the form on the image, and scales that record into a
 * small picture for a page that could not be read. ExpectForm turns millimetre rectangles into
 * quads through any placing function. FindingsOf then scales the page, the found boxes and the
 * expected quads by the same factors.
 */
#include "page_sketch.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace varmok {

void PageSketch::Expect(const QRectF& mm, const std::function<cv::Point2d(const QPointF&)>& place) {
    // Corners run clockwise from top left and each is placed on its own, so a quad shows the
    // page's turn and keystone.
    expected.push_back({place(mm.topLeft()), place(mm.topRight()), place(mm.bottomRight()),
                        place(mm.bottomLeft())});
}

void PageSketch::ExpectForm(const FormGeometry& geometry, int lineCount,
                            const std::function<cv::Point2d(const QPointF&)>& place) {
    Expect(QRectF(0, 0, geometry.pageWidth, geometry.pageHeight), place);
    for (int k = 1; k <= lineCount; ++k) {
        Expect(geometry.TimingMark(k, lineCount), place);
        if (geometry.HasFarTrack()) Expect(geometry.FarMark(k, lineCount), place);
    }
    Expect(geometry.OrientationMark(), place);
    if (geometry.HasCodeRow(lineCount))
        for (int i = 0; i < FormGeometry::kCodeCells; ++i)
            Expect(geometry.CodeCell(i, lineCount), place);
}

PageFindings FindingsOf(const PageSketch& sketch, const Message& reason, int height) {
    PageFindings findings;
    findings.reason = reason;
    // An empty page, or one that is not 8-bit single-channel, yields findings that carry only the
    // reason.
    if (sketch.page.empty() || sketch.page.type() != CV_8UC1) return findings;
    // Pages are never enlarged: a 3300-row page at height 800 gets a factor of about 0.24, while a
    // 600-row page keeps 1.
    const double factor = std::min(1.0, double(height) / sketch.page.rows);
    cv::Mat picture;
    if (factor < 1)
        cv::resize(sketch.page, picture,
                   cv::Size(std::max(1, int(sketch.page.cols * factor)),
                            std::max(1, int(sketch.page.rows * factor))),
                   0, 0, cv::INTER_AREA);
    else
        picture = sketch.page.clone();
    // QByteArray copies total() bytes from data, one byte per pixel, so the pixels must be
    // contiguous.
    if (!picture.isContinuous()) picture = picture.clone();
    findings.width = picture.cols;
    findings.height = picture.rows;
    findings.grey =
        QByteArray(reinterpret_cast<const char*>(picture.data), qsizetype(picture.total()));
    // The picture's pixels are the page's scaled about their corner.
    const double fx = double(picture.cols) / sketch.page.cols;
    const double fy = double(picture.rows) / sketch.page.rows;
    auto point = [&](cv::Point2d p) { return QPointF(p.x * fx, p.y * fy); };
    for (const cv::Rect2d& r : sketch.found)
        findings.found.append(QRectF(r.x * fx, r.y * fy, r.width * fx, r.height * fy));
    for (const PageSketch::Quad& q : sketch.expected)
        findings.expected.append({point(q[0]), point(q[1]), point(q[2]), point(q[3])});
    return findings;
}

}  // namespace varmok
