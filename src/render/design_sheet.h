#pragma once

#include "layout/form_layout.h"
#include "layout/mark_matrix.h"
#include "layout/side_decoder.h"
#include "mark_view.h"

#include <QImage>
#include <QList>

namespace varmok {

// A rectangle being drawn or dragged on the designer's sheet.
struct DesignBand {
    bool shown = false;
    SheetSide side = SheetSide::Front;
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
};

// The designer's picture of a layout: the mark view of the given marks (both sides, the back
// panel even when empty), every field framed with its number, the selected fields outlined, and
// the band of a drag.
QImage RenderDesignSheet(const FormLayout& layout, const MarkMatrix& front, const MarkMatrix& back,
                         const SheetInputs& inputs, const QList<int>& selected,
                         const DesignBand& band, const MarkViewStyle& style);

// The same picture made quickly while fields are dragged or a band drawn: `base` is
// RenderDesignSheet's picture of the layout with the fields `moving` left out (none for a
// band), and `layout` holds them where they are now; only they and the band are drawn over a
// copy of it. A base of another size (a field reaches further down) is drawn anew.
QImage RenderDesignSheetOver(const QImage& base, const FormLayout& layout, const MarkMatrix& front,
                             const MarkMatrix& back, const SheetInputs& inputs,
                             const QList<int>& moving, const QList<int>& selected,
                             const DesignBand& band, const MarkViewStyle& style);

namespace colours {
inline constexpr Rgb kFieldFrame{120, 150, 200};
inline constexpr Rgb kSelectedField{20, 90, 220};
inline constexpr Rgb kDragBand{230, 120, 0};
}  // namespace colours

}  // namespace varmok
