/*
 * Holds the designer's state apart from any widget: a LayoutDocument with its undo stack, the
 * chosen field indexes, the mouse gesture under way, zoom, language and the try-it marks. A press,
 * drag and release pass through SheetGesture and end as one document edit (AddField, MoveFields or
 * SetRect) or as a change of selection. The document's changed signal prunes the selection, then
 * asks for panels and picture again. Pictures are rendered from layout() on each call; during a
 * drag, dragBase_ caches the unchanging part and is dropped whenever the layout, selection or zoom
 * changes. Field indexes are 1-based throughout.
 */
#include "designer_session.h"

#include "field_types.h"
#include "file_safety/safe_file.h"
#include "layout/codepage.h"
#include "layout/layout_checks.h"
#include "layout/layout_loader.h"
#include "layout/layout_saver.h"
#include "messages/message.h"
#include "reading/field_columns.h"
#include "render/design_sheet.h"

#include <algorithm>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// SetZoom clamps to these bounds; ZoomIn and ZoomOut step by 2 pixels.
constexpr int kMinZoom = 4;
constexpr int kMaxZoom = 24;  // 155 lines of both sides stay a picture of about 40 MB
// New horizontal fields take one letter per channel from this list, so they have at most 26
// choices.
const QString kLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;

}  // namespace

DesignerSession::DesignerSession(QObject* parent) : QObject(parent) {
    // Document edits go through OnDocumentChanged, so the selection is pruned before panels are
    // refilled.
    connect(&document_, &LayoutDocument::changed, this, &DesignerSession::OnDocumentChanged);
    // Anything but a drag's own step makes the drag's picture anew.
    connect(this, &DesignerSession::layoutChanged, this, [this] { dragBase_ = QImage(); });
    connect(this, &DesignerSession::selectionChanged, this, [this] { dragBase_ = QImage(); });
}

void DesignerSession::OnDocumentChanged() {
    // Fields that no longer exist are no longer chosen.
    const int count = document_.fieldCount();
    const qsizetype before = selection_.size();
    // Only indexes above the new field count are dropped; the remaining indexes are kept as they
    // are.
    selection_.removeIf([count](int i) { return i > count; });
    // selectionChanged fires only when something was dropped; layoutChanged always follows, and
    // its handler also clears dragBase_.
    if (selection_.size() != before) emit selectionChanged();
    emit layoutChanged();
    emit pictureChanged();
}

// With original_ empty, ChangesBeyondEdits reports nothing for a new layout.
void DesignerSession::New() {
    path_.clear();
    original_.clear();
    selection_.clear();
    marks_.Clear();
    document_.Reset(EditedLayout{});
}

bool DesignerSession::Open(const QString& path, QString& error) {
    // ReadPlainFile gives its error text in the session's language; on failure the session keeps
    // its current file.
    const FileBytes bytes = ReadPlainFile(path, kSmallFileLimit, english_);
    if (!bytes.ok()) {
        error = bytes.error;
        return false;
    }
    // The parsed layout is taken without any check of its own here, and it replaces the document
    // and the path.
    const FormLayout layout = ParseLayoutBytes(bytes.bytes);
    path_ = path;
    // The raw bytes are kept so that ChangesBeyondEdits can compare them with what saving would
    // write.
    original_ = bytes.bytes;
    selection_.clear();
    marks_.Clear();
    document_.Reset(EditedFromLayout(layout));
    return true;
}

QStringList DesignerSession::ChangesBeyondEdits() const {
    QStringList lines;
    // A layout never opened or saved has nothing to compare against.
    if (original_.isEmpty()) return lines;
    const LayoutEncoding encoding =
        document_.edited().utf8 ? LayoutEncoding::Utf8 : LayoutEncoding::Ansi;
    for (const LayoutChange& change : ChangesOnSave(original_, encoding))
        lines << change.Text(english_);
    return lines;
}

