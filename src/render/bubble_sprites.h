#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include <array>

namespace varmok {

// The pictures of one cell of the mark view, drawn once each and then copied into place: a
// sheet has thousands of cells, and painting each circle anew costs more than the window can
// spend per sheet.
class BubbleSprites {
  public:
    BubbleSprites(int cell, QColor background);

    // A bubble filled with `grey` (0..255), ringed when it counts as a mark.
    const QImage& Bubble(int grey, bool ringed);
    // A position of the grid that belongs to no field.
    const QImage& Dot() const { return dot_; }

  private:
    QImage Blank() const;

    int cell_;
    QColor background_;
    QImage dot_;
    std::array<QImage, 512> bubbles_;
};

// Copies `sprite` with its top left corner at `topLeft`; parts outside `target` are left out.
// Both images are 32-bit RGB.
void CopySprite(QImage& target, const QImage& sprite, QPoint topLeft);

}  // namespace varmok
