/*
 * Tests for reading layout files from bytes or disk. The header line holds the line count, a
 * second number, the density threshold, an orientation flag and the multi-mark and blank texts.
 * Each following line is one field of "="-separated values, and a leading "/" marks where the back
 * begins. The tests check how direction and type code give a field's kind, character count, record
 * width and spacing. They also cover "~"-separated options, widened labels, code page and UTF-8
 * decoding, the warning texts, the 500-field limit, and that random bytes never break the parser.
 * AnsiLayout and Parse build the input bytes the way a file on disk would hold them.
 */
#include "layout/codepage.h"
#include "layout/layout_loader.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

// A layout file's bytes in the system code page, lines ended by CR LF.
QByteArray AnsiLayout(const QStringList& lines) {
    // Every line, the last included, ends in CR LF before conversion.
    return TextToAnsi(QString(lines.join(u"\r\n"_s) + u"\r\n"_s));
}

FormLayout Parse(const QStringList& lines, QStringList* warnings = nullptr) {
    return ParseLayoutBytes(AnsiLayout(lines), warnings);
}

const QStringList kWorkedExample = {
    u"40=48=9==*= ="_s,
    u"01=10=05=08=0=D=0123456789= =Numara=Numara="_s,
    u"12=31=05=09=0=Y=ABCDE= =Cevap=Cevap="_s,
    u"33=33=05=13=0=K1=ABCDE= =Grup=Grup="_s,
    u"/01=20=05=09=0=Y=ABCDE= =Arka=Arka=Arka yuz cevaplari"_s,
};

}  // namespace

class LayoutFileTest : public QObject {
    Q_OBJECT

  private slots:
    void workedExample() {
        const FormLayout l = Parse(kWorkedExample);
        QCOMPARE(l.expectedLineCount, 40);
        QCOMPARE(l.densityThreshold, 9);
        QVERIFY(!l.reversedOrientation);
        QCOMPARE(l.multiMarkText, u"*"_s);
        QCOMPARE(l.blankText, u" "_s);
        QCOMPARE(l.fieldCount, 4);
        QCOMPARE(l.firstBackField, 4);

        const FieldDef& number = l.field(1);
        QCOMPARE(number.kind, QChar(u'H'));
        QCOMPARE(number.charCount, 4);
        QCOMPARE(number.recordWidth, 4);
        QCOMPARE(number.spacing, 0);
        QCOMPARE(number.alphabet, u"0123456789"_s);
        QCOMPARE(number.typeCode, u" "_s);

        QCOMPARE(l.field(2).kind, QChar(u'T'));
        QCOMPARE(l.field(2).charCount, 20);
        QCOMPARE(l.field(2).recordWidth, 20);

        const FieldDef& box = l.field(3);
        QCOMPARE(box.kind, QChar(u'K'));
        QCOMPARE(box.spacing, 2);
        QCOMPARE(box.charCount, 1);
        QCOMPARE(box.recordWidth, 1);

        QCOMPARE(l.field(4).x1, 1);
        QCOMPARE(l.field(4).title, u"Arka yuz cevaplari"_s);
        QCOMPARE(l.field(3).title, u"Grup"_s);

        QCOMPARE(l.field(1).label, u"Numara: "_s);
        QCOMPARE(l.field(2).label, u"Cevap : "_s);
        QCOMPARE(l.field(3).label, u"Grup  : "_s);
        QCOMPARE(l.field(4).label, u"Arka  : "_s);
    }

