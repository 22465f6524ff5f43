/*
 * Draws the mark view: one panel per sheet side, each a grid of lines by channels. A bubble stands
 * at each position a field covers, shaded by the density read there, with a faint dot elsewhere
 * and numbered ticks along the edges. FrameOf alone sets the picture's geometry, and every entry
 * point computes it from the same layout, inputs and style. That way rendering, hit testing and
 * partial repainting agree on where each cell lies. CellRect maps a line and channel to pixels,
 * and RenderMarkView paints frames, then bubbles, then outlines.
 */
#include "mark_view.h"

#include "bubble_sprites.h"
#include "digit_glyphs.h"
#include "layout/decoding_rules.h"
#include "preview_geometry.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace varmok {

namespace {

constexpr int kLines = MarkMatrix::kLines;
constexpr int kChannels = MarkMatrix::kChannels;
const QColor kPanelGround(250, 250, 250);

// One side of the sheet and the fields read from it.
struct Panel {
    const MarkMatrix* matrix;
    int firstField;
    int lastField;
    int left;  // pixel column of the panel's first cell
};

// Holds the geometry of one picture and draws into it. It keeps references to the layout and
// inputs, so it must not outlive them.
class MarkViewPainter {
  public:
    MarkViewPainter(const FormLayout& layout, const SheetInputs& inputs, int cell, int lineCount,
                    int top)
        : layout_(layout), inputs_(inputs), cell_(cell), lines_(lineCount), top_(top) {}

    QRect CellRect(const Panel& panel, int x, int y) const {
        const bool turned = layout_.reversedOrientation;
        const int col = turned ? kChannels - y : y - 1;
        const int row = turned ? lines_ - x : x - 1;
        return {panel.left + col * cell_, top_ + row * cell_, cell_, cell_};
    }

    // The panel's ground, edges and numbers.
    void DrawFrame(QPainter& p, const Panel& panel) const {
        const QRect area(panel.left, top_, kChannels * cell_, lines_ * cell_);
        p.setPen(QPen(QColor(200, 200, 200), 1));
        p.setBrush(kPanelGround);
        // The border lies half a cell outside the grid, leaving room around the outer bubbles.
        p.drawRect(area.adjusted(-cell_ / 2, -cell_ / 2, cell_ / 2, cell_ / 2));
        DrawTicks(p, panel, area);
    }

    // Every position of the panel: a bubble by its density where a field lies, a faint dot
    // elsewhere.
    void DrawBubbles(QImage& image, const Panel& panel, BubbleSprites& sprites) const {
        // Marks the positions covered by any field of this panel, clipped to the lines shown and
        // the real channels.
        std::vector<bool> bubble(MarkMatrix::kSize, false);
        for (int i = panel.firstField; i <= panel.lastField; ++i) {
            const FieldDef& f = layout_.field(i);
            for (int x = std::max<int>(f.x1, 1); x <= std::min<int>(f.x2, lines_); ++x)
                for (int y = std::max<int>(f.y1, 1); y <= std::min<int>(f.y2, kChannels); ++y)
                    bubble[MarkMatrix::Offset(x, y)] = true;
        }
        for (int x = 1; x <= lines_; ++x) {
            for (int y = 1; y <= kChannels; ++y) {
                if (!bubble[MarkMatrix::Offset(x, y)])
                    CopySprite(image, sprites.Dot(), CellRect(panel, x, y).topLeft());
                else
                    DrawBubble(image, panel, x, y, sprites);
            }
        }
    }

    // One position of a field, by the density read there.
    void DrawBubble(QImage& image, const Panel& panel, int x, int y, BubbleSprites& sprites) const {
        const int t = layout_.densityThreshold;
        const int density = panel.matrix->at(x, y);
        // Clamped as the decoders clamp, so a ring means what they count as a mark.
        const int seen = inputs_.densityCheck && density >= inputs_.densityUpperLimit
                             ? inputs_.densityUpperLimit
                             : density;
        // The grey follows the unclamped density, while the ring follows the clamped one.
        CopySprite(image, sprites.Bubble(DensityGrey(density, t), IsMarked(seen, t)),
                   CellRect(panel, x, y).topLeft());
    }

