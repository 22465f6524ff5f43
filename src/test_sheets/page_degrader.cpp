/*
 * Turns a rendered grey page into what a scanner would give. The page is resampled to the scan
 * resolution and bent by the paper's distortions through a per-pixel remap. It is then turned,
 * scaled and shifted onto a canvas large enough for the turned page, and finally blurred, given
 * noise, thresholded and turned by whole quarters, in that order. PaperShape holds the distortions
 * as a mapping from scan back to page, which is what remap needs; areas that no page pixel reaches
 * are filled white.
 */
#include "page_degrader.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace varmok {

namespace {

// The sheet's own distortions, from where a point of the scan lies back to where it lies on
// the upright page, both in pixels of a page `size` large.
struct PaperShape {
    double slip = 0;  // fraction
    cv::Matx33d unperspective = cv::Matx33d::eye();
    bool perspective = false;
    double curl = 0;  // pixels
    cv::Size size;

    bool any() const { return slip != 0 || perspective || curl != 0; }

    cv::Point2d ToPage(cv::Point2d p) const {
        if (perspective) {
            const cv::Vec3d q = unperspective * cv::Vec3d(p.x, p.y, 1);
            p = {q[0] / q[2], q[1] / q[2]};
        }
        if (curl != 0) {
            // Curl grows with the square of the distance from the left edge and with a sine over
            // the height. With curl 20 px, a point on the right edge at mid-height samples the
            // page 20 px further right, pulling the content left, while the left edge and the top
            // and bottom rows stay put.
            const double across = p.x / size.width;
            p.x +=
                curl * across * across * std::sin(CV_PI * std::clamp(p.y / size.height, 0.0, 1.0));
        }
        const double middle = size.height / 2.0;
        // With height 1000 and slip 0.1, the bottom row y = 1000 samples the page at 500 + 500 /
        // 1.1 ≈ 954.5, so the lower half comes out 10 % longer.
        if (slip != 0 && p.y > middle) p.y = middle + (p.y - middle) / (1 + slip);
        return p;
    }
};

PaperShape ShapeOf(const Degradation& d, cv::Size size, double outPerMm) {
    PaperShape shape;
    shape.size = size;
    shape.slip = d.slipPercent / 100;
    shape.curl = d.curlMm * outPerMm;
    if (d.perspectivePercent != 0) {
        const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
        // Each top corner moves in by half the percentage, so the top edge loses the whole
        // percentage: 10 % on a 1000 px wide page puts the top corners at x = 50 and 950. The
        // transform maps the seen quad back onto the page, as ToPage needs.
        const float in = static_cast<float>(d.perspectivePercent / 200) * w;
        const float down = static_cast<float>(d.perspectivePercent / 100) * h;
        const cv::Point2f page[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        const cv::Point2f seen[] = {{in, down}, {w - in, down}, {w, h}, {0, h}};
        shape.unperspective = cv::Matx33d(cv::getPerspectiveTransform(seen, page));
        shape.perspective = true;
    }
    return shape;
}

}  // namespace

cv::Mat DegradePage(const cv::Mat& grey, double pixelsPerMm, const Degradation& d) {
    const double outPerMm = d.dpi / 25.4;
    const double ratio = outPerMm / pixelsPerMm;
    const cv::Size size(static_cast<int>(std::lround(grey.cols * ratio)),
                        static_cast<int>(std::lround(grey.rows * ratio)));
    // The sensor averages over its pixels; then the paper lies turned, scaled and shifted.
    cv::Mat scan;
    // INTER_AREA, used when shrinking, averages the page pixels that fall into each scan pixel.
    cv::resize(grey, scan, size, 0, 0, ratio < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);

    const PaperShape shape = ShapeOf(d, size, outPerMm);
    if (shape.any()) {
        cv::Mat mapX(size, CV_32FC1), mapY(size, CV_32FC1);
        for (int y = 0; y < size.height; ++y) {
            float* mx = mapX.ptr<float>(y);
            float* my = mapY.ptr<float>(y);
            for (int x = 0; x < size.width; ++x) {
                const cv::Point2d p = shape.ToPage({double(x), double(y)});
                mx[x] = static_cast<float>(p.x);
                my[x] = static_cast<float>(p.y);
            }
        }
        cv::remap(scan, scan, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(255));
    }

    // A turned page is scanned whole: the scan grows, keeping the page's shape.
    const double turn = std::abs(d.rotateDegrees) * CV_PI / 180;
    // This is the smallest factor at which both sides of the turned page's bounding box fit. A
    // 1000 × 1400 page turned 10° needs 1.228 for its width (985 + 243) and 1.109 for its height,
    // so the canvas becomes 1228 × 1720.
    const double grow =
        turn == 0 ? 1
                  : std::max(std::cos(turn) + std::sin(turn) * size.height / double(size.width),
                             std::cos(turn) + std::sin(turn) * size.width / double(size.height));
    const cv::Size canvas(static_cast<int>(std::ceil(size.width * grow)),
                          static_cast<int>(std::ceil(size.height * grow)));
    const cv::Point2f centre(static_cast<float>(size.width) / 2,
                             static_cast<float>(size.height) / 2);
    // getRotationMatrix2D turns counter-clockwise for a positive angle, which is why the angle is
    // negated. The added offset centres the page on the grown canvas.
    cv::Mat m = cv::getRotationMatrix2D(centre, -d.rotateDegrees, d.scalePercent / 100);
    m.at<double>(0, 2) += d.shiftXMm * outPerMm + (canvas.width - size.width) / 2.0;
    m.at<double>(1, 2) += d.shiftYMm * outPerMm + (canvas.height - size.height) / 2.0;
    cv::warpAffine(scan, scan, m, canvas, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(255));
    if (d.blurMm > 0) cv::GaussianBlur(scan, scan, cv::Size(), d.blurMm * outPerMm);
    if (d.noise > 0) {
        // Sums are kept in 16-bit signed values so that negative noise and totals above 255 do not
        // wrap; the conversion back saturates them to 0..255. The seed makes the noise repeatable.
        cv::Mat noise(scan.size(), CV_16SC1);
        cv::RNG rng(d.seed);
        rng.fill(noise, cv::RNG::NORMAL, 0, d.noise);
        cv::Mat wide;
        scan.convertTo(wide, CV_16SC1);
        wide += noise;
        wide.convertTo(scan, CV_8UC1);
    }
    if (d.blackAndWhite) cv::threshold(scan, scan, 128, 255, cv::THRESH_BINARY);
    if (d.upsideDown) cv::rotate(scan, scan, cv::ROTATE_180);
    // The quarter turn comes last and swaps the scan's width and height.
    if (d.turn90) cv::rotate(scan, scan, cv::ROTATE_90_CLOCKWISE);
    return scan;
}

}  // namespace varmok
