#pragma once

#include "forms/form_geometry.h"
#include "forms/form_identity.h"
#include "layout/mark_matrix.h"
#include "messages/message.h"
#include "page_reading/page_sketch.h"

#include <QByteArray>
#include <QString>

#include <opencv2/core.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace varmok {

// What reading one page gives.
struct PageMeasure {
    std::uint32_t status = 0;  // 0, or the reader status of a page that cannot be read
    QString error;             // why not; empty when read
    Message reason;            // the same, to be told in either language
    int lines = 0;             // timing marks found
    bool upsideDown = false;
    int quarterTurns = 0;   // clockwise quarter turns that brought the page up
    bool farMarks = false;  // the far-side marks placed the lines' far ends
    // The self-check: the largest offset of a bubble's ink from where the registration puts
    // the bubble, in pitches (channel pitch across, line pitch along); 0 without ink.
    double worstInkOffset = 0;
    std::optional<FormIdentity> identity;  // what the form's code row says, when it has one
    double angleDegrees = 0;               // of the track against the page's long edge
    double scale = 1;                      // of the print against the geometry
    double linePitchPixels = 0;            // between timing marks, on the image measured
    MarkMatrix marks;
    // Bubbles neither clearly empty nor clearly marked, as (line, channel); the status then says
    // so, and the marks hold them at their level.
    std::vector<cv::Point> inDoubt;
    // The barcode area on the page as read (turned back when upside down), in fractions of
    // the page's width and height; empty when nothing is printed there. A page read turned by a
    // quarter gives the area on the page as it was read, and upsideDown false.
    cv::Rect2d barcodeArea;
    QByteArray barcode;  // the printed barcode's text, in the system code page
    // What the registration found and expected, for showing a page that is not read.
    PageSketch sketch;
    bool ok() const { return status == 0; }
};

// The statuses of a page that cannot be read, for the front and the back side.
struct PageFaultCodes {
    std::uint32_t noTrack;       // a timing-mark error
    std::uint32_t emptyPage;     // nothing printed: a black-level error
    std::uint32_t unregistered;  // the bubbles cannot be placed with certainty
    std::uint32_t wrongForm;     // the form's code says another side or layout
    std::uint32_t markInDoubt;   // a bubble neither clearly empty nor clearly marked
};
PageFaultCodes PageFaultCodesFor(int side);

// Densities on the scale of the sheet files: an empty bubble 0, one neither clearly empty nor
// clearly set kUnclearDensity, a filled one kSetDensity. Every filled bubble reads the same, so
// that two of them in one group tie and the group reads as double, never as one of them.
inline constexpr std::uint8_t kUnclearDensity = 1;
inline constexpr std::uint8_t kSetDensity = 15;
// Darkness is measured against the track's black (1) and the paper (0) over the middle of a
// bubble. Little ink on average is an empty bubble (a printed letter, a slip of the pencil);
// ink at least kSetFrom dark over kInkShare of it is a mark. A pencil mark that misses part of
// the bubble is still dark where it lies; a rubbed-out one is light all over.
inline constexpr double kEmptyBelow = 0.25;  // mean darkness
inline constexpr double kInkShare = 0.35;
inline constexpr double kSetFrom = 0.49;  // darkness of the darker kInkShare

// The self-check's limits: a bubble's ink this many pitches from where the registration puts
// it is off; two such bubbles, or one kFarOffInk off, and the page is not read.
inline constexpr double kOffInk = 0.25;
inline constexpr double kFarOffInk = 0.4;

// Measures a grey page (paper light) at `pixelsPerMm` (roughly, as the page size tells; the
// track gives the exact scale). `side` 0 front, 1 back, picks the fault codes. With `readBarcode`
// the barcode in the barcode area is read from the same image.
PageMeasure MeasurePage(const cv::Mat& grey, double pixelsPerMm, const FormGeometry& geometry,
                        int side, bool readBarcode);

// The text of a barcode in `area` (fractions of the page) of a grey page; empty when there is
// none that can be read. `upsideDown` turns the area with the page.
QByteArray ReadPageBarcode(const cv::Mat& grey, const cv::Rect2d& area, bool upsideDown);

// The density of a bubble whose middle has this mean darkness and whose darker kInkShare is
// `ink` dark.
std::uint8_t DensityOfDarkness(double mean, double ink);

}  // namespace varmok
