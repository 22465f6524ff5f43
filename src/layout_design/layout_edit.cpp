/*
 * An undo command that swaps whole edited layouts into a LayoutDocument through Apply, merging
 * successive commands that share a non-negative id.
 */
#include "layout_edit.h"

#include "layout_document.h"

namespace varmok {

LayoutEdit::LayoutEdit(LayoutDocument& document, EditedLayout before, EditedLayout after,
                       const QString& text, int mergeId)
    : QUndoCommand(text),
      document_(document),
      before_(std::move(before)),
      after_(std::move(after)),
      mergeId_(mergeId) {}

void LayoutEdit::undo() { document_.Apply(before_); }
void LayoutEdit::redo() { document_.Apply(after_); }

bool LayoutEdit::mergeWith(const QUndoCommand* other) {
    // The command keeps its own before state and takes the newer after state, so one undo goes
    // back past every merged nudge.
    if (other->id() != id() || id() < 0) return false;
    after_ = static_cast<const LayoutEdit*>(other)->after_;
    return true;
}

}  // namespace varmok
