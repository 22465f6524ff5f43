#pragma once

#include <QByteArray>
#include <QString>

#include <opencv2/core.hpp>

#include <cstdint>
#include <functional>

namespace varmok {

// Decoders of page image files held in memory, each with its library (libjpeg, libpng),
// never writing to standard error. The size in the file's header is checked against the
// pixel limit before anything is decoded, and a decoder warning about the image data (damaged
// data, a file cut short) makes the page unreadable: a page read in part would lose marks.

enum class PageFormat { Unknown, Png, Jpeg, Tiff, Pdf };

// The format the first bytes of a file show.
PageFormat FormatOfBytes(const QByteArray& head);

struct DecodedImage {
    cv::Mat grey;  // 8-bit, white paper high; empty when not decoded
    // Why not: the file cannot be read, or its image is larger than the limit (`tooLarge`).
    QString error;
    bool tooLarge = false;
    bool reduced = false;  // decoded at a reduced scale; a finer one is there
    bool ok() const { return error.isEmpty(); }
};

// The scale denominator (1, 2, 4 or 8) to decode a JPEG of this size at.
using JpegScaleChoice = std::function<int(int width, int height)>;

DecodedImage DecodeJpeg(const QByteArray& bytes, std::int64_t maxPixels,
                        const JpegScaleChoice& scale);
DecodedImage DecodePng(const QByteArray& bytes, std::int64_t maxPixels);

// Composes a pixel of the given alpha over white paper.
inline int OverWhite(int grey, int alpha) {
    return (grey * alpha + 255 * (255 - alpha) + 127) / 255;
}
// Grey from red, green and blue, weighted as OpenCV and most scanners weigh them.
inline int GreyOf(int r, int g, int b) { return (r * 299 + g * 587 + b * 114 + 500) / 1000; }

}  // namespace varmok
