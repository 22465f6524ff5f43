/*
 * Draws the mark view's cell pictures on demand and copies them into images row by row.
 * BubbleSprites keeps a faint dot picture and up to 512 bubbles, one for each grey and ring state.
 * Each bubble is painted the first time it is asked for and reused afterwards. CopySprite pastes
 * any of them with clipping.
 */
#include "bubble_sprites.h"

#include "mark_view.h"
#include "preview_geometry.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace varmok {

// Blank can fill dot_ here because cell_ and background_ are declared, and so initialised, before
// dot_.
BubbleSprites::BubbleSprites(int cell, QColor background)
    : cell_(cell), background_(background), dot_(Blank()) {
    QPainter p(&dot_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 215, 215));
    const double mid = cell_ / 2 + 0.5;
    p.drawEllipse(QPointF(mid, mid), std::max(0.6, cell_ * 0.08), std::max(0.6, cell_ * 0.08));
}

QImage BubbleSprites::Blank() const {
    QImage image(cell_, cell_, QImage::Format_RGB32);
    image.fill(background_);
    return image;
}

const QImage& BubbleSprites::Bubble(int grey, bool ringed) {
    grey = std::clamp(grey, 0, 255);
    // The slot is grey*2, plus 1 when ringed, so grey 100 ringed is slot 201. The returned
    // reference stays valid while this object lives.
    QImage& sprite = bubbles_[static_cast<std::size_t>(grey * 2 + (ringed ? 1 : 0))];
    if (!sprite.isNull()) return sprite;
    sprite = Blank();
    QPainter p(&sprite);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The middle of the cell's middle pixel, so rings are even on all sides.
    const double mid = cell_ / 2 + 0.5;
    p.setPen(QPen(ToQColor(colours::kBubbleRim), 1));
    p.setBrush(QColor(grey, grey, grey));
    p.drawEllipse(QPointF(mid, mid), cell_ * 0.36, cell_ * 0.36);
    if (ringed) {
        // As large as the cell allows: the ring sets marks apart at any size.
        const double pen = std::max(1.0, cell_ / 7.0);
        // The pen's outer edge meets the cell's far edge. Cell 14 gives mid 7.5, pen 2 and radius
        // 5.5, so the edge lies at 7.5 + 5.5 + 1 = 14.
        const double radius = cell_ - mid - pen / 2;
        p.setPen(QPen(ToQColor(colours::kMarkRing), pen));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(mid, mid), radius, radius);
    }
    return sprite;
}

void CopySprite(QImage& target, const QImage& sprite, QPoint topLeft) {
    const QRect area = QRect(topLeft, sprite.size()).intersected(target.rect());
    if (area.isEmpty()) return;
    // This is the offset into the sprite when it starts left of the target. A topLeft.x of -3 and
    // width 10 copy sprite columns 3..9 to target columns 0..6.
    const int fromX = area.left() - topLeft.x();
    const auto bytes = static_cast<std::size_t>(area.width()) * 4;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* from = sprite.constScanLine(y - topLeft.y()) + std::size_t(fromX) * 4;
        std::memcpy(target.scanLine(y) + std::size_t(area.left()) * 4, from, bytes);
    }
}

}  // namespace varmok
