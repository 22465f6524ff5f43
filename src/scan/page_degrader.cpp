/*
 * Simulates scanning a page rendered in grey. The page is resampled to the scan's resolution, then
 * turned, scaled and shifted, with white filling any uncovered area. After that it is optionally
 * blurred, given seeded noise, binarised and turned upside down, in that order.
 */
#include "page_degrader.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace varmok {

cv::Mat DegradePage(const cv::Mat& grey, double pixelsPerMm, const Degradation& d) {
    const double outPerMm = d.dpi / 25.4;
    // 8 px/mm scanned at 200 dpi (7.874 px/mm) gives ratio 0.984, so 1680 pixels become 1654 and
    // INTER_AREA is used.
    const double ratio = outPerMm / pixelsPerMm;
    const cv::Size size(static_cast<int>(std::lround(grey.cols * ratio)),
                        static_cast<int>(std::lround(grey.rows * ratio)));
    // The sensor averages over its pixels; then the paper lies turned, scaled and shifted.
    cv::Mat scan;
    cv::resize(grey, scan, size, 0, 0, ratio < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    const cv::Point2f centre(static_cast<float>(size.width) / 2,
                             static_cast<float>(size.height) / 2);
    // Negated because OpenCV's positive angle turns counter-clockwise; shifts go into the
    // translation column in scan pixels.
    cv::Mat m = cv::getRotationMatrix2D(centre, -d.rotateDegrees, d.scalePercent / 100);
    m.at<double>(0, 2) += d.shiftXMm * outPerMm;
    m.at<double>(1, 2) += d.shiftYMm * outPerMm;
    cv::warpAffine(scan, scan, m, size, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(255));
    if (d.blurMm > 0) cv::GaussianBlur(scan, scan, cv::Size(), d.blurMm * outPerMm);
    if (d.noise > 0) {
        // Added in 16-bit signed, so sums below 0 or above 255 survive until convertTo saturates
        // them back to 0..255.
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
    return scan;
}

}  // namespace varmok
