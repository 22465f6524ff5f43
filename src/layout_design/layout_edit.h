#pragma once

#include "edited_layout.h"

#include <QUndoCommand>

namespace varmok {

class LayoutDocument;

// One change of the layout, kept as the layout before and after it. Changes with the same
// merge id that follow each other (nudges of one field) undo as one.
class LayoutEdit : public QUndoCommand {
  public:
    LayoutEdit(LayoutDocument& document, EditedLayout before, EditedLayout after,
               const QString& text, int mergeId);

    void undo() override;
    void redo() override;
    int id() const override { return mergeId_; }
    bool mergeWith(const QUndoCommand* other) override;

  private:
    LayoutDocument& document_;
    EditedLayout before_;
    EditedLayout after_;
    int mergeId_;
};

}  // namespace varmok
