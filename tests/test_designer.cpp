/*
 * GUI tests of the layout designer. Each test builds a DesignerSession and usually a
 * DesignerWindow over it. It then drives the window with mouse events sent to the SheetView at
 * grid positions, key clicks, property-panel widgets found by object name, and callbacks (ask,
 * askUnsaved, chooseFile, askRepeat) through which the test answers the window's questions.
 * Results are read from the session's document (edited layout, field count, selection, undo
 * stack), from files saved and reloaded with LoadLayout, and from sheets synthesized from a saved
 * layout and decoded again. Mouse positions come from CellCentre, so they track the session's zoom
 * and layout.
 */
#include "designer/designer_window.h"
#include "designer/property_panel.h"
#include "designer/range_spin_box.h"
#include "designer/repeat_dialog.h"
#include "designer/sheet_view.h"
#include "designer/wizard_dialog.h"
#include "forms/form_geometry.h"
#include "layout/layout_loader.h"
#include "layout/side_decoder.h"
#include "layout_design/designer_session.h"
#include "layout_design/field_types.h"
#include "layout_design/test_form.h"
#include "render/mark_view.h"
#include "support/edited_layout_text.h"
#include "test_sheets/sheet_synthesizer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using namespace varmok;
using varmok::test::LayoutOf;
using varmok::test::TextOf;
using namespace Qt::Literals::StringLiterals;

namespace {

// Gives an empty array when the file cannot be opened, so callers compare plain bytes.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uses the cell size the view draws at, the session's zoom, and always includes the back side, so
// MarkViewCentre returns the pixel where the sheet view shows that side's line and channel. Events
// sent there hit that grid position only while zoom and layout match what the view draws.
QPoint CellCentre(const DesignerSession& s, SheetSide side, int line, int channel) {
    MarkViewStyle style;
    style.cellPixels = s.zoom();
    style.alwaysShowBack = true;
    return MarkViewCentre(s.layout(), TryInputs(), side, line, channel, style);
}

// The event's own button is LeftButton for presses and releases and NoButton for moves, as Qt
// expects of move events, while buttons carries what is held. sendEvent delivers synchronously, so
// the session has handled the event when Send returns.
void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers modifiers = {}) {
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      modifiers);
    QApplication::sendEvent(w, &event);
}

// Presses on one position, drags over the way to another, and lets go.
void Drag(DesignerWindow& window, DesignerSession& s, SheetSide side, int line1, int channel1,
          int line2, int channel2, Qt::KeyboardModifiers modifiers = {}) {
    SheetView* view = window.sheetView();
    Send(view, QEvent::MouseButtonPress, CellCentre(s, side, line1, channel1), Qt::LeftButton,
         modifiers);
    Send(view, QEvent::MouseMove, CellCentre(s, side, (line1 + line2) / 2, channel1),
         Qt::LeftButton, modifiers);
    Send(view, QEvent::MouseMove, CellCentre(s, side, line2, channel2), Qt::LeftButton, modifiers);
    Send(view, QEvent::MouseButtonRelease, CellCentre(s, side, line2, channel2), Qt::NoButton,
         modifiers);
}

