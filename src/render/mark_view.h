#pragma once

#include "layout/form_layout.h"
#include "layout/mark_matrix.h"
#include "layout/rgb.h"
#include "layout/side_decoder.h"

#include <QImage>
#include <QList>
#include <QPoint>

namespace varmok {

// A field to outline on the mark view, in its colour (validation's faulty-field colour).
struct FieldOutline {
    int index = 0;
    Rgb colour;
};

struct MarkViewStyle {
    int cellPixels = 14;  // one bubble position; the window may ask for smaller
};

// What the reader saw on one sheet: every bubble of the layout filled by the density read
// there, marks above the layout's density threshold ringed, and the given fields outlined.
// Front and back side by side when the back side is read (`ReadsBackSide`); without a back
// unit every field is drawn from the front matrix, as it is decoded. Turned by 180 degrees
// for a layout with reversed orientation, like the preview.
QImage RenderMarkView(const FormLayout& layout, const MarkMatrix& front, const MarkMatrix& back,
                      const SheetInputs& inputs, const QList<FieldOutline>& outlines,
                      const MarkViewStyle& style = {});

// The centre pixel of the bubble at timing line `line` and channel `channel` of `side` in the
// picture RenderMarkView draws for the same layout, inputs and style; for finding a bubble
// under the mouse or in a test.
QPoint MarkViewCentre(const FormLayout& layout, const SheetInputs& inputs, SheetSide side, int line,
                      int channel, const MarkViewStyle& style = {});

namespace colours {
inline constexpr Rgb kMarkRing{220, 0, 0};
inline constexpr Rgb kBubbleRim{150, 150, 150};
}  // namespace colours

// The grey level (255 white .. 0 black) a density is drawn with. Readers report 16 levels
// (0..15), so 15 is black; a layout whose threshold is 15 or more reads the full byte scale.
int DensityGrey(int density, int threshold);

}  // namespace varmok
