#pragma once

#include "layout/rgb.h"

#include <QColor>
#include <QPoint>
#include <QSize>

namespace varmok {

// The layout preview box `Picture1`, measured in twips as its drawing is: 30 twips per timing
// line (downwards) and per channel (across). 1620 x 4830 twips holds all 48 channels and 155
// lines with the same 30-twip margin in both orientations; at 15 twips a pixel (96 dpi) that is
// 108 x 322 pixels. A window that wants the preview larger passes fewer twips per pixel.
struct PreviewGeometry {
    static constexpr int kUnitsPerStep = 30;
    static constexpr int kReversedOffset = 150;

    int widthTwips = 1620;
    int heightTwips = 4830;
    double twipsPerPixel = 15.0;

    QSize pixelSize() const;
    // Where the dot of timing line `line` and channel `channel` goes, in twips.
    double DotXTwips(double channel, bool reversed) const;
    double DotYTwips(double line, bool reversed) const;
    // The same position in pixels of the picture (rounded down).
    QPoint DotPixel(double line, double channel, bool reversed) const;
    // Side of the square a dot covers: one pixel at 15 twips a pixel, more when enlarged.
    int dotPixels() const;
};

inline QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

namespace colours {
inline constexpr Rgb kPreviewDot{128, 0, 128};
}  // namespace colours

}  // namespace varmok