// Press and release at one point with no move between, which the tests rely on being read as a
// click rather than a drag.
void Click(DesignerWindow& window, DesignerSession& s, SheetSide side, int line, int channel,
           Qt::KeyboardModifiers modifiers = {}) {
    SheetView* view = window.sheetView();
    const QPoint at = CellCentre(s, side, line, channel);
    Send(view, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
    Send(view, QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
}

// Keyboard checks need the window active and the sheet view focused, so that key clicks and
// shortcuts such as Ctrl+D reach it.
void Activate(DesignerWindow& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.sheetView()->setFocus();
}

// Selecting all makes the typed text replace the old value; Return commits it, and only then do
// the tests expect the layout to hold it.
void SetText(QWidget* panel, const char* name, const QString& text) {
    auto* edit = panel->findChild<QLineEdit*>(QLatin1StringView(name));
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Type entries carry their letter as item data. findData gives -1 for a letter without an entry,
// which leaves the box with no current item.
void ChooseType(QWidget* panel, QChar letter) {
    auto* box = panel->findChild<QComboBox*>(u"typeBox"_s);
    QVERIFY(box);
    box->setCurrentIndex(box->findData(QString(letter)));
}

}  // namespace

// QTest runs each slot ending in _data to fill the table of the slot with the same name, then runs
// that slot once per row.
class TestDesigner : public QObject {
    Q_OBJECT
  private slots:
    void drawSetSaveAndDecode_data();
    void drawSetSaveAndDecode();
    void undoAndRedo_data();
    void undoAndRedo();
    void moveAndResizeByMouse();
    void tryIt_data();
    void tryIt();
    void saveTellsChangesFirst();
    void ownTypeLettersStay_data();
    void ownTypeLettersStay();
    void offGridFieldStays();
    void liveFindings();
    void language();
    void captionsInEitherLanguage_data();
    void captionsInEitherLanguage();
    void wizard_data();
    void wizard();
    void testForm_data();
    void testForm();
    void wizardLayoutIsUnsavedWork();
    void unsavedChanges_data();
    void unsavedChanges();
    void firstQuestionNumber();
    void qtButtonsInTheLanguage();
    void dragFramesMatchTheWholePicture_data();
    void dragFramesMatchTheWholePicture();
    void numbersOutOfRange_data();
    void numbersOutOfRange();
    void testFormNeverOverItsLayout_data();
    void testFormNeverOverItsLayout();
    void chooseSeveralAndMoveThem();
    void copyPasteAndDuplicateByKeys();
    void repeatBlockAsked();
    void menusHoldTheCommands_data();
    void menusHoldTheCommands();
    void f1ShowsTheDesignerSection();
};

// A field drawn with the mouse, given its properties in the panel and saved decodes a sheet
// synthesized from its own values back to those values.
void TestDesigner::drawSetSaveAndDecode_data() {
    QTest::addColumn<int>("line1");
    QTest::addColumn<int>("channel1");
    QTest::addColumn<int>("line2");
    QTest::addColumn<int>("channel2");
    QTest::addColumn<bool>("back");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("values");

    QTest::newRow("answers across")
        << 3 << 2 << 7 << 5 << false << u"Y"_s << u"ABCD"_s << u"ABDCA"_s;
    // Dragged from the bottom right corner to the top left: the same rectangle.
    QTest::newRow("dragged backwards")
        << 13 << 9 << 10 << 6 << false << u"Y"_s << u"WXYZ"_s << u"ZYXW"_s;
    // Downwards there is one value per channel: four channels, 10–13, give four digits chosen from
    // ten lines.
    QTest::newRow("number down") << 1 << 10 << 10 << 13 << false << u"D"_s << u"0123456789"_s
                                 << u"2019"_s;
    // One line over channels 5–13. A gap of one keeps every second channel, five bubbles for
    // ABCDE, and the single value D.
    QTest::newRow("box with a gap")
        << 30 << 5 << 30 << 13 << false << u"K"_s << u"ABCDE"_s << u"D"_s;
    // On the back side, four lines give four values from three letters.
    QTest::newRow("on the back") << 5 << 1 << 8 << 3 << true << u"Y"_s << u"EHX"_s << u"XHEE"_s;
}

void TestDesigner::drawSetSaveAndDecode() {
    QFETCH(int, line1);
    QFETCH(int, channel1);
    QFETCH(int, line2);
    QFETCH(int, channel2);
    QFETCH(bool, back);
    QFETCH(QString, direction);
    QFETCH(QString, letters);
    QFETCH(QString, values);
    DesignerSession session;
    DesignerWindow window(session);
    window.show();
    const SheetSide side = back ? SheetSide::Back : SheetSide::Front;
    // One drag on an empty sheet draws a new field, numbered 1 and selected.
    Drag(window, session, side, line1, channel1, line2, channel2);
    QCOMPARE(session.document().fieldCount(), 1);
    QCOMPARE(session.selected(), 1);
    const EditedField& drawn = session.document().edited().field(1);
    // The rectangle is normalised, so a backwards drag stores the same corners as a forward one.
    QCOMPARE(drawn.x1, std::min(line1, line2));
    QCOMPARE(drawn.x2, std::max(line1, line2));
    QCOMPARE(drawn.y1, std::min(channel1, channel2));
    QCOMPARE(drawn.y2, std::max(channel1, channel2));
    QCOMPARE(session.document().edited().IsBack(1), back);

    QWidget* panel = window.propertyPanel();
    ChooseType(panel, u'W');
    auto* directionBox = panel->findChild<QComboBox*>(u"directionBox"_s);
    directionBox->setCurrentIndex(directionBox->findData(direction));
    if (direction == u"K"_s) {  // every second channel: five bubbles on nine channels
        auto* gap = panel->findChild<QSpinBox*>(u"gapBox"_s);
        gap->setFocus();
        gap->selectAll();
        // The gap box counts the channels skipped between bubbles; typing 1 stores spacing 2.
        QTest::keyClicks(gap, u"1"_s);
        QTest::keyClick(gap, Qt::Key_Return);
        QCOMPARE(session.layout().field(1).spacing, 2);
    }
    SetText(panel, "lettersEdit", letters);
    SetText(panel, "titleEdit", u"Deneme"_s);
    const FieldDef& f = session.layout().field(1);
    QCOMPARE(f.typeLetter(), QChar(u'W'));
    QCOMPARE(f.alphabet, letters);
    QCOMPARE(f.title, u"Deneme"_s);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"DENEME.fmt"_s);
    // A successful save clears the modified flag.
    QVERIFY(window.SaveTo(path));
    QVERIFY(!session.modified());
    const FormLayout saved = LoadLayout(path);
    QCOMPARE(saved.fieldCount, 1);
    // firstBackField is the number of the first field on the back, or 0 when no field is on the
    // back.
    QCOMPARE(saved.firstBackField, back ? 1 : 0);

    // The saved layout, not the edited one, drives synthesis and decoding, so this checks what the
    // file holds. Build marks bubbles for the given values or reports why it cannot.
    SheetSynthesizer synth(saved, 7, true);
    QVERIFY2(synth.layoutError().isEmpty(), qPrintable(synth.layoutError()));
    SheetImage sheet;
    QString error;
    QVERIFY2(synth.Build(values, sheet, error), qPrintable(error));
    RunValues run;
    FieldTexts decoded = MakeFieldTexts();
    BarcodeBuffer barcode;
    // Both sides decode into the same texts, so a back field gets its value from the second call;
    // decoded[1] is field 1's text.
    DecodeSide(SheetSide::Front, saved, sheet.front, TryInputs(), run, decoded, barcode, nullptr);
    if (back)
        DecodeSide(SheetSide::Back, saved, sheet.back, TryInputs(), run, decoded, barcode, nullptr);
    QCOMPARE(decoded[1], values);
}

void TestDesigner::undoAndRedo_data() {
    QTest::addColumn<QString>("edit");
    QTest::newRow("add") << u"add"_s;
    QTest::newRow("move by keys") << u"nudge"_s;
    QTest::newRow("resize by keys") << u"grow"_s;
    QTest::newRow("delete") << u"delete"_s;
    QTest::newRow("reorder") << u"reorder"_s;
    QTest::newRow("to the back") << u"back"_s;
    QTest::newRow("header") << u"header"_s;
    QTest::newRow("letters in the panel") << u"letters"_s;
}

// Every edit undoes to the layout before it and redoes to the layout after it.
void TestDesigner::undoAndRedo() {
    QFETCH(QString, edit);
    DesignerSession session;
    DesignerWindow window(session);
    window.show();
    Drag(window, session, SheetSide::Front, 2, 2, 6, 6);
    Drag(window, session, SheetSide::Front, 10, 2, 14, 6);
    QCOMPARE(session.document().fieldCount(), 2);
    session.Select(1);
    const EditedLayout before = session.document().edited();
    if (edit == u"add"_s) {
        Drag(window, session, SheetSide::Front, 20, 2, 24, 6);
    } else if (edit == u"nudge"_s) {
        window.sheetView()->setFocus();
        // Down moves along the lines and Right along the channels: two Downs and a Right take the
        // corner from 2,2 to 4,3. One undo below must restore the snapshot, so these three presses
        // form one undo step.
        QTest::keyClick(window.sheetView(), Qt::Key_Down);
        QTest::keyClick(window.sheetView(), Qt::Key_Down);
        QTest::keyClick(window.sheetView(), Qt::Key_Right);
        QCOMPARE(session.document().edited().field(1).x1, 4);
        QCOMPARE(session.document().edited().field(1).y1, 3);
    } else if (edit == u"grow"_s) {
        // Shift+Right grows the last channel from 6 to 7.
        QTest::keyClick(window.sheetView(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(session.document().edited().field(1).y2, 7);
    } else if (edit == u"delete"_s) {
        QTest::keyClick(window.sheetView(), Qt::Key_Delete);
        QCOMPARE(session.document().fieldCount(), 1);
    } else if (edit == u"reorder"_s) {
        QTest::mouseClick(window.findChild<QWidget*>(u"moveDown"_s), Qt::LeftButton);
        QCOMPARE(session.document().edited().field(2).x1, 2);
        QCOMPARE(session.selected(), 2);
    } else if (edit == u"back"_s) {
        // Back fields are numbered after front fields, so the moved field becomes field 2 and the
        // first on the back.
        session.SetSelectedBack(true);
        QCOMPARE(session.document().edited().firstBackField, 2);
        QCOMPARE(session.document().edited().field(2).x1, 2);
    } else if (edit == u"header"_s) {
        EditedHeader h = before.header;
        h.lineCount = 70;
        h.reversed = true;
        // The header edit goes through the document and onto the undo stack like the mouse and key
        // edits.
        QVERIFY(session.document().SetHeader(h));
    } else if (edit == u"letters"_s) {
        SetText(window.propertyPanel(), "lettersEdit", u"PQRST"_s);
        QCOMPARE(session.layout().field(1).alphabet, u"PQRST"_s);
    }
    const EditedLayout after = session.document().edited();
    // The edit must change the layout, or the undo and redo checks would pass without testing
    // anything.
    QVERIFY(!(after == before));
    QUndoStack& undo = session.document().undoStack();
    undo.undo();
    QVERIFY(session.document().edited() == before);
    undo.redo();
    QVERIFY(session.document().edited() == after);
    // What the window lists follows the layout.
    QCOMPARE(window.fieldList()->count(), session.document().fieldCount());
}

void TestDesigner::moveAndResizeByMouse() {
    DesignerSession session;
    DesignerWindow window(session);
    window.show();
    Drag(window, session, SheetSide::Front, 5, 5, 9, 9);
    // Pressed inside: the field moves as a whole.
    Drag(window, session, SheetSide::Front, 7, 7, 17, 10);
    EditedField f = session.document().edited().field(1);
    QCOMPARE(f.x1, 15);
    QCOMPARE(f.x2, 19);
    QCOMPARE(f.y1, 8);
    QCOMPARE(f.y2, 12);
    // Pressed on its last corner: that corner follows the mouse.
    Drag(window, session, SheetSide::Front, 19, 12, 25, 14);
    f = session.document().edited().field(1);
    QCOMPARE(f.x1, 15);
    QCOMPARE(f.x2, 25);
    QCOMPARE(f.y1, 8);
    QCOMPARE(f.y2, 14);
    // Dragged past the grid's edge, the field stops at it.
    Drag(window, session, SheetSide::Front, 20, 10, 20, 48);
    // The drag asks for 38 more channels, which would end at 52. The field stops with its last
    // channel on 48 and keeps its size, 42–48.
    f = session.document().edited().field(1);
    QCOMPARE(f.y2, 48);
    QCOMPARE(f.y1, 42);
    // Four drags, four undo steps: the drawing, the move, the resize and the stopped move.
    QCOMPARE(session.document().undoStack().count(), 4);
}

// Clicked bubbles give the values the decoders give, the questions validation would ask and
// the record line.
void TestDesigner::tryIt_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QList<int>>("clicks");  // channel clicked on lines 1, 2, 3 (0: none)
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("record");

    QTest::newRow("answers") << u"Y"_s << QList<int>{1, 3, 2} << u"ACB"_s << QString() << u"ACB"_s;
    QTest::newRow("double mark asked")
        << u"Y"_s << QList<int>{1, 13, 2} << u"A*B"_s
        << u"Hatalı kodlanan alan var (Deneme Ön Yüz)! Kaydedilsin mi?"_s << u"A*B"_s;
    QTest::newRow("required left blank")
        << u"W"_s << QList<int>{1, 0, 2} << u"A B"_s
        << u"Hatalı kodlanan alan var (Deneme Ön Yüz)! Kaydedilsin mi?"_s << u"A B"_s;
    // Type Q is decoded, but the record line leaves it out.
    QTest::newRow("not written") << u"Q"_s << QList<int>{1, 2, 3} << u"ABC"_s << QString()
                                 << QString();
}

void TestDesigner::tryIt() {
    QFETCH(QString, type);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, value);
    QFETCH(QString, question);
    QFETCH(QString, record);
    DesignerSession session;
    DesignerWindow window(session);
    window.show();
    Drag(window, session, SheetSide::Front, 1, 1, 3, 3);
    ChooseType(window.propertyPanel(), type[0]);
    SetText(window.propertyPanel(), "titleEdit", u"Deneme"_s);
    SetText(window.propertyPanel(), "lettersEdit", u"ABC"_s);
    // Counting undo steps now shows below that try-mode clicks add none.
    const int edits = session.document().undoStack().count();
    // In try mode a click toggles a mark on the sheet instead of drawing or choosing a field.
    session.SetTryMode(true);
    for (int line = 1; line <= 3; ++line) {
        const int c = clicks[line - 1];
        if (c == 0) continue;
        // Two-digit entries are split into channels, e.g. 13 into 1 and 3.
        if (c > 10) {  // two marks on one line
            Click(window, session, SheetSide::Front, line, c / 10);
            Click(window, session, SheetSide::Front, line, c % 10);
        } else {
            Click(window, session, SheetSide::Front, line, c);
        }
    }
    // Clicks in try-it change no field.
    QCOMPARE(session.document().undoStack().count(), edits);
    const TryResult r = session.Try();
    // QList::value gives an empty string for a missing index, so a result with no values fails the
    // comparison instead of indexing past the end.
    QCOMPARE(r.values.value(0), value);
    if (question.isEmpty())
        QVERIFY2(r.questions.isEmpty(), qPrintable(r.questions.join(u'|')));
    else
        QCOMPARE(r.questions.value(0), question);
    QCOMPARE(r.record, record);
    // The try text shows the record between square brackets.
    QVERIFY(window.tryText()->toPlainText().contains(u"["_s + record + u"]"_s));
    // A second click takes a mark off again.
    Click(window, session, SheetSide::Front, 1, clicks[0] > 10 ? clicks[0] / 10 : clicks[0]);
    QCOMPARE(session.Try().values.value(0).left(1), u" "_s);
}

// Opening a file that holds what saving does not keep, the window tells it before saving and
// saves nothing when told no.
void TestDesigner::saveTellsChangesFirst() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ESKI.fmt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A header line and one field whose numbers are written with single digits where saving writes
    // two.
    const QByteArray original = "40=48=9==*= =\r\n1=10=5=8=7=D=0123456789= =Numara=Numara=\r\n";
    file.write(original);
    file.close();
    DesignerSession session;
    DesignerWindow window(session);
    QVERIFY(window.OpenFile(path));
    QStringList asked;
    bool answer = false;
    // The window calls ask instead of showing its question; the test records the text and answers
    // with answer.
    window.ask = [&](const QString& text) {
        asked << text;
        return answer;
    };
    // Told no, the save fails and the file keeps its bytes.
    QVERIFY(!window.SaveTo(path));
    QCOMPARE(asked.size(), 1);
    // One question, the changes between its two sentences.
    QCOMPARE(asked[0], u"Kaydetmek dosyada şunları da değiştirecek:\n\n"_s +
                           session.ChangesBeyondEdits().join(u'\n') +
                           u"\n\nYine de kaydedilsin mi?"_s);
    // ChangesBeyondEdits lists what saving would change that no edit made, the list the question
    // quoted.
    QVERIFY(!session.ChangesBeyondEdits().isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), original);
    file.close();
    answer = true;
    QVERIFY(window.SaveTo(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Told yes, the field's numbers are written with two digits (1 as 01, 5 as 05, 8 as 08); the
    // header line stays as it was.
    QCOMPARE(file.readAll(),
             QByteArray("40=48=9==*= =\r\n01=10=05=08=7=D=0123456789= =Numara=Numara=\r\n"));
}

// Editing another property keeps a type code the list has no entry of its own for.
void TestDesigner::ownTypeLettersStay_data() {
    QTest::addColumn<QString>("typeCode");
    // None of these codes has an entry of its own in the type list: two characters, lower case,
    // empty, and a single space.
    QTest::newRow("own letter") << u"X1"_s;
    QTest::newRow("lower case") << u"y"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << u" "_s;
}

// A rectangle the panel cannot show (off the grid) stays as written while other properties
// change; the checks name it.
void TestDesigner::offGridFieldStays() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TASAN.fmt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("200=48=300==*= =\r\n01=160=05=60=0=Y=ABCDE= =Cevap=Cevap=\r\n");
    file.close();
    DesignerSession session;
    DesignerWindow window(session);
    window.show();
    QVERIFY(window.OpenFile(path));
    session.Select(1);
    // Editing the title and the multi-mark text must not pull the rectangle or the header into the
    // boxes' ranges.
    SetText(window.propertyPanel(), "titleEdit", u"Yeni"_s);
    SetText(window.propertyPanel(), "multiMarkEdit", u"#"_s);
    const EditedField& f = session.document().edited().field(1);
    QCOMPARE(f.title(), u"Yeni"_s);
    QCOMPARE(f.x2, 160);
    QCOMPARE(f.y2, 60);
    const EditedHeader& h = session.document().edited().header;
    QCOMPARE(h.multiMarkText, u"#"_s);
    QCOMPARE(h.lineCount, 200);
    QCOMPARE(h.threshold, 300);
    // The checks report the off-grid field.
    QVERIFY(!session.Findings().isEmpty());
}