    void DrawOutlines(QPainter& p, const Panel& panel, const QList<FieldOutline>& outlines) const {
        for (const FieldOutline& o : outlines) {
            if (o.index < panel.firstField || o.index > panel.lastField) continue;
            const FieldDef& f = layout_.field(o.index);
            // A non-zero x1 asks for an outline of part of a field; otherwise the field's whole
            // rectangle is outlined.
            const bool part = o.x1 != 0;
            const int x1 = std::max<int>(part ? o.x1 : f.x1, 1);
            const int x2 = std::min<int>(part ? o.x2 : f.x2, lines_);
            const int y1 = std::max<int>(part ? o.y1 : f.y1, 1);
            const int y2 = std::min<int>(part ? o.y2 : f.y2, kChannels);
            if (x1 > x2 || y1 > y2) continue;
            // Joining the two corner cells gives the same box whichever way the grid is turned.
            const QRect box = CellRect(panel, x1, y1).united(CellRect(panel, x2, y2));
            const int w = std::max(2, cell_ / 5);
            p.setPen(QPen(ToQColor(o.colour), w));
            p.setBrush(Qt::NoBrush);
            // The box is grown by half the pen so the line sits around the cells rather than over
            // them.
            p.drawRect(box.adjusted(-w / 2, -w / 2, w / 2, w / 2));
        }
    }

  private:
    // Line and channel numbers (1 and every fifth) with ticks along the panel's edges, to
    // count positions by.
    void DrawTicks(QPainter& p, const Panel& panel, const QRect& area) const {
        const QColor ink(110, 110, 110);
        p.setPen(QPen(ink, 1));
        const int len = std::max(2, cell_ / 3);
        // A cell of 6 pixels gives scale 0 and no numbers, while 14 gives digits made of 2-pixel
        // squares.
        const int scale = cell_ / 7;  // no numbers on cells too small to hold them
        const int outerLeft = area.left() - cell_ / 2;
        const int outerTop = area.top() - cell_ / 2;
        // The steps are 1, 5, 10, 15 and so on. Ticks go on both edges, numbers only on the left
        // and top.
        for (int x = 1; x <= lines_; x = x == 1 ? 5 : x + 5) {
            // The position comes from CellRect, so on a turned sheet each number still stands by
            // the row its line is drawn in.
            const int yc = CellRect(panel, x, 1).top() + cell_ / 2;
            p.drawLine(outerLeft - len, yc, outerLeft, yc);
            p.drawLine(area.right() + cell_ / 2, yc, area.right() + cell_ / 2 + len, yc);
            if (scale > 0) {
                const QSize size = NumberSize(x, scale);
                DrawNumber(p, x, {outerLeft - len - 2 - size.width(), yc - size.height() / 2},
                           scale, ink);
            }
        }
        for (int y = 1; y <= kChannels; y = y == 1 ? 5 : y + 5) {
            const int xc = CellRect(panel, 1, y).left() + cell_ / 2;
            p.drawLine(xc, outerTop - len, xc, outerTop);
            p.drawLine(xc, area.bottom() + cell_ / 2, xc, area.bottom() + cell_ / 2 + len);
            if (scale > 0) {
                const QSize size = NumberSize(y, scale);
                DrawNumber(p, y, {xc - size.width() / 2, outerTop - len - 2 - size.height()}, scale,
                           ink);
            }
        }
    }

