#include "layout/layout_loader.h"
#include "layout/layout_saver.h"
#include "layout_design/designer_session.h"
#include "layout_design/field_types.h"
#include "layout_design/layout_document.h"
#include "layout_design/sheet_gesture.h"
#include "layout_design/try_sheet.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

using namespace varmok;
using namespace Qt::Literals::StringLiterals;

namespace {

EditedField Field(int x1, int x2, int y1, int y2, const QString& title) {
    EditedField f;
    f.x1 = x1;
    f.x2 = x2;
    f.y1 = y1;
    f.y2 = y2;
    f.SetTitle(title);
    return f;
}

QStringList Titles(const LayoutDocument& d) {
    QStringList titles;
    for (const EditedField& f : d.edited().fields) titles << f.title();
    return titles;
}

}  // namespace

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
};

// What the designer takes from a layout and gives back reads every sheet as the file does.
void TestLayoutDesign::everyLayoutReadsAlikeThroughTheDesigner_data() {
    QTest::addColumn<QString>("path");
    for (const char* root : {VARMOK_EXAMPLES, VARMOK_TEST_DATA}) {
        QDirIterator it(QString::fromUtf8(root), {u"*.fmt"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(path.mid(path.indexOf(u"/tests/"_s) + 1))) << path;
        }
    }
}

void TestLayoutDesign::everyLayoutReadsAlikeThroughTheDesigner() {
    QFETCH(QString, path);
    const FormLayout original = LoadLayout(path);
    LayoutDocument document;
    document.Reset(EditedFromLayout(original));
    QVERIFY(ReadsTheSame(document.layout(), original));
    // And once saved, the file reads alike too.
    QTemporaryDir dir;
    const QString copy = dir.filePath(u"COPY.fmt"_s);
    const QString error = SaveLayout(document.layout(), copy);
    if (!error.isEmpty()) QSKIP(qPrintable(u"not writable as it stands: "_s + error));
    QVERIFY(ReadsTheSame(LoadLayout(copy), original));
}

// New front fields go before the back fields; a field moves within its side only; a field
// sent to the other side lands next to the border between the sides.
void TestLayoutDesign::sidesKeepTheirOrder_data() {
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
    int line = 1;
    for (const QString& step : steps.split(u' ')) {
        const QChar op = step[0];
        if (op == u'f' || op == u'b') {
            d.AddField(Field(line, line + 1, 1, 5, step.mid(1)), op == u'b');
            line += 3;
        } else if (op == u'm') {
            d.MoveField(step.mid(1, 1).toInt(), step.mid(3, 1).toInt());
        } else if (op == u's') {
            d.SetBack(step.mid(1, 1).toInt(), step.mid(3, 1) == u"b"_s);
        } else if (op == u'd') {
            d.RemoveField(step.mid(1).toInt());
        }
    }
    QCOMPARE(Titles(d), titles);
    QCOMPARE(d.edited().firstBackField, firstBack);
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
    QCOMPARE(r.record, u"B CA"_s);
}

// The field list, the record's columns, the try-out and a new field's title, in the session's
// language, worded alike from the same layout.
void TestLayoutDesign::sessionTextsFollowTheLanguage_data() {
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
    session.Select(2);
    QCOMPARE(session.FieldListItems(), items);
    QCOMPARE(session.RecordColumnsText(), columns);
    QCOMPARE(session.TryText(), tried);
    QCOMPARE(DesignerSession::NewField({SheetSide::Front, 1, 2, 1, 5}, 7, english).title(),
             newTitle);
    QCOMPARE(DirectionMeaning(u'D', english), direction);
}

QTEST_MAIN(TestLayoutDesign)
#include "test_layout_design.moc"