void TestDesigner::ownTypeLettersStay() {
    QFETCH(QString, typeCode);
    DesignerSession session;
    DesignerWindow window(session);
    window.show();
    Drag(window, session, SheetSide::Front, 2, 2, 6, 6);
    EditedField f = session.document().edited().field(1);
    // The code is set through the document because the panel offers no entry for it.
    f.typeCode = typeCode;
    session.document().SetField(1, f);
    SetText(window.propertyPanel(), "titleEdit", u"Yeni"_s);
    QCOMPARE(session.document().edited().field(1).title(), u"Yeni"_s);
    QCOMPARE(session.document().edited().field(1).typeCode, typeCode);
    // Choosing a type from the list replaces the letter and keeps the code after it.
    ChooseType(window.propertyPanel(), u'W');
    // Choosing W replaces only the letter: "X1" becomes "W1", while "y", empty and " " all become
    // "W".
    QCOMPARE(session.document().edited().field(1).typeCode, u"W"_s + typeCode.mid(1));
}

// The checks follow every edit: a field moved onto another is told, naming both, and undoing
// the move takes the finding away.
void TestDesigner::liveFindings() {
    DesignerSession session;
    DesignerWindow window(session);
    window.show();
    Drag(window, session, SheetSide::Front, 2, 2, 6, 6);
    SetText(window.propertyPanel(), "titleEdit", u"Cevap"_s);
    Drag(window, session, SheetSide::Front, 2, 10, 6, 14);
    SetText(window.propertyPanel(), "titleEdit", u"Numara"_s);
    const auto findings = [&] {
        QStringList texts;
        for (int i = 0; i < window.findingsList()->count(); ++i)
            texts << window.findingsList()->item(i)->text();
        return texts.join(u'|');
    };
    QCOMPARE(findings(), u"Bulgu yok"_s);
    // Field 2 taken by its middle and laid over field 1.
    Drag(window, session, SheetSide::Front, 4, 12, 4, 6);
    QCOMPARE(session.document().edited().field(2).y1, 4);
    QVERIFY2(findings().contains(u"Numara"_s) && findings().contains(u"1"_s),
             qPrintable(findings()));
    // The overlap is one finding, not one per field involved.
    QCOMPARE(session.Findings().size(), 1);
    // Findings are recomputed after an undo as well as after an edit.
    session.document().undoStack().undo();
    QCOMPARE(findings(), u"Bulgu yok"_s);
}

