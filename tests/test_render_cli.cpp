/*
 * Runs the render command as a separate process through RunCli and checks its exit code, standard
 * output, standard error and the PNG it writes. It covers drawing a sheet's marks over a layout,
 * the example exam sheets, a preview of a layout alone, rejected arguments and inputs, and that a
 * failed render leaves an existing output file untouched. Going by the bad-input rows, exit code 2
 * means bad arguments or unreadable input, and 1 means the output could not be written. All slots
 * share one temporary folder, so a failing case must never leave bad.png in it.
 */
#include "support/cli_runner.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using varmok::test::CliResult;
using varmok::test::RunCli;

namespace {

// VARMOK_TEST_DATA and VARMOK_EXAMPLES must expand to string literals, since they are pasted into
// QStringLiteral.
const QString kData = QStringLiteral(VARMOK_TEST_DATA "/render");
const QString kExamples = QStringLiteral(VARMOK_EXAMPLES);

}  // namespace

class RenderCliTest : public QObject {
    Q_OBJECT

  private:
    // Created once with the test object and shared by every slot, so file names chosen in one slot
    // can be seen by the others.
    QTemporaryDir dir_;

  private slots:
    void markView() {
        const QString out = dir_.filePath(u"small.png"_s);
        // With --double-sided and --back-unit, the picture holds the front and the back next to
        // each other, which is why the expected width below counts two sides.
        const CliResult r = RunCli({u"render"_s, u"--layout"_s, kData + u"/small.fmt"_s,
                                    u"--sheet"_s, kData + u"/small.sheet"_s, u"--out"_s, out,
                                    u"--double-sided"_s, u"--back-unit"_s});
        QCOMPARE(r.exitCode, 0);
        // Three marks on the front (one in field 1, two equal ones in field 2), one on the back;
        // field 2 holds the double mark.
        QCOMPARE(QString::fromUtf8(r.out), out + u": 4 marks, fields outlined: 2\n"_s);
        const QImage image(out);
        QVERIFY(!image.isNull());
        // Both sides of 48 cells of 14 pixels with their margins, 10 lines.
        QCOMPARE(image.size(), QSize(42 + 672 + 84 + 672 + 42, 42 + 140 + 42));
        // 42 + 7 skips the margin and goes half a 14-pixel cell in, landing on the centre of the
        // first cell.
        QCOMPARE(image.pixel(42 + 7, 42 + 7), qRgb(0, 0, 0));  // line 1, channel 1
    }

