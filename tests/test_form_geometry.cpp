/*
 * Checks the form geometry with Qt Test's data-driven slots: each *_data slot fills a table, and
 * the slot of the same name runs once per row. Geometries go through save, load and parse. Parse
 * errors are compared word for word: a "file:line:" prefix marks a fault within one line, and a
 * bare "file:" prefix marks a fault found only once the whole geometry is known. The remaining
 * tests compute positions from a geometry. They check that the line pitch shrinks to fit, that
 * timing marks, bubbles, barcode and orientation mark stay apart on the page, and that positions
 * convert back to lines and channels.
 */
#include "forms/form_geometry.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

// Registers FormGeometry with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// whole geometries as row data.
Q_DECLARE_METATYPE(FormGeometry)

namespace {

// Letter geometry with the track moved to the right and the minimum line pitch raised to the line
// pitch itself. The linePitch rows show that the pitch then no longer shrinks, so 59 lines fit and
// 60 do not.
FormGeometry RightTrack() {
    FormGeometry g = FormGeometry::Letter();
    g.trackSide = FormGeometry::TrackSide::Right;
    g.linePitch = 4.2333;
    g.minLinePitch = 4.2333;
    return g;
}

}  // namespace

class FormGeometryTest : public QObject {
    Q_OBJECT

  private slots:
    void roundTrip_data() {
        QTest::addColumn<FormGeometry>("geometry");
        QTest::newRow("A4") << FormGeometry::A4();
        QTest::newRow("Letter") << FormGeometry::Letter();
        QTest::newRow("fixed pitch, track on the right") << RightTrack();
    }
    void roundTrip() {
        QFETCH(FormGeometry, geometry);
        // Check() returns an empty string for a valid geometry and its complaint otherwise. A bad
        // preset therefore fails here with a readable message rather than as a round-trip
        // mismatch.
        QVERIFY2(geometry.Check().isEmpty(), qPrintable(geometry.Check()));
        QTemporaryDir dir;
        const QString path = dir.filePath(u"g.txt"_s);
        // SaveFormGeometry reports success as an empty string and failure as a message, so
        // comparing against QString() prints the message when the write fails.
        QCOMPARE(SaveFormGeometry(geometry, path), QString());
        const FormGeometryResult read = LoadFormGeometry(path);
        QVERIFY2(read.ok(), qPrintable(read.error));
        // Whole-struct equality, so every field, including track side and minimum pitch, must
        // survive being written as text and read back.
        QVERIFY(read.geometry == geometry);
    }

