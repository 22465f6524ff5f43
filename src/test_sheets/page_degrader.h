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
    // A feeder that slips: the lower half of the page comes out stretched along the feed by
    // this many percent.
    double slipPercent = 0;
    // A page not flat under the camera or glass: the top edge comes out this many percent of
    // the page's width narrower than the bottom edge, the page's height shortened alike.
    double perspectivePercent = 0;
    // A page whose far edge (the right one) bows: its middle is drawn this many millimetres
    // towards the left edge, less and less towards the left edge and the page's ends.
    double curlMm = 0;
    bool turn90 = false;     // scanned landscape: turned a quarter clockwise
    std::uint64_t seed = 1;  // of the noise
};

// The scan of a grey page rendered at `pixelsPerMm`: at `dpi`, the same page size unless the
// page is turned, when the scan grows (keeping the page's shape) until the turned page fits, as
// on a larger glass.
cv::Mat DegradePage(const cv::Mat& grey, double pixelsPerMm, const Degradation& degradation);

}  // namespace varmok