    void header_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QString>("multi");
        QTest::addColumn<QString>("blank");
        // Empty texts fall back to "*" and " ". Only an exact "T" reverses orientation, so "t" and
        // "T " do not. Blanks around numbers are trimmed.
        QTest::newRow("empty texts take defaults")
            << u"40=48=9====="_s << 40 << 9 << false << u"*"_s << u" "_s;
        QTest::newRow("T reverses") << u"40=48=9=T=?=-="_s << 40 << 9 << true << u"?"_s << u"-"_s;
        QTest::newRow("lower-case t is normal")
            << u"40=48=9=t=="_s << 40 << 9 << false << u"*"_s << u" "_s;
        QTest::newRow("T with a blank is normal")
            << u"40=48=9=T =="_s << 40 << 9 << false << u"*"_s << u" "_s;
        QTest::newRow("blanks around the line count")
            << u"  63  =48=9==="_s << 63 << 9 << false << u"*"_s << u" "_s;
        // The threshold rounds half to even: 8.5 gives 8 and 9.5 gives 10.
        QTest::newRow("threshold half rounds to even")
            << u"40=48=8.5==="_s << 40 << 8 << false << u"*"_s << u" "_s;
        QTest::newRow("threshold 9.5 rounds to 10")
            << u"40=48=9.5==="_s << 40 << 10 << false << u"*"_s << u" "_s;
        // 40000 and 70000 do not fit the 16-bit fields, so both read as 0; so do non-numbers and a
        // header with too few values.
        QTest::newRow("out of 16-bit range gives 0")
            << u"40000=48=70000==="_s << 0 << 0 << false << u"*"_s << u" "_s;
        QTest::newRow("not a number gives 0")
            << u"abc=48=x9==="_s << 0 << 0 << false << u"*"_s << u" "_s;
        QTest::newRow("too few values") << u"40"_s << 0 << 0 << false << u"*"_s << u" "_s;
        QTest::newRow("multi-character texts kept")
            << u"40=48=9==XX=bos="_s << 40 << 9 << false << u"XX"_s << u"bos"_s;
    }
    void header() {
        QFETCH(QString, header);
        const FormLayout l = Parse({header});
        QTEST(int(l.expectedLineCount), "lines");
        QTEST(int(l.densityThreshold), "threshold");
        QTEST(l.reversedOrientation, "reversed");
        QTEST(l.multiMarkText, "multi");
        QTEST(l.blankText, "blank");
    }

    void fieldLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("charCount");
        QTest::addColumn<int>("recordWidth");
        QTest::newRow("D without number")
            << u"01=10=05=08=0=D=0123456789=X=a=b="_s << u"D"_s << 0 << u"H"_s << 4 << 4;
        QTest::newRow("D1 spacing 2")
            << u"01=10=05=08=0=D1=0123456789=X=a=b="_s << u"D"_s << 2 << u"H"_s << 4 << 4;
        QTest::newRow("d2 upper-cased, spacing 3")
            << u"01=10=05=08=0=d2=0123456789=X=a=b="_s << u"D"_s << 3 << u"H"_s << 4 << 4;
        QTest::newRow("two-digit spacing")
            << u"01=10=05=08=0=Y12=ABCDE=X=a=b="_s << u"Y"_s << 13 << u"T"_s << 10 << 10;
        // A K box has one character. Its record width follows the lines it covers (33-34 gives 2),
        // and type code "F" also widens a one-line box to 2 while "f" does not.
        QTest::newRow("K box") << u"33=34=05=09=0=K=ABCDE=X=a=b="_s << u"K"_s << 0 << u"K"_s << 1
                               << 2;
        // Type code J1 or İ1 turns D into M and Y into C but leaves K as it is. N gives C and M
        // gives M whatever the direction, and lower-case j1 changes nothing.
        QTest::newRow("J1 on D is M")
            << u"01=10=05=08=0=D=ABCDE=J1=a=b="_s << u"D"_s << 0 << u"M"_s << 4 << 4;
        QTest::newRow("J1 on Y is C")
            << u"01=10=05=08=0=Y=ABCDE=J1=a=b="_s << u"Y"_s << 0 << u"C"_s << 10 << 10;
        QTest::newRow("j1 keeps the direction's kind")
            << u"01=10=05=08=0=Y=ABCDE=j1=a=b="_s << u"Y"_s << 0 << u"T"_s << 10 << 10;
        QTest::newRow("N makes C")
            << u"01=10=05=08=0=D=ABCDE=N=a=b="_s << u"D"_s << 0 << u"C"_s << 4 << 4;
        QTest::newRow("M makes M")
            << u"01=10=05=08=0=Y=ABCDE=M=a=b="_s << u"Y"_s << 0 << u"M"_s << 10 << 10;
        QTest::newRow("dotted I on Y is C")
            << u"01=10=05=08=0=Y=ABCDE=İ1=a=b="_s << u"Y"_s << 0 << u"C"_s << 10 << 10;
        QTest::newRow("dotted I on D is M")
            << u"01=10=05=08=0=D=ABCDE=İ1=a=b="_s << u"D"_s << 0 << u"M"_s << 4 << 4;
        QTest::newRow("dotted I on K unchanged")
            << u"01=01=05=08=0=K=ABCDE=İ1=a=b="_s << u"K"_s << 0 << u"K"_s << 1 << 1;
        QTest::newRow("F width 2")
            << u"33=33=05=09=0=K=ABCDE=F=a=b="_s << u"K"_s << 0 << u"K"_s << 1 << 2;
        QTest::newRow("lower f keeps width")
            << u"33=33=05=09=0=K=ABCDE=f=a=b="_s << u"K"_s << 0 << u"K"_s << 1 << 1;
        QTest::newRow("unknown direction, no kind")
            << u"01=10=05=08=0=X=ABCDE=Y=a=b="_s << u"X"_s << 0 << QString() << 0 << 10;
        QTest::newRow("too few values") << u"01=10"_s << QString() << 0 << QString() << 0 << 0;
    }
    void fieldLine() {
        QFETCH(QString, line);
        const FormLayout l = Parse({u"40=48=9==="_s, line});
        QCOMPARE(l.fieldCount, 1);
        const FieldDef& f = l.field(1);
        // A null direction or kind becomes a null QString so it can equal the QString() in the
        // rows.
        QTEST(f.direction.isNull() ? QString() : QString(f.direction), "direction");
        QTEST(int(f.spacing), "spacing");
        QTEST(f.kind.isNull() ? QString() : QString(f.kind), "kind");
        QTEST(f.charCount, "charCount");
        QTEST(f.recordWidth, "recordWidth");
    }

    void fieldTexts() {
        // The values are x1, x2, y1, y2, value 5, direction, alphabet, type code, value 9 (lower
        // bound and label), value 10 (upper bound) and the rest (title). The first line's rest is
        // only blanks, so the title falls back to value 10, "99". The second line ends after
        // "Q==", so its title and lower bound are null.
        const FormLayout l = Parse({u"40=48=9==="_s, u"01=02=03=04=x=Y=A B =Y1E=12.5=99=  "_s,
                                    u"01=02=03=04=x=Y=ABC=Q=="_s});
        const FieldDef& f = l.field(1);
        QCOMPARE(f.alphabet, u"A B "_s);  // kept as written, blanks included
        QCOMPARE(f.typeCode, u"Y1E"_s);
        QCOMPARE(f.orientationCode(), u"1"_s);
        QCOMPARE(f.lowerBound, u"12.5"_s);
        QCOMPARE(f.upperBound, u"99"_s);
        QCOMPARE(f.title, u"99"_s);  // a blank rest does not replace the title
        QCOMPARE(l.field(2).title, QString());
        QCOMPARE(l.field(2).lowerBound, QString());
    }

    void options_data() {
        QTest::addColumn<QString>("alphabet");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("width");
        // The alphabet splits at each "~" and text after the last tilde is dropped, so
        // "Evet~Hayır" gives only Evet. optionWidth is the longest option's length, "Hayır" giving
        // 5, and an empty option is kept.
        QTest::newRow("two words") << u"Evet~Hayır~"_s << QStringList{u"Evet"_s, u"Hayır"_s} << 5;
        QTest::newRow("no final tilde") << u"Evet~Hayır"_s << QStringList{u"Evet"_s} << 4;
        QTest::newRow("no tilde") << u"Evet"_s << QStringList{} << 0;
        QTest::newRow("empty option") << u"~Yok~"_s << QStringList{QString(), u"Yok"_s} << 3;
    }
    void options() {
        QFETCH(QString, alphabet);
        const FormLayout l =
            Parse({u"40=48=9==="_s, u"01=02=03=04=0=Y="_s + alphabet + u"=Y=a=b="_s});
        QTEST(l.field(1).options, "options");
        QTEST(l.field(1).optionWidth, "width");
    }

    void optionsStopAtEighty() {
        QString alphabet;
        // Ninety options, "0~" to "89~", are written; reading keeps the first 80, ending at "79".
        for (int i = 0; i < 90; ++i) alphabet += QString::number(i) + u'~';
        const FormLayout l =
            Parse({u"40=48=9==="_s, u"01=02=03=04=0=Y="_s + alphabet + u"=Y=a=b="_s});
        QCOMPARE(l.field(1).options.size(), 80);
        QCOMPARE(l.field(1).options.last(), u"79"_s);
    }

    void fieldListEnds() {
        QStringList lines{u"40=48=9==="_s};
        for (int i = 0; i < 3; ++i) lines << u"01=02=03=04=0=Y=ABCDE=Y=a=b="_s;
        // A blank line ends the field list, so the field after it is not read.
        lines << QString() << u"01=02=03=04=0=Y=ABCDE=Y=a=b="_s;
        QCOMPARE(Parse(lines).fieldCount, 3);

        QStringList many{u"40=48=9==="_s};
        // 501 field lines are cut to 500 with a warning saying so.
        for (int i = 0; i < 501; ++i) many << u"01=02=03=04=0=Y=ABCDE=Y=a=b="_s;
        QStringList warnings;
        QCOMPARE(Parse(many, &warnings).fieldCount, 500);
        QVERIFY(warnings.join(u'\n').contains(u"more than 500 fields"_s));
    }

    void firstBackFieldIsTheFirstSlash() {
        QStringList lines{u"40=48=9==="_s};
        for (int i = 1; i <= 10; ++i)
            lines << ((i == 7 || i == 9) ? u"/"_s : QString()) + u"01=02=03=04=0=Y=ABCDE=Y=a=b="_s;
        const FormLayout l = Parse(lines);
        QCOMPARE(l.firstBackField, 7);
        QCOMPARE(l.field(9).x1, 1);
    }

    void labelsAreWidened() {
        // Labels are padded with blanks to the longest label, 3 here for "abc", and then ": " is
        // added, so an empty label becomes three blanks.
        const FormLayout l = Parse({u"40=48=9==="_s, u"01=02=03=04=0=Y=A=Y=a=b="_s,
                                    u"01=02=03=04=0=Y=A=Y=abc=b="_s, u"01=02=03=04=0=Y=A=Y==b="_s});
        QCOMPARE(l.field(1).label, u"a  : "_s);
        QCOMPARE(l.field(2).label, u"abc: "_s);
        QCOMPARE(l.field(3).label, u"   : "_s);
    }

    void utf8MatchesAnsi() {
        const QStringList lines = {
            u"40=48=9==*= ="_s,
            u"01=29=01=20=0=D=ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ=X=Adı Soyadı=Öğrenci="_s,
            u"31=31=01=03=0=Y=Katılıyorum~Kararsızım~Katılmıyorum~=Y=Görüş=Görüş="_s,
        };
        const FormLayout ansi = Parse(lines);
        // The same lines as UTF-8 after the UTF-8 byte order mark must decode to the same texts as
        // the code-page bytes, differing only in isUtf8.
        const QByteArray utf8 = "\xEF\xBB\xBF" + (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
        const FormLayout unicode = ParseLayoutBytes(utf8);
        QVERIFY(!ansi.isUtf8);
        QVERIFY(unicode.isUtf8);
        QCOMPARE(unicode.fieldCount, ansi.fieldCount);
        for (int i = 1; i <= ansi.fieldCount; ++i) {
            QCOMPARE(unicode.field(i).alphabet, ansi.field(i).alphabet);
            QCOMPARE(unicode.field(i).label, ansi.field(i).label);
            QCOMPARE(unicode.field(i).title, ansi.field(i).title);
            QCOMPARE(unicode.field(i).options, ansi.field(i).options);
        }
        QCOMPARE(ansi.field(1).label, u"Adı Soyadı: "_s);
        // The widest option, "Katılmıyorum", has 12 characters, which also shows the dotless i is
        // counted as one character.
        QCOMPARE(ansi.field(2).optionWidth, 12);
    }

    void layoutText() {
        QCOMPARE(LayoutBytesToText(QByteArray()), QString());
        // Bytes starting with the UTF-8 or UTF-16 little-endian byte order mark decode by that
        // encoding, and other bytes go through the code page. Empty input gives an empty string.
        QCOMPARE(LayoutBytesToText("\xEF\xBB\xBF\xC3\x87"
                                   "A"),
                 u"ÇA"_s);
        QCOMPARE(LayoutBytesToText(QByteArray("\xFF\xFE\xC7\x00\x41\x00", 6)), u"ÇA"_s);
        QCOMPARE(LayoutBytesToText("\xC7\xD0\xDD\xDE"), u"ÇĞİŞ"_s);
        QCOMPARE(Utf8BytesToText(QByteArray()), QString());
    }

    void warnings_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("warning");
        QTest::newRow("outside the grid")
            << u"150=156=01=05=0=Y=ABCDE=Y=a=b="_s
            << u"line 2: field 1 lies outside the 155 x 48 grid (150..156, 1..5)"_s;
        QTest::newRow("channel 49")
            << u"01=02=45=49=0=Y=ABCDE=Y=a=b="_s << u"outside the 155 x 48 grid"_s;
        QTest::newRow("not a number")
            << u"01=zz=01=05=0=Y=ABCDE=Y=a=b="_s << u"line 2: x2 is not a number: \"zz\""_s;
        QTest::newRow("out of range")
            << u"01=99999=01=05=0=Y=ABCDE=Y=a=b="_s << u"line 2: x2 is out of range: \"99999\""_s;
        QTest::newRow("no equals sign") << u"just text"_s << u"line 2: field 1 holds no \"=\""_s;
    }
    void warnings() {
        QFETCH(QString, line);
        QFETCH(QString, warning);
        QStringList warnings;
        Parse({u"40=48=9==="_s, line}, &warnings);
        // The full warning list is printed on failure so a changed wording shows at once.
        QVERIFY2(warnings.join(u'\n').contains(warning), qPrintable(warnings.join(u'\n')));
    }

    // The header's numbers and an empty file are told too, each in a sentence of its own.
    void headerWarnings_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        // Header warnings must match exactly, one sentence per bad number, line count before
        // threshold; an empty file gives only "the layout is empty".
        QTest::newRow("empty") << QStringList{} << QStringList{u"the layout is empty"_s};
        QTest::newRow("not numbers")
            << QStringList{u"x=48=zz==="_s}
            << QStringList{u"line 1: the line count is not a number: \"x\""_s,
                           u"line 1: the density threshold is not a number: \"zz\""_s};
        QTest::newRow("out of range")
            << QStringList{u"99999=48=-99999==="_s}
            << QStringList{u"line 1: the line count is out of range: \"99999\""_s,
                           u"line 1: the density threshold is out of range: \"-99999\""_s};
    }
    void headerWarnings() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        QStringList warnings;
        if (lines.isEmpty())
            ParseLayoutBytes(QByteArray(), &warnings);
        else
            Parse(lines, &warnings);
        QCOMPARE(warnings, expected);
    }

    void fixedFieldsOutsideTheGridAreFine() {
        QStringList warnings;
        Parse({u"40=48=9==="_s, u"00=03=60=60=0=Y= =D=Salon=Salon="_s}, &warnings);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void filesOnDisk() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"a.fmt"_s);
        QStringList warnings;
        // A missing file gives an empty layout and a single warning rather than failing.
        FormLayout missing = LoadLayout(path, &warnings);
        QCOMPARE(missing.fieldCount, 0);
        QCOMPARE(warnings.size(), 1);

        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(AnsiLayout(kWorkedExample));
        file.close();
        QCOMPARE(LoadLayout(path).fieldCount, 4);
        // ReadLayoutText returns the file as decoded text, here beginning with the header.
        QCOMPARE(ReadLayoutText(path).left(5), u"40=48"_s);
    }

    void anyBytesAreSafe() {
        QByteArray bytes;
        // A fixed seed makes every run feed the parser the same pseudo-random bytes, so a failure
        // can be repeated.
        quint32 seed = 12345;
        for (int round = 0; round < 200; ++round) {
            bytes.clear();
            for (int i = 0; i < 400; ++i) {
                seed = seed * 1103515245u + 12345u;
                const char choices[] = {'=', '\r', '\n', '/', '~', '1', '9',
                                        '-', '.',  ' ',  'D', 'Y', 'K', 'J'};
                // About one byte in three is arbitrary; the rest come from the characters the
                // format gives meaning to, to reach deeper parsing paths.
                bytes += (seed >> 16) % 3 == 0 ? char(seed >> 8)
                                               : choices[(seed >> 16) % sizeof(choices)];
            }
            const FormLayout l = ParseLayoutBytes(bytes);
            // Whatever the bytes, parsing returns and keeps the field count within 0 to 500.
            QVERIFY(l.fieldCount >= 0 && l.fieldCount <= 500);
        }
    }
};

// No GUI application object is needed, since only parsing is tested.
QTEST_GUILESS_MAIN(LayoutFileTest)
#include "test_layout_file.moc"
