/*
 * Checks the mark view picture that RenderMarkView draws from a form layout and the front and back
 * density grids of a sheet, with MarkViewCentre giving the pixel centre of any line and channel on
 * either side. Each test builds its own Fixture from the render test data, renders once or twice,
 * and then probes single pixels: the grey at a bubble's centre, the red ring just outside it, or
 * an outline colour to the left of a field's first bubble. SheetInputs decide which sides get a
 * panel and where back fields are drawn. MarkViewStyle sets the cell size, and every position and
 * the picture size scale with it. Rendering and MarkViewCentre are always given the same layout,
 * inputs and style, so that a centre refers to the picture being probed.
 */
#include "layout/layout_loader.h"
#include "layout/sheet_file.h"
#include "render/mark_view.h"

#include <QImage>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using varmok::FieldOutline;
using varmok::FormLayout;
using varmok::MarkViewStyle;
using varmok::SheetInputs;
using varmok::SheetSide;

namespace {

// VARMOK_TEST_DATA is a string literal supplied by the build, and adjacent literal concatenation
// appends the folder name to it.
const QString kData = QStringLiteral(VARMOK_TEST_DATA "/render");

// A two-sided sheet read by a back unit: the only combination in the sides test that gets a second
// panel and keeps back fields off the front.
SheetInputs BothSides() {
    SheetInputs inputs;
    inputs.doubleSidedSheet = true;
    inputs.hasBackUnit = true;
    return inputs;
}

// Both members load when the object is built, so each test that makes its own Fixture starts from
// the unchanged files and may edit its copy of the layout, as positions and
// fieldsOutsideTheGridAreLeftOut do.
struct Fixture {
    FormLayout layout = varmok::LoadLayout(kData + u"/small.fmt"_s);
    varmok::SheetImage sheet = varmok::LoadSheetFile(kData + u"/small.sheet"_s).sheet;
};

// The ring's red, allowing for the smoothing of its edges.
bool IsRingColour(QRgb c) { return qRed(c) > 180 && qGreen(c) < 60 && qBlue(c) < 60; }

// Whether any pixel of `colour` lies on row `y` between x1 and x2.
bool RowHolds(const QImage& image, int y, int x1, int x2, QRgb colour) {
    // Both ends of the range are inclusive, and the match is exact, so an antialiased pixel of a
    // nearby shade does not count.
    for (int x = x1; x <= x2; ++x)
        if (image.pixel(x, y) == colour) return true;
    return false;
}

}  // namespace

class RenderMarkViewTest : public QObject {
    Q_OBJECT

  private slots:
    void fixtureLoads() {
        const Fixture f;
        QCOMPARE(f.layout.fieldCount, 3);
        QCOMPARE(f.layout.firstBackField, 3);
        QCOMPARE(f.sheet.front.at(1, 4), 10);
    }

    void greyLevels() {
        // With 9 as the second argument, the expected greys fall 17 per density step from white,
        // so 5 gives 255 − 85 = 170. They reach black at 15, and anything higher is clamped to 0.
        // With 100 they fall one per step, so 15 gives 240.
        QCOMPARE(varmok::DensityGrey(0, 9), 255);
        QCOMPARE(varmok::DensityGrey(15, 9), 0);
        QCOMPARE(varmok::DensityGrey(200, 9), 0);
        QCOMPARE(varmok::DensityGrey(5, 9), 170);
        QCOMPARE(varmok::DensityGrey(255, 100), 0);
        QCOMPARE(varmok::DensityGrey(15, 100), 240);  // a byte-scale reader: 15 is light
    }

