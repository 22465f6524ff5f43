/*
 * Turns timing-line and channel positions of the preview into twips, then into picture pixels;
 * reversed orientation mirrors each axis from the box's far edge, less a fixed offset.
 */
#include "preview_geometry.h"

#include <algorithm>
#include <cmath>

namespace varmok {

QSize PreviewGeometry::pixelSize() const {
    return {static_cast<int>(std::lround(widthTwips / twipsPerPixel)),
            static_cast<int>(std::lround(heightTwips / twipsPerPixel))};
}

double PreviewGeometry::DotXTwips(double channel, bool reversed) const {
    const double x = kUnitsPerStep * channel;
    // With the default 1620-twip width, channel 2 lies at 60 twips, or at 1620 - 60 - 150 = 1410
    // twips when reversed.
    return reversed ? widthTwips - x - kReversedOffset : x;
}

double PreviewGeometry::DotYTwips(double line, bool reversed) const {
    const double y = kUnitsPerStep * line;
    return reversed ? heightTwips - y - kReversedOffset : y;
}

QPoint PreviewGeometry::DotPixel(double line, double channel, bool reversed) const {
    // Rounded down, so at 15 twips a pixel 60 twips is pixel 4 and 74 twips is still pixel 4.
    return {static_cast<int>(std::floor(DotXTwips(channel, reversed) / twipsPerPixel)),
            static_cast<int>(std::floor(DotYTwips(line, reversed) / twipsPerPixel))};
}

int PreviewGeometry::dotPixels() const {
    // 15 / 7.5 gives 2 pixels; above 30 twips a pixel lround would give 0, so the max keeps a dot
    // visible.
    return std::max(1, static_cast<int>(std::lround(15.0 / twipsPerPixel)));
}

}  // namespace varmok
