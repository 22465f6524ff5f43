/*
 * Draws numbers from a built-in 3 by 5 bitmap. Each lit bit becomes a square of scale by scale
 * pixels, with one blank column between characters. NumberSize gives exactly the extent DrawNumber
 * covers.
 */
#include "digit_glyphs.h"

#include <QPainter>
#include <QString>

#include <array>

namespace varmok {

namespace {

constexpr int kWidth = 3;
constexpr int kHeight = 5;

// Rows of each digit, top first; bit 2 is the left column.
constexpr std::array<std::array<unsigned char, kHeight>, 10> kDigits{{
    {7, 5, 5, 5, 7},  // 0
    {2, 6, 2, 2, 7},  // 1
    {7, 1, 7, 4, 7},  // 2
    {7, 1, 7, 1, 7},  // 3
    {5, 5, 7, 1, 1},  // 4
    {7, 4, 7, 1, 7},  // 5
    {7, 4, 7, 5, 7},  // 6
    {7, 1, 1, 1, 1},  // 7
    {7, 5, 7, 5, 7},  // 8
    {7, 5, 7, 1, 7},  // 9
}};

}  // namespace

QSize NumberSize(int number, int scale) {
    const auto digits = static_cast<int>(QString::number(number).size());
    // The gap after the last character is dropped, so 105 at scale 2 is (3·4 − 1)·2 = 22 by 10
    // pixels.
    return {(digits * (kWidth + 1) - 1) * scale, kHeight * scale};
}

void DrawNumber(QPainter& painter, int number, QPoint topLeft, int scale, const QColor& colour) {
    const QString text = QString::number(number);
    int left = topLeft.x();
    for (const QChar c : text) {
        const int d = c.digitValue();
        // A minus sign has no glyph and is skipped, but it still takes its place, just as
        // NumberSize counts it.
        if (d >= 0) {
            for (int row = 0; row < kHeight; ++row)
                for (int col = 0; col < kWidth; ++col)
                    if (kDigits[static_cast<std::size_t>(d)][static_cast<std::size_t>(row)] &
                        (4 >> col))
                        painter.fillRect(left + col * scale, topLeft.y() + row * scale, scale,
                                         scale, colour);
        }
        left += (kWidth + 1) * scale;
    }
}

}  // namespace varmok
