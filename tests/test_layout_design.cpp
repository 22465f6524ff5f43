/*
 * Tests for the layout designer. Each example layout is checked to read the same after passing
 * through the edited form and the saver, and the document is checked to keep front fields before
 * back fields. The tests also cover sheet gestures (draw, move, resize), the title and highest
 * value sharing one value, the try-out reading marks on both sides, and session texts in Turkish
 * and English. Group moves, repeat block, duplicate, paste, clipboard text and help-section
 * extraction follow. Most editing tests end by undoing once or fully, to show each operation is a
 * single undo step that restores the start.
 */
#include "layout/layout_loader.h"
#include "layout/layout_saver.h"
#include "layout_design/designer_help.h"
#include "layout_design/designer_session.h"
#include "layout_design/field_block.h"
#include "layout_design/field_types.h"
#include "layout_design/layout_document.h"
#include "layout_design/sheet_gesture.h"
#include "layout_design/try_sheet.h"
#include "support/edited_layout_text.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace varmok;
using varmok::test::LayoutOf;
using varmok::test::TextOf;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a field covering lines x1..x2 and channels y1..y2; the gesture rows below rely on x being
// lines and y being channels.
EditedField Field(int x1, int x2, int y1, int y2, const QString& title) {
    EditedField f;
    f.x1 = x1;
    f.x2 = x2;
    f.y1 = y1;
    f.y2 = y2;
    f.SetTitle(title);
    return f;
}

// Titles in document order, so a test can check where adds, moves and side changes put each field.
QStringList Titles(const LayoutDocument& d) {
    QStringList titles;
    for (const EditedField& f : d.edited().fields) titles << f.title();
    return titles;
}

}  // namespace

// Data-driven Qt test: each *_data slot fills rows whose columns the matching slot reads back with
// QFETCH or QTEST.
class TestLayoutDesign : public QObject {
    Q_OBJECT
  private slots:
    void everyLayoutReadsAlikeThroughTheDesigner_data();
    void everyLayoutReadsAlikeThroughTheDesigner();
    void sidesKeepTheirOrder_data();
    void sidesKeepTheirOrder();
    void gesture_data();
    void gesture();
    void titleAndHighestValue_data();
    void titleAndHighestValue();
    void tryReadsBothSides();
    void sessionTextsFollowTheLanguage_data();
    void sessionTextsFollowTheLanguage();
    void severalFieldsMoveAsOne_data();
    void severalFieldsMoveAsOne();
    void repeatBlock_data();
    void repeatBlock();
    void duplicateAndPaste_data();
    void duplicateAndPaste();
    void clipboardTextKeepsTheFields();
    void markdownSection_data();
    void markdownSection();
};