    const FormLayout& layout_;
    const SheetInputs& inputs_;
    int cell_;
    int lines_;
    int top_;
};

// Lines down to the last one any field reaches, at least the layout's expected count.
int LinesShown(const FormLayout& layout) {
    int lines = std::clamp<int>(layout.expectedLineCount, 1, kLines);
    for (int i = 1; i <= layout.fieldCount; ++i)
        lines = std::max(lines, std::clamp<int>(layout.field(i).x2, 1, kLines));
    return lines;
}

// Where the panels lie in the picture.
struct Frame {
    int cell;
    int margin;
    int lines;
    int frontLeft;
    int backLeft;  // -1 without a back panel
    QSize size;
};

Frame FrameOf(const FormLayout& layout, const SheetInputs& inputs, const MarkViewStyle& style) {
    Frame f;
    f.cell = std::max(style.cellPixels, 3);
    f.margin = 3 * f.cell;  // room for the numbers
    f.lines = LinesShown(layout);
    const int panelWidth = kChannels * f.cell;
    f.frontLeft = f.margin;
    // The back panel appears when the back side is read, or, with alwaysShowBack, whenever the
    // sheet has a back unit and two sides.
    const bool back = ReadsBackSide(layout, inputs) ||
                      (style.alwaysShowBack && inputs.hasBackUnit && inputs.doubleSidedSheet);
    // The back panel starts two margins after the front panel ends.
    f.backLeft = back ? f.frontLeft + panelWidth + 2 * f.margin : -1;
    const int right = (f.backLeft >= 0 ? f.backLeft : f.frontLeft) + panelWidth + f.margin;
    // A cell of 10 gives a margin of 30, so 48 lines make 30 + 480 + 30 = 540 pixels of height.
    f.size = QSize(right, f.margin + f.lines * f.cell + f.margin);
    return f;
}

}  // namespace

int DensityGrey(int density, int threshold) {
    // Below threshold 15, densities are taken on a 0..15 scale, otherwise on 0..255. Threshold 8
    // and density 7 give 255 − 7·255/15 = 136, and density 0 gives white.
    const int full = threshold < 15 ? 15 : 255;
    return 255 - std::clamp(density, 0, full) * 255 / full;
}

