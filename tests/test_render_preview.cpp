/*
 * Tests the layout preview. LayoutPreview loads a layout file into a table of field entries and
 * reports whether the drawing is turned. PreviewPainter draws the bubble positions of front fields
 * as purple dots on a white picture, and can repaint one field in another colour. Layouts are
 * written into one temporary folder kept for the life of the test object. The expected dot pixels
 * are worked out independently from twip arithmetic, and whole pixel sets are compared, so both
 * stray dots and missing dots fail. ShowLayout fills the preview it is handed, and MarkField is
 * then called with that same preview.
 */
#include "layout/form_layout.h"
#include "render/layout_preview.h"
#include "render/preview_painter.h"
#include "support/test_files.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using varmok::FieldDef;
using varmok::LayoutPreview;
using varmok::PreviewPainter;
using varmok::PreviewRect;
using varmok::Rgb;

namespace {

// A bubble position: timing line, channel (real numbers, as the preview reads them).
using Position = QPointF;

// Where the default 108 x 322 pixel box (1620 x 4830 twips, 15 twips a pixel) shows the dot
// of a position, worked out here on its own: 30 twips per line downwards and per channel
// across; turned, measured back from the far edges less 150 twips.
QPoint ExpectedPixel(Position p, bool reversed) {
    const double x = reversed ? 1620 - 30 * p.y() - 150 : 30 * p.y();
    const double y = reversed ? 4830 - 30 * p.x() - 150 : 30 * p.x();
    return {static_cast<int>(std::floor(x / 15)), static_cast<int>(std::floor(y / 15))};
}

QSet<QPoint> PixelsOf(const QImage& image, QRgb colour) {
    QSet<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) pixels.insert({x, y});
    return pixels;
}

// Every pixel the painter changed, whatever its colour. Comparing this set with PixelsOf shows
// that no other colour was used.
QSet<QPoint> NonWhite(const QImage& image) {
    QSet<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) pixels.insert({x, y});
    return pixels;
}

QSet<QPoint> Expected(const QList<Position>& positions, bool reversed) {
    QSet<QPoint> pixels;
    for (const Position& p : positions) pixels.insert(ExpectedPixel(p, reversed));
    return pixels;
}

// Both ends are inclusive, and the steps are whole units from the starting value, so Rectangle(2,
// 3, 4, 5) yields four positions.
QList<Position> Rectangle(double x1, double x2, double y1, double y2) {
    QList<Position> positions;
    for (double x = x1; x <= x2; x += 1)
        for (double y = y1; y <= y2; y += 1) positions.append({x, y});
    return positions;
}

// A layout line for field rectangle x1..x2, y1..y2, optionally on the back side.
QByteArray FieldLine(int x1, int x2, int y1, int y2, const char* direction = "D",
                     bool back = false) {
    // FieldLine(2, 3, 4, 5) gives "02=3=04=5=0=D=ABCDE=Y=Soru=Soru=" followed by CRLF. Only the
    // first and third numbers are padded to two digits, a leading slash marks a back field, and
    // direction is inserted verbatim.
    return (back ? "/" : "") + QByteArray::number(x1).rightJustified(2, '0') + '=' +
           QByteArray::number(x2) + '=' + QByteArray::number(y1).rightJustified(2, '0') + '=' +
           QByteArray::number(y2) + "=0=" + direction + "=ABCDE=Y=Soru=Soru=\r\n";
}

// The two headers differ only in the fourth field, which is empty here and T in kHeaderT. The dots
// rows show that only an exact T turns the drawing.
const QByteArray kHeader = "40=48=9==*= =\r\n";
const QByteArray kHeaderT = "40=48=9=T=*= =\r\n";

// Only the rectangle is set, narrowed to the int16 fields of FieldDef.
FieldDef Def(int x1, int x2, int y1, int y2) {
    FieldDef f;
    f.x1 = static_cast<std::int16_t>(x1);
    f.x2 = static_cast<std::int16_t>(x2);
    f.y1 = static_cast<std::int16_t>(y1);
    f.y2 = static_cast<std::int16_t>(y2);
    return f;
}

}  // namespace

class RenderPreviewTest : public QObject {
    Q_OBJECT

  private:
    // One folder lives as long as the test object, so files written by earlier slots or data rows
    // stay there, and later rows reuse names such as dots.fmt.
    QTemporaryDir dir_;

    QString WriteLayout(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        // qFatal ends the process, so a failed write stops the run instead of returning the path
        // of a file that does not exist.
        if (!varmok::test::WriteFile(path, bytes)) qFatal("cannot write the test layout");
        return path;
    }