    void exampleFilesMatchTheBuiltInForms_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<FormGeometry>("geometry");
        QTest::newRow("A4") << u"a4.geometry"_s << FormGeometry::A4();
        QTest::newRow("Letter") << u"letter.geometry"_s << FormGeometry::Letter();
    }
    void exampleFilesMatchTheBuiltInForms() {
        QFETCH(QString, file);
        QFETCH(FormGeometry, geometry);
        // VARMOK_EXAMPLES is a path fixed at build time. The shipped example files must parse to
        // exactly the built-in presets, so changing a preset means changing its example file too.
        const FormGeometryResult r =
            LoadFormGeometry(QStringLiteral(VARMOK_EXAMPLES "/forms/") + file);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QVERIFY(r.geometry == geometry);
    }

    void partialFileKeepsTheRest() {
        // The text exercises the lenient parts of the format at once: a comment line, a blank
        // line, a trailing comment, an upper-case value, no spaces around '=', and a CRLF line
        // ending.
        const FormGeometryResult r = ParseFormGeometry(
            "# a preprinted sheet\npage = Letter\n\ntrack_side = RIGHT  # feeds left edge first\n"
            "line_pitch=4.5\r\n",
            u"g.txt"_s);
        QVERIFY2(r.ok(), qPrintable(r.error));
        // Keys that are not named keep the values of the page chosen by "page", so only track side
        // and line pitch differ from Letter.
        FormGeometry expected = FormGeometry::Letter();
        expected.trackSide = FormGeometry::TrackSide::Right;
        expected.linePitch = 4.5;
        QVERIFY(r.geometry == expected);
    }

    void badFiles_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("no equals sign")
            << QByteArray("# c\nline_pitch 4\n") << u"g.txt:2: expected \"key = value\""_s;
        QTest::newRow("unknown key")
            << QByteArray("\n\nline_pich = 4\n") << u"g.txt:3: unknown key \"line_pich\""_s;
        QTest::newRow("not a number")
            << QByteArray("line_pitch = 4mm\n")
            << u"g.txt:1: line_pitch is \"4mm\", not a number of millimetres"_s;
        QTest::newRow("empty value")
            << QByteArray("bubble_width =\n") << u"g.txt:1: bubble_width has no value"_s;
        QTest::newRow("twice") << QByteArray("bubble_width = 2\nbubble_width = 2.5\n")
                               << u"g.txt:2: bubble_width is given twice"_s;
        QTest::newRow("page late") << QByteArray("bubble_width = 2\npage = A4\n")
                                   << u"g.txt:2: page must come before every other key"_s;
        QTest::newRow("unknown page")
            << QByteArray("page = A5\n") << u"g.txt:1: page is \"A5\"; it must be A4 or Letter"_s;
        QTest::newRow("track side")
            << QByteArray("track_side = top\n")
            << u"g.txt:1: track_side is \"top\"; it must be left or right"_s;
        // From here on the messages have no line number. These faults come from the whole-geometry
        // check after parsing, where each file changes one or two keys of its starting preset.
        QTest::newRow("negative") << QByteArray("barcode_y = -1\n")
                                  << u"g.txt: barcode_y is -1; it must be a size of 0 mm or more"_s;
        // Sizes and pitches must be strictly positive, so a zero pitch gets its own message rather
        // than the "0 mm or more" one that barcode_y gets.
        QTest::newRow("zero pitch") << QByteArray("channel_pitch = 0\n")
                                    << u"g.txt: every size and pitch must be larger than 0 mm"_s;
        QTest::newRow("bubbles on the track")
            << QByteArray("first_channel = 11\n")
            << u"g.txt: the bubbles come within 1 mm of the timing track"_s;
        QTest::newRow("bubbles off the page")
            << QByteArray("channel_pitch = 4.1\n") << u"g.txt: the bubbles reach off the page"_s;
        QTest::newRow("barcode over the bubbles")
            << QByteArray("barcode_height = 17\n")
            << u"g.txt: the barcode area touches the bubbles, the timing track or the orientation "
               u"mark"_s;
        QTest::newRow("orientation mark in the middle")
            << QByteArray("orientation_x = 105\nbarcode_width = 60\n")
            << u"g.txt: the orientation mark must lie towards one side of the page"_s;
        QTest::newRow("bubbles overlap") << QByteArray("bubble_width = 3.8\n")
                                         << u"g.txt: bubbles must be narrower than the channel "
                                            u"pitch"_s;
        QTest::newRow("limit above first line")
            << QByteArray("last_line_limit = 20\n")
            << u"g.txt: last_line_limit lies above first_line"_s;
    }
    void badFiles() {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        // Only the error text is compared; the geometry returned alongside it is not checked.
        QCOMPARE(ParseFormGeometry(text, u"g.txt"_s).error, error);
    }

    void missingFile() {
        // The message must begin with the path and ": ". The rest comes from the failed open and
        // is not fixed here.
        const FormGeometryResult r = LoadFormGeometry(u"/nonexistent/g.txt"_s);
        QVERIFY(r.error.startsWith(u"/nonexistent/g.txt: "_s));
    }

    // The expected pitches imply a span of 266 mm on A4 and 249 mm on Letter from the first to the
    // last timing mark. On A4, 67 lines at 4 mm take 66 × 4 = 264 mm and fit. 68 lines would take
    // 268 mm, so the pitch becomes 266/67 ≈ 3.97 mm. A result of 0 means the lines do not fit, and
    // zero lines also give 0.
    void linePitch_data() {
        QTest::addColumn<FormGeometry>("geometry");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("pitch");
        QTest::newRow("A4 60 lines") << FormGeometry::A4() << 60 << 4.0;
        QTest::newRow("A4 67 lines, the most at full pitch") << FormGeometry::A4() << 67 << 4.0;
        QTest::newRow("A4 68 lines close up") << FormGeometry::A4() << 68 << 266.0 / 67;
        QTest::newRow("A4 155 lines") << FormGeometry::A4() << 155 << 266.0 / 154;
        QTest::newRow("A4 158 lines do not fit") << FormGeometry::A4() << 158 << 0.0;
        QTest::newRow("Letter 155 lines") << FormGeometry::Letter() << 155 << 249.0 / 154;
        QTest::newRow("one line") << FormGeometry::A4() << 1 << 4.0;
        QTest::newRow("no lines") << FormGeometry::A4() << 0 << 0.0;
        // With the minimum equal to 4.2333 mm the pitch is fixed. For 59 lines, 58 gaps take about
        // 245.5 mm of Letter's 249 mm; for 60 lines, 59 gaps would take about 249.8 mm.
        QTest::newRow("fixed pitch") << RightTrack() << 59 << 4.2333;
        QTest::newRow("fixed pitch, too many") << RightTrack() << 60 << 0.0;
    }
    void linePitch() {
        QFETCH(FormGeometry, geometry);
        QFETCH(int, lines);
        QFETCH(double, pitch);
        // QCOMPARE compares doubles fuzzily, so 266.0 / 67 need not match to the last bit.
        QCOMPARE(geometry.LinePitchFor(lines), pitch);
        // For lines that fit, the first and last timing marks must sit exactly (lines − 1) pitches
        // apart, within MaxLineCount. For lines that do not fit, MaxLineCount must be smaller;
        // zero lines are excluded from that check.
        if (pitch > 0) {
            QVERIFY(lines <= geometry.MaxLineCount());
            const QPointF first = geometry.TimingMarkCentre(1, lines);
            const QPointF last = geometry.TimingMarkCentre(lines, lines);
            QCOMPARE(last.y() - first.y(), (lines - 1) * pitch);
            // Timing marks and bubbles of one line share their centre line.
            QCOMPARE(geometry.BubbleCentre(lines, 17, lines).y(), last.y());
        } else if (lines > 0) {
            QVERIFY(lines > geometry.MaxLineCount());
        }
    }

    void partsStayApart_data() {
        QTest::addColumn<FormGeometry>("geometry");
        QTest::addColumn<int>("lines");
        // Counts run from a single line up to 155, which fits on both pages; 68 is the first count
        // at which the A4 pitch shrinks.
        for (int lines : {1, 40, 60, 68, 100, 155}) {
            QTest::addRow("A4 %d", lines) << FormGeometry::A4() << lines;
            QTest::addRow("Letter %d", lines) << FormGeometry::Letter() << lines;
        }
        QTest::newRow("right track 59") << RightTrack() << 59;
    }
    void partsStayApart() {
        QFETCH(FormGeometry, geometry);
        QFETCH(int, lines);
        // Rectangles are in millimetres with the origin at the page's top-left corner, as the page
        // rectangle built from pageWidth and pageHeight shows.
        const QRectF page(0, 0, geometry.pageWidth, geometry.pageHeight);
        const QRectF orientation = geometry.OrientationMark();
        const QRectF barcode = geometry.BarcodeArea();
        const QRectF track = geometry.TrackStrip();
        QVERIFY(page.contains(orientation) && page.contains(barcode));
        QVERIFY(!barcode.intersects(orientation) && !barcode.intersects(track));
        QVERIFY(!orientation.intersects(track));
        // Each timing mark must lie inside the track strip and clear of the mark before it. Each
        // bubble must stay clear of the track and of its neighbours one line and one channel back.
        for (int k = 1; k <= lines; ++k) {
            const QRectF mark = geometry.TimingMark(k, lines);
            QVERIFY(page.contains(mark) && track.contains(mark));
            QVERIFY(!mark.intersects(orientation) && !mark.intersects(barcode));
            if (k > 1) QVERIFY(!mark.intersects(geometry.TimingMark(k - 1, lines)));
            for (int c = 1; c <= FormGeometry::kChannels; ++c) {
                const QRectF bubble = geometry.Bubble(k, c, lines);
                QVERIFY2(page.contains(bubble), qPrintable(u"line %1 channel %2"_s.arg(k).arg(c)));
                QVERIFY(!bubble.intersects(track));
                QVERIFY(!bubble.intersects(orientation) && !bubble.intersects(barcode));
                if (k > 1) QVERIFY(!bubble.intersects(geometry.Bubble(k - 1, c, lines)));
                if (c > 1) QVERIFY(!bubble.intersects(geometry.Bubble(k, c - 1, lines)));
            }
        }
        // Positions read back to their line and channel.
        for (const QPoint& at :
             {QPoint(1, 1), QPoint(lines, FormGeometry::kChannels), QPoint((lines + 1) / 2, 17)}) {
            // LineAt and ChannelAt return fractional positions, and a bubble centre must map back
            // to a whole line and channel within 1e-9. The middle line (lines + 1) / 2 is 1 when
            // lines is 1.
            const QPointF centre = geometry.BubbleCentre(at.x(), at.y(), lines);
            QVERIFY(std::abs(geometry.LineAt(centre.y(), lines) - at.x()) < 1e-9);
            QVERIFY(std::abs(geometry.ChannelAt(centre.x()) - at.y()) < 1e-9);
        }
        // Channels count away from the track.
        const double towardsTrack = geometry.trackSide == FormGeometry::TrackSide::Left ? 1 : -1;
        // With the track on the left, channel 2 must lie to the right of channel 1; with the track
        // on the right, to its left.
        QVERIFY(towardsTrack * (geometry.BubbleCentre(1, 2, lines).x() -
                                geometry.BubbleCentre(1, 1, lines).x()) >
                0);
    }

    void orientationMarkShowsATurnedPage_data() {
        QTest::addColumn<FormGeometry>("geometry");
        QTest::newRow("A4") << FormGeometry::A4();
        QTest::newRow("Letter") << FormGeometry::Letter();
        QTest::newRow("right track") << RightTrack();
    }
    void orientationMarkShowsATurnedPage() {
        QFETCH(FormGeometry, geometry);
        const QRectF mark = geometry.OrientationMark();
        // This is the mark rotated 180° about the page centre: x becomes pageWidth − right and y
        // becomes pageHeight − bottom. For example, on a 210 × 297 mm page a mark spanning x 10–30
        // and y 5–25 turns to x 180–200 and y 272–292.
        const QRectF turned(geometry.pageWidth - mark.right(), geometry.pageHeight - mark.bottom(),
                            mark.width(), mark.height());
        // Turned by 180 degrees the mark lands where nothing of an upright page is printed
        // that large: in the bottom half, on the other side across.
        QVERIFY(!turned.intersects(mark));
        QVERIFY(turned.top() > geometry.pageHeight / 2);
        // A negative product means the two centres lie on opposite sides of the vertical centre
        // line.
        QVERIFY((mark.center().x() - geometry.pageWidth / 2) *
                    (turned.center().x() - geometry.pageWidth / 2) <
                0);
        // It is far larger than a timing mark, so it is not taken for one.
        QVERIFY(mark.height() > 3 * geometry.trackMarkLength);
    }
};

// GUI-less main, since these tests only compute rectangles and parse text.
QTEST_GUILESS_MAIN(FormGeometryTest)
#include "test_form_geometry.moc"