// One switch turns every caption and every field type's meaning to the other language.
void TestDesigner::language() {
    DesignerSession session;
    DesignerWindow window(session);
    window.show();
    auto* typeBox = window.propertyPanel()->findChild<QComboBox*>(u"typeBox"_s);
    QAction* language = window.findChild<QAction*>(u"language"_s);
    QVERIFY(language);
    // The action is captioned with the language it switches to.
    QCOMPARE(language->text(), u"English"_s);
    QVERIFY(typeBox->itemText(typeBox->findData(u"G"_s)).contains(u"Tekrar etmeyen değer"_s));
    language->trigger();
    QVERIFY(session.english());
    QCOMPARE(language->text(), u"Türkçe"_s);
    QCOMPARE(window.findChild<QAction*>(u"undo"_s)->text(), u"Undo"_s);
    QVERIFY(typeBox->itemText(typeBox->findData(u"G"_s)).contains(u"Unique value"_s));
    // Every type letter is offered, each with a meaning in both languages.
    for (const FieldType& t : FieldTypes()) {
        QVERIFY(typeBox->findData(QString(t.letter)) >= 0);
        const QString turkish = t.Meaning(false);
        const QString english = t.Meaning(true);
        QVERIFY(!turkish.isEmpty() && !english.isEmpty() && turkish != english);
    }
}

void TestDesigner::captionsInEitherLanguage_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("actions");
    // The named actions in the order the window yields them. The English list holds one caption
    // that is not English: the name of the other language.
    QTest::newRow("Turkish") << false << u"Form Tasarımı — —"_s
                             << QStringList{u"Yeni"_s,
                                            u"Aç…"_s,
                                            u"Kaydet"_s,
                                            u"Farklı Kaydet…"_s,
                                            u"Geri Al"_s,
                                            u"Yinele"_s,
                                            u"Kopyala"_s,
                                            u"Yapıştır"_s,
                                            u"Çoğalt"_s,
                                            u"Bloğu Tekrarla…"_s,
                                            u"Alanı Sil"_s,
                                            u"Tümünü Seç"_s,
                                            u"Büyüt"_s,
                                            u"Küçült"_s,
                                            u"Dene"_s,
                                            u"İşaretleri Sil"_s,
                                            u"Sihirbaz…"_s,
                                            u"Deneme Formu Yazdır…"_s,
                                            u"English"_s,
                                            u"Çık"_s,
                                            u"Tasarım Yardımı"_s,
                                            u"Hakkında"_s};
    QTest::newRow("English") << true << u"Layout Designer — —"_s
                             << QStringList{
                                    u"New"_s,           u"Open…"_s,        u"Save"_s,
                                    u"Save As…"_s,      u"Undo"_s,         u"Redo"_s,
                                    u"Copy"_s,          u"Paste"_s,        u"Duplicate"_s,
                                    u"Repeat Block…"_s, u"Delete Field"_s, u"Select All"_s,
                                    u"Zoom In"_s,       u"Zoom Out"_s,     u"Try It"_s,
                                    u"Clear Marks"_s,   u"Wizard…"_s,      u"Print a Test Form…"_s,
                                    u"Türkçe"_s,        u"Quit"_s,         u"Designer Help"_s,
                                    u"About"_s};
}

