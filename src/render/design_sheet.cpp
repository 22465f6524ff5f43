/*
 * Builds the designer's picture on top of the mark view. RenderDesignSheet renders the mark view
 * with both panels and the selected fields outlined, then frames and numbers every field and draws
 * the drag band. RenderDesignSheetOver instead copies a prepared base and repaints only the moving
 * fields' bubbles and frames plus the band. It falls back to a full render when the base's size no
 * longer matches.
 */
#include "design_sheet.h"

#include "digit_glyphs.h"
#include "preview_geometry.h"

#include <QPainter>

#include <algorithm>

namespace varmok {

namespace {

QRect FieldArea(const FormLayout& layout, const SheetInputs& inputs, const MarkViewStyle& style,
                SheetSide side, int x1, int x2, int y1, int y2) {
    // The corners are put in order, so a band dragged up or left gives the same area as one
    // dragged down and right.
    return MarkViewArea(layout, inputs, side, std::min(x1, x2), std::max(x1, x2), std::min(y1, y2),
                        std::max(y1, y2), style);
}

// Field i's frame (or the selection's outline) and its number.
void PaintFieldFrame(QPainter& p, const FormLayout& layout, const SheetInputs& inputs, int i,
                     const QList<int>& selected, const MarkViewStyle& both, bool outline) {
    const int cell = std::max(both.cellPixels, 3);
    const int scale = std::max(1, cell / 10);
    const QColor frame = ToQColor(colours::kFieldFrame);
    const FieldDef& f = layout.field(i);
    // Fields after the last front field sit on the back panel.
    const SheetSide side = i > LastFrontField(layout, inputs) ? SheetSide::Back : SheetSide::Front;
    const QRect area = FieldArea(layout, inputs, both, side, f.x1, f.x2, f.y1, f.y2);
    if (area.isEmpty()) return;
    const bool chosen = selected.contains(i);
    // A selected field gets no frame here unless outline is set, because in the full picture the
    // mark view has already outlined it.
    if (!chosen) {
        p.setPen(QPen(frame, 1));
        p.setBrush(Qt::NoBrush);
        // The rectangle is drawn one pixel short, since a 1-pixel pen around a rectangle covers
        // one more column and row. This keeps the frame inside the field's cells.
        p.drawRect(area.adjusted(0, 0, -1, -1));
    } else if (outline) {
        // As the mark view outlines a field.
        const int w = std::max(2, cell / 5);
        p.setPen(QPen(ToQColor(colours::kSelectedField), w));
        p.setBrush(Qt::NoBrush);
        p.drawRect(area.adjusted(-w / 2, -w / 2, w / 2, w / 2));
    }
    // The field's number in its first cell's corner, where it hides the least.
    const QSize size = NumberSize(i, scale);
    // A half-transparent white patch, one pixel larger on each side, keeps the number readable
    // over bubbles. Field 12 at scale 2 is 14 by 10 pixels, so its patch is 16 by 12.
    p.fillRect(QRect(area.topLeft(), size + QSize(2, 2)), QColor(255, 255, 255, 200));
    DrawNumber(p, i, area.topLeft() + QPoint(1, 1), scale,
               chosen ? ToQColor(colours::kSelectedField) : frame.darker(150));
}

void PaintBand(QPainter& p, const FormLayout& layout, const SheetInputs& inputs,
               const DesignBand& band, const MarkViewStyle& both) {
    if (!band.shown) return;
    const QRect area =
        FieldArea(layout, inputs, both, band.side, band.x1, band.x2, band.y1, band.y2);
    if (area.isEmpty()) return;
    QPen pen(ToQColor(colours::kDragBand), std::max(2, std::max(both.cellPixels, 3) / 6),
             Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
}

MarkViewStyle BothSides(const MarkViewStyle& style) {
    MarkViewStyle both = style;
    // The back panel then shows whenever the sheet has a back unit and two sides, even with no
    // back fields. Every size and position below uses this style.
    both.alwaysShowBack = true;
    return both;
}

}  // namespace

QImage RenderDesignSheet(const FormLayout& layout, const MarkMatrix& front, const MarkMatrix& back,
                         const SheetInputs& inputs, const QList<int>& selected,
                         const DesignBand& band, const MarkViewStyle& style) {
    const MarkViewStyle both = BothSides(style);
    QList<FieldOutline> outlines;
    for (int i : selected)
        if (i >= 1 && i <= layout.fieldCount) outlines.append({i, colours::kSelectedField});
    QImage image = RenderMarkView(layout, front, back, inputs, outlines, both);
    QPainter p(&image);
    for (int i = 1; i <= layout.fieldCount; ++i)
        PaintFieldFrame(p, layout, inputs, i, selected, both, false);
    PaintBand(p, layout, inputs, band, both);
    return image;
}

QImage RenderDesignSheetOver(const QImage& base, const FormLayout& layout, const MarkMatrix& front,
                             const MarkMatrix& back, const SheetInputs& inputs,
                             const QList<int>& moving, const QList<int>& selected,
                             const DesignBand& band, const MarkViewStyle& style) {
    const MarkViewStyle both = BothSides(style);
    if (base.size() != MarkViewSize(layout, inputs, both))
        return RenderDesignSheet(layout, front, back, inputs, selected, band, style);
    QImage image = base;
    const int lastFront = LastFrontField(layout, inputs);
    // The bubbles of all moving fields are painted before any frame, so a later field's sprites
    // cannot cover an earlier field's frame or number.
    for (int i : moving) {
        if (i < 1 || i > layout.fieldCount) continue;
        const FieldDef& f = layout.field(i);
        const bool back_ = i > lastFront;
        PaintMarkViewBubbles(image, layout, back_ ? back : front, inputs,
                             back_ ? SheetSide::Back : SheetSide::Front, f.x1, f.x2, f.y1, f.y2,
                             both);
    }
    QPainter p(&image);
    // Outline is set here because the base holds no outline for these fields, so selected ones get
    // it now.
    for (int i : moving)
        if (i >= 1 && i <= layout.fieldCount)
            PaintFieldFrame(p, layout, inputs, i, selected, both, true);
    PaintBand(p, layout, inputs, band, both);
    return image;
}

}  // namespace varmok
