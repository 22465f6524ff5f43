/*
 * Holds the layout under edit and routes its changes through a QUndoStack. The editing methods
 * build a full copy of the edited layout with one change, check it, and hand it to Push, which
 * wraps the before and after states in a LayoutEdit. Pushing runs that command's redo, which calls
 * Apply to store the state, reparse layout_ and emit changed; undo applies the before state the
 * same way, so edited_ and layout_ move together. Indexes are 1-based, and the record keeps front
 * fields before back fields, with firstBackField marking the boundary or 0.
 */
#include "layout_document.h"

#include "layout/mark_matrix.h"
#include "layout_edit.h"

#include <algorithm>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// A nudge's merge id is this base plus the field index, so nudges of one field merge while edits
// pushed with -1 never do.
constexpr int kNudgeMergeBase = 1000;

}  // namespace

LayoutDocument::LayoutDocument(QObject* parent) : QObject(parent) { Reset(EditedLayout{}); }

void LayoutDocument::Reset(const EditedLayout& edited) {
    // Clearing first and marking clean after makes the loaded state unmodified and not undoable.
    undo_.clear();
    Apply(edited);
    undo_.setClean();
}

void LayoutDocument::Apply(const EditedLayout& edited) {
    edited_ = edited;
    // The layout is reparsed on every change so layout() matches what a reading run would load.
    layout_ = LayoutFromEdited(edited_);
    emit changed();
}

void LayoutDocument::Push(const EditedLayout& after, const QString& text, int mergeId) {
    undo_.push(new LayoutEdit(*this, edited_, after, text, mergeId));
}

int LayoutDocument::AddField(const EditedField& field, bool back) {
    // Returns 0 rather than an index when the layout is full.
    if (fieldCount() >= kMaxFields) return 0;
    EditedLayout after = edited_;
    int index = 0;
    if (back) {
        after.fields.append(field);
        index = static_cast<int>(after.fields.size());
        if (after.firstBackField == 0) after.firstBackField = index;
    } else {
        // A front field goes after the last front field: with 5 front and 3 back fields it becomes
        // field 6, and the back start moves from 6 to 7.
        index = after.frontCount() + 1;
        after.fields.insert(index - 1, field);
        if (after.firstBackField > 0) ++after.firstBackField;
    }
    Push(after, u"add field %1"_s.arg(index));
    return index;
}

bool LayoutDocument::SetField(int index, const EditedField& field) {
    // An unchanged field pushes nothing, so no empty undo steps appear.
    if (index < 1 || index > fieldCount() || edited_.field(index) == field) return false;
    EditedLayout after = edited_;
    after.fields[index - 1] = field;
    Push(after, u"change field %1"_s.arg(index));
    return true;
}

bool LayoutDocument::SetRect(int index, int x1, int x2, int y1, int y2) {
    if (index < 1 || index > fieldCount()) return false;
    EditedField f = edited_.field(index);
    // Corners may come in any order and are sorted so that x1 <= x2 and y1 <= y2.
    f.x1 = std::min(x1, x2);
    f.x2 = std::max(x1, x2);
    f.y1 = std::min(y1, y2);
    f.y2 = std::max(y1, y2);
    return SetField(index, f);
}

bool LayoutDocument::Nudge(int index, int lines, int channels) {
    if (index < 1 || index > fieldCount()) return false;
    EditedField f = edited_.field(index);
    // The field stays on the grid as a whole.
    lines = std::clamp(lines, 1 - f.x1, MarkMatrix::kLines - f.x2);
    channels = std::clamp(channels, 1 - f.y1, MarkMatrix::kChannels - f.y2);
    if (lines == 0 && channels == 0) return false;
    f.x1 += lines;
    f.x2 += lines;
    f.y1 += channels;
    f.y2 += channels;
    EditedLayout after = edited_;
    after.fields[index - 1] = f;
    Push(after, u"move field %1"_s.arg(index), kNudgeMergeBase + index);
    return true;
}

bool LayoutDocument::RemoveField(int index) {
    if (index < 1 || index > fieldCount()) return false;
    EditedLayout after = edited_;
    after.fields.removeAt(index - 1);
    if (after.firstBackField > 0) {
        // Removing a front field shifts the back start down. Removing the last back field leaves
        // the start past the end, which becomes 0.
        if (index < after.firstBackField) --after.firstBackField;
        if (after.firstBackField > after.fields.size()) after.firstBackField = 0;
    }
    Push(after, u"delete field %1"_s.arg(index));
    return true;
}