bool DesignerSession::Save(const QString& path, QString& error) {
    // SaveLayout reports failure as a non-empty text; in that case the path, original_ and the
    // clean state stay unchanged.
    error = SaveLayout(layout(), path, std::nullopt, english_);
    if (!error.isEmpty()) return false;
    path_ = path;
    // The file is read back so that original_ holds the bytes as written; if that read fails, the
    // older bytes stay, but the save still counts.
    const FileBytes saved = ReadPlainFile(path, kSmallFileLimit, english_);
    if (saved.ok()) original_ = saved.bytes;
    // From here modified() is false until the next edit.
    document_.undoStack().setClean();
    return true;
}

bool DesignerSession::modified() const {
    return !const_cast<LayoutDocument&>(document_).undoStack().isClean();
}

void DesignerSession::SetEnglish(bool english) {
    // layoutChanged is emitted too, so the panel texts are rebuilt in the new language.
    if (english == english_) return;
    english_ = english;
    emit languageChanged();
    emit layoutChanged();
}

void DesignerSession::SetZoom(int cellPixels) {
    // A clamped value equal to the current zoom returns early: ZoomIn at 24 emits nothing.
    const int cell = std::clamp(cellPixels, kMinZoom, kMaxZoom);
    if (cell == cell_) return;
    cell_ = cell;
    // The cached drag base was drawn at the old cell size, so it cannot be reused.
    dragBase_ = QImage();
    emit pictureChanged();
}

QImage DesignerSession::Picture() const {
    MarkViewStyle style;
    style.cellPixels = cell_;
    const SheetInputs inputs = TryInputs();
    const bool dragging = gesture_.kind() != SheetGesture::Kind::None;
    // With no gesture, or before the mouse has left its first cell, the whole sheet is rendered
    // fresh each time.
    if (!dragging || !gesture_.moved())
        return RenderDesignSheet(layout(), marks_.front, marks_.back, inputs, selection_, {},
                                 style);
    // A frame of a drag draws only the dragged field or the band over the rest, drawn once.
    const GridRect& r = gesture_.rect();
    // For Draw and Band, the base is the sheet as it stands, and each frame adds the gesture's
    // rectangle over it as a band.
    if (gesture_.kind() == SheetGesture::Kind::Draw ||
        gesture_.kind() == SheetGesture::Kind::Band) {
        if (dragBase_.isNull())
            dragBase_ = RenderDesignSheet(layout(), marks_.front, marks_.back, inputs, selection_,
                                          {}, style);
        const DesignBand band{true, r.side, r.x1, r.x2, r.y1, r.y2};
        return RenderDesignSheetOver(dragBase_, layout(), marks_.front, marks_.back, inputs, {},
                                     selection_, band, style);
    }
    // The fields follow the mouse; the layout itself changes on release.
    const QList<int>& group = gesture_.group();
    // For Move and Resize, the base is drawn with every field of the group set to all-zero
    // coordinates, so it is drawn without them.
    if (dragBase_.isNull()) {
        FormLayout without = layout();
        for (int i : group) {
            FieldDef& f = without.fields[static_cast<std::size_t>(i)];
            f.x1 = f.x2 = f.y1 = f.y2 = 0;
        }
        dragBase_ =
            RenderDesignSheet(without, marks_.front, marks_.back, inputs, selection_, {}, style);
    }
    // Only this copy changes; the document is edited on release. A move shifts each group field by
    // the gesture's offsets, so x1 3 to x2 5 moved by 2 lines becomes 5 to 7. A resize puts the
    // gesture's rectangle on its one field.
    FormLayout moved = layout();
    if (gesture_.kind() == SheetGesture::Kind::Resize) {
        FieldDef& f = moved.fields[static_cast<std::size_t>(gesture_.field())];
        f.x1 = static_cast<std::int16_t>(r.x1);
        f.x2 = static_cast<std::int16_t>(r.x2);
        f.y1 = static_cast<std::int16_t>(r.y1);
        f.y2 = static_cast<std::int16_t>(r.y2);
    } else {
        for (int i : group) {
            FieldDef& f = moved.fields[static_cast<std::size_t>(i)];
            f.x1 = static_cast<std::int16_t>(f.x1 + gesture_.lines());
            f.x2 = static_cast<std::int16_t>(f.x2 + gesture_.lines());
            f.y1 = static_cast<std::int16_t>(f.y1 + gesture_.channels());
            f.y2 = static_cast<std::int16_t>(f.y2 + gesture_.channels());
        }
    }
    return RenderDesignSheetOver(dragBase_, moved, marks_.front, marks_.back, inputs, group,
                                 selection_, {}, style);
}