    void exampleSheets_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("outlined");
        QTest::addColumn<QString>("warning");
        // outlined is what the output line must end with, a field count or "none"; an empty
        // warning means standard error must stay empty.
        QTest::newRow("clean") << u"001-ayse-yilmaz"_s << u"none"_s << QString();
        QTest::newRow("double mark") << u"002-double-mark"_s << u"6"_s << QString();
        QTest::newRow("no booklet") << u"003-no-booklet"_s << u"3"_s << QString();
        QTest::newRow("timing fault")
            << u"004-timing-fault"_s << u"none"_s
            << u"warning: the sheet reports 58 timing lines, the layout expects 60"_s;
    }
    void exampleSheets() {
        QFETCH(QString, sheet);
        QFETCH(QString, outlined);
        const QString out = dir_.filePath(sheet + u".png"_s);
        const CliResult r =
            RunCli({u"render"_s, u"--layout"_s, kExamples + u"/exam/SINAV.fmt"_s, u"--sheet"_s,
                    kExamples + u"/exam/sheets/"_s + sheet + u".sheet"_s, u"--out"_s, out,
                    u"--double-sided"_s, u"--back-unit"_s});
        QCOMPARE(r.exitCode, 0);
        // Only the end of the output is compared, because the line starts with the output path.
        QVERIFY2(r.out.trimmed().endsWith(u"fields outlined: %1"_s.arg(outlined).toUtf8()),
                 r.out.constData());
        QVERIFY(!QImage(out).isNull());
        QFETCH(QString, warning);
        if (warning.isEmpty())
            QVERIFY(r.err.isEmpty());
        else
            QVERIFY2(QString::fromUtf8(r.err).contains(warning), r.err.constData());
    }

    void preview_data() {
        QTest::addColumn<QStringList>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("firstDot");
        // With no --scale the preview is 108×322 and its first dot sits at 2,2; --scale 2 doubles
        // both the size and the dot's position.
        QTest::newRow("window size") << QStringList() << QSize(108, 322) << QPoint(2, 2);
        QTest::newRow("twice") << QStringList{u"--scale"_s, u"2"_s} << QSize(216, 644)
                               << QPoint(4, 4);
    }
    void preview() {
        QFETCH(QStringList, scale);
        QFETCH(QSize, size);
        QFETCH(QPoint, firstDot);
        const QString out = dir_.filePath(u"preview.png"_s);
        const CliResult r = RunCli(QStringList{u"render"_s, u"--preview"_s, u"--layout"_s,
                                               kData + u"/small.fmt"_s, u"--out"_s, out} +
                                   scale);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QString::fromUtf8(r.out), out + u": 2 fields drawn\n"_s);
        const QImage image(out);
        QCOMPARE(image.size(), size);
        // The first dot is drawn in purple, qRgb(128, 0, 128).
        QCOMPARE(image.pixel(firstDot), qRgb(128, 0, 128));
    }

    void badInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString layout = kData + u"/small.fmt"_s;
        const QString sheet = kData + u"/small.sheet"_s;
        const QString out = dir_.filePath(u"bad.png"_s);
        // Each missing required option gives the same "render needs" message and exit code 2.
        QTest::newRow("nothing") << QStringList{} << 2 << u"render needs"_s;
        QTest::newRow("no sheet") << QStringList{u"--layout"_s, layout, u"--out"_s, out} << 2
                                  << u"render needs"_s;
        QTest::newRow("no out") << QStringList{u"--layout"_s, layout, u"--sheet"_s, sheet} << 2
                                << u"render needs"_s;
        QTest::newRow("unknown option")
            << QStringList{u"--layout"_s, layout, u"--sheet"_s, sheet, u"--out"_s, out, u"--x"_s}
            << 2 << u"Unknown option"_s;
        QTest::newRow("stray name") << QStringList{u"--layout"_s, layout, u"--sheet"_s,  sheet,
                                                   u"--out"_s,    out,    u"extra.png"_s}
                                    << 2 << u"extra.png"_s;
        // The same words whether the layout is drawn or read.
        const QString none = dir_.filePath(u"none.fmt"_s);
        // The same text is expected from the render and the preview rows, so both paths must
        // report a missing layout with identical words.
        const QString missing = u"cannot read the layout: "_s + none + u" does not exist."_s;
        QTest::newRow("missing layout")
            << QStringList{u"--layout"_s, none, u"--sheet"_s, sheet, u"--out"_s, out} << 2
            << missing;
        QTest::newRow("missing layout, preview")
            << QStringList{u"--preview"_s, u"--layout"_s, none, u"--out"_s, out} << 2 << missing;
        // A pipe no one writes to would keep the preview waiting for ever.
        const QString pipe = dir_.filePath(u"pipe.fmt"_s);
        // mkfifo fails when the path already exists, so any leftover is removed first; a return of
        // 0 means the pipe was made.
        QFile::remove(pipe);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QTest::newRow("layout is a pipe, preview")
            << QStringList{u"--preview"_s, u"--layout"_s, pipe, u"--out"_s, out} << 2
            << u"cannot read the layout: "_s + pipe + u" is a pipe (FIFO), not a plain file."_s;
        QTest::newRow("bad sheet")
            << QStringList{u"--layout"_s, layout, u"--sheet"_s, layout, u"--out"_s, out} << 2
            << u"small.fmt:1:"_s;
        QTest::newRow("cell too small") << QStringList{u"--layout"_s, layout, u"--sheet"_s, sheet,
                                                       u"--out"_s,    out,    u"--cell"_s,  u"2"_s}
                                        << 2 << u"--cell takes a number 3..64"_s;
        QTest::newRow("scale not a number")
            << QStringList{u"--preview"_s, u"--layout"_s, layout, u"--out"_s, out,
                           u"--scale"_s,   u"x"_s}
            << 2 << u"--scale takes a number 1..10"_s;
        QTest::newRow("density limit")
            << QStringList{u"--layout"_s, layout, u"--sheet"_s,         sheet,
                           u"--out"_s,    out,    u"--density-limit"_s, u"-1"_s}
            << 2 << u"--density-limit takes"_s;
        // This is the only row expecting exit code 1: the input is fine and only the writing
        // fails.
        QTest::newRow("folder missing")
            << QStringList{u"--layout"_s, layout,     u"--sheet"_s,
                           sheet,         u"--out"_s, dir_.filePath(u"no/such/folder/x.png"_s)}
            << 1 << u"cannot write"_s;
    }
    void badInput() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const CliResult r = RunCli(QStringList{u"render"_s} + arguments);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
        // No failing row may create the output, so every error must be found before anything is
        // written.
        QVERIFY(!QFile::exists(dir_.filePath(u"bad.png"_s)));
    }

    void aFailedRenderKeepsTheOldPicture() {
        const QString out = dir_.filePath(u"kept.png"_s);
        {
            QFile f(out);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        // none.sheet does not exist, so reading the input fails with exit code 2 before the output
        // is touched, and the three bytes "old" must survive unchanged.
        const CliResult r = RunCli({u"render"_s, u"--layout"_s, kData + u"/small.fmt"_s,
                                    u"--sheet"_s, dir_.filePath(u"none.sheet"_s), u"--out"_s, out});
        QCOMPARE(r.exitCode, 2);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
    }
};

QTEST_MAIN(RenderCliTest)
#include "test_render_cli.moc"