// Every caption of the window, its panels and the wizard in the language chosen; the English
// window keeps no Turkish word but the other language's name.
void TestDesigner::captionsInEitherLanguage() {
    QFETCH(bool, english);
    DesignerSession session;
    DesignerWindow window(session);
    // Switching to the other language first makes SetEnglish(english) a real change, so the
    // captions are set by a switch even when english is the starting language.
    session.SetEnglish(!english);
    session.SetEnglish(english);
    QTEST(window.windowTitle(), "title");
    QStringList actions;
    for (QAction* action : window.findChildren<QAction*>())
        if (!action->objectName().isEmpty()) actions << action->text();
    QTEST(actions, "actions");

    QStringList captions;
    for (QDockWidget* dock : window.findChildren<QDockWidget*>()) captions << dock->windowTitle();
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) captions << menu->title();
    for (const char* name : {"moveUp", "moveDown"})
        captions << window.findChild<QPushButton*>(QLatin1StringView(name))->text();
    for (QLabel* label : window.propertyPanel()->findChildren<QLabel*>()) captions << label->text();
    for (QGroupBox* group : window.propertyPanel()->findChildren<QGroupBox*>())
        captions << group->title();
    // The wizard is built on its own in the chosen language. Its error label is left out because
    // it is empty until an error.
    WizardDialog wizard(english);
    captions << wizard.windowTitle() << wizard.testsEdit->text();
    for (QLabel* label : wizard.findChildren<QLabel*>())
        if (label != wizard.errorLabel) captions << label->text();
    // Guards against the searches finding nothing, which would let the loop below pass without
    // checking anything.
    QVERIFY(captions.size() > 30);
    static const QRegularExpression turkishLetters(u"[çğıöşüİÇĞÖŞÜ]"_s);
    for (const QString& caption : captions) {
        QVERIFY2(!caption.isEmpty(), qPrintable(captions.join(u'|')));
        // A label keeps its object's name only when it has no caption.
        QVERIFY2(!caption.endsWith(u"Label"_s), qPrintable(caption));
        // The Turkish-letter check covers these captions only; the action list, which holds
        // "Türkçe", is not searched.
        if (english) QVERIFY2(!caption.contains(turkishLetters), qPrintable(caption));
    }
    if (!english) {
        QVERIFY(captions.contains(u"Özellikler"_s));
        QVERIFY(captions.contains(u"Zamanlama çizgisi sayısı"_s));
        QVERIFY(captions.contains(u"Matematik:40"_s));
    }
}

void TestDesigner::wizard_data() {
    // The tests text is a comma-separated list of name:question-count entries. A count that is not
    // a number, or one that is too large, is refused.
    QTest::addColumn<QString>("tests");
    QTest::addColumn<bool>("made");
    QTest::newRow("two tests") << u"Fizik:20,Matematik:30"_s << true;
    QTest::newRow("not a count") << u"Fizik:yirmi"_s << false;
    QTest::newRow("too many questions") << u"Fizik:2000"_s << false;
}

// The wizard's dialog makes a layout through the wizard, or stays open with the reason.
void TestDesigner::wizard() {
    QFETCH(QString, tests);
    QFETCH(bool, made);
    WizardDialog dialog(false);
    dialog.show();
    // Selecting all lets the typed list replace the dialog's initial text.
    dialog.testsEdit->selectAll();
    QTest::keyClicks(dialog.testsEdit, tests);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // The dialog is accepted exactly when no error is shown; a refused list keeps it open with the
    // reason.
    QCOMPARE(dialog.result() == QDialog::Accepted, made);
    QCOMPARE(dialog.errorLabel->text().isEmpty(), made);
    if (!made) {
        QVERIFY(dialog.isVisible());
        return;
    }
    DesignerSession session;
    session.document().Reset(dialog.layout());
    // The wizard's layout, loaded into a session, must raise no findings and hold at least four
    // fields.
    QVERIFY2(session.Findings().isEmpty(), qPrintable(session.Findings().join(u'|')));
    QVERIFY(session.document().fieldCount() >= 4);
    // The page's full line count unless the fewest are chosen.
    QCOMPARE(session.document().edited().header.lineCount, FormGeometry::A4().FullPitchLineCount());
}

