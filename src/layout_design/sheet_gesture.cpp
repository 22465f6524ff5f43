/*
 * Handles one mouse drag on the sheet grid. Begin runs on the press: it clamps the cell, finds the
 * field under it and chooses the kind of gesture, saving the start cell, the field's rectangle and
 * the bounds of every field moved with it. Update runs for each later mouse position and rebuilds
 * rect_ from the start or the anchor and the current cell. It does nothing until Begin has set a
 * kind, or after Cancel.
 */
#include "sheet_gesture.h"

#include "layout/mark_matrix.h"

#include <algorithm>

namespace varmok {

namespace {

constexpr int kLines = MarkMatrix::kLines;
constexpr int kChannels = MarkMatrix::kChannels;

// Clamping keeps every rectangle the gesture produces on the grid, wherever the mouse goes.
GridCell Clamped(GridCell c) {
    c.line = std::clamp(c.line, 1, kLines);
    c.channel = std::clamp(c.channel, 1, kChannels);
    return c;
}

}  // namespace

int FieldAt(const EditedLayout& edited, const GridCell& cell) {
    // Searches from the last field down, so where fields overlap the later field wins.
    for (int i = static_cast<int>(edited.fields.size()); i >= 1; --i) {
        const GridRect r = FieldRect(edited, i);
        if (r.side == cell.side && cell.line >= r.x1 && cell.line <= r.x2 && cell.channel >= r.y1 &&
            cell.channel <= r.y2)
            return i;
    }
    return 0;
}

GridRect FieldRect(const EditedLayout& edited, int index) {
    const EditedField& f = edited.field(index);
    return {edited.IsBack(index) ? SheetSide::Back : SheetSide::Front, f.x1, f.x2, f.y1, f.y2};
}

bool Touches(const GridRect& a, const GridRect& b) {
    // Inclusive ranges overlap when each starts no later than the other ends; rectangles on
    // different sides never touch.
    return a.side == b.side && a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

void SheetGesture::Begin(const EditedLayout& edited, const GridCell& cell, bool shift,
                         const QList<int>& chosen) {
    const bool resize = shift;
    start_ = Clamped(cell);
    moved_ = false;
    shift_ = shift;
    field_ = FieldAt(edited, start_);
    group_.clear();
    if (field_ == 0) {
        kind_ = shift ? Kind::Band : Kind::Draw;
        rect_ = {start_.side, start_.line, start_.line, start_.channel, start_.channel};
        return;
    }
    original_ = rect_ = bounds_ = FieldRect(edited, field_);
    // The pressed field drags the whole chosen set only when it belongs to that set.
    group_ = chosen.contains(field_) ? chosen : QList<int>{field_};
    for (int i : group_) {
        const GridRect r = FieldRect(edited, i);
        bounds_.x1 = std::min(bounds_.x1, r.x1);
        bounds_.x2 = std::max(bounds_.x2, r.x2);
        bounds_.y1 = std::min(bounds_.y1, r.y1);
        bounds_.y2 = std::max(bounds_.y2, r.y2);
    }
    const bool onLineEdge = start_.line == rect_.x1 || start_.line == rect_.x2;
    const bool onChannelEdge = start_.channel == rect_.y1 || start_.channel == rect_.y2;
    const bool large = rect_.x2 > rect_.x1 && rect_.y2 > rect_.y1;
    // Without Shift, only a lone field at least two lines and two channels large is resized, and
    // only when pressed exactly on a corner; any other press inside a field moves it.
    if (resize || (group_.size() == 1 && large && onLineEdge && onChannelEdge)) {
        kind_ = Kind::Resize;
        group_ = {field_};
        // The corner opposite the one pressed stays; with the resize key, the first corner.
        const bool nearFirstLine = !resize && start_.line == rect_.x1 && rect_.x2 > rect_.x1;
        const bool nearFirstChannel = !resize && start_.channel == rect_.y1 && rect_.y2 > rect_.y1;
        anchorLine_ = nearFirstLine ? rect_.x2 : rect_.x1;
        anchorChannel_ = nearFirstChannel ? rect_.y2 : rect_.y1;
    } else {
        kind_ = Kind::Move;
    }
}

void SheetGesture::Update(const GridCell& raw) {
    if (kind_ == Kind::None) return;
    GridCell cell = Clamped(raw);
    // A field keeps to the side it was pressed on.
    cell.side = start_.side;
    if (cell.line != start_.line || cell.channel != start_.channel) moved_ = true;
    switch (kind_) {
        case Kind::Draw:
        case Kind::Band:
            rect_ = {start_.side, std::min(start_.line, cell.line),
                     std::max(start_.line, cell.line), std::min(start_.channel, cell.channel),
                     std::max(start_.channel, cell.channel)};
            break;
        case Kind::Resize:
            rect_ = {start_.side, std::min(anchorLine_, cell.line),
                     std::max(anchorLine_, cell.line), std::min(anchorChannel_, cell.channel),
                     std::max(anchorChannel_, cell.channel)};
            break;
        case Kind::Move: {
            const int dl = std::clamp(cell.line - start_.line, 1 - bounds_.x1, kLines - bounds_.x2);
            const int dc =
                std::clamp(cell.channel - start_.channel, 1 - bounds_.y1, kChannels - bounds_.y2);
            rect_ = {start_.side, original_.x1 + dl, original_.x2 + dl, original_.y1 + dc,
                     original_.y2 + dc};
            break;
        }
        case Kind::None:
            break;
    }
}

}  // namespace varmok