// What the designer takes from a layout and gives back reads every sheet as the file does.
void TestLayoutDesign::everyLayoutReadsAlikeThroughTheDesigner_data() {
    // One row per .fmt file found under both roots, subdirectories included.
    QTest::addColumn<QString>("path");
    for (const char* root : {VARMOK_EXAMPLES, VARMOK_TEST_DATA}) {
        QDirIterator it(QString::fromUtf8(root), {u"*.fmt"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The row is named from "tests/" onward; when a path has no "/tests/", indexOf gives
            // -1, the +1 makes it 0, and the whole path is used.
            QTest::newRow(qPrintable(path.mid(path.indexOf(u"/tests/"_s) + 1))) << path;
        }
    }
}

void TestLayoutDesign::everyLayoutReadsAlikeThroughTheDesigner() {
    QFETCH(QString, path);
    const FormLayout original = LoadLayout(path);
    LayoutDocument document;
    // The layout goes into the edited form and back out through layout(), so both conversions are
    // checked together.
    document.Reset(EditedFromLayout(original));
    QVERIFY(ReadsTheSame(document.layout(), original));
    // And once saved, the file reads alike too.
    QTemporaryDir dir;
    const QString copy = dir.filePath(u"COPY.fmt"_s);
    const QString error = SaveLayout(document.layout(), copy);
    // A layout the saver refuses is skipped, not failed; its in-memory round trip has already been
    // checked above.
    if (!error.isEmpty()) QSKIP(qPrintable(u"not writable as it stands: "_s + error));
    QVERIFY(ReadsTheSame(LoadLayout(copy), original));
}

// New front fields go before the back fields; a field moves within its side only; a field
// sent to the other side lands next to the border between the sides.
void TestLayoutDesign::sidesKeepTheirOrder_data() {
    // Steps: fX adds a front field titled X, bX adds a back one, mA>B moves field A to place B,
    // sN>b or sN>f sends field N to the back or front, dN removes field N, all 1-based. For
    // example "fA bB fC" puts C before the back field B, giving A, C, B with B first on the back
    // at 3.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("firstBack");

    QTest::newRow("front after back") << u"fA bB fC"_s << QStringList{u"A"_s, u"C"_s, u"B"_s} << 3;
    QTest::newRow("back only") << u"bA bB"_s << QStringList{u"A"_s, u"B"_s} << 1;
    QTest::newRow("move within the front")
        << u"fA fB fC bD m3>1"_s << QStringList{u"C"_s, u"A"_s, u"B"_s, u"D"_s} << 4;
    QTest::newRow("no move across the sides")
        << u"fA fB bC m1>3"_s << QStringList{u"A"_s, u"B"_s, u"C"_s} << 3;
    QTest::newRow("front field to the back")
        << u"fA fB fC bD s1>b"_s << QStringList{u"B"_s, u"C"_s, u"A"_s, u"D"_s} << 3;
    QTest::newRow("back field to the front")
        << u"fA bB bC s3>f"_s << QStringList{u"A"_s, u"C"_s, u"B"_s} << 3;
    // With no back field left, firstBackField is 0 rather than one past the last field.
    QTest::newRow("last back field to the front")
        << u"fA bB s2>f"_s << QStringList{u"A"_s, u"B"_s} << 0;
    QTest::newRow("delete the first back field")
        << u"fA bB bC d2"_s << QStringList{u"A"_s, u"C"_s} << 2;
    QTest::newRow("delete the only back field") << u"fA bB d2"_s << QStringList{u"A"_s} << 0;
    QTest::newRow("delete a front field") << u"fA fB bC d1"_s << QStringList{u"B"_s, u"C"_s} << 2;
}

void TestLayoutDesign::sidesKeepTheirOrder() {
    QFETCH(QString, steps);
    QFETCH(QStringList, titles);
    QFETCH(int, firstBack);
    LayoutDocument d;
    // Each added field takes two lines and the next starts three lines on (1-2, 4-5, 7-8), so
    // added fields never overlap.
    int line = 1;
    for (const QString& step : steps.split(u' ')) {
        const QChar op = step[0];
        if (op == u'f' || op == u'b') {
            d.AddField(Field(line, line + 1, 1, 5, step.mid(1)), op == u'b');
            line += 3;
        } else if (op == u'm') {
            // mid(1, 1) and mid(3, 1) read one digit each, so steps can name only fields 1 to 9.
            d.MoveField(step.mid(1, 1).toInt(), step.mid(3, 1).toInt());
        } else if (op == u's') {
            d.SetBack(step.mid(1, 1).toInt(), step.mid(3, 1) == u"b"_s);
        } else if (op == u'd') {
            d.RemoveField(step.mid(1).toInt());
        }
    }
    QCOMPARE(Titles(d), titles);
    QCOMPARE(d.edited().firstBackField, firstBack);
    // The edited form and the converted layout must agree on where the back begins.
    QCOMPARE(int(d.layout().firstBackField), firstBack);
    // Every step undoes back to the empty layout.
    while (d.undoStack().canUndo()) d.undoStack().undo();
    QCOMPARE(d.fieldCount(), 0);
}

void TestLayoutDesign::gesture_data() {
    QTest::addColumn<int>("pressLine");
    QTest::addColumn<int>("pressChannel");
    QTest::addColumn<bool>("resizeKey");
    QTest::addColumn<int>("toLine");
    QTest::addColumn<int>("toChannel");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("rect");  // x1, x2, y1, y2

    // The field lies on lines 10..14, channels 20..24.
    const int draw = int(SheetGesture::Kind::Draw), move = int(SheetGesture::Kind::Move),
              resize = int(SheetGesture::Kind::Resize);
    QTest::newRow("draw on free positions")
        << 1 << 1 << false << 3 << 5 << draw << QList<int>{1, 3, 1, 5};
    QTest::newRow("draw backwards") << 8 << 9 << false << 2 << 4 << draw << QList<int>{2, 8, 4, 9};
    QTest::newRow("draw stops at the grid")
        << 150 << 40 << false << 200 << 60 << draw << QList<int>{150, 155, 40, 48};
    QTest::newRow("move from inside")
        << 12 << 22 << false << 20 << 25 << move << QList<int>{18, 22, 23, 27};
    QTest::newRow("move stops at the edge")
        << 12 << 22 << false << 12 << 48 << move << QList<int>{10, 14, 44, 48};
    QTest::newRow("move stops at line 1")
        << 12 << 22 << false << 1 << 22 << move << QList<int>{1, 5, 20, 24};
    // Resizing drags the pressed corner while the opposite one stays put. Pressing 14,24 and going
    // to 8,18 crosses the fixed corner 10,20, and the rectangle comes out ordered as 8..10,
    // 18..20. With the resize key held, a press inside the field resizes from the fixed first
    // corner to the pointer.
    QTest::newRow("resize by the last corner")
        << 14 << 24 << false << 20 << 30 << resize << QList<int>{10, 20, 20, 30};
    QTest::newRow("resize by the first corner")
        << 10 << 20 << false << 5 << 15 << resize << QList<int>{5, 14, 15, 24};
    QTest::newRow("resize past the fixed corner")
        << 14 << 24 << false << 8 << 18 << resize << QList<int>{8, 10, 18, 20};
    QTest::newRow("resize key from inside")
        << 12 << 22 << true << 16 << 21 << resize << QList<int>{10, 16, 20, 21};
}

void TestLayoutDesign::gesture() {
    QFETCH(int, pressLine);
    QFETCH(int, pressChannel);
    QFETCH(bool, resizeKey);
    QFETCH(int, toLine);
    QFETCH(int, toChannel);
    QFETCH(int, kind);
    QFETCH(QList<int>, rect);
    EditedLayout edited;
    edited.fields.append(Field(10, 14, 20, 24, u"A"_s));
    SheetGesture g;
    // The press position against the existing fields decides the kind: a corner resizes, the
    // inside moves, a free position draws, and the resize key turns an inside press into a resize.
    g.Begin(edited, {SheetSide::Front, pressLine, pressChannel}, resizeKey);
    QCOMPARE(int(g.kind()), kind);
    g.Update({SheetSide::Front, toLine, toChannel});
    QCOMPARE((QList<int>{g.rect().x1, g.rect().x2, g.rect().y1, g.rect().y2}), rect);
    QVERIFY(g.moved());
    // The same place on the back is free: drawing there never touches the front field.
    g.Begin(edited, {SheetSide::Back, 12, 22}, false);
    QCOMPARE(g.kind(), SheetGesture::Kind::Draw);
}

// The title and a range field's highest value share value 10 and the rest of the line; set
// through the designer and saved, they load as they were set.
void TestLayoutDesign::titleAndHighestValue_data() {
    // The saved file keeps one value for both: a title alone saves an upper bound of "0", and a
    // numeric title such as "7" loads back as upper bound 7 while still reading as the title, with
    // no highest value.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("highest");
    QTest::addColumn<QString>("upperBound");
    QTest::newRow("title alone") << u"Sınıf"_s << QString() << u"0"_s;
    QTest::newRow("title and bound") << u"Sınıf"_s << u"12"_s << u"12"_s;
    QTest::newRow("number as title") << u"7"_s << QString() << u"7"_s;
}

void TestLayoutDesign::titleAndHighestValue() {
    QFETCH(QString, title);
    QFETCH(QString, highest);
    QFETCH(QString, upperBound);
    // Type code B makes this a range field; label "1" shares the loader's value with the lower
    // bound, which is why the bound loads as "1".
    EditedField f = Field(1, 1, 1, 5, u"eski"_s);
    f.typeCode = u"B"_s;
    f.label = u"1"_s;
    f.SetTitle(title);
    f.SetHighest(highest);
    QCOMPARE(f.title(), title);
    QCOMPARE(f.highest(), highest);
    LayoutDocument d;
    d.AddField(f, false);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"B.fmt"_s);
    QCOMPARE(SaveLayout(d.layout(), path), QString());
    const FormLayout loaded = LoadLayout(path);
    QCOMPARE(loaded.field(1).title, title);
    QCOMPARE(loaded.field(1).upperBound, upperBound);
    QCOMPARE(loaded.field(1).lowerBound, u"1"_s);
    const EditedField back = EditedFromLayout(loaded).field(1);
    QCOMPARE(back.title(), title);
    QCOMPARE(back.highest(), highest);
}