bool DesignerSession::CellAt(QPoint pixel, GridCell& cell) const {
    MarkViewStyle style;
    style.cellPixels = cell_;
    // Hit testing uses the same cell size as Picture, with the back side always laid out.
    style.alwaysShowBack = true;
    MarkViewCell at;
    if (!MarkViewCellAt(layout(), TryInputs(), pixel, at, style)) return false;
    cell = {at.side, at.line, at.channel};
    return true;
}

void DesignerSession::Select(int index) {
    // An index of 0 or below clears the selection.
    SetSelection(index >= 1 ? QList<int>{index} : QList<int>{});
}

void DesignerSession::SetSelection(const QList<int>& indexes) {
    QList<int> chosen;
    // Indexes outside 1..fieldCount and repeats are dropped, and the rest are sorted, so
    // selection_ stays in record order. With 10 fields, {5, 2, 5, 99} becomes {2, 5}.
    for (int i : indexes)
        if (i >= 1 && i <= document_.fieldCount() && !chosen.contains(i)) chosen << i;
    std::sort(chosen.begin(), chosen.end());
    // Not QList's ==: on two empty lists, one never allocated, it hands memcmp a null pointer.
    if (std::ranges::equal(chosen, selection_)) return;
    selection_ = chosen;
    emit selectionChanged();
    emit pictureChanged();
}

void DesignerSession::ToggleSelected(int index) {
    QList<int> chosen = selection_;
    // removeOne returns false when the index is absent, and then it is appended; SetSelection
    // sorts it back into place.
    if (!chosen.removeOne(index)) chosen << index;
    SetSelection(chosen);
}

void DesignerSession::SelectAll() {
    QList<int> all;
    for (int i = 1; i <= document_.fieldCount(); ++i) all << i;
    SetSelection(all);
}

void DesignerSession::Press(QPoint pixel, bool shift) {
    GridCell cell;
    if (!CellAt(pixel, cell)) return;
    // In try mode a press only toggles the mark under the pointer; no gesture starts, so DragTo
    // and Release then return at once.
    if (tryMode_) {
        ToggleMark(cell);
        return;
    }
    // The gesture starts from the edited layout and the current selection; any cached base from an
    // earlier drag is dropped.
    gesture_.Begin(document_.edited(), cell, shift, selection_);
    dragBase_ = QImage();
    // A field pressed among the chosen ones keeps them chosen: a drag moves them all. Shift
    // decides on release: a click adds or takes out, a drag resizes.
    if (!shift && gesture_.field() > 0 && !selection_.contains(gesture_.field()))
        Select(gesture_.field());
}

void DesignerSession::DragTo(QPoint pixel) {
    if (gesture_.kind() == SheetGesture::Kind::None) return;
    GridCell cell;
    if (!CellAt(pixel, cell)) {
        // Off the sheet: follow along the nearest edge by clamping in the gesture.
        return;
    }
    const GridRect before = gesture_.rect();
    const bool movedBefore = gesture_.moved();
    gesture_.Update(cell);
    // A redraw is asked for only when the rectangle or the moved state changes, so moving within
    // one cell costs nothing.
    if (!(gesture_.rect() == before) || movedBefore != gesture_.moved()) emit pictureChanged();
}

