#include "design_sheet.h"

#include "digit_glyphs.h"
#include "preview_geometry.h"

#include <QPainter>

#include <algorithm>

namespace varmok {

namespace {

QRect FieldArea(const FormLayout& layout, const SheetInputs& inputs, const MarkViewStyle& style,
                SheetSide side, int x1, int x2, int y1, int y2) {
    return MarkViewArea(layout, inputs, side, std::min(x1, x2), std::max(x1, x2), std::min(y1, y2),
                        std::max(y1, y2), style);
}

}  // namespace

QImage RenderDesignSheet(const FormLayout& layout, const MarkMatrix& front, const MarkMatrix& back,
                         const SheetInputs& inputs, int selected, const DesignBand& band,
                         const MarkViewStyle& style) {
    MarkViewStyle both = style;
    both.alwaysShowBack = true;
    QList<FieldOutline> outlines;
    if (selected >= 1 && selected <= layout.fieldCount)
        outlines.append({selected, colours::kSelectedField});
    QImage image = RenderMarkView(layout, front, back, inputs, outlines, both);

    QPainter p(&image);
    const int cell = std::max(style.cellPixels, 3);
    const int scale = std::max(1, cell / 10);
    const QColor frame = ToQColor(colours::kFieldFrame);
    const int lastFront = LastFrontField(layout, inputs);
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& f = layout.field(i);
        const SheetSide side = i > lastFront ? SheetSide::Back : SheetSide::Front;
        const QRect area = FieldArea(layout, inputs, both, side, f.x1, f.x2, f.y1, f.y2);
        if (area.isEmpty()) continue;
        if (i != selected) {
            p.setPen(QPen(frame, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(area.adjusted(0, 0, -1, -1));
        }
        // The field's number in its first cell's corner, where it hides the least.
        const QSize size = NumberSize(i, scale);
        p.fillRect(QRect(area.topLeft(), size + QSize(2, 2)), QColor(255, 255, 255, 200));
        DrawNumber(p, i, area.topLeft() + QPoint(1, 1), scale,
                   i == selected ? ToQColor(colours::kSelectedField) : frame.darker(150));
    }
    if (band.shown) {
        const QRect area =
            FieldArea(layout, inputs, both, band.side, band.x1, band.x2, band.y1, band.y2);
        if (!area.isEmpty()) {
            QPen pen(ToQColor(colours::kDragBand), std::max(2, cell / 6), Qt::DashLine);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(area);
        }
    }
    return image;
}

}  // namespace varmok