// Marks on the back are read for back fields, marks on the front for front fields.
void TestLayoutDesign::tryReadsBothSides() {
    LayoutDocument d;
    EditedField front = Field(1, 2, 1, 3, u"Ön"_s);
    front.alphabet = u"ABC"_s;
    EditedField back = front;
    back.SetTitle(u"Arka"_s);
    d.AddField(front, false);
    d.AddField(back, true);
    TryMarks marks;
    marks.Toggle(SheetSide::Front, 1, 2);
    marks.Toggle(SheetSide::Back, 1, 3);
    marks.Toggle(SheetSide::Back, 2, 1);
    marks.Toggle(SheetSide::Back, 2, 3);
    marks.Toggle(SheetSide::Back, 2, 3);  // taken off again
    QCOMPARE(marks.Count(), 3);
    const TryResult r = TryLayout(d.layout(), marks, false);
    QCOMPARE(r.values, (QStringList{u"B "_s, u"CA"_s}));
    // The record is the field values joined in field order with nothing between them.
    QCOMPARE(r.record, u"B CA"_s);
}

// The field list, the record's columns, the try-out and a new field's title, in the session's
// language, worded alike from the same layout.
void TestLayoutDesign::sessionTextsFollowTheLanguage_data() {
    // The back field's title "%1" appears verbatim in every expected text, so titles are never
    // treated as format arguments in either language.
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("tried");
    QTest::addColumn<QString>("newTitle");
    QTest::addColumn<QString>("direction");
    QTest::newRow("Turkish")
        << false << QStringList{u"1. Ön — Z, ön, sütun 1-2"_s, u"2. %1 — ·, arka, sütun 3-4"_s}
        << u"Kayıt: 4 karakter\nAlan 2, 3. ile 4. sütunları doldurur."_s
        << u"Kayıt:\n[* CA]\nSorular:\n  yok\nHatalı alanlar 1: kağıt hatalı kağıt bölümüne "
           u"gider.\nDeğerler:\n  1. Ön: [* ]\n  2. %1: [CA]"_s
        << u"Alan 7"_s << u"Dikey: her kanala bir karakter"_s;
    QTest::newRow("English")
        << true
        << QStringList{u"1. Ön — Z, front, columns 1-2"_s, u"2. %1 — ·, back, columns 3-4"_s}
        << u"Record: 4 characters\nField 2 fills columns 3 to 4."_s
        << u"Record:\n[* CA]\nQuestions:\n  none\nFaulty fields 1: the sheet goes to the reject "
           u"tray.\nValues:\n  1. Ön: [* ]\n  2. %1: [CA]"_s
        << u"Field 7"_s << u"Down: one character per channel"_s;
}