QImage RenderMarkView(const FormLayout& layout, const MarkMatrix& front, const MarkMatrix& back,
                      const SheetInputs& inputs, const QList<FieldOutline>& outlines,
                      const MarkViewStyle& style) {
    const Frame frame = FrameOf(layout, inputs, style);
    QImage image(frame.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const MarkViewPainter drawer(layout, inputs, frame.cell, frame.lines, frame.margin);
    QList<Panel> panels{{&front, 1, LastFrontField(layout, inputs), frame.frontLeft}};
    if (frame.backLeft >= 0) {
        // Without back fields the back panel is empty: every field is read from the front.
        const int first = layout.firstBackField > 0 ? layout.firstBackField : layout.fieldCount + 1;
        panels.append({&back, first, layout.fieldCount, frame.backLeft});
    }
    {
        // The frames are painted and this painter is ended before the sprites are written straight
        // into the image's bytes. A new painter then adds the outlines over the bubbles.
        QPainter painter(&image);
        for (const Panel& panel : panels) drawer.DrawFrame(painter, panel);
    }
    // One sprite set serves both panels, so each shade is painted once per picture.
    BubbleSprites sprites(frame.cell, kPanelGround);
    for (const Panel& panel : panels) drawer.DrawBubbles(image, panel, sprites);
    QPainter painter(&image);
    for (const Panel& panel : panels) drawer.DrawOutlines(painter, panel, outlines);
    return image;
}

QPoint MarkViewCentre(const FormLayout& layout, const SheetInputs& inputs, SheetSide side, int line,
                      int channel, const MarkViewStyle& style) {
    const Frame frame = FrameOf(layout, inputs, style);
    const MarkViewPainter drawer(layout, inputs, frame.cell, frame.lines, frame.margin);
    const int left =
        side == SheetSide::Back && frame.backLeft >= 0 ? frame.backLeft : frame.frontLeft;
    // CellRect uses only the panel's left edge. A back position with no back panel is placed on
    // the front panel.
    const QRect cell = drawer.CellRect(Panel{nullptr, 0, 0, left}, line, channel);
    return {cell.left() + frame.cell / 2, cell.top() + frame.cell / 2};
}

bool MarkViewCellAt(const FormLayout& layout, const SheetInputs& inputs, QPoint pixel,
                    MarkViewCell& cell, const MarkViewStyle& style) {
    const Frame frame = FrameOf(layout, inputs, style);
    const int top = frame.margin;
    // Pixels above or below the grid, in the margins, or in the gap between panels hit no cell.
    if (pixel.y() < top || pixel.y() >= top + frame.lines * frame.cell) return false;
    const int panelWidth = kChannels * frame.cell;
    int left = -1;
    SheetSide side = SheetSide::Front;
    if (pixel.x() >= frame.frontLeft && pixel.x() < frame.frontLeft + panelWidth) {
        left = frame.frontLeft;
    } else if (frame.backLeft >= 0 && pixel.x() >= frame.backLeft &&
               pixel.x() < frame.backLeft + panelWidth) {
        left = frame.backLeft;
        side = SheetSide::Back;
    }
    if (left < 0) return false;
    const int col = (pixel.x() - left) / frame.cell;
    const int row = (pixel.y() - top) / frame.cell;
    const bool turned = layout.reversedOrientation;
    cell.side = side;
    cell.channel = turned ? kChannels - col : col + 1;
    cell.line = turned ? frame.lines - row : row + 1;
    return true;
}

QSize MarkViewSize(const FormLayout& layout, const SheetInputs& inputs,
                   const MarkViewStyle& style) {
    return FrameOf(layout, inputs, style).size;
}

void PaintMarkViewBubbles(QImage& image, const FormLayout& layout, const MarkMatrix& matrix,
                          const SheetInputs& inputs, SheetSide side, int x1, int x2, int y1, int y2,
                          const MarkViewStyle& style) {
    const Frame frame = FrameOf(layout, inputs, style);
    // A back side without a back panel draws nothing. The panel's field numbers are not used by
    // DrawBubble.
    if (side == SheetSide::Back && frame.backLeft < 0) return;
    const int left = side == SheetSide::Back ? frame.backLeft : frame.frontLeft;
    const MarkViewPainter drawer(layout, inputs, frame.cell, frame.lines, frame.margin);
    const Panel panel{&matrix, 0, 0, left};
    // A fresh sprite set is made on each call, so only the shades this area needs are painted.
    BubbleSprites sprites(frame.cell, kPanelGround);
    for (int x = std::max(x1, 1); x <= std::min(x2, frame.lines); ++x)
        for (int y = std::max(y1, 1); y <= std::min(y2, kChannels); ++y)
            drawer.DrawBubble(image, panel, x, y, sprites);
}

QRect MarkViewArea(const FormLayout& layout, const SheetInputs& inputs, SheetSide side, int x1,
                   int x2, int y1, int y2, const MarkViewStyle& style) {
    const Frame frame = FrameOf(layout, inputs, style);
    x1 = std::max(x1, 1);
    x2 = std::min(x2, frame.lines);
    y1 = std::max(y1, 1);
    y2 = std::min(y2, kChannels);
    // The area is clipped to the lines shown and the channels; an area wholly outside gives an
    // empty rectangle.
    if (x1 > x2 || y1 > y2) return {};
    const int left =
        side == SheetSide::Back && frame.backLeft >= 0 ? frame.backLeft : frame.frontLeft;
    // A back area with no back panel is empty, rather than placed on the front panel as
    // MarkViewCentre does.
    if (side == SheetSide::Back && frame.backLeft < 0) return {};
    const MarkViewPainter drawer(layout, inputs, frame.cell, frame.lines, frame.margin);
    const Panel panel{nullptr, 0, 0, left};
    return drawer.CellRect(panel, x1, y1).united(drawer.CellRect(panel, x2, y2));
}

}  // namespace varmok