// The wizard's layout, made in the window, is unsaved work: leaving it asks first, and undo
// goes back to the empty layout.
void TestDesigner::wizardLayoutIsUnsavedWork() {
    DesignerSession session;
    DesignerWindow window(session);
    window.show();
    // Queued before trigger(): the wizard is open when the event loop runs this, and pressing Ok
    // there lets trigger() return.
    QTimer::singleShot(0, [&] {
        auto* dialog = window.findChild<WizardDialog*>();
        QVERIFY(dialog);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    window.findChild<QAction*>(u"wizard"_s)->trigger();
    QVERIFY(session.document().fieldCount() >= 4);
    QVERIFY(session.modified());
    QStringList asked;
    // Cancel keeps the layout.
    window.askUnsaved = [&](const QString& text) {
        asked << text;
        return DesignerWindow::Unsaved::Cancel;
    };
    // New on modified work asks once; with Cancel, the wizard's fields stay.
    window.findChild<QAction*>(u"new"_s)->trigger();
    QCOMPARE(asked.size(), 1);
    QVERIFY(session.document().fieldCount() >= 4);
    // The whole wizard layout is one undo step away from the empty layout.
    session.document().undoStack().undo();
    QCOMPARE(session.document().fieldCount(), 0);
}

// A test form is printed through the form printer, and the form's geometry is kept beside the
// layout where print and scan find it.
void TestDesigner::testForm_data() {
    QTest::addColumn<bool>("letter");
    QTest::newRow("A4") << false;
    QTest::newRow("Letter") << true;
}

void TestDesigner::testForm() {
    QFETCH(bool, letter);
    QTemporaryDir dir;
    const QString layout = dir.filePath(u"SINAV.fmt"_s);
    // Copied into the temporary folder so the geometry file is written beside the copy and not
    // beside the example.
    QVERIFY(QFile::copy(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"), layout));
    const QString pdf = dir.filePath(u"form.pdf"_s);
    // An empty string means success; otherwise it holds the reason.
    QCOMPARE(PrintTestForm(layout, pdf, letter), QString());
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.read(5) == "%PDF-");
    // The geometry file sits beside the layout with the same base name and the suffix .geometry.
    QCOMPARE(GeometryPathFor(layout), dir.filePath(u"SINAV.geometry"_s));
    const FormGeometryResult kept = LoadFormGeometry(GeometryPathFor(layout));
    QVERIFY2(kept.ok(), qPrintable(kept.error));
    // The kept geometry is the paper chosen for printing.
    QVERIFY(kept.geometry == (letter ? FormGeometry::Letter() : FormGeometry::A4()));
}

// The test form is proposed as NAME.pdf; whatever name the operator gives, neither the layout
// nor its geometry is written over, and a name without a suffix gets ".pdf".
void TestDesigner::testFormNeverOverItsLayout_data() {
    QTest::addColumn<QString>("chosen");   // the name given in the save dialog
    QTest::addColumn<QString>("written");  // empty: refused
    QTest::newRow("the proposal") << u"SINAV.pdf"_s << u"SINAV.pdf"_s;
    QTest::newRow("no suffix") << u"SINAV"_s << u"SINAV.pdf"_s;
    QTest::newRow("the layout itself") << u"SINAV.fmt"_s << QString();
    QTest::newRow("the layout's geometry") << u"SINAV.geometry"_s << QString();
}

void TestDesigner::testFormNeverOverItsLayout() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QTemporaryDir dir;
    const QString layout = dir.filePath(u"SINAV.fmt"_s);
    QVERIFY(QFile::copy(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"), layout));
    // A first print makes the geometry file exist, so the rows can show it is not written over.
    QVERIFY(PrintTestForm(layout, dir.filePath(u"first.pdf"_s), false).isEmpty());
    QCOMPARE(TestFormPathFor(layout), dir.filePath(u"SINAV.pdf"_s));
    const QByteArray layoutBytes = ReadAll(layout);
    const QByteArray geometryBytes = ReadAll(GeometryPathFor(layout));

    // ".pdf" is added only to a name without a suffix. "SINAV.fmt" and "SINAV.geometry" keep
    // theirs, and each then names an input of the print.
    const QString pdf = TestFormPathFrom(dir.filePath(chosen));
    const QString error = PrintTestForm(layout, pdf, false);
    if (written.isEmpty()) {
        QVERIFY2(error.contains(u"is also an input of this command; it is not written over"_s),
                 qPrintable(error));
    } else {
        QCOMPARE(error, QString());
        QCOMPARE(pdf, dir.filePath(written));
        QVERIFY(ReadAll(pdf).startsWith("%PDF-"));
    }
    // In every row the layout and its geometry keep their bytes, whether the print was written or
    // refused.
    QCOMPARE(ReadAll(layout), layoutBytes);
    QCOMPARE(ReadAll(GeometryPathFor(layout)), geometryBytes);
}

// Closing with unsaved changes asks Save, Discard or Cancel; saving writes the file first and
// a save that is cancelled keeps the window open.
void TestDesigner::unsavedChanges_data() {
    QTest::addColumn<int>("answer");       // DesignerWindow::Unsaved
    QTest::addColumn<bool>("chooseName");  // the file dialog gives a name, for a new layout
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    // Save with a name closes and writes. Save with the file dialog cancelled neither closes nor
    // writes. Discard closes without writing, and Cancel keeps the window open.
    QTest::newRow("save") << int(DesignerWindow::Unsaved::Save) << true << true << true;
    QTest::newRow("save, file dialog cancelled")
        << int(DesignerWindow::Unsaved::Save) << false << false << false;
    QTest::newRow("discard") << int(DesignerWindow::Unsaved::Discard) << true << true << false;
    QTest::newRow("cancel") << int(DesignerWindow::Unsaved::Cancel) << true << false << false;
}

void TestDesigner::unsavedChanges() {
    QFETCH(int, answer);
    QFETCH(bool, chooseName);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"YENI.fmt"_s);
    DesignerSession session;
    DesignerWindow window(session);
    window.show();
    QStringList asked;
    window.askUnsaved = [&](const QString& text) {
        asked << text;
        return DesignerWindow::Unsaved(answer);
    };
    // The window gets its file name here; an empty name counts as a cancelled file dialog.
    window.chooseFile = [&](bool, const QString&) { return chooseName ? path : QString(); };
    Drag(window, session, SheetSide::Front, 2, 2, 6, 6);
    QVERIFY(session.modified());
    // close() returns whether the window actually closed.
    QCOMPARE(window.close(), closed);
    QCOMPARE(asked, QStringList{u"Formda kaydedilmemiş değişiklikler var. Kaydedilsin mi?"_s});
    QCOMPARE(QFile::exists(path), written);
    // Only a written file clears the modified flag.
    QCOMPARE(session.modified(), !written);
}

// The first question number goes into the field's value 5, where the printed form finds it;
// 0 leaves what the file had.
void TestDesigner::firstQuestionNumber() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"SORU.fmt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("40=48=9==*= =\r\n02=36=05=09=0=Y=ABCDE= =Fizik=Fizik=\r\n");
    file.close();
    DesignerSession session;
    DesignerWindow window(session);
    window.show();
    QVERIFY(window.OpenFile(path));
    session.Select(1);
    auto* box = window.propertyPanel()->findChild<QSpinBox*>(u"firstQuestionBox"_s);
    QVERIFY(box);
    // 0 means no number and is shown as a dash.
    QCOMPARE(box->value(), 0);
    QCOMPARE(box->text(), u"—"_s);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, u"36"_s);
    QTest::keyClick(box, Qt::Key_Return);
    // The number is kept as text in the field's questionText.
    QCOMPARE(session.document().edited().field(1).questionText, u"36"_s);
    QVERIFY(window.SaveTo(path));
    // Saved and reloaded, firstQuestion reads the number back.
    QCOMPARE(LoadLayout(path).field(1).firstQuestion(), 36);
    // Another property edited keeps the number.
    SetText(window.propertyPanel(), "titleEdit", u"Fizik 2"_s);
    QCOMPARE(session.document().edited().field(1).questionText, u"36"_s);
}

// A number out of a box's range stays on screen, marked, and is not applied: "60" for the last
// channel does not become 6; one in range is applied as before.
void TestDesigner::numbersOutOfRange_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byFocus");  // finished by leaving the box instead of Return
    QTest::addColumn<int>("held");      // what the layout holds afterwards
    QTest::newRow("last channel 60") << u"y2Box"_s << u"60"_s << false << 9;
    QTest::newRow("last channel 60, focus leaves") << u"y2Box"_s << u"60"_s << true << 9;
    QTest::newRow("last channel 12") << u"y2Box"_s << u"12"_s << false << 12;
    QTest::newRow("last line 200") << u"x2Box"_s << u"200"_s << false << 36;
    QTest::newRow("timing lines 156") << u"lineCountBox"_s << u"156"_s << false << 40;
    QTest::newRow("timing lines 60") << u"lineCountBox"_s << u"60"_s << true << 60;
}

void TestDesigner::numbersOutOfRange() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, byFocus);
    QFETCH(int, held);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ARALIK.fmt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("40=48=9==*= =\r\n02=36=05=09=0=Y=ABCDE= =Fizik=Fizik=\r\n");
    file.close();
    DesignerSession session;
    DesignerWindow window(session);
    window.show();
    // Focus changes need an active window, and the rows finished by leaving the box depend on
    // them.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.OpenFile(path));
    session.Select(1);
    auto* spin = window.propertyPanel()->findChild<RangeSpinBox*>(box);
    QVERIFY(spin);
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    // Whether the text is out of range comes from the box's own maximum, so the rows do not
    // hard-code limits.
    const bool out = typed.toInt() > spin->maximum();
    QCOMPARE(spin->text(), typed);  // every digit typed is shown
    QCOMPARE(spin->outOfRange(), out);
    QCOMPARE(spin->toolTip().isEmpty(), !out);
    // The warning colour is set on the text of the spin box's inner line edit.
    auto red = [spin] {
        return spin->findChild<QLineEdit*>()->palette().color(QPalette::Text) == QColor(200, 0, 0);
    };
    QCOMPARE(red(), out);
    // The tooltip names the largest allowed value.
    if (out)
        QVERIFY2(spin->toolTip().contains(QString::number(spin->maximum())),
                 qPrintable(spin->toolTip()));
    if (byFocus)
        window.propertyPanel()->findChild<QLineEdit*>(u"titleEdit"_s)->setFocus();
    else
        QTest::keyClick(spin, Qt::Key_Return);
    const EditedLayout& edited = session.document().edited();
    // Picks the layout value that the box under test feeds.
    const int now = box == u"y2Box"_s   ? edited.field(1).y2
                    : box == u"x2Box"_s ? edited.field(1).x2
                                        : edited.header.lineCount;
    // However the input was finished, an out-of-range number reverts to the value held and the
    // warning clears; a number in range is applied.
    QCOMPARE(now, held);
    QCOMPARE(spin->value(), held);
    QCOMPARE(spin->text(), QString::number(held));
    QVERIFY(!spin->outOfRange());
    QVERIFY(spin->toolTip().isEmpty());
    QVERIFY(!red());
}