  private slots:
    void pictureSize() {
        PreviewPainter painter;
        // The default picture is 1620 × 4830 twips at 15 twips a pixel. Halving the twips per
        // pixel doubles both sides.
        QCOMPARE(painter.Image().size(), QSize(108, 322));
        varmok::PreviewGeometry twice;
        twice.twipsPerPixel = 7.5;
        QCOMPARE(PreviewPainter(twice).Image().size(), QSize(216, 644));
    }

    void dots_data() {
        QTest::addColumn<QByteArray>("layout");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QList<Position>>("positions");

        QTest::newRow("one field")
            << kHeader + FieldLine(2, 3, 4, 5) << false << Rectangle(2, 3, 4, 5);
        QTest::newRow("T turns the drawing")
            << kHeaderT + FieldLine(2, 3, 4, 5) << true << Rectangle(2, 3, 4, 5);
        QTest::newRow("lower-case t is normal")
            << "40=48=9=t=*= =\r\n" + FieldLine(2, 3, 4, 5) << false << Rectangle(2, 3, 4, 5);
        QTest::newRow("T with a blank is normal")
            << "40=48=9=T =*= =\r\n" + FieldLine(2, 3, 4, 5) << false << Rectangle(2, 3, 4, 5);
        QTest::newRow("whole sheet turned")
            << kHeaderT + FieldLine(1, 155, 1, 48) << true << Rectangle(1, 155, 1, 48);

        QByteArray backFields = kHeader;
        QList<Position> front;
        for (int i = 1; i <= 9; ++i) {
            const bool back = i >= 5 && i <= 7;
            backFields += FieldLine(i, i, i, i + 1, "D", back);
            if (!back) front += Rectangle(i, i, i, i + 1);
        }
        QTest::newRow("fields 5 to 7 on the back") << backFields << false << front;

        // The K1 and D2 directions still put a dot on every position of their rectangles.
        QTest::newRow("spacing does not thin the dots")
            << kHeader + FieldLine(7, 7, 1, 9, "K1") + FieldLine(9, 12, 3, 3, "D2") << false
            << Rectangle(7, 7, 1, 9) + Rectangle(9, 12, 3, 3);
        // A line whose first number is letters and a line of only three numbers are both skipped,
        // and the field after them is still drawn.
        QTest::newRow("unreadable lines not drawn")
            << kHeader + "ab=02=01=02=0=D=AB=Y=a=b=\r\n01=01=01\r\n" + FieldLine(4, 4, 4, 4)
            << false << Rectangle(4, 4, 4, 4);
        // Nothing after the blank line is drawn, not even the valid field that follows it.
        QTest::newRow("an empty line ends the fields")
            << kHeader + FieldLine(1, 1, 1, 2) + "\r\n" + FieldLine(5, 5, 5, 5) << false
            << Rectangle(1, 1, 1, 2);
        QTest::newRow("real numbers") << kHeader + "02.5=03.5=04=04=0=D=AB=Y=a=b=\r\n"
                                      << false << QList<Position>{{2.5, 4}, {3.5, 4}};
        // The UTF-8 byte order mark in front of the header does not hide its T.
        QTest::newRow("UTF-8 layout")
            << "\xEF\xBB\xBF" + kHeaderT + FieldLine(2, 3, 4, 5) << true << Rectangle(2, 3, 4, 5);
        QTest::newRow("LF line ends") << QByteArray("40=48=9=T=*= =\n01=01=02=02=0=D=AB=Y=a=b=\n")
                                      << true << Rectangle(1, 1, 2, 2);
    }
    void dots() {
        QFETCH(QByteArray, layout);
        QFETCH(bool, reversed);
        QFETCH(QList<Position>, positions);
        PreviewPainter painter;
        LayoutPreview preview;
        // ShowLayout loads the file into preview as well as painting it, so Reversed can be read
        // back afterwards.
        QVERIFY(painter.ShowLayout(preview, WriteLayout(u"dots.fmt"_s, layout)));
        QCOMPARE(preview.Reversed(), reversed);
        const QSet<QPoint> drawn = NonWhite(painter.Image());
        // Every drawn pixel must be purple, and the drawn set must equal the expected one exactly.
        QCOMPARE(PixelsOf(painter.Image(), qRgb(128, 0, 128)), drawn);
        QCOMPARE(drawn, Expected(positions, reversed));
    }

    void reversedCornerDot() {
        PreviewPainter painter;
        LayoutPreview preview;
        QVERIFY(painter.ShowLayout(preview,
                                   WriteLayout(u"corner.fmt"_s, kHeaderT + FieldLine(1, 1, 1, 1))));
        const QList<QPoint> dots = NonWhite(painter.Image()).values();
        QCOMPARE(dots.size(), 1);
        // 180 twips from the right and from the bottom edge.
        QCOMPARE((painter.Image().width() - dots[0].x()) * 15, 180);
        QCOMPARE((painter.Image().height() - dots[0].y()) * 15, 180);
    }