void DesignerSession::Release(QPoint pixel) {
    if (gesture_.kind() == SheetGesture::Kind::None) return;
    // The release position counts as a last drag step. The gesture is then copied and cancelled
    // before any edit, so the signals emitted by that edit find no drag under way.
    DragTo(pixel);
    const SheetGesture done = gesture_;
    gesture_.Cancel();
    const GridRect& r = done.rect();
    // A band adds the fields it touches to the current selection; a band that never moved adds
    // none.
    if (done.kind() == SheetGesture::Kind::Band) {
        QList<int> chosen = selection_;
        const EditedLayout& edited = document_.edited();
        for (int i = 1; done.moved() && i <= document_.fieldCount(); ++i)
            if (Touches(r, FieldRect(edited, i))) chosen << i;
        SetSelection(chosen);
        emit pictureChanged();
        return;
    }
    // A shift-click on a field that did not move toggles that field, whatever kind the gesture
    // was.
    if (done.shift() && !done.moved() && done.field() > 0) {
        ToggleSelected(done.field());
        emit pictureChanged();
        return;
    }
    if (done.kind() == SheetGesture::Kind::Move && !done.moved()) {
        // A click on one of several chosen fields chooses it alone.
        Select(done.field());
        emit pictureChanged();
        return;
    }
    if (done.kind() == SheetGesture::Kind::Draw) {
        if (!done.moved()) {  // a click on free positions chooses no field
            Select(0);
            emit pictureChanged();
            return;
        }
        // The new field's title number is one past the current count; AddField returns a
        // non-positive index when it adds nothing, and the selection is then left alone.
        const bool back = r.side == SheetSide::Back;
        const int number = document_.fieldCount() + 1;
        const int index = document_.AddField(NewField(r, number, english_), back);
        if (index > 0) Select(index);
    } else if (done.moved() && done.kind() == SheetGesture::Kind::Move && done.group().size() > 1) {
        // A group of several fields moves in one call. A single moved field, or a resize, is set
        // to the final rectangle through SetRect.
        document_.MoveFields(done.group(), done.lines(), done.channels());
    } else if (done.moved()) {
        document_.SetRect(done.field(), r.x1, r.x2, r.y1, r.y2);
    }
    emit pictureChanged();
}

void DesignerSession::Nudge(int lines, int channels, bool resize) {
    // With several fields chosen, plain arrows move them together; with `resize`, selected() is 0,
    // so nothing happens.
    if (selection_.size() > 1 && !resize) {
        document_.MoveFields(selection_, lines, channels);
        return;
    }
    const int index = selected();
    if (index < 1) return;
    if (!resize) {
        document_.Nudge(index, lines, channels);
        return;
    }
    const EditedField& f = document_.edited().field(index);
    // A resize keeps the near edges and clamps the far edges between the near edge and the matrix
    // size. x1 4, x2 4 and lines -1 leaves x2 at 4, so a field never drops below one position.
    const int x2 = std::clamp(f.x2 + lines, static_cast<int>(f.x1), MarkMatrix::kLines);
    const int y2 = std::clamp(f.y2 + channels, static_cast<int>(f.y1), MarkMatrix::kChannels);
    document_.SetRect(index, f.x1, x2, f.y1, y2);
}

void DesignerSession::DeleteSelected() {
    const QList<int> chosen = selection_;
    // One field and several fields go through different removal calls; the selection is emptied
    // afterwards in both cases.
    if (chosen.size() == 1)
        document_.RemoveField(chosen.first());
    else if (!chosen.isEmpty())
        document_.RemoveFields(chosen);
    SetSelection({});
}

void DesignerSession::MoveSelected(int delta) {
    const int from = selected();
    const int to = from + delta;
    // When MoveField refuses, for example for a target outside the record, the selection stays as
    // it was.
    if (from < 1 || !document_.MoveField(from, to)) return;
    Select(to);
}

void DesignerSession::SetSelectedBack(bool back) {
    const int index = selected();
    if (index < 1 || !document_.SetBack(index, back)) return;
    const EditedLayout& edited = document_.edited();
    // A field moved to the back becomes the first back field, and one moved to the front becomes
    // the last front field, so the selection follows it there.
    Select(back ? edited.firstBackField : edited.frontCount());
}