void TestLayoutDesign::sessionTextsFollowTheLanguage() {
    QFETCH(bool, english);
    QFETCH(QStringList, items);
    QFETCH(QString, columns);
    QFETCH(QString, tried);
    QFETCH(QString, newTitle);
    QFETCH(QString, direction);
    DesignerSession session;
    session.SetEnglish(english);
    EditedField front = Field(1, 2, 1, 3, u"Ön"_s);
    front.alphabet = u"ABC"_s;
    front.typeCode = u"Z"_s;
    EditedField back = Field(1, 2, 1, 3, u"%1"_s);
    back.alphabet = u"ABC"_s;
    session.document().AddField(front, false);
    session.document().AddField(back, true);
    session.ToggleMark({SheetSide::Front, 1, 1});
    session.ToggleMark({SheetSide::Front, 1, 2});
    session.ToggleMark({SheetSide::Back, 1, 3});
    session.ToggleMark({SheetSide::Back, 2, 1});
    // Field 2 is selected, so the column text describes field 2, filling record columns 3 to 4 of
    // 4.
    session.Select(2);
    QCOMPARE(session.FieldListItems(), items);
    QCOMPARE(session.RecordColumnsText(), columns);
    QCOMPARE(session.TryText(), tried);
    // NewField takes the field number, 7 here, into the default title in the chosen language.
    QCOMPARE(DesignerSession::NewField({SheetSide::Front, 1, 2, 1, 5}, 7, english).title(),
             newTitle);
    QCOMPARE(DirectionMeaning(u'D', english), direction);
}