// Qt's own buttons follow the designer's language.
void TestDesigner::qtButtonsInTheLanguage() {
    DesignerSession session;
    DesignerWindow window(session);
    // The Turkish box is made before any switch and the English one after SetEnglish(true), so
    // Qt's standard button texts follow the language set when a box is made.
    QDialogButtonBox turkish(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    QCOMPARE(turkish.button(QDialogButtonBox::Cancel)->text().remove(u'&'), u"İptal"_s);
    session.SetEnglish(true);
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    QCOMPARE(english.button(QDialogButtonBox::Cancel)->text().remove(u'&'), u"Cancel"_s);
    session.SetEnglish(false);
}

// A frame of a drag draws only the dragged field over the rest, drawn once: it shows what the
// whole picture shows once the field is let go there, marks read under it included.
void TestDesigner::dragFramesMatchTheWholePicture_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("back");   // field 3, on the back, instead of field 1
    QTest::addColumn<int>("toLine");  // where the field's top left corner goes
    QTest::addColumn<int>("toChannel");
    QTest::newRow("12 px, over a marked bubble") << 12 << false << 20 << 30;
    QTest::newRow("20 px, on the back side") << 20 << true << 10 << 10;
    QTest::newRow("20 px, down to the last line") << 20 << false << 36 << 5;
}

void TestDesigner::dragFramesMatchTheWholePicture() {
    QFETCH(int, zoom);
    QFETCH(bool, back);
    QFETCH(int, toLine);
    QFETCH(int, toChannel);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"SURUKLE.fmt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "40=48=9==*= =\r\n02=06=02=06=0=Y=ABCDE= =Bir=Bir=\r\n"
        "10=14=20=24=0=Y=ABCDE= =Iki=Iki=\r\n/02=06=02=06=0=Y=ABCDE= =Arka=Arka=\r\n");
    file.close();
    DesignerSession session;
    QString error;
    // Works on the session alone, without a window; Picture gives the whole sheet as drawn.
    QVERIFY2(session.Open(path, error), qPrintable(error));
    session.SetZoom(zoom);
    session.SetTryMode(true);
    session.Press(CellCentre(session, SheetSide::Front, 21, 31), false);  // a mark
    session.Release(CellCentre(session, SheetSide::Front, 21, 31));
    session.SetTryMode(false);
    const SheetSide side = back ? SheetSide::Back : SheetSide::Front;
    // Taken inside, one line and channel from its corner, and let go there.
    session.Press(CellCentre(session, side, 3, 3), false);
    // Moving through 5,4 first means at least one intermediate drag frame is drawn before the
    // final position.
    session.DragTo(CellCentre(session, side, 5, 4));
    // The press was one line and one channel inside the corner at 2,2. Letting go at toLine + 1,
    // toChannel + 1 therefore puts the corner on toLine, toChannel: 21,31 gives 20,30.
    session.DragTo(CellCentre(session, side, toLine + 1, toChannel + 1));
    // Taken before release, the drag frame must equal, pixel for pixel, the picture drawn after
    // release.
    const QImage during = session.Picture();
    session.Release(CellCentre(session, side, toLine + 1, toChannel + 1));
    const EditedField& moved = session.document().edited().field(back ? 3 : 1);
    QCOMPARE(moved.x1, toLine);
    QCOMPARE(moved.y1, toChannel);
    QCOMPARE(during.size(), session.Picture().size());
    QVERIFY(during == session.Picture());
}

