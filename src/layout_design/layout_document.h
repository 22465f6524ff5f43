#pragma once

#include "edited_layout.h"
#include "layout/form_layout.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

namespace varmok {

// The layout being edited. Every change goes through the undo stack; `layout()` is the same
// layout parsed as a reading run would parse it.
class LayoutDocument : public QObject {
    Q_OBJECT
  public:
    explicit LayoutDocument(QObject* parent = nullptr);

    const EditedLayout& edited() const { return edited_; }
    const FormLayout& layout() const { return layout_; }
    int fieldCount() const { return static_cast<int>(edited_.fields.size()); }
    QUndoStack& undoStack() { return undo_; }

    // Starts over with `edited` and an empty history.
    void Reset(const EditedLayout& edited);

    // Each returns false and changes nothing when the change cannot be made. Indexes are
    // 1-based, as the layout counts fields.
    // A new field at the end of its side: front fields come before back fields.
    int AddField(const EditedField& field, bool back);
    bool SetField(int index, const EditedField& field);
    bool SetRect(int index, int x1, int x2, int y1, int y2);
    // Moves the field by whole positions; successive moves of one field undo as one.
    bool Nudge(int index, int lines, int channels);
    bool RemoveField(int index);
    // Several fields at once, one undoable step. A move is refused as a whole when a field
    // would leave the 155 x 48 grid.
    bool MoveFields(const QList<int>& indexes, int lines, int channels);
    bool RemoveFields(const QList<int>& indexes);
    // A new place in the record; a field stays on its side of the sheet.
    bool MoveField(int from, int to);
    // Puts the field on the other side: the last front field or the first back field.
    bool SetBack(int index, bool back);
    bool SetHeader(const EditedHeader& header);
    bool SetUtf8(bool utf8);
    // The whole layout at once, one undoable change: the wizard's layout is unsaved work.
    void Replace(const EditedLayout& edited);
    // Any other change made elsewhere (copies of fields), one undoable step named `text`.
    void Change(const EditedLayout& after, const QString& text);

    // Applies a whole new edited as one undoable step (used by the commands).
    void Apply(const EditedLayout& edited);

  signals:
    void changed();

  private:
    void Push(const EditedLayout& after, const QString& text, int mergeId = -1);

    EditedLayout edited_;
    FormLayout layout_;
    QUndoStack undo_;
};

}  // namespace varmok
