/*
 * Table-driven checks of the bubble decoders. Each decode row gives a Case naming a decoder and
 * its parameters: line range x1–x2, channel range y1–y2, the density t a mark must exceed,
 * alphabet, reversal code yonu, spacing, width and type code. MatrixWith places the row's marks
 * into a MarkMatrix, and Run turns the settings word into DecodeContext flags and calls the
 * matching decoder. decode then compares the returned string with the expected text. A second
 * table checks JoinMarkedLetters on its own.
 */
#include "layout/choice_decoders.h"
#include "layout/mark_decoders.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

// Marks written as "x,y,density x,y,density ...".
MarkMatrix MatrixWith(const QString& marks) {
    // Entries are split on spaces with empty parts skipped, so an empty marks string gives an
    // empty matrix. Each entry needs three comma-separated integers, and the density is narrowed
    // to 8 bits.
    MarkMatrix m;
    for (const QString& mark : marks.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList p = mark.split(u',');
        m.set(p[0].toInt(), p[1].toInt(), static_cast<std::uint8_t>(p[2].toInt()));
    }
    return m;
}

// The default constructor is what Q_DECLARE_METATYPE and QFETCH need. The other constructor takes
// the fields in the order the rows write them, with spacing, width and typeCode optional.
struct Case {
    Case() = default;
    Case(QString d, int ax1, int ax2, int ay1, int ay2, int at, QString a, QString y, int s = 0,
         int w = 0, QString tc = {})
        : decoder(d),
          x1(ax1),
          x2(ax2),
          y1(ay1),
          y2(ay2),
          t(at),
          alphabet(a),
          yonu(y),
          spacing(s),
          width(w),
          typeCode(tc) {}
    QString decoder;  // hc, vc, box, boxmulti, hm, vm
    // The row names and results treat t as the threshold: a bubble whose density equals t is no
    // mark.
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0, t = 0;
    QString alphabet;
    // Holds "1", "2", "3" or nothing. With the r and e settings words it decides whether the
    // letters are mirrored, the result string reversed, both or neither, as the reversed rows pin
    // down per decoder.
    QString yonu;
    int spacing = 0;
    // Read only by the multi-mark box decoder, where it is the number of characters returned.
    int width = 0;  // Uzunluklar
    // "J" turns each part's marks into quoted, comma-joined letters; "j" or empty gives one
    // character per bubble.
    QString typeCode;
};

// Settings written as a word: "r" reversed orientation, "e" double-sided "Evet", "cN" density
// check with upper limit N, "mTEXT" multi-mark text.
QString Run(const Case& c, const QString& marks, const QString& settings) {
    const MarkMatrix matrix = MatrixWith(marks);
    const QString blank = u" "_s;
    // multi is the tie text. An m word can replace it after ctx is made, and the "multi text of
    // two characters" row expects the decoder to return that replacement.
    QString multi = u"*"_s;
    DecodeContext ctx{matrix, blank, multi};
    // Each word is tested on its own, so "r e" sets both flags; c and m take the rest of the word
    // as their value, e.g. "c8" switches the density check on with limit 8.
    for (const QString& s : settings.split(u' ', Qt::SkipEmptyParts)) {
        if (s == u"r"_s) ctx.reversedOrientation = true;
        if (s == u"e"_s) ctx.doubleSidedSheet = true;
        if (s.startsWith(u'c')) {
            ctx.densityCheck = true;
            ctx.densityUpperLimit = s.mid(1).toInt();
        }
        if (s.startsWith(u'm')) multi = s.mid(1);
    }
    // A decoder name not matched by any test below falls through to vertical marks, the one
    // decoder called without spacing.
    if (c.decoder == u"hc"_s)
        return DecodeHorizontalChoice(ctx, c.x1, c.x2, c.y1, c.y2, c.t, c.alphabet, c.yonu,
                                      c.spacing);
    if (c.decoder == u"vc"_s)
        return DecodeVerticalChoice(ctx, c.x1, c.x2, c.y1, c.y2, c.t, c.alphabet, c.yonu,
                                    c.spacing);
    if (c.decoder == u"box"_s)
        return USB_Kutu_Coz(ctx, c.x1, c.x2, c.y1, c.y2, c.t, c.alphabet, c.yonu, c.spacing);
    if (c.decoder == u"boxmulti"_s)
        return USB_Kutu_CozIkili(ctx, c.x1, c.x2, c.y1, c.y2, c.t, c.alphabet, c.yonu, c.spacing,
                                 c.width);
    if (c.decoder == u"hm"_s)
        return DecodeHorizontalMarks(ctx, c.x1, c.x2, c.y1, c.y2, c.t, c.alphabet, c.yonu,
                                     c.spacing, c.typeCode);
    return DecodeVerticalMarks(ctx, c.x1, c.x2, c.y1, c.y2, c.t, c.alphabet, c.yonu, c.typeCode);
}

}  // namespace