// Fields chosen together follow one drag, keep their places to each other, stop together at
// the grid's edge, and move as one undoable step.
void TestLayoutDesign::severalFieldsMoveAsOne_data() {
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<QList<int>>("press");  // line, channel
    QTest::addColumn<QList<int>>("to");
    QTest::addColumn<QList<int>>("group");
    QTest::addColumn<QString>("after");

    // A and B on the front, C on the back.
    QTest::newRow("both follow the mouse")
        << QList<int>{1, 2} << QList<int>{12, 22} << QList<int>{15, 20} << QList<int>{1, 2}
        << u"A:13-17:18-22;B:23-32:28-32;C:5-6:1-5:b"_s;
    QTest::newRow("the last one stops them at the edge")
        << QList<int>{1, 2} << QList<int>{12, 22} << QList<int>{12, 48} << QList<int>{1, 2}
        << u"A:10-14:34-38;B:20-29:44-48;C:5-6:1-5:b"_s;
    QTest::newRow("a field of the other side stops them at line 1")
        << QList<int>{1, 3} << QList<int>{12, 22} << QList<int>{1, 22} << QList<int>{1, 3}
        << u"A:6-10:20-24;B:20-29:30-34;C:1-2:1-5:b"_s;
    QTest::newRow("a field not chosen moves alone")
        << QList<int>{2, 3} << QList<int>{12, 22} << QList<int>{13, 22} << QList<int>{1}
        << u"A:11-15:20-24;B:20-29:30-34;C:5-6:1-5:b"_s;
}

void TestLayoutDesign::severalFieldsMoveAsOne() {
    QFETCH(QList<int>, chosen);
    QFETCH(QList<int>, press);
    QFETCH(QList<int>, to);
    QFETCH(QList<int>, group);
    QFETCH(QString, after);
    // LayoutOf and TextOf convert between the compact text and an EditedLayout.
    const EditedLayout start = LayoutOf(u"A:10-14:20-24;B:20-29:30-34;C:5-6:1-5:b"_s);
    LayoutDocument d;
    d.Reset(start);
    SheetGesture g;
    g.Begin(d.edited(), {SheetSide::Front, press[0], press[1]}, false, chosen);
    QCOMPARE(g.kind(), SheetGesture::Kind::Move);
    QCOMPARE(g.group(), group);
    g.Update({SheetSide::Front, to[0], to[1]});
    // The gesture's lines() and channels() are offsets that MoveFields applies to every field in
    // the group.
    QVERIFY(d.MoveFields(g.group(), g.lines(), g.channels()));
    QCOMPARE(TextOf(d.edited()), after);
    QCOMPARE(d.undoStack().count(), 1);
    d.undoStack().undo();
    QCOMPARE(d.edited(), start);
    // A move that would take one of them off the grid is refused as a whole.
    QVERIFY(!d.MoveFields({1, 2}, 0, 20));
    QVERIFY(!d.MoveFields({1, 3}, -5, 0));
    QCOMPARE(d.edited(), start);
}