    void enlargedDotsCoverTheirPixels() {
        varmok::PreviewGeometry twice;
        twice.twipsPerPixel = 7.5;
        PreviewPainter painter(twice);
        LayoutPreview preview;
        QVERIFY(painter.ShowLayout(preview,
                                   WriteLayout(u"big.fmt"_s, kHeader + FieldLine(1, 1, 1, 1))));
        QCOMPARE(NonWhite(painter.Image()), (QSet<QPoint>{{4, 4}, {5, 4}, {4, 5}, {5, 5}}));
    }

    void tableKeepsEntriesAfterTheLastFilled() {
        LayoutPreview preview;
        QVERIFY(preview.Load(WriteLayout(
            u"long.fmt"_s,
            kHeader + FieldLine(1, 2, 3, 4) + FieldLine(5, 6, 7, 8) + FieldLine(9, 10, 11, 12))));
        QCOMPARE(preview.FilledCount(), 3);
        // The shorter layout overwrites only entry 1. Entries 2 and 3 keep the first layout's
        // fields while FilledCount drops to 1.
        QVERIFY(preview.Load(WriteLayout(u"short.fmt"_s, kHeader + FieldLine(20, 21, 22, 23))));
        QCOMPARE(preview.FilledCount(), 1);
        QCOMPARE(preview.Entry(1).x1, 20.0);
        QCOMPARE(preview.Entry(1).y2, 23.0);
        QCOMPARE(preview.Entry(2).x1, 5.0);  // left by the longer layout
        QCOMPARE(preview.Entry(3).y2, 12.0);
        // SourceField reports 0 for an entry left over from an earlier load.
        QCOMPARE(preview.SourceField(2), 0);

        // A name without a file: nothing changes in the table.
        QVERIFY(!preview.Load(dir_.filePath(u"NONE.fmt"_s)));
        // A failed Load returns false and leaves the count and the entries as they were.
        QCOMPARE(preview.FilledCount(), 1);
        QCOMPARE(preview.Entry(1).x1, 20.0);
    }

    void entriesNumberTheDrawnLines() {
        LayoutPreview preview;
        QVERIFY(preview.Load(WriteLayout(
            u"numbers.fmt"_s, kHeader + FieldLine(1, 1, 1, 1) + FieldLine(2, 2, 2, 2, "D", true) +
                                  "xx=1=1=1=0=D=A=Y=a=b=\r\n" + FieldLine(4, 4, 4, 4))));
        // The back field and the unreadable xx line take no entry, so entry 2 holds the fourth
        // field line.
        QCOMPARE(preview.FilledCount(), 2);
        QCOMPARE(preview.Entry(2).x1, 4.0);
        QCOMPARE(preview.SourceField(1), 1);
        // SourceField counts every field line from 1, including skipped ones, so entry 2 reports
        // 4.
        QCOMPARE(preview.SourceField(2), 4);
    }

    void atMostFiveHundredEntries() {
        QByteArray layout = kHeader;
        for (int i = 0; i < 520; ++i) layout += FieldLine(1, 1, 1, 1);
        LayoutPreview preview;
        QVERIFY(preview.Load(WriteLayout(u"many.fmt"_s, layout)));
        // 520 field lines are written, but FilledCount stops at 500.
        QCOMPARE(preview.FilledCount(), 500);
    }

    void hugeNumbersEndTheDrawing() {
        PreviewPainter painter;
        LayoutPreview preview;
        QVERIFY(painter.ShowLayout(
            preview,
            WriteLayout(u"huge.fmt"_s, kHeader +
                                           "99999999999999999999999=99999999999999999999999=1=2="
                                           "0=D=A=Y=a=b=\r\n" +
                                           FieldLine(1, 1, 1, 1))));
        QCOMPARE(NonWhite(painter.Image()), Expected({{1, 1}}, false));
    }

    void aNameWithoutFileShowsTheEmptyPicture() {
        PreviewPainter painter;
        LayoutPreview preview;
        const QString path = WriteLayout(u"A.fmt"_s, kHeader + FieldLine(1, 5, 1, 5));
        QVERIFY(painter.ShowLayout(preview, path));
        QVERIFY(!NonWhite(painter.Image()).isEmpty());
        // A failed ShowLayout clears the picture to white instead of keeping the previous layout's
        // dots.
        QVERIFY(!painter.ShowLayout(preview, dir_.filePath(u"AB.fmt"_s)));
        QVERIFY(NonWhite(painter.Image()).isEmpty());
    }