bool LayoutDocument::MoveFields(const QList<int>& indexes, int lines, int channels) {
    if (indexes.isEmpty() || (lines == 0 && channels == 0)) return false;
    EditedLayout after = edited_;
    for (int i : indexes) {
        // Changes go to a copy, so one bad index or one field leaving the grid refuses the whole
        // move with nothing pushed.
        if (i < 1 || i > fieldCount()) return false;
        EditedField& f = after.fields[i - 1];
        f.x1 += lines;
        f.x2 += lines;
        f.y1 += channels;
        f.y2 += channels;
        if (f.x1 < 1 || f.x2 > MarkMatrix::kLines || f.y1 < 1 || f.y2 > MarkMatrix::kChannels)
            return false;
    }
    Push(after, u"move %1 fields"_s.arg(indexes.size()));
    return true;
}

bool LayoutDocument::RemoveFields(const QList<int>& indexes) {
    QList<int> sorted = indexes;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (sorted.isEmpty() || sorted.first() < 1 || sorted.last() > fieldCount()) return false;
    EditedLayout after = edited_;
    int front = after.frontCount();
    // Removing from the highest index keeps lower indexes valid while counting the front fields
    // removed.
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it) {
        after.fields.removeAt(*it - 1);
        if (*it <= front) --front;
    }
    // Example: with 5 front and 3 back fields, removing 2 and 7 leaves 4 front fields of 6, so the
    // back starts at 5.
    after.firstBackField = front < after.fields.size() && after.firstBackField > 0 ? front + 1 : 0;
    Push(after, u"delete %1 fields"_s.arg(sorted.size()));
    return true;
}

void LayoutDocument::Change(const EditedLayout& after, const QString& text) {
    if (after == edited_) return;
    Push(after, text);
}

bool LayoutDocument::MoveField(int from, int to) {
    if (from < 1 || from > fieldCount() || to < 1 || to > fieldCount() || from == to) return false;
    // Crossing sides would break the front-before-back order.
    if (edited_.IsBack(from) != edited_.IsBack(to)) return false;
    EditedLayout after = edited_;
    after.fields.move(from - 1, to - 1);
    Push(after, u"move field %1 to %2"_s.arg(from).arg(to));
    return true;
}

bool LayoutDocument::SetBack(int index, bool back) {
    if (index < 1 || index > fieldCount() || edited_.IsBack(index) == back) return false;
    EditedLayout after = edited_;
    const EditedField f = after.fields.takeAt(index - 1);
    if (back) {
        // The last front field becomes the first back field.
        const int first = after.firstBackField > 0 ? after.firstBackField - 1
                                                   : static_cast<int>(after.fields.size()) + 1;
        // The take shifted the back start down one, so the field lands just before the back
        // fields, or is appended when there are none. Moving field 2 of 5 front and 3 back gives
        // back start 5.
        after.fields.insert(first - 1, f);
        after.firstBackField = first;
    } else {
        const int place = after.firstBackField;  // before the first back field
        // The field sat at or after the back start, so taking it out leaves that start in place.
        // Inserting there makes it the last front field, and the start then moves on one or, if it
        // was the only back field, becomes 0.
        after.fields.insert(place - 1, f);
        after.firstBackField = place + 1;
        if (after.firstBackField > after.fields.size()) after.firstBackField = 0;
    }
    Push(after, u"field %1 to the other side"_s.arg(index));
    return true;
}

bool LayoutDocument::SetHeader(const EditedHeader& header) {
    if (header == edited_.header) return false;
    EditedLayout after = edited_;
    after.header = header;
    Push(after, u"change the header"_s);
    return true;
}

// Pushed rather than reset, so the earlier layout stays one undo away.
void LayoutDocument::Replace(const EditedLayout& edited) { Push(edited, u"make a layout"_s); }

bool LayoutDocument::SetUtf8(bool utf8) {
    if (utf8 == edited_.utf8) return false;
    EditedLayout after = edited_;
    after.utf8 = utf8;
    Push(after, u"change the encoding"_s);
    return true;
}

}  // namespace varmok