    void bubbles_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("grey");
        QTest::addColumn<bool>("ringed");
        const int front = int(SheetSide::Front), back = int(SheetSide::Back);
        QTest::newRow("dark mark") << front << 1 << 1 << 0 << true;
        // These greys use the 17-per-step scale of greyLevels: 170 is density 5, 85 is density 10
        // and 102 is density 9. A density equal to the threshold therefore draws no ring, while
        // one step above it does.
        QTest::newRow("smudge below the threshold") << front << 1 << 3 << 170 << false;
        QTest::newRow("just above the threshold") << front << 1 << 4 << 85 << true;
        QTest::newRow("at the threshold") << front << 1 << 5 << 102 << false;
        QTest::newRow("empty bubble") << front << 2 << 1 << 255 << false;
        QTest::newRow("back mark") << back << 1 << 2 << 0 << true;
        QTest::newRow("back empty") << back << 1 << 1 << 255 << false;
    }
    void bubbles() {
        QFETCH(int, side);
        QFETCH(int, line);
        QFETCH(int, channel);
        QFETCH(int, grey);
        QFETCH(bool, ringed);
        const Fixture f;
        const MarkViewStyle style;
        const QImage image =
            varmok::RenderMarkView(f.layout, f.sheet.front, f.sheet.back, BothSides(), {}, style);
        const QPoint c =
            varmok::MarkViewCentre(f.layout, BothSides(), SheetSide(side), line, channel, style);
        QCOMPARE(image.pixel(c), qRgb(grey, grey, grey));
        // The ring lies just outside the bubble, within its cell.
        const int r = style.cellPixels * 44 / 100;
        const QPoint around[] = {c + QPoint(r, 0), c - QPoint(r, 0), c + QPoint(0, r),
                                 c - QPoint(0, r)};
        // All four probes must agree, so a ring that is only partly drawn fails both for marked
        // and for unmarked rows.
        for (const QPoint& p : around) QCOMPARE(IsRingColour(image.pixel(p)), ringed);
    }

    void positions_data() {
        QTest::addColumn<bool>("turned");
        QTest::addColumn<int>("cell");
        QTest::newRow("normal") << false << 14;
        QTest::newRow("turned") << true << 14;
        QTest::newRow("small cells") << false << 5;
        QTest::newRow("small cells turned") << true << 5;
    }
    void positions() {
        QFETCH(bool, turned);
        QFETCH(int, cell);
        Fixture f;
        f.layout.reversedOrientation = turned;
        const MarkViewStyle style{cell};
        const QImage image =
            varmok::RenderMarkView(f.layout, f.sheet.front, f.sheet.back, BothSides(), {}, style);
        // Three cells of margin, 48 channels across, 10 lines down (the expected count), a gap of
        // six cells between the sides.
        const int margin = 3 * cell;
        // For 14-pixel cells the picture is 42 + 672 + 84 + 672 + 42 = 1512 pixels wide and 42 +
        // 140 + 42 = 224 high. For 5-pixel cells it is 15 + 240 + 30 + 240 + 15 = 540 by 180.
        QCOMPARE(image.size(), QSize(margin + 48 * cell + 2 * margin + 48 * cell + margin,
                                     margin + 10 * cell + margin));
        const int col = turned ? 47 : 0;
        const int row = turned ? 9 : 0;
        // The half cell uses integer division. With 14-pixel cells and turned, the centre is (42 +
        // 658 + 7, 42 + 126 + 7) = (707, 175). With 5-pixel cells the half cell is 2.
        const QPoint expected(margin + col * cell + cell / 2, margin + row * cell + cell / 2);
        QCOMPARE(varmok::MarkViewCentre(f.layout, BothSides(), SheetSide::Front, 1, 1, style),
                 expected);
        QCOMPARE(image.pixel(expected), qRgb(0, 0, 0));  // the dark mark of line 1, channel 1
        // The back panel's centre is the front one moved right by 48 cells plus the six-cell gap,
        // which is 756 pixels for 14-pixel cells, with the same turn applied.
        const QPoint backCorner = expected + QPoint(48 * cell + 2 * margin, 0);
        QCOMPARE(varmok::MarkViewCentre(f.layout, BothSides(), SheetSide::Back, 1, 1, style),
                 backCorner);
    }

    void sides_data() {
        QTest::addColumn<bool>("doubleSided");
        QTest::addColumn<bool>("backUnit");
        QTest::addColumn<bool>("backPanel");
        QTest::addColumn<bool>("backFieldOnFront");
        QTest::newRow("both") << true << true << true << false;
        // Without a back unit the back fields are read from the front marks.
        QTest::newRow("double-sided, no back unit") << true << false << false << true;
        // The back unit ends the front at the first back field; nothing reads the back.
        QTest::newRow("back unit, single-sided") << false << true << false << false;
        // Only the first row gets a back panel. In the single-sided row with a back unit, field 3
        // appears neither on a back panel nor on the front.
        QTest::newRow("neither") << false << false << false << true;
    }
    void sides() {
        QFETCH(bool, doubleSided);
        QFETCH(bool, backUnit);
        QFETCH(bool, backPanel);
        QFETCH(bool, backFieldOnFront);
        const Fixture f;
        SheetInputs inputs;
        inputs.doubleSidedSheet = doubleSided;
        inputs.hasBackUnit = backUnit;
        const MarkViewStyle style;
        const QImage image =
            varmok::RenderMarkView(f.layout, f.sheet.front, f.sheet.back, inputs, {}, style);
        const int margin = 3 * style.cellPixels;
        // One panel is 48 cells plus two margins, so the picture counts as two-sided when it is
        // more than a further margin wider than that.
        QCOMPARE(image.width() > 2 * margin + 48 * style.cellPixels + margin, backPanel);
        // Channel 2 of line 1 belongs to field 3 only; its front density is 0, so a bubble
        // drawn there is white inside.
        const QPoint inside =
            varmok::MarkViewCentre(f.layout, inputs, SheetSide::Front, 1, 2, style) + QPoint(3, 0);
        // The probe lies 3 pixels right of the centre, which is still inside the bubble. It is
        // white only when a bubble of density 0 is drawn at that place.
        QCOMPARE(image.pixel(inside) == qRgb(255, 255, 255), backFieldOnFront);
        if (backPanel) {
            QCOMPARE(
                image.pixel(varmok::MarkViewCentre(f.layout, inputs, SheetSide::Back, 1, 2, style)),
                qRgb(0, 0, 0));
        }
    }

    void outlines_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("channel");
        QTest::newRow("front field 2") << 2 << int(SheetSide::Front) << 1 << 3;
        QTest::newRow("front field 1") << 1 << int(SheetSide::Front) << 1 << 1;
        QTest::newRow("back field 3") << 3 << int(SheetSide::Back) << 1 << 1;
    }
    void outlines() {
        QFETCH(int, field);
        QFETCH(int, side);
        QFETCH(int, line);
        QFETCH(int, channel);
        const Fixture f;
        const MarkViewStyle style;
        const QRgb green = qRgb(0, 128, 64);
        // The outline colour is given as an Rgb for rendering and compared as the equal QRgb
        // green.
        const QList<FieldOutline> outlines{{field, {0, 128, 64}}};
        const QImage plain =
            varmok::RenderMarkView(f.layout, f.sheet.front, f.sheet.back, BothSides(), {}, style);
        const QImage image = varmok::RenderMarkView(f.layout, f.sheet.front, f.sheet.back,
                                                    BothSides(), outlines, style);
        // Left of the field's first bubble, within half a cell, runs the outline; nowhere else
        // on the other side.
        const QPoint c =
            varmok::MarkViewCentre(f.layout, BothSides(), SheetSide(side), line, channel, style);
        // The plain render shows that the green comes from the outline and not from anything else
        // drawn on that row.
        QVERIFY(!RowHolds(plain, c.y(), c.x() - style.cellPixels, c.x(), green));
        QVERIFY(RowHolds(image, c.y(), c.x() - style.cellPixels, c.x(), green));
        const QPoint other = varmok::MarkViewCentre(
            f.layout, BothSides(),
            side == int(SheetSide::Front) ? SheetSide::Back : SheetSide::Front, line, channel,
            style);
        // The same line and channel on the other side must stay free of green, so an outline
        // appears only on its own field's side.
        QVERIFY(!RowHolds(image, other.y(), other.x() - style.cellPixels, other.x(), green));
    }

    void densityLimitDecidesMarks() {
        // With the density check on and its limit at the threshold, every mark is clamped to
        // the threshold and none counts as marked, as the decoders see it.
        const Fixture f;
        SheetInputs inputs = BothSides();
        inputs.densityCheck = true;
        inputs.densityUpperLimit = 9;
        const MarkViewStyle style;
        const QImage image =
            varmok::RenderMarkView(f.layout, f.sheet.front, f.sheet.back, inputs, {}, style);
        const QPoint c = varmok::MarkViewCentre(f.layout, inputs, SheetSide::Front, 1, 1, style);
        // The centre keeps grey 0, as for the raw dark mark, so the limit changes whether the ring
        // is drawn and not the grey.
        QCOMPARE(image.pixel(c), qRgb(0, 0, 0));
        // This probe is the ring's right-hand point, 44 percent of a cell out from the centre.
        QVERIFY(!IsRingColour(image.pixel(c + QPoint(style.cellPixels * 44 / 100, 0))));
    }

    void fieldsOutsideTheGridAreLeftOut() {
        FormLayout layout = Fixture().layout;
        layout.fields[1].x1 = -5;
        layout.fields[1].x2 = 300;
        layout.fields[2].y2 = 90;
        const QImage image =
            varmok::RenderMarkView(layout, {}, {}, BothSides(), {{1, {0, 0, 255}}});
        // Both density images are empty and the default style is used. The height is six cells of
        // margin plus 155 lines of 14 pixels, so an x2 of 300 does not stretch the picture beyond
        // 155 lines.
        QCOMPARE(image.height(), 6 * 14 + 155 * 14);
    }
};

// QTEST_MAIN supplies main(). The .moc include that follows is needed because this Q_OBJECT class
// is declared in a .cpp file.
QTEST_MAIN(RenderMarkViewTest)
#include "test_render_mark_view.moc"