// "Repeat block": n more copies a step apart, titles counted on, the copies after the block in
// the record; refused whole when a copy would leave the sheet (40 lines x 48 channels here).
void TestLayoutDesign::repeatBlock_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("after");  // empty: refused

    QTest::newRow("a column of questions to the right")
        << u"Soru 1-10:2-11:1-5;Ad:1-1:30-40"_s << QList<int>{1} << 2 << 6 << false
        << u"Soru 1-10:2-11:1-5;Soru 11-20:2-11:7-11;Soru 21-30:2-11:13-17;Ad:1-1:30-40"_s;
    QTest::newRow("two columns down")
        << u"Mat 1-10:2-11:1-5;Mat 11-20:2-11:7-11"_s << QList<int>{1, 2} << 1 << 12 << true
        << u"Mat 1-10:2-11:1-5;Mat 11-20:2-11:7-11;Mat 21-30:14-23:1-5;Mat 31-40:14-23:7-11"_s;
    QTest::newRow("a number at the end counts on")
        << u"Alan 3:1-2:1-4"_s << QList<int>{1} << 2 << 5 << false
        << u"Alan 3:1-2:1-4;Alan 4:1-2:6-9;Alan 5:1-2:11-14"_s;
    QTest::newRow("a title without a number is kept")
        << u"Ad:1-1:1-10"_s << QList<int>{1} << 1 << 2 << true << u"Ad:1-1:1-10;Ad:3-3:1-10"_s;
    QTest::newRow("back copies stay on the back")
        << u"Ön:1-5:1-5;Soru 1-5:1-5:1-5:b;Son:10-10:1-5:b"_s << QList<int>{2} << 1 << 6 << false
        << u"Ön:1-5:1-5;Soru 1-5:1-5:1-5:b;Soru 6-10:1-5:7-11:b;Son:10-10:1-5:b"_s;
    QTest::newRow("past the last channel: refused")
        << u"Soru 1-10:2-11:1-5"_s << QList<int>{1} << 8 << 6 << false << QString();
    QTest::newRow("past the header's lines: refused")
        << u"Soru 1-10:2-11:1-5"_s << QList<int>{1} << 3 << 10 << true << QString();
    QTest::newRow("nothing chosen")
        << u"Ad:1-1:1-10"_s << QList<int>{} << 1 << 2 << true << QString();
}

void TestLayoutDesign::repeatBlock() {
    QFETCH(QString, layout);
    QFETCH(QList<int>, chosen);
    QFETCH(int, copies);
    QFETCH(int, step);
    QFETCH(bool, down);
    QFETCH(QString, after);
    DesignerSession session;
    const EditedLayout start = LayoutOf(layout);
    session.document().Reset(start);
    session.SetSelection(chosen);
    // A refused repeat must emit told exactly once with a non-empty message and leave the document
    // untouched.
    QSignalSpy told(&session, &DesignerSession::told);
    QCOMPARE(session.RepeatSelected(copies, step, down), !after.isEmpty());
    if (after.isEmpty()) {
        QCOMPARE(session.document().edited(), start);
        QCOMPARE(told.count(), 1);
        QVERIFY(!told.first().first().toString().isEmpty());
        return;
    }
    QCOMPARE(TextOf(session.document().edited()), after);
    // The selection becomes the new copies: copies times the number of chosen fields.
    QCOMPARE(session.selection().size(), copies * chosen.size());
    QCOMPARE(session.document().undoStack().count(), 1);
    session.document().undoStack().undo();
    QCOMPARE(session.document().edited(), start);
}

// A duplicate goes beside the fields, else below them, never over another field nor off the
// sheet; a paste goes where the fields lay when that is free.
void TestLayoutDesign::duplicateAndPaste_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QList<int>>("chosen");
    // A null QString means duplicate, while the empty but non-null u""_s means paste into an empty
    // layout; the test tells them apart with isNull, not isEmpty.
    QTest::addColumn<QString>("into");   // paste into this layout; empty: duplicate
    QTest::addColumn<QString>("after");  // empty: refused

    QTest::newRow("duplicate beside") << u"Soru 1-10:2-11:1-5"_s << QList<int>{1} << QString()
                                      << u"Soru 1-10:2-11:1-5;Soru 11-20:2-11:6-10"_s;
    QTest::newRow("beside is taken: below")
        << u"Soru 1-10:2-11:1-5;Ad:1-40:6-20"_s << QList<int>{1} << QString()
        << u"Soru 1-10:2-11:1-5;Soru 11-20:12-21:1-5;Ad:1-40:6-20"_s;
    QTest::newRow("no room anywhere: refused")
        << u"Büyük:1-40:1-30;Sağ:1-40:31-48"_s << QList<int>{1} << QString() << QString();
    QTest::newRow("paste into an empty layout stays")
        << u"Soru 1-10:2-11:1-5;Kitapçık:1-1:10-11:b"_s << QList<int>{1, 2} << u""_s
        << u"Soru 1-10:2-11:1-5;Kitapçık:1-1:10-11:b"_s;
    QTest::newRow("paste where it is taken goes beside")
        << u"Soru 1-10:2-11:1-5"_s << QList<int>{1} << u"Başka:5-5:3-3"_s
        << u"Başka:5-5:3-3;Soru 11-20:2-11:6-10"_s;
}