// Shift+click adds and takes out a field, a band drawn with Shift chooses the fields it
// touches; the chosen fields move together by mouse and keys, one undoable step each time.
void TestDesigner::chooseSeveralAndMoveThem() {
    DesignerSession session;
    const EditedLayout start = LayoutOf(u"A:5-9:5-9;B:5-9:15-19;C:20-24:5-9"_s);
    session.document().Reset(start);
    DesignerWindow window(session);
    Activate(window);
    auto* meaning = window.propertyPanel()->findChild<QLabel*>(u"typeMeaning"_s);
    QVERIFY(meaning);

    Click(window, session, SheetSide::Front, 7, 7);
    QCOMPARE(session.selection(), (QList<int>{1}));
    Click(window, session, SheetSide::Front, 7, 17, Qt::ShiftModifier);
    QCOMPARE(session.selection(), (QList<int>{1, 2}));
    // With several fields chosen there is no single selected field, so selected() is 0. The panel
    // shows the count and hides the field's own properties.
    QCOMPARE(session.selected(), 0);
    QVERIFY2(meaning->text().startsWith(u"2 alan seçili"_s), qPrintable(meaning->text()));
    auto* fieldGroup = window.propertyPanel()->findChild<QGroupBox*>(u"fieldGroup"_s);
    QVERIFY(fieldGroup && fieldGroup->isHidden());
    QCOMPARE(window.fieldList()->selectedItems().size(), 2);
    Click(window, session, SheetSide::Front, 7, 17, Qt::ShiftModifier);
    QCOMPARE(session.selection(), (QList<int>{1}));
    QVERIFY(!fieldGroup->isHidden());
    QCOMPARE(session.document().edited(), start);  // Shift+click changes no field

    // A band over free positions, touching C at a corner only.
    Drag(window, session, SheetSide::Front, 30, 7, 22, 20, Qt::ShiftModifier);
    QCOMPARE(session.selection(), (QList<int>{1, 3}));
    QCOMPARE(session.document().fieldCount(), 3);  // no field drawn

    // Dragged by one of them, both go; B stays.
    Drag(window, session, SheetSide::Front, 7, 7, 10, 9);
    QCOMPARE(TextOf(session.document().edited()), u"A:8-12:7-11;B:5-9:15-19;C:23-27:7-11"_s);
    QCOMPARE(session.document().undoStack().count(), 1);
    QCOMPARE(session.selection(), (QList<int>{1, 3}));
    // Left takes one channel off both fields, as a second undo step.
    QTest::keyClick(window.sheetView(), Qt::Key_Left);
    QCOMPARE(TextOf(session.document().edited()), u"A:8-12:6-10;B:5-9:15-19;C:23-27:6-10"_s);
    // The two undos take back the key move and then the drag.
    QTest::keyClick(window.sheetView(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window.sheetView(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(session.document().edited(), start);

    // A click on one of the chosen fields, without a drag, chooses it alone.
    Click(window, session, SheetSide::Front, 22, 7);
    QCOMPARE(session.selection(), (QList<int>{3}));
    QTest::keyClick(window.sheetView(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(session.selection(), (QList<int>{1, 2, 3}));
    // Deleting all chosen fields is one step, undone by a single Ctrl+Z.
    QTest::keyClick(window.sheetView(), Qt::Key_Delete);
    QCOMPARE(session.document().fieldCount(), 0);
    QTest::keyClick(window.sheetView(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(session.document().edited(), start);
}

// Ctrl+D puts a copy beside the chosen fields, titles counted on; Ctrl+C and Ctrl+V carry
// fields through the system clipboard into another designer window.
void TestDesigner::copyPasteAndDuplicateByKeys() {
    DesignerSession session;
    session.document().Reset(LayoutOf(u"Soru 1-10:2-11:1-5"_s));
    DesignerWindow window(session);
    Activate(window);
    Click(window, session, SheetSide::Front, 5, 3);
    // The copy goes on the next channels, 6–10, and its title's numbers are counted on by the ten
    // questions, to 11–20.
    QTest::keyClick(window.sheetView(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(TextOf(session.document().edited()), u"Soru 1-10:2-11:1-5;Soru 11-20:2-11:6-10"_s);
    QCOMPARE(session.selection(), (QList<int>{2}));
    QTest::keyClick(window.sheetView(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(session.document().fieldCount(), 1);

    QApplication::clipboard()->clear();
    // The selection still points at the undone copy, so nothing is copied and the status bar says
    // so.
    QTest::keyClick(window.sheetView(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().isEmpty());  // the copy, undone, was chosen
    QVERIFY(!window.statusBar()->currentMessage().isEmpty());
    Click(window, session, SheetSide::Front, 5, 3);
    QTest::keyClick(window.sheetView(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().contains(u"Soru 1-10"_s));

    DesignerSession other;
    DesignerWindow second(other);
    Activate(second);
    // Pasted into an empty layout, the field keeps its position; a second paste is placed and
    // titled like a duplicate.
    QTest::keyClick(second.sheetView(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(TextOf(other.document().edited()), u"Soru 1-10:2-11:1-5"_s);
    QTest::keyClick(second.sheetView(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(TextOf(other.document().edited()), u"Soru 1-10:2-11:1-5;Soru 11-20:2-11:6-10"_s);
    // Each paste is one undo step.
    QCOMPARE(other.document().undoStack().count(), 2);

    // Text that holds no field is said so in the status bar, and nothing changes.
    QApplication::clipboard()->setText(u"not a layout"_s);
    QTest::keyClick(second.sheetView(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(other.document().fieldCount(), 2);
    QCOMPARE(second.statusBar()->currentMessage(), u"Panoda form alanı yok."_s);
}

// "Repeat block" asks the copies and their step, proposing the block's width and a free
// channel; copies that would leave the sheet are refused with the reason, nothing added.
void TestDesigner::repeatBlockAsked() {
    DesignerSession session;
    session.document().Reset(LayoutOf(u"Soru 1-10:2-11:1-5"_s));
    DesignerWindow window(session);
    Activate(window);
    Click(window, session, SheetSide::Front, 5, 3);
    {
        RepeatDialog dialog(session);
        // Across, the proposed step is the block's five channels plus one free channel, 6. Down,
        // it is the block's ten lines.
        QCOMPARE(dialog.step(), 6);
        QVERIFY(!dialog.down());
        dialog.directionBox->setCurrentIndex(1);
        QVERIFY(dialog.down());
        QCOMPARE(dialog.step(), 10);
    }
    int asked = 0;
    int proposed = 0;
    int copies = 3;
    // The window asks through askRepeat. The test records the proposed step and answers with
    // copies, going across.
    window.askRepeat = [&](int& c, int& step, bool& down) {
        ++asked;
        proposed = step;
        c = copies;
        down = false;
        return true;
    };
    QTest::keyClick(window.sheetView(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(asked, 1);
    QCOMPARE(proposed, 6);
    // Three copies, six channels apart, at 7–11, 13–17 and 19–23, with titles counted on by ten
    // each.
    QCOMPARE(TextOf(session.document().edited()),
             u"Soru 1-10:2-11:1-5;Soru 11-20:2-11:7-11;Soru 21-30:2-11:13-17;"
             u"Soru 31-40:2-11:19-23"_s);
    QTest::keyClick(window.sheetView(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(session.document().fieldCount(), 1);

    // English makes the status message checked below come out in English.
    session.SetEnglish(true);
    Click(window, session, SheetSide::Front, 5, 3);
    // With eight copies the last would start at channel 1 + 8 × 6 = 49 and end at 53, past the 48
    // channels.
    copies = 8;
    QTest::keyClick(window.sheetView(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(session.document().fieldCount(), 1);
    // QUndoStack::count includes the undone repeat, so a count still at 1 shows that nothing new
    // was pushed.
    QCOMPARE(session.document().undoStack().count(), 1);
    QCOMPARE(window.statusBar()->currentMessage(),
             u"The copies would leave the sheet (40 timing lines × 48 channels); nothing was "
             u"added."_s);
}

void TestDesigner::menusHoldTheCommands_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("keys");
    // Each row gives the action's object name, its menu's object name, and its shortcut in
    // portable text, empty for none.
    const QList<std::array<const char*, 3>> rows{
        {"new", "menuFile", "Ctrl+N"},        {"open", "menuFile", "Ctrl+O"},
        {"save", "menuFile", "Ctrl+S"},       {"saveAs", "menuFile", "Ctrl+Shift+S"},
        {"wizard", "menuFile", ""},           {"print", "menuFile", "Ctrl+P"},
        {"quit", "menuFile", "Ctrl+Q"},       {"undo", "menuEdit", "Ctrl+Z"},
        {"redo", "menuEdit", "Ctrl+Shift+Z"}, {"copy", "menuEdit", "Ctrl+C"},
        {"paste", "menuEdit", "Ctrl+V"},      {"duplicate", "menuEdit", "Ctrl+D"},
        {"repeat", "menuEdit", "Ctrl+R"},     {"delete", "menuEdit", "Del"},
        {"selectAll", "menuEdit", "Ctrl+A"},  {"zoomIn", "menuView", "Ctrl++"},
        {"zoomOut", "menuView", "Ctrl+-"},    {"try", "menuView", ""},
        {"clearMarks", "menuView", ""},       {"language", "menuView", ""},
        {"help", "menuHelp", "F1"},           {"about", "menuHelp", ""},
    };
    for (const auto& [action, menu, keys] : rows)
        QTest::newRow(action) << QString::fromLatin1(action) << QString::fromLatin1(menu)
                              << QString::fromLatin1(keys);
}

// Every command is in its menu with its keys, the menus named in the designer's language.
void TestDesigner::menusHoldTheCommands() {
    QFETCH(QString, action);
    QFETCH(QString, menu);
    QFETCH(QString, keys);
    DesignerSession session;
    DesignerWindow window(session);
    auto* m = window.menuBar()->findChild<QMenu*>(menu);
    QVERIFY(m);
    auto* a = window.findChild<QAction*>(action);
    QVERIFY(a);
    QVERIFY(m->actions().contains(a));
    // PortableText spells a shortcut the same way on every platform.
    QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), keys);
    const QString turkish = m->title();
    // The menu title must change with the language.
    session.SetEnglish(true);
    QVERIFY(m->title() != turkish);
    QVERIFY(!m->title().isEmpty() && !a->text().isEmpty());
}

// F1 opens the README's designer section, as written there, in either language.
void TestDesigner::f1ShowsTheDesignerSection() {
    DesignerSession session;
    DesignerWindow window(session);
    Activate(window);
    // The help window does not exist until F1 is pressed.
    QVERIFY(!window.helpText());
    QTest::keyClick(window.sheetView(), Qt::Key_F1);
    QTextBrowser* help = window.helpText();
    QVERIFY(help);
    QVERIFY(help->window()->isVisible());
    const QString text = help->toPlainText();
    QVERIFY2(text.startsWith(u"The layout designer: varmok-designer"_s), qPrintable(text.left(80)));
    QVERIFY(text.contains(u"Ctrl+D"_s));
    QVERIFY(text.contains(u"Shift+click"_s));
    // The section alone: the next one of the README is not in it.
    QVERIFY(!text.contains(u"\nScanners\n"_s));
    QVERIFY(!text.contains(u"designer-window.png"_s));
}

// QTEST_MAIN makes a full QApplication, which these widget tests need.
QTEST_MAIN(TestDesigner)
#include "test_designer.moc"
