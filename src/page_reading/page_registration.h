#pragma once

#include "forms/form_geometry.h"

#include <QPointF>

#include <opencv2/core.hpp>

#include <vector>

namespace varmok {

// A point of the page that places one timing line: a mark's centre, in image pixels, with the
// line it belongs to (1-based).
struct LinePoint {
    double line = 0;
    cv::Point2d px;
};

// Page millimetres to image pixels, line by line: each timing mark places its own line at the
// track's end, each far-side mark at the other end, and a point between them lies on the
// straight line joining them, as far across as the form puts it. Lines without a mark of their
// own lie between their neighbours'. So a feeder's slip (lines spaced unevenly), a page not
// flat (lines turned and scaled each their own way) and a bowed far edge are followed; only
// the shape of a line between its two ends is taken to be straight.
//
// Without far-side marks (forms printed before them, other makers' forms) the far end follows
// the track's end by `acrossPerMm`, the page's direction and scale across as a whole.
//
// Given a model of the whole page (a homography, see PageModel), a point between a line's ends
// follows the model's perspective, and the ends' offsets from the model are spread across the
// line: on a keystoned page the print is not evenly spaced between a line's two ends, by as much
// as a quarter of a channel's pitch at a corner pulled 2 % of the page's width.
class PageRegistration {
  public:
    PageRegistration() = default;
    PageRegistration(const FormGeometry& geometry, int lineCount, std::vector<LinePoint> near,
                     std::vector<LinePoint> far, cv::Vec2d acrossPerMm);

    // The model of the whole page that points between the lines' ends follow.
    void FollowModel(const cv::Matx33d& homography);

    bool valid() const { return near_.size() >= 2; }
    bool hasFarMarks() const { return far_.size() >= 2; }
    cv::Point2d operator()(const QPointF& mm) const;
    cv::Point2d operator()(double xMm, double yMm) const { return (*this)(QPointF(xMm, yMm)); }
    // The track's and the far end's points of a (fractional) line.
    cv::Point2d NearEnd(double line) const;
    cv::Point2d FarEnd(double line) const;
    // How far across from the track's end to the far end a page x (mm) lies: 0 at the track.
    double AcrossFraction(double xMm) const { return (xMm - nearX_) / (farX_ - nearX_); }
    // Pixels per millimetre across and along the page about a point.
    double AcrossScale(double line) const;
    double AlongScale(double line) const;

  private:
    static cv::Point2d Along(const std::vector<LinePoint>& points, double line);

    FormGeometry geometry_;
    int lineCount_ = 0;
    std::vector<LinePoint> near_, far_;
    cv::Vec2d acrossPerMm_{1, 0};
    double nearX_ = 0, farX_ = 1;  // page x of the two ends, mm
    bool followsModel_ = false;
    cv::Matx33d model_ = cv::Matx33d::eye();
};

// The far-side marks of an upright page, found near where `registration` (built from the track
// alone) puts them: for each line the blob of a far mark's size at the line, followed from line
// to line so that a slowly bowing edge is kept and a filled bubble beside it is not taken. Empty
// when the form has no far-side track or too few of its marks are found.
std::vector<LinePoint> FindFarMarks(const cv::Mat& grey, int threshold,
                                    const PageRegistration& registration,
                                    const FormGeometry& geometry, int lineCount);

}  // namespace varmok