void TestLayoutDesign::duplicateAndPaste() {
    QFETCH(QString, layout);
    QFETCH(QList<int>, chosen);
    QFETCH(QString, into);
    QFETCH(QString, after);
    DesignerSession session;
    session.document().Reset(LayoutOf(layout));
    session.SetSelection(chosen);
    DesignerSession target;
    if (!into.isNull()) target.document().Reset(LayoutOf(into));
    DesignerSession& changed = into.isNull() ? session : target;
    const EditedLayout start = changed.document().edited();
    QSignalSpy told(&changed, &DesignerSession::told);
    // Paste takes the source session's CopyText, so this also checks the clipboard text as the
    // carrier between sessions.
    const bool done = into.isNull() ? session.Duplicate() : target.Paste(session.CopyText());
    QCOMPARE(done, !after.isEmpty());
    if (!done) {
        QCOMPARE(changed.document().edited(), start);
        QCOMPARE(told.count(), 1);
        return;
    }
    QCOMPARE(TextOf(changed.document().edited()), after);
    QCOMPARE(changed.selection().size(), chosen.size());
    QCOMPARE(changed.document().undoStack().count(), 1);
    changed.document().undoStack().undo();
    QCOMPARE(changed.document().edited(), start);
}

// What Copy puts on the clipboard is the saver's field lines, every value kept; what the
// saver cannot write is said, not copied.
void TestLayoutDesign::clipboardTextKeepsTheFields() {
    DesignerSession session;
    EditedLayout start = LayoutOf(u"Sayı:1-10:1-3;Ad:1-1:5-20;Arka:2-3:1-4:b"_s);
    // Direction, alphabet, type code and a back field's question text are set so the round trip
    // must keep more than places and titles.
    start.fields[0].direction = u'D';
    start.fields[0].alphabet = u"0123456789"_s;
    start.fields[0].typeCode = u"U"_s;
    start.fields[2].questionText = u"7"_s;
    session.document().Reset(start);
    session.SelectAll();
    const QString text = session.CopyText();
    QVERIFY(text.contains(u"Sayı"_s));
    EditedLayout block;
    QVERIFY(BlockFromText(text, block));
    // Read alike, though the saver writes an empty value 5 as "0" and marks the back with "/".
    QVERIFY(ReadsTheSame(LayoutFromEdited(block), LayoutFromEdited(start)));
    QCOMPARE(TextOf(block), TextOf(start));
    QCOMPARE(block.fields[2].questionText, u"7"_s);
    // Text that is not field lines, and a null string, are both refused by BlockFromText.
    QVERIFY(!BlockFromText(u"hello"_s, block));
    QVERIFY(!BlockFromText(QString(), block));

    EditedLayout refused = start;
    // The title holds "=", which separates values in the saver's lines, so this field cannot be
    // written.
    refused.fields[1].SetTitle(u"a=b"_s);
    session.document().Reset(refused);
    // Only field 2, the one with the unwritable title, is selected; copying it yields empty text
    // and one told message.
    session.Select(2);
    QSignalSpy told(&session, &DesignerSession::told);
    QVERIFY(session.CopyText().isEmpty());
    QCOMPARE(told.count(), 1);
}

void TestLayoutDesign::markdownSection_data() {
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("section");
    // A section starts at "## A" and runs until the next heading of the same or higher level, so
    // "### sub" stays inside. "##" lines inside a fenced code block do not end it, image lines are
    // dropped, the trailing newline is trimmed, and a missing heading gives a null QString.
    QTest::newRow("up to the next heading")
        << u"# T\n## A\ntext\n### sub\nmore\n## B\nnot\n"_s << u"## A\ntext\n### sub\nmore"_s;
    QTest::newRow("a heading in code is no heading")
        << u"## A\n```sh\n## comment\n```\nafter\n## B\n"_s
        << u"## A\n```sh\n## comment\n```\nafter"_s;
    QTest::newRow("pictures left out") << u"## A\n![x](docs/x.png)\ntext\n"_s << u"## A\ntext"_s;
    QTest::newRow("no such heading") << u"## B\ntext\n"_s << QString();
}

void TestLayoutDesign::markdownSection() {
    QFETCH(QString, markdown);
    QFETCH(QString, section);
    QCOMPARE(MarkdownSection(markdown, u"A"), section);
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLayoutDesign)
#include "test_layout_design.moc"
