#pragma once

#include "layout/form_layout.h"
#include "layout/mark_matrix.h"
#include "layout/rgb.h"
#include "layout/side_decoder.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

namespace varmok {

// A field to outline on the mark view, in its colour (validation's faulty-field colour); only
// lines x1..x2 and channels y1..y2 of it when x1 is not 0 (a question's row, a bubble).
struct FieldOutline {
    int index = 0;
    Rgb colour;
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
};

struct MarkViewStyle {
    int cellPixels = 14;  // one bubble position; the window may ask for smaller
    // The back panel even when no field lies on the back yet, so a back field can be drawn on
    // it; the inputs must still read the back side.
    bool alwaysShowBack = false;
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

// The bubble position under pixel `pixel` of that picture; false when the pixel lies on no
// position.
struct MarkViewCell {
    SheetSide side = SheetSide::Front;
    int line = 0;
    int channel = 0;
};
bool MarkViewCellAt(const FormLayout& layout, const SheetInputs& inputs, QPoint pixel,
                    MarkViewCell& cell, const MarkViewStyle& style = {});
// The pixels the rectangle of timing lines x1..x2 and channels y1..y2 of `side` covers in that
// picture (clipped to the lines shown); empty when nothing of it is shown.
QRect MarkViewArea(const FormLayout& layout, const SheetInputs& inputs, SheetSide side, int x1,
                   int x2, int y1, int y2, const MarkViewStyle& style = {});

// The size of that picture.
QSize MarkViewSize(const FormLayout& layout, const SheetInputs& inputs,
                   const MarkViewStyle& style = {});
// Draws the positions of lines x1..x2 and channels y1..y2 of `side` as a field's bubbles, by
// the densities of `matrix`, over a picture RenderMarkView drew for the same layout, inputs
// and style: a field moved over a picture drawn without it.
void PaintMarkViewBubbles(QImage& image, const FormLayout& layout, const MarkMatrix& matrix,
                          const SheetInputs& inputs, SheetSide side, int x1, int x2, int y1, int y2,
                          const MarkViewStyle& style = {});

namespace colours {
inline constexpr Rgb kMarkRing{220, 0, 0};
inline constexpr Rgb kBubbleRim{150, 150, 150};
}  // namespace colours

// The grey level (255 white .. 0 black) a density is drawn with. Readers report 16 levels
// (0..15), so 15 is black; a layout whose threshold is 15 or more reads the full byte scale.
int DensityGrey(int density, int threshold);

}  // namespace varmok