void DesignerSession::SetTryMode(bool on) {
    if (on == tryMode_) return;
    tryMode_ = on;
    // Switching mode cancels any drag under way, so a half-done move is never applied.
    gesture_.Cancel();
    emit layoutChanged();
    emit pictureChanged();
}

void DesignerSession::ToggleMark(const GridCell& cell) {
    marks_.Toggle(cell.side, cell.line, cell.channel);
    emit layoutChanged();
    emit pictureChanged();
}

void DesignerSession::ClearMarks() {
    marks_.Clear();
    emit layoutChanged();
    emit pictureChanged();
}

QString DesignerSession::CopyText() {
    // With nothing chosen, the user is told why, and no text reaches the clipboard.
    if (selection_.isEmpty()) {
        emit told(MessageText({MessageCode::DesignerNoBlock, {}}, MessageLanguage(english_)));
        return {};
    }
    QString error;
    const QString text = BlockText(BlockOf(document_.edited(), selection_), error, english_);
    // The saver's error is reported, but whatever text it returned still goes to the caller.
    if (!error.isEmpty()) emit told(error);
    return text;
}

bool DesignerSession::TakeBlock(const BlockResult& result) {
    const int language = MessageLanguage(english_);
    const SheetSize sheet = SheetSizeOf(document_.edited().header);
    // Each refusal tells the user why and returns before the document is touched. OffSheet names
    // the sheet's lines and channels; TooManyFields names kMaxFields.
    switch (result.refusal) {
        case BlockRefusal::None:
            break;
        case BlockRefusal::NoBlock:
            emit told(MessageText({MessageCode::DesignerNoBlock, {}}, language));
            return false;
        case BlockRefusal::NoRoom:
            emit told(MessageText({MessageCode::DesignerBlockNoRoom, {}}, language));
            return false;
        case BlockRefusal::OffSheet:
            emit told(MessageText({MessageCode::DesignerBlockOffSheet,
                                   {QString::number(sheet.lines), QString::number(sheet.channels)}},
                                  language));
            return false;
        case BlockRefusal::TooManyFields:
            emit told(MessageText(
                {MessageCode::DesignerBlockTooMany, {QString::number(kMaxFields)}}, language));
            return false;
    }
    // The whole placed block is applied as one Change named by how many fields it adds, and those
    // fields become the selection.
    document_.Change(result.after, u"add %1 fields"_s.arg(result.added.size()));
    SetSelection(result.added);
    return true;
}

bool DesignerSession::Paste(const QString& text) {
    EditedLayout block;
    // Text that yields no block is reported as an empty clipboard.
    if (!BlockFromText(text, block)) {
        emit told(
            MessageText({MessageCode::DesignerClipboardEmpty, {}}, MessageLanguage(english_)));
        return false;
    }
    return TakeBlock(PlaceBlock(document_.edited(), block, true));
}

bool DesignerSession::Duplicate() {
    return TakeBlock(
        PlaceBlock(document_.edited(), BlockOf(document_.edited(), selection_), false, selection_));
}

bool DesignerSession::RepeatSelected(int copies, int step, bool down) {
    return TakeBlock(RepeatBlock(document_.edited(), selection_, copies, step, down));
}

int DesignerSession::RepeatStepFor(bool down) const {
    return RepeatStep(document_.edited(), selection_, down);
}

EditedField DesignerSession::NewField(const GridRect& rect, int number, bool english) {
    EditedField f;
    f.x1 = rect.x1;
    f.x2 = rect.x2;
    f.y1 = rect.y1;
    f.y2 = rect.y2;
    // Both sizes count positions inclusively. Three lines by eight channels gives a D field with
    // alphabet "012"; five lines by four channels gives a Y field with "ABCD".
    const int lines = rect.x2 - rect.x1 + 1;
    const int channels = rect.y2 - rect.y1 + 1;
    // Answers run down the lines with their choices across; a wide, short field is a number
    // written down the channels.
    if (channels > lines) {
        f.direction = u'D';
        f.alphabet = u"0123456789"_s.left(lines);
    } else {
        f.direction = u'Y';
        f.alphabet = kLetters.left(std::min<int>(channels, static_cast<int>(kLetters.size())));
    }
    // Every drawn field starts with type code "Y" and a numbered default title.
    f.typeCode = u"Y"_s;
    f.SetTitle(MessageText({MessageCode::DesignerNewFieldTitle, {QString::number(number)}},
                           MessageLanguage(english)));
    return f;
}

