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

// Where field `index` (1-based) lies.
GridRect FieldRect(const EditedLayout& edited, int index);
// Whether two rectangles of one side share a position.
bool Touches(const GridRect& a, const GridRect& b);

// One drag of the mouse over the sheet: pressed on a field's corner (or with Shift) it resizes
// the field, pressed inside a field it moves it (with the other chosen fields when it is one
// of them), pressed on free positions it draws a new field, or with Shift a band that chooses
// the fields it touches. The rectangle follows the mouse and always stays on the 155 x 48
// grid; fields moved together keep their places to each other and stop together at its edge.
class SheetGesture {
  public:
    enum class Kind { None, Draw, Band, Move, Resize };

    void Begin(const EditedLayout& edited, const GridCell& cell, bool shift,
               const QList<int>& chosen = {});
    void Update(const GridCell& cell);
    void Cancel() { kind_ = Kind::None; }

    Kind kind() const { return kind_; }
    int field() const { return field_; }  // the field pressed: moved or resized
    // The fields moved: the field pressed, or every chosen field when it is one of them.
    const QList<int>& group() const { return group_; }
    const GridRect& rect() const { return rect_; }
    // How far a move has taken the fields.
    int lines() const { return rect_.x1 - original_.x1; }
    int channels() const { return rect_.y1 - original_.y1; }
    bool shift() const { return shift_; }
    // Whether the mouse has left the cell it was pressed on.
    bool moved() const { return moved_; }

  private:
    Kind kind_ = Kind::None;
    int field_ = 0;
    QList<int> group_;
    GridRect bounds_;  // the moved fields' lines and channels together
    bool shift_ = false;
    GridCell start_;
    GridRect original_;
    GridRect rect_;
    int anchorLine_ = 0;  // the corner that stays while resizing
    int anchorChannel_ = 0;
    bool moved_ = false;
};

}  // namespace varmok