    // A name typed into the list may hit a pipe or a folder: no picture, and no wait.
    void aNameThatIsNoPlainFileShowsTheEmptyPicture() {
        const QString fifo = dir_.filePath(u"PIPE.fmt"_s);
        // mkfifo is POSIX. Opening a FIFO for reading normally waits for a writer, so this slot
        // returns only if ShowLayout does not wait on the pipe.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QDir(dir_.path()).mkdir(u"FOLDER.fmt"_s));
        PreviewPainter painter;
        LayoutPreview preview;
        QVERIFY(!painter.ShowLayout(preview, fifo));
        QVERIFY(!painter.ShowLayout(preview, dir_.filePath(u"FOLDER.fmt"_s)));
        QVERIFY(NonWhite(painter.Image()).isEmpty());
    }

    void highlights_data() {
        QTest::addColumn<QByteArray>("earlier");  // loaded before, empty for none
        QTest::addColumn<QByteArray>("layout");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("field");  // x1, y1 as the corner, x2, y2 inclusive
        QTest::addColumn<QList<Position>>("positions");

        const QByteArray two = FieldLine(1, 2, 1, 2) + FieldLine(10, 11, 20, 21);
        QTest::newRow("front field")
            << QByteArray() << kHeader + two << 2 << QRect(QPoint(10, 20), QPoint(11, 21))
            << Rectangle(10, 11, 20, 21);
        QTest::newRow("front field turned")
            << QByteArray() << kHeaderT + two << 2 << QRect(QPoint(10, 20), QPoint(11, 21))
            << Rectangle(10, 11, 20, 21);
        // Entry 2 still holds the earlier layout's second field; the back field must not
        // light up that place.
        QTest::newRow("back field, stale entry")
            << kHeader + FieldLine(1, 1, 1, 1) + FieldLine(30, 31, 40, 41)
            << kHeader + FieldLine(1, 2, 1, 2) + FieldLine(5, 5, 6, 7, "D", true) << 2
            << QRect(QPoint(5, 6), QPoint(5, 7)) << Rectangle(5, 5, 6, 7);
        // The unreadable first line takes no entry, yet index 2 with its rectangle must still
        // light the second field line's positions.
        QTest::newRow("entry shifted by an unreadable line")
            << QByteArray() << kHeader + "zz=1=1=1=0=D=A=Y=a=b=\r\n" + FieldLine(3, 3, 3, 4) << 2
            << QRect(QPoint(3, 3), QPoint(3, 4)) << Rectangle(3, 3, 3, 4);
    }
    void highlights() {
        QFETCH(QByteArray, earlier);
        QFETCH(QByteArray, layout);
        QFETCH(int, index);
        QFETCH(QRect, field);
        QFETCH(QList<Position>, positions);
        PreviewPainter painter;
        LayoutPreview preview;
        if (!earlier.isEmpty()) QVERIFY(preview.Load(WriteLayout(u"earlier.fmt"_s, earlier)));
        QVERIFY(painter.ShowLayout(preview, WriteLayout(u"marked.fmt"_s, layout)));
        // The field is marked twice in different colours. After each call the pixels of that
        // colour must be exactly the field's positions, turned or not as the preview says.
        const Rgb colours[] = {{0, 128, 64}, {16, 4, 230}};
        for (const Rgb colour : colours) {
            painter.MarkField(preview, index,
                              Def(field.left(), field.right(), field.top(), field.bottom()),
                              colour);
            QCOMPARE(PixelsOf(painter.Image(), qRgb(colour.red, colour.green, colour.blue)),
                     Expected(positions, preview.Reversed()));
        }
    }

    void highlightOverwritesInItsColour() {
        PreviewPainter painter;
        LayoutPreview preview;
        QVERIFY(painter.ShowLayout(preview,
                                   WriteLayout(u"over.fmt"_s, kHeader + FieldLine(1, 2, 1, 2))));
        painter.MarkField(preview, 1, Def(1, 2, 1, 2), {0, 128, 64});
        painter.MarkField(preview, 1, Def(1, 2, 1, 2), {128, 0, 128});
        QCOMPARE(PixelsOf(painter.Image(), qRgb(0, 128, 64)).size(), 0);
        QCOMPARE(PixelsOf(painter.Image(), qRgb(128, 0, 128)).size(), 4);
    }
};

// QTEST_MAIN supplies main(), and the .moc include that follows is needed for the Q_OBJECT class
// declared in this file.
QTEST_MAIN(RenderPreviewTest)
#include "test_render_preview.moc"
