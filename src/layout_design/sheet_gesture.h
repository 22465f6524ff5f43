#pragma once

#include "edited_layout.h"
#include "layout/side_decoder.h"

namespace varmok {

// A bubble position of one side of the sheet.
struct GridCell {
    SheetSide side = SheetSide::Front;
    int line = 0;
    int channel = 0;
};

struct GridRect {
    SheetSide side = SheetSide::Front;
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
    bool operator==(const GridRect&) const = default;
};

// The field whose rectangle holds `cell`; the later field where fields overlap; 0 for none.
int FieldAt(const EditedLayout& edited, const GridCell& cell);

// One drag of the mouse over the sheet: pressed on a field's corner (or with the resize key)
// it resizes the field, pressed inside a field it moves it, pressed on free positions it draws
// a new field. The rectangle follows the mouse and always stays on the 155 x 48 grid.
class SheetGesture {
  public:
    enum class Kind { None, Draw, Move, Resize };

    void Begin(const EditedLayout& edited, const GridCell& cell, bool resize);
    void Update(const GridCell& cell);
    void Cancel() { kind_ = Kind::None; }

    Kind kind() const { return kind_; }
    int field() const { return field_; }  // the field moved or resized
    const GridRect& rect() const { return rect_; }
    // Whether the mouse has left the cell it was pressed on.
    bool moved() const { return moved_; }

  private:
    Kind kind_ = Kind::None;
    int field_ = 0;
    GridCell start_;
    GridRect original_;
    GridRect rect_;
    int anchorLine_ = 0;  // the corner that stays while resizing
    int anchorChannel_ = 0;
    bool moved_ = false;
};

}  // namespace varmok
