/*
 * Paints the layout preview into an image owned by PreviewPainter, sized from its PreviewGeometry.
 * ShowLayout and DrawLayout dot the stored entries, and MarkField paints one field over them. All
 * of these draw through DrawRect, which fills a square of dotPixels() per position. Nothing is
 * erased except by Clear, so each later call paints over what is already there.
 */
#include "preview_painter.h"

#include "layout/form_layout.h"

#include <QRect>

namespace varmok {

PreviewPainter::PreviewPainter(PreviewGeometry geometry)
    : geometry_(geometry), image_(geometry.pixelSize(), QImage::Format_RGB32) {
    // A freshly constructed QImage's pixels are uninitialised, so it is filled before anything is
    // drawn.
    Clear();
}

void PreviewPainter::Clear() { image_.fill(Qt::white); }

bool PreviewPainter::ShowLayout(LayoutPreview& preview, const QString& fmtPath) {
    // Cleared first, so a failed Load leaves a white picture rather than the previous layout.
    Clear();
    if (!preview.Load(fmtPath)) return false;
    DrawLayout(preview);
    return true;
}

void PreviewPainter::DrawLayout(const LayoutPreview& preview) {
    for (int k = 1; k <= preview.FilledCount(); ++k)
        DrawRect(preview.Entry(k), preview.Reversed(), colours::kPreviewDot);
}

void PreviewPainter::DrawRect(const PreviewRect& rect, bool reversed, Rgb colour) {
    const QRgb rgb = qRgb(colour.red, colour.green, colour.blue);
    const int side = geometry_.dotPixels();
    const QRect picture = image_.rect();
    // A rectangle as large as the sheet has 155 x 48 positions; the bound keeps a corrupt
    // layout (huge numbers) from looping for ever.
    constexpr double kMaxSteps = 1000;
    // A rectangle with x2 below x1 or y2 below y1 draws nothing, because the loops stop at once.
    if (rect.x2 - rect.x1 > kMaxSteps || rect.y2 - rect.y1 > kMaxSteps) return;
    // Counted steps, not a growing real: at very large values adding 1 changes nothing.
    for (int i = 0; rect.x1 + i <= rect.x2; ++i) {
        for (int j = 0; rect.y1 + j <= rect.y2; ++j) {
            const QPoint p = geometry_.DotPixel(rect.x1 + i, rect.y1 + j, reversed);
            for (int dy = 0; dy < side; ++dy) {
                for (int dx = 0; dx < side; ++dx) {
                    const QPoint q(p.x() + dx, p.y() + dy);
                    // Each pixel is tested on its own, so a dot near the edge is still drawn in
                    // part.
                    if (picture.contains(q)) image_.setPixel(q, rgb);
                }
            }
        }
    }
}

void PreviewPainter::MarkField(const LayoutPreview& preview, int index, const FieldDef& field,
                               Rgb colour) {
    // An entry is used only when it exists and SourceField says it came from this same field.
    const bool fromThisField =
        index >= 1 && index <= preview.FilledCount() && preview.SourceField(index) == index;
    const PreviewRect rect = fromThisField ? preview.Entry(index)
                                           : PreviewRect{double(field.x1), double(field.x2),
                                                         double(field.y1), double(field.y2)};
    DrawRect(rect, preview.Reversed(), colour);
}

}  // namespace varmok
