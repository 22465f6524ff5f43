#pragma once

#include "forms/form_geometry.h"
#include "page_reading/page_orientation.h"

#include <opencv2/core.hpp>

namespace varmok {

// The timing track wherever the page lies on the image (a page on a larger bed, far from its
// edges, turned up to kMaxTurnDegrees), at the scale the marks themselves show: the page may be
// smaller than the image by as much as half, so `pixelsPerMm`, the scale the image's size
// implies, is only where the search starts. The page comes back the right way up, the track's
// marks on it; no marks when no track of the form's pitch is found.
UprightPage FindTrackAnywhere(const cv::Mat& page, int threshold, double pixelsPerMm,
                              const FormGeometry& geometry);

// The pixels per mm the marks of `track` show: their width across against the form's.
double TrackScale(const Track& track, const FormGeometry& geometry);

}  // namespace varmok
