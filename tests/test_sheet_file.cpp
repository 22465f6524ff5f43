/*
 * Checks ParseSheetText on sheet text made of key lines for status, line count and barcode,
 * comment and blank lines, and front and back sections of 48-wide rows. Rows are written either as
 * hex digits or as decimal numbers. Errors read as name:line: text, and the error rows match them
 * by prefix. FormatSheetFile output must parse back to the same sheet, and LoadSheetFile must
 * report a missing path.
 */
#include "layout/sheet_file.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

class SheetFileTest : public QObject {
    Q_OBJECT

  private slots:
    void readsEveryPart() {
        // Mixes LF and CRLF endings, a comment, a blank line and a row with blanks around it, all
        // of which must be accepted.
        const QByteArray text =
            "# a comment\n"
            "status 4011000A\n"
            "lines 58\r\n"
            "barcode Ç12\n"
            "\n"
            "front\n"
            "F..............................................1\n"
            "  ..9.............................................  \n"
            "back\n" +
            QByteArray("255") + QByteArray(" 0").repeated(46) + " 7\n";
        const SheetFileResult r = ParseSheetText(text, u"s.sheet"_s);
        QVERIFY2(r.ok(), qPrintable(r.error));
        // The status is read as hex, so 4011000A gives 0x4011000A.
        QCOMPARE(r.sheet.status, 0x4011000Au);
        QCOMPARE(r.sheet.lines, 58);
        // The barcode's Ç comes back as the single byte 0xC7, followed by 12.
        QCOMPARE(r.sheet.barcode, QByteArray("\xC7"
                                             "12"));
        // at takes the row first, then the position from 1 to 48. "F" reads 15 and "." reads 0,
        // the second row's 9 sits third once its leading blanks are dropped, and a row not given
        // reads 0.
        QCOMPARE(r.sheet.front.at(1, 1), 15);
        QCOMPARE(r.sheet.front.at(1, 48), 1);
        QCOMPARE(r.sheet.front.at(2, 3), 9);
        QCOMPARE(r.sheet.front.at(3, 3), 0);
        // The back row is 48 decimal numbers: 255, then 46 zeros, then 7.
        QCOMPARE(r.sheet.back.at(1, 1), 255);
        QCOMPARE(r.sheet.back.at(1, 48), 7);
    }

    void defaults() {
        // With only a side keyword, every other part stays zero or empty.
        const SheetFileResult r = ParseSheetText("front\n", u"s"_s);
        QVERIFY(r.ok());
        QCOMPARE(r.sheet.status, 0u);
        QVERIFY(!r.sheet.lines);
        QVERIFY(r.sheet.barcode.isEmpty());
        QCOMPARE(r.sheet.front, MarkMatrix());
    }

    void errors_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        const QByteArray row(48, '.');
        QTest::newRow("row before a side") << row + "\n" << u"s.sheet:1: unknown line"_s;
        // A row must have exactly 48 marks, so 47 fails; a non-hex letter or a number over 255
        // fails the same way.
        QTest::newRow("short row") << "front\n" + row.left(47) + "\n" << u"s.sheet:2: a row is"_s;
        QTest::newRow("bad digit") << "front\n" + row.left(47) + "G\n" << u"s.sheet:2: a row is"_s;
        QTest::newRow("number above 255") << "front\n256" + QByteArray(" 0").repeated(47) + "\n"
                                          << u"s.sheet:2: a row is"_s;
        QTest::newRow("156 rows") << "front\n" + QByteArray(row + "\n").repeated(156)
                                  << u"s.sheet:157: more than 155 rows"_s;
        QTest::newRow("bad status") << QByteArray("status xyz\n") << u"s.sheet:1: the status"_s;
        QTest::newRow("bad lines")
            << QByteArray("# c\nlines -3\n") << u"s.sheet:2: the line count"_s;
        QTest::newRow("word after front")
            << QByteArray("front 2\n") << u"s.sheet:1: nothing may follow"_s;
    }
    void errors() {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const SheetFileResult r = ParseSheetText(text, u"s.sheet"_s);
        QVERIFY(!r.ok());
        QVERIFY2(r.error.startsWith(error), qPrintable(r.error));
    }

    void formatReadsBack_data() {
        QTest::addColumn<int>("maxDensity");
        QTest::newRow("hex rows") << 15;
        QTest::newRow("decimal rows") << 200;
    }
    void formatReadsBack() {
        QFETCH(int, maxDensity);
        SheetImage sheet;
        sheet.status = 0x40110000;
        sheet.lines = 61;
        sheet.barcode =
            "\xDE"
            "42";
        // Marks every seventh row and every fifth position. The modulo caps each value at
        // maxDensity, so the 15 row stays within one hex digit while the 200 row goes beyond it; x
        // 8 and y 11 give 88.
        for (int x = 1; x <= 155; x += 7)
            for (int y = 1; y <= 48; y += 5)
                sheet.front.set(x, y, std::uint8_t((x * y) % (maxDensity + 1)));
        sheet.back.set(154, 48, 9);
        const SheetFileResult r = ParseSheetText(FormatSheetFile(sheet, true), u"s"_s);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.sheet.status, sheet.status);
        QCOMPARE(r.sheet.lines, sheet.lines);
        QCOMPARE(r.sheet.barcode, sheet.barcode);
        QVERIFY(r.sheet.front == sheet.front);
        QVERIFY(r.sheet.back == sheet.back);
    }

    void missingFile() {
        const SheetFileResult r = LoadSheetFile(u"/nonexistent/x.sheet"_s);
        QVERIFY(!r.ok());
        // The error begins with the path that was asked for.
        QVERIFY(r.error.startsWith(u"/nonexistent/x.sheet"_s));
    }
};

QTEST_GUILESS_MAIN(SheetFileTest)
#include "test_sheet_file.moc"
