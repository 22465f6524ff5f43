#pragma once

#include "forms/form_geometry.h"

#include <opencv2/core.hpp>

#include <vector>

namespace varmok {

// A solid dark blob on a page, in page pixels.
struct Blob {
    cv::Point2d centre;
    cv::Rect box;
};

// An 8-connected blob of pixels darker than a threshold: its box, its pixels and their centre.
struct DarkComponent {
    cv::Rect box;
    int area = 0;
    cv::Point2d centre;
};

// The dark components of `grey`, as OpenCV's connectedComponentsWithStats gives them (in the
// same order), counted here in one pass over the labels: several times quicker than its own
// statistics on a page.
std::vector<DarkComponent> DarkComponents(const cv::Mat& grey, int threshold);

// The solid blobs of `strip` darker than `threshold` whose size is that of a mark `width` wide
// and `shortest`..`longest` long (pixels), placed on the page by `offset`. Blobs cut by the
// strip's left or right edge (a turned or shifted page) still count, their centre taken from
// the side that is whole.
std::vector<Blob> MarksOfSize(const cv::Mat& strip, cv::Point offset, int threshold, double width,
                              double shortest, double longest);

// Whether a blob's box has the size of a mark `width` wide and `shortest`..`longest` long, at
// least `narrowest` of the width across (less for a mark cut by a strip's edge).
bool MarkSized(const cv::Rect& box, double width, double shortest, double longest,
               double narrowest = 0.6);

// The timing track through the blobs, x = a + b·y, with the marks on it numbered from 0 down
// the page.
struct Track {
    double a = 0, b = 0;
    std::vector<Blob> marks;
    std::vector<int> numbers;
    double pitch = 0;  // pixels between neighbouring marks, down the page
    int count() const { return static_cast<int>(marks.size()); }
};

// The straight line most blobs lie on within `tolerance` pixels, its slope at most `maxSlope`,
// found by voting over slopes (each slope sorts the blobs once), so that the time grows with
// the number of blobs times its logarithm. Marks closer than half the median gap to the one
// before them are passed over; a missing mark leaves a gap in the numbers. No track (no marks)
// when fewer than 3 lie on a line or their pitch is under `minPitch` pixels.
Track FindTrack(const std::vector<Blob>& blobs, double tolerance, double maxSlope, double minPitch);

}  // namespace varmok