QStringList DesignerSession::FieldListItems() const {
    QStringList items;
    const FormLayout& l = layout();
    // The column ranges are indexed by field number, like the loop below.
    const std::vector<FieldColumnRange> columns = FieldColumns(l);
    for (int i = 1; i <= l.fieldCount; ++i) {
        const EditedField& s = document_.edited().field(i);
        const FieldColumnRange& c = columns[static_cast<std::size_t>(i)];
        // A field outside the record shows "-", a blank code shows "·" and a blank title shows
        // "?".
        const QString cols = !c.empty() ? u"%1-%2"_s.arg(c.first).arg(c.last) : u"-"_s;
        const QString code = s.typeCode.trimmed().isEmpty() ? u"·"_s : s.typeCode.trimmed();
        const QString title = s.title().trimmed().isEmpty() ? u"?"_s : s.title().trimmed();
        items << MessageText({document_.edited().IsBack(i) ? MessageCode::DesignerBackFieldItem
                                                           : MessageCode::DesignerFrontFieldItem,
                              {QString::number(i), title, code, cols}},
                             MessageLanguage(english_));
    }
    return items;
}

QString DesignerSession::RecordColumnsText() const {
    const FormLayout& l = layout();
    const std::vector<FieldColumnRange> columns = FieldColumns(l);
    int width = 0;
    // The record width is the largest last column of any field in the record, or 0 when none is.
    for (const FieldColumnRange& c : columns)
        if (!c.empty()) width = std::max(width, c.last);
    QString text = MessageText({MessageCode::DesignerRecordWidth, {QString::number(width)}},
                               MessageLanguage(english_));
    const int index = selected();
    // The field's own columns are added only when exactly one field is chosen.
    if (index >= 1 && index <= l.fieldCount) {
        const FieldColumnRange& c = columns[static_cast<std::size_t>(index)];
        const QString field = QString::number(index);
        text += u"\n"_s;
        text += c.empty()
                    ? MessageText({MessageCode::DesignerFieldNotInRecord, {field}},
                                  MessageLanguage(english_))
                    : MessageText({MessageCode::DesignerFieldColumns,
                                   {field, QString::number(c.first), QString::number(c.last)}},
                                  MessageLanguage(english_));
    }
    return text;
}

QStringList DesignerSession::Findings() const {
    QStringList lines;
    for (const LayoutFinding& finding : CheckLayout(layout())) lines << finding.Text(english_);
    return lines;
}

QString DesignerSession::TryText() const {
    const TryResult r = Try();
    QStringList lines;
    // The record and the questions first: they are what a try is for.
    const int language = MessageLanguage(english_);
    // The record is bracketed so that leading and trailing blanks stay visible.
    lines << MessageText({MessageCode::TryRecord, {}}, language) << u"["_s + r.record + u"]"_s;
    lines << MessageText({MessageCode::TryQuestions, {}}, language);
    if (r.questions.isEmpty())
        lines << u"  "_s + MessageText({MessageCode::TryNoQuestions, {}}, language);
    for (const QString& q : r.questions) lines << u"  "_s + q;
    if (!r.ending.isEmpty()) lines << r.ending;
    lines << MessageText({MessageCode::TryValues, {}}, language);
    const FormLayout& l = layout();
    // The try values are 0-based while fields are 1-based, so field i reads entry i - 1.
    for (int i = 1; i <= l.fieldCount; ++i)
        lines << u"  %1. %2: [%3]"_s.arg(i).arg(document_.edited().field(i).title().trimmed(),
                                                r.values[i - 1]);
    return lines.join(u'\n');
}

}  // namespace varmok
