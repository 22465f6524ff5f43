#pragma once

#include "forms/form_geometry.h"
#include "page_reading/track_finder.h"

#include <opencv2/core.hpp>

namespace varmok {

// Turns a page the right way up by its timing track: the track may lie along any edge (a page
// scanned landscape lies turned a quarter either way, one fed the wrong way round upside down),
// and the page may be turned up to kMaxTurnDegrees besides.
struct UprightPage {
    cv::Mat grey;          // the page the right way up (the track on its side of the form)
    Track track;           // on `grey`; no marks when none was found
    int quarterTurns = 0;  // clockwise quarter turns that brought the page up
};

inline constexpr double kMaxTurnDegrees = 10.5;

UprightPage FindUprightPage(const cv::Mat& page, int threshold, double pixelsPerMm,
                            const FormGeometry& geometry);

// Whether the form's orientation mark lies where the form puts it on an upright page: a solid
// square `darkEnough` dark over its middle. A mirrored page has it on the other side.
bool OrientationMarkAt(const cv::Mat& sum, cv::Point2d centre, double halfSize, double white,
                       double black);

}  // namespace varmok
