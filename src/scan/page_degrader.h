#pragma once

#include <opencv2/core.hpp>

#include <cstdint>

namespace varmok {

// What a scanner and the paper's way through it do to a page.
struct Degradation {
    double dpi = 200;            // resolution of the scan
    bool blackAndWhite = false;  // a scanner's line-art mode: every pixel black or white
    double rotateDegrees = 0;    // clockwise, about the page's centre
    double shiftXMm = 0;         // the print moves right and down on the scan
    double shiftYMm = 0;
    double scalePercent = 100;  // of the print about the page's centre
    double blurMm = 0;          // Gaussian blur, its sigma
    double noise = 0;           // Gaussian noise, its sigma in grey levels
    bool upsideDown = false;    // fed the wrong way round
    std::uint64_t seed = 1;     // of the noise
};

// The scan of a grey page rendered at `pixelsPerMm`: same page size, at `dpi`.
cv::Mat DegradePage(const cv::Mat& grey, double pixelsPerMm, const Degradation& degradation);

}  // namespace varmok
