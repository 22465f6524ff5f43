#pragma once

#include "field_block.h"
#include "layout_document.h"
#include "sheet_gesture.h"
#include "try_sheet.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace varmok {

// Everything the designer window shows and does, without widgets: the layout and its history,
// the field chosen, the drag under way, zoom, language, and the marks of "try it". The window
// passes mouse and key events in and shows the pictures and texts that come out.
class DesignerSession : public QObject {
    Q_OBJECT
  public:
    explicit DesignerSession(QObject* parent = nullptr);

    LayoutDocument& document() { return document_; }
    const LayoutDocument& document() const { return document_; }
    const FormLayout& layout() const { return document_.layout(); }

    // Files. Errors come back in the session's language.
    void New();
    bool Open(const QString& path, QString& error);
    bool Save(const QString& path, QString& error);
    // What saving changes in the opened file beyond the user's edits (texts never read, numbers
    // written another way), to be told before saving; empty when nothing.
    QStringList ChangesBeyondEdits() const;
    const QString& path() const { return path_; }
    bool modified() const;

    bool english() const { return english_; }
    void SetEnglish(bool english);

    // Pixels per bubble position.
    int zoom() const { return cell_; }
    void SetZoom(int cellPixels);
    void ZoomIn() { SetZoom(cell_ + 2); }
    void ZoomOut() { SetZoom(cell_ - 2); }

    // The sheet as the window shows it, and the bubble position under a pixel of it.
    QImage Picture() const;
    bool CellAt(QPoint pixel, GridCell& cell) const;

    // The field chosen when exactly one is; 0 when none or several are.
    int selected() const { return selection_.size() == 1 ? selection_.first() : 0; }
    // Every chosen field, in record order.
    const QList<int>& selection() const { return selection_; }
    void Select(int index);
    void SetSelection(const QList<int>& indexes);
    // Shift+click: adds a field to the chosen ones or takes it out.
    void ToggleSelected(int index);
    void SelectAll();

    // The mouse on the sheet: draws, moves or resizes fields; in "try it", marks bubbles. With
    // Shift a click adds or takes out a field, a drag from a field resizes it, a drag over
    // free positions chooses the fields the band touches.
    void Press(QPoint pixel, bool shift);
    void DragTo(QPoint pixel);
    void Release(QPoint pixel);
    const SheetGesture& gesture() const { return gesture_; }

    // The arrow keys: move the chosen fields, or with `resize` grow and shrink the one chosen.
    void Nudge(int lines, int channels, bool resize);
    void DeleteSelected();

    // The chosen fields as layout file text for the clipboard; empty (and `told`) when none
    // are chosen or the saver refuses them.
    QString CopyText();
    // The fields of layout file text, where they lay when that is free, else beside or below;
    // they become the chosen fields. False (and `told`) when there is no room or no field.
    bool Paste(const QString& text);
    // A copy of the chosen fields beside or below them, titles counted on.
    bool Duplicate();
    // `copies` more of the chosen fields, each `step` lines down or channels right.
    bool RepeatSelected(int copies, int step, bool down);
    int RepeatStepFor(bool down) const;
    // The chosen field one place earlier (-1) or later (1) in the record; it stays chosen.
    void MoveSelected(int delta);
    // The chosen field to the back or the front of the sheet; it stays chosen.
    void SetSelectedBack(bool back);

    bool tryMode() const { return tryMode_; }
    void SetTryMode(bool on);
    const TryMarks& marks() const { return marks_; }
    void ToggleMark(const GridCell& cell);
    void ClearMarks();
    TryResult Try() const { return TryLayout(layout(), marks_, english_); }

    // Texts of the panels.
    QStringList FieldListItems() const;
    QString RecordColumnsText() const;
    QStringList Findings() const;
    QString TryText() const;

    // A new field as drawn: its direction follows the rectangle's shape.
    static EditedField NewField(const GridRect& rect, int number, bool english);

  signals:
    // The picture must be drawn again.
    void pictureChanged();
    // The layout or the selection changed: panels are filled again.
    void layoutChanged();
    void selectionChanged();
    void languageChanged();
    // Something the user should read: why a command did nothing.
    void told(const QString& text);

  private:
    void OnDocumentChanged();
    bool TakeBlock(const BlockResult& result);

    LayoutDocument document_;
    QString path_;
    QByteArray original_;  // the file as opened or last saved
    bool english_ = false;
    int cell_ = 12;
    QList<int> selection_;
    SheetGesture gesture_;
    bool tryMode_ = false;
    TryMarks marks_;
    // While a field is dragged or a band drawn: the picture without the dragged field (or
    // without the band), drawn once, that every frame of the drag draws over.
    mutable QImage dragBase_;
};

}  // namespace varmok