// Registers Case so it can be a QTest column type and be fetched with QFETCH.
Q_DECLARE_METATYPE(Case)

class DecodersTest : public QObject {
    Q_OBJECT

  private slots:
    void decode_data() {
        QTest::addColumn<Case>("field");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("expected");

        const Case row{u"hc"_s, 12, 14, 5, 9, 9, u"ABCDE"_s, {}};
        QTest::newRow("hc one mark, none, a tie")
            << row << u"12,6,12 14,5,14 14,8,14"_s << QString() << u"B *"_s;
        const Case line{u"hc"_s, 12, 12, 5, 9, 5, u"ABCDE"_s, {}};
        // On one line the darker mark wins: 12 on channel 6 beats 10 on channel 5, giving B; the
        // next row swaps them and gets A.
        QTest::newRow("hc 10 then 12") << line << u"12,5,10 12,6,12"_s << QString() << u"B"_s;
        QTest::newRow("hc 12 then 10") << line << u"12,5,12 12,6,10"_s << QString() << u"A"_s;
        QTest::newRow("hc 10, 10 tie") << line << u"12,5,10 12,6,10"_s << QString() << u"*"_s;
        // A tie between two 10s is cleared by a later, darker 12 on channel 7, giving C.
        QTest::newRow("hc tie then darker")
            << line << u"12,5,10 12,6,10 12,7,12"_s << QString() << u"C"_s;
        QTest::newRow("hc density equal to t") << line << u"12,5,5"_s << QString() << u" "_s;
        // c8 caps densities at 8, so 9 and 14 both become 8 and tie; without the check 14 wins on
        // channel 6. With c5 the cap equals t, and the lone 14 no longer counts.
        QTest::newRow("hc clamp makes a tie") << line << u"12,5,9 12,6,14"_s << u"c8"_s << u"*"_s;
        QTest::newRow("hc without clamp") << line << u"12,5,9 12,6,14"_s << QString() << u"B"_s;
        QTest::newRow("hc limit equal to t gives blank")
            << line << u"12,6,14"_s << u"c5"_s << u" "_s;
        QTest::newRow("hc multi text of two characters")
            << line << u"12,5,10 12,6,10"_s << u"mXX"_s << u"XX"_s;
        QTest::newRow("hc spacing 2 reads every other bubble")
            << Case{u"hc"_s, 12, 20, 5, 13, 9, u"ABCDE"_s, {}, 2}
            << u"12,5,12 14,7,12 16,9,12 18,11,12 20,13,12 13,6,15 12,6,15"_s << QString()
            << u"ABCDE"_s;
        QTest::newRow("hc letter beyond the alphabet adds nothing")
            << Case{u"hc"_s, 12, 13, 5, 9, 9, u"AB"_s, {}} << u"12,8,12 13,6,12"_s << QString()
            << u"B"_s;
        QTest::newRow("hc empty alphabet is ABCDE")
            << Case{u"hc"_s, 12, 12, 5, 9, 9, QString(), {}} << u"12,9,12"_s << QString() << u"E"_s;
        // An alphabet holding "~" is an option list, and the letters then come from the Turkish
        // capitals: channels 3 and 4 of 1–9 give C and Ç.
        QTest::newRow("hc option list uses Turkish capitals")
            << Case{u"hc"_s, 12, 13, 1, 9, 9, u"a~b~"_s, {}} << u"12,3,12 13,4,12"_s << QString()
            << u"CÇ"_s;
        QTest::newRow("hc euro gives the blank") << Case{u"hc"_s, 12, 13, 5, 9, 9, u"ABC€-"_s, {}}
                                                 << u"12,6,12"_s << QString() << u"B-"_s;
        QTest::newRow("hc spaces become dashes")
            << Case{u"hc"_s, 12, 12, 5, 9, 9, u"A C"_s, {}} << u"12,6,12"_s << QString() << u"-"_s;
        QTest::newRow("hc one-space alphabet masks position 1")
            << Case{u"hc"_s, 12, 13, 5, 9, 9, u" "_s, {}} << u"12,5,15 13,6,12"_s << QString()
            << u" "_s;
        QTest::newRow("hc outside the grid is empty")
            << Case{u"hc"_s, 154, 156, 5, 9, 9, u"ABCDE"_s, {}} << u"154,5,12"_s << QString()
            << QString();
        QTest::newRow("hc reversed Evet 1") << Case{u"hc"_s, 12, 13, 5, 9, 9, u"ABCDE"_s, u"1"_s}
                                            << u"12,5,12 13,6,12"_s << u"r e"_s << u"DE"_s;
        QTest::newRow("hc reversed Hayir 1 unchanged letters, reversed result")
            << Case{u"hc"_s, 12, 13, 5, 9, 9, u"ABCDE"_s, u"1"_s} << u"12,5,12 13,6,12"_s << u"r"_s
            << u"BA"_s;
        QTest::newRow("hc reversed Hayir 2") << Case{u"hc"_s, 12, 13, 5, 9, 9, u"ABCDE"_s, u"2"_s}
                                             << u"12,5,12 13,6,12"_s << u"r"_s << u"DE"_s;
        QTest::newRow("hc reversed Evet 3: letters only")
            << Case{u"hc"_s, 12, 13, 5, 9, 9, u"ABCDE"_s, u"3"_s} << u"12,5,12 13,6,12"_s
            << u"r e"_s << u"ED"_s;
        QTest::newRow("hc normal 3 reverses the letters")
            << Case{u"hc"_s, 12, 13, 5, 9, 9, u"ABCDE"_s, u"3"_s} << u"12,5,12 13,6,12"_s
            << QString() << u"ED"_s;
        QTest::newRow("hc empty outer range") << Case{u"hc"_s, 14, 12, 5, 9, 9, u"ABCDE"_s, {}}
                                              << QString() << QString() << QString();

        const Case column{u"vc"_s, 1, 10, 3, 3, 9, QString(), {}};
        QTest::newRow("vc empty alphabet is Turkish capitals")
            << column << u"3,3,12"_s << QString() << u"C"_s;
        const Case digits{u"vc"_s, 1, 12, 3, 4, 9, u"0123456789€X"_s, {}};
        QTest::newRow("vc euro blank, a mark on the euro, on X")
            << digits << u"11,4,12"_s << QString() << u"X€"_s;
        QTest::newRow("vc mark after the euro")
            << digits << u"12,3,12 2,4,12"_s << QString() << u"X1"_s;
        // Here a cap equal to t makes a single mark a tie, "*", while a cap below t leaves no
        // mark. In the row after, capping 12 and 14 at 11 makes them equal.
        QTest::newRow("vc limit equal to t: every mark ties")
            << column << u"3,3,12"_s << u"c9"_s << u"*"_s;
        QTest::newRow("vc limit below t passes marks over")
            << column << u"3,3,12"_s << u"c7"_s << u" "_s;
        QTest::newRow("vc clamp ties two dark marks")
            << column << u"3,3,12 5,3,14"_s << u"c11"_s << u"*"_s;
        QTest::newRow("vc spacing along the lines")
            << Case{u"vc"_s, 1, 9, 3, 5, 9, u"ABCDE"_s, {}, 2} << u"5,3,12 9,5,12 2,3,15"_s
            << QString() << u"CE"_s;
        const Case twoColumns{u"vc"_s, 1, 5, 3, 4, 9, u"ABCDE"_s, u"2"_s};
        QTest::newRow("vc reversed Hayir 2")
            << twoColumns << u"1,3,12 2,4,12"_s << u"r"_s << u"DE"_s;
        QTest::newRow("vc reversed Hayir 2 option list keeps the letters")
            << Case{u"vc"_s, 1, 5, 3, 4, 9, u"a~b~"_s, u"2"_s} << u"1,3,12 2,4,12"_s << u"r"_s
            << u"BA"_s;
        QTest::newRow("vc reversed Evet 3: result only")
            << Case{u"vc"_s, 1, 5, 3, 4, 9, u"ABCDE"_s, u"3"_s} << u"1,3,12 2,4,12"_s << u"r e"_s
            << u"BA"_s;
        QTest::newRow("vc normal 3 reverses the result")
            << Case{u"vc"_s, 1, 5, 3, 4, 9, u"ABCDE"_s, u"3"_s} << u"1,3,12 2,4,12"_s << QString()
            << u"BA"_s;

        const Case box{u"box"_s, 33, 34, 5, 9, 9, u"ABCDEFGHIJ"_s, {}};
        QTest::newRow("box position line by line") << box << u"34,7,12"_s << QString() << u"H"_s;
        QTest::newRow("box tie") << box << u"33,5,12 34,9,12"_s << QString() << u"*"_s;
        QTest::newRow("box nothing") << box << QString() << QString() << u" "_s;
        const Case spaceBox{u"box"_s, 33, 33, 5, 9, 9, u" "_s, {}};
        // A one-space alphabet masks the first position: a mark there gives the blank, while
        // channel 6 still gives B.
        QTest::newRow("box one space masks A") << spaceBox << u"33,5,12"_s << QString() << u" "_s;
        QTest::newRow("box one space, second channel")
            << spaceBox << u"33,6,12"_s << QString() << u"B"_s;
        QTest::newRow("box spacing 2 over two lines")
            << Case{u"box"_s, 33, 34, 5, 13, 9, u"ABCDEFGHIJ"_s, {}, 2} << u"34,7,12"_s << QString()
            << u"G"_s;
        // An option list switches to a longer built-in alphabet. 34,1 is position 30 counted line
        // by line over 29 channels, and that alphabet has "a" there.
        QTest::newRow("box option list uses the long alphabet")
            << Case{u"box"_s, 33, 34, 1, 29, 9, u"x~y~"_s, {}} << u"34,1,12"_s << QString()
            << u"a"_s;
        QTest::newRow("box empty range")
            << Case{u"box"_s, 34, 33, 5, 9, 9, u"ABCDE"_s, {}} << QString() << QString() << u" "_s;
        // With one position a reversed result cannot show, so only letter mirroring does: with r
        // and e, A becomes E; with r alone it stays A.
        QTest::newRow("box reversed Evet 1") << Case{u"box"_s, 33, 33, 5, 9, 9, u"ABCDE"_s, u"1"_s}
                                             << u"33,5,12"_s << u"r e"_s << u"E"_s;
        QTest::newRow("box reversed Hayir 1 keeps the letters")
            << Case{u"box"_s, 33, 33, 5, 9, 9, u"ABCDE"_s, u"1"_s} << u"33,5,12"_s << u"r"_s
            << u"A"_s;

        // Width 2 returns two characters, the marked letters in channel order, padded with spaces;
        // density 10 counts because it exceeds 9. More marks than the width fill every character
        // with the multi text.
        const Case multiBox{u"boxmulti"_s, 33, 33, 5, 9, 9, u"ABCDE"_s, {}, 0, 2};
        QTest::newRow("boxmulti two marks")
            << multiBox << u"33,6,12 33,8,10"_s << QString() << u"BD"_s;
        QTest::newRow("boxmulti one mark") << multiBox << u"33,6,12"_s << QString() << u"B "_s;
        QTest::newRow("boxmulti three marks")
            << multiBox << u"33,5,12 33,6,12 33,8,12"_s << QString() << u"**"_s;
        QTest::newRow("boxmulti none") << multiBox << QString() << QString() << u"  "_s;
        // A density equal to t still takes a place, as a space, before C.
        QTest::newRow("boxmulti density equal to t adds a space")
            << multiBox << u"33,5,9 33,7,12"_s << QString() << u" C"_s;
        QTest::newRow("boxmulti one space is ABCDE, no mask")
            << Case{u"boxmulti"_s, 33, 33, 5, 9, 9, u" "_s, {}, 0, 2} << u"33,5,12"_s << QString()
            << u"A "_s;
        // yonu 3 with r and e mirrors A to E without reversing the two characters. yonu 2 with r
        // mirrors and also reverses, giving " E".
        QTest::newRow("boxmulti reversed Evet 3")
            << Case{u"boxmulti"_s, 33, 33, 5, 9, 9, u"ABCDE"_s, u"3"_s, 0, 2} << u"33,5,12"_s
            << u"r e"_s << u"E "_s;
        QTest::newRow("boxmulti reversed 2 reverses the result")
            << Case{u"boxmulti"_s, 33, 33, 5, 9, 9, u"ABCDE"_s, u"2"_s, 0, 2} << u"33,5,12"_s
            << u"r"_s << u" E"_s;

        // Mark decoders give one character per bubble. Of the densities 12, 3, 15, 9, 10 against
        // threshold 9, only channels 5, 7 and 9 are marked, giving "A C E". The density check does
        // not cap these decoders.
        const Case marks{u"hm"_s, 1, 1, 5, 9, 9, u"ABCDE"_s, {}};
        const QString fiveDensities = u"1,5,12 1,6,3 1,7,15 1,8,9 1,9,10"_s;
        QTest::newRow("hm every bubble counts")
            << marks << fiveDensities << QString() << u"A C E"_s;
        QTest::newRow("hm is not clamped") << marks << fiveDensities << u"c5"_s << u"A C E"_s;
        Case listed = marks;
        listed.typeCode = u"J"_s;
        QTest::newRow("hm J list") << listed << fiveDensities << QString() << u"\"A,C,E\""_s;
        QTest::newRow("hm J without marks") << listed << QString() << QString() << u"    "_s;
        Case twoLines{u"hm"_s, 1, 2, 5, 9, 9, u"ABCDE"_s, {}, 0, 0, u"J"_s};
        QTest::newRow("hm J parts joined")
            << twoLines << u"1,5,12 1,7,12 2,6,12"_s << QString() << u"\"A,C\"\"B\""_s;
        twoLines.typeCode = u"j"_s;
        // Lower-case j keeps one character per bubble: two lines of five channels give ten
        // characters.
        QTest::newRow("hm 2 x 5 gives 10 characters")
            << twoLines << u"1,5,12 2,6,12"_s << QString() << u"A     B   "_s;
        QTest::newRow("hm one channel lists along the lines")
            << Case{u"hm"_s, 1, 4, 3, 3, 9, u"ABCDE"_s, {}} << u"2,3,12 4,3,12"_s << QString()
            << u" B D"_s;
        // With yonu 2 and r, the mark on channel 5 is mirrored to E and the result reversed, so E
        // is last. yonu 1 with r and e only mirrors, leaving E first.
        QTest::newRow("hm reversed 2") << Case{u"hm"_s, 1, 1, 5, 9, 9, u"ABCDE"_s, u"2"_s}
                                       << u"1,5,12"_s << u"r"_s << u"    E"_s;
        QTest::newRow("hm reversed Evet 1 reverses letters only")
            << Case{u"hm"_s, 1, 1, 5, 9, 9, u"ABCDE"_s, u"1"_s} << u"1,5,12"_s << u"r e"_s
            << u"E    "_s;
        QTest::newRow("hm one space is ABCDE") << Case{u"hm"_s, 1, 1, 5, 6, 9, u" "_s, {}}
                                               << u"1,5,12 1,6,12"_s << QString() << u"AB"_s;

        const Case vertical{u"vm"_s, 1, 5, 3, 3, 9, u" "_s, {}};
        QTest::newRow("vm one channel")
            << vertical << u"1,3,12 5,3,12"_s << QString() << u"A   E"_s;
        QTest::newRow("vm clamped to the threshold is no mark")
            << vertical << u"1,3,12 5,3,12"_s << u"c9"_s << u"     "_s;
        QTest::newRow("vm reversed 2") << Case{u"vm"_s, 1, 5, 3, 3, 9, u"ABCDE"_s, u"2"_s}
                                       << u"1,3,12"_s << u"r"_s << u"    E"_s;
        // The option list is not mirrored, so the mark reads A, but the result is still reversed
        // and A ends up last.
        QTest::newRow("vm reversed Hayir 2 option list")
            << Case{u"vm"_s, 1, 5, 3, 3, 9, u"a~b~"_s, u"2"_s} << u"1,3,12"_s << u"r"_s
            << u"    A"_s;
        QTest::newRow("vm J per channel")
            << Case{u"vm"_s, 1, 3, 3, 4, 9, u"ABC"_s, {}, 0, 0, u"J"_s} << u"1,3,12 3,3,12"_s
            << QString() << u"\"A,C\" "_s;
        // An empty line range gives one space, but a channel range outside the grid gives nothing.
        QTest::newRow("vm empty result is one space")
            << Case{u"vm"_s, 5, 4, 3, 3, 9, u"ABC"_s, {}} << QString() << QString() << u" "_s;
        QTest::newRow("vm outside the grid is empty")
            << Case{u"vm"_s, 1, 5, 48, 49, 9, u"ABC"_s, {}} << QString() << QString() << QString();
    }

    void decode() {
        QFETCH(Case, field);
        QFETCH(QString, marks);
        QFETCH(QString, settings);
        QTEST(Run(field, marks, settings), "expected");
    }

    void joinMarkedLetters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Non-space characters are quoted and comma-joined; text with no letter, empty included,
        // gives a single space.
        QTest::newRow("marks") << u"A C E"_s << u"\"A,C,E\""_s;
        QTest::newRow("one") << u"  B"_s << u"\"B\""_s;
        QTest::newRow("none") << u"   "_s << u" "_s;
        QTest::newRow("empty") << QString() << u" "_s;
    }
    void joinMarkedLetters() {
        QFETCH(QString, text);
        QTEST(JoinMarkedLetters(text), "expected");
    }
};

QTEST_GUILESS_MAIN(DecodersTest)
#include "test_decoders.moc"
