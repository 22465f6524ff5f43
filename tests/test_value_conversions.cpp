/*
 * Checks the text conversions applied to marks and field values, and the composition of the
 * imprint line, each as a table of inputs with expected outputs. conversions() picks the function
 * from the kind column, so one table covers every conversion. The imprint rows pass a null date
 * and time, and only longImprintLineIsSentWhole sets a real one.
 */
#include "reading/imprint.h"
#include "reading/value_conversions.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

// Registers ImprintOptions with the meta-type system so it can be a column of test data.
Q_DECLARE_METATYPE(varmok::ImprintOptions)

// The conversions validation applies to field values, and the imprint line.
class ValueConversionsTest : public QObject {
    Q_OBJECT

  private slots:
    void conversions_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("expected");

        // The rows read the first mark as the lowest bit: 1101 is 1+2+8 = 11, written as three
        // digits, "011".
        QTest::newRow("N: 1101 is 11") << u"N"_s << u"1101"_s << QString() << u"011"_s;
        QTest::newRow("N: ten zeros") << u"N"_s << u"0000000000"_s << QString() << u"000"_s;
        // Ten ones make 1023, of which only the last three digits, "023", are kept.
        QTest::newRow("N: ten ones keep the last three digits")
            << u"N"_s << u"1111111111"_s << QString() << u"023"_s;
        // "1 1" is 1+0+4 = 5.
        QTest::newRow("N: a blank counts 0") << u"N"_s << u"1 1"_s << QString() << u"005"_s;
        // Marks are read in groups of four, here "0001" and "1111". Order 1 weights each group's
        // first mark highest, giving 1 and 15, so "115". Order 2 weights it lowest, giving 8 and
        // 15, so "815".
        QTest::newRow("İ order 1") << u"İ"_s << u"00011111"_s << u"1"_s << u"115"_s;
        QTest::newRow("İ order 2") << u"İ"_s << u"00011111"_s << u"2"_s << u"815"_s;
        // A short group is filled with zeros after its marks: "1" becomes "1000", which is 8 under
        // order 1.
        QTest::newRow("İ short group reads zeros") << u"İ"_s << u"1"_s << u"1"_s << u"8"_s;
        // An order other than 1 or 2 gives an empty result; only 3 is tried here.
        QTest::newRow("İ other order is empty") << u"İ"_s << u"0001"_s << u"3"_s << QString();
        QTest::newRow("I rows of two") << u"I"_s << u"10110100"_s << u"2"_s << u"36"_s;
        QTest::newRow("fit: shorter gets blanks") << u"fit"_s << u"AB"_s << u"4"_s << u"AB  "_s;
        QTest::newRow("fit: longer is cut") << u"fit"_s << u"ABCDE"_s << u"3"_s << u"ABC"_s;
        // A null value, as from a cancelled box, still gives the full width in blanks.
        QTest::newRow("fit: cancelled box is blanks")
            << u"fit"_s << QString() << u"3"_s << u"   "_s;
        QTest::newRow("number: leading zeros") << u"number"_s << u"7"_s << u"4"_s << u"0007"_s;
        // Unlike fit, which pads blanks on the right, number pads zeros on the left; when the
        // value is too long, both keep its start.
        QTest::newRow("number: longer keeps its start")
            << u"number"_s << u"12345"_s << u"3"_s << u"123"_s;
        QTest::newRow("separator between characters")
            << u"join"_s << u"ABC"_s << u"--"_s << u"A--B--C"_s;
        // With one character there is nothing to separate, so no separator appears.
        QTest::newRow("separator: one character") << u"join"_s << u"A"_s << u"-"_s << u"A"_s;
    }

    void conversions() {
        QFETCH(QString, kind);
        QFETCH(QString, value);
        QFETCH(QString, argument);
        QString result;
        // Each row's kind matches one branch; an unknown kind would leave result empty and fail
        // the comparison.
        if (kind == u"N"_s) result = BinaryMarksToNumber(value);
        if (kind == u"İ"_s) result = NibblesToNumbers(value, argument);
        // argument is used as a number for I, fit and number, and as text for İ and join.
        if (kind == u"I"_s) result = BitRowsToNumbers(value, argument.toInt());
        if (kind == u"fit"_s) result = FitToWidth(value, argument.toInt());
        if (kind == u"number"_s) result = FitNumber(value, argument.toInt());
        if (kind == u"join"_s) result = JoinCharacters(value, argument);
        QTEST(result, "expected");
    }

    void groupNumbers_data() {
        QTest::addColumn<QChar>("code");
        QTest::addColumn<int>("group");
        QTest::newRow("digit") << QChar(u'3') << 3;
        // A capital letter gives its character code, 66 for B, while a digit gives its own value.
        QTest::newRow("capital letter") << QChar(u'B') << 66;
        QTest::newRow("anything else") << QChar(u'-') << 0;
        // A null QChar falls in the same case as any other character and gives 0.
        QTest::newRow("none") << QChar() << 0;
    }

    void groupNumbers() {
        QFETCH(QChar, code);
        QTEST(GroupNumber(code), "group");
    }

    void imprintLine_data() {
        QTest::addColumn<ImprintOptions>("options");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("sheetOk");
        QTest::addColumn<QString>("expected");

        ImprintOptions none;
        ImprintOptions sequence;
        sequence.sequenceNo = true;
        ImprintOptions named = sequence;
        named.fileName = true;
        ImprintOptions readOnly;
        readOnly.readMark = true;
        ImprintOptions marks = named;
        marks.readMark = true;
        marks.notReadMark = true;
        // With every option off, the line is still 42 blanks and the file name is not used.
        QTest::newRow("all off: 42 blanks") << none << 1 << u"X"_s << true << QString(42, u' ');
        QTest::newRow("third sheet")
            << sequence << 3 << QString() << true << u" 3"_s.leftJustified(42);
        QTest::newRow("name cut to 11")
            << named << 1 << u"SINAVSONUCLARI"_s << true << u" 1 SINAVSONUCL"_s.leftJustified(42);
        QTest::newRow("rejected sheet without the not-read mark")
            << readOnly << 1 << QString() << false << QString(42, u' ');
        // With notReadMark set and the sheet not accepted, the not-read text follows the file
        // name.
        QTest::newRow("not-read mark") << marks << 12 << u"SINAV"_s << false
                                       << u" 12 SINAV Sinav Okunmadi"_s.leftJustified(42);
    }

    void imprintLine() {
        QFETCH(ImprintOptions, options);
        QFETCH(int, sequence);
        QFETCH(QString, fileName);
        QFETCH(bool, sheetOk);
        // A null date and time is passed, as no row sets dateTime.
        QTEST(ComposeImprintLine(options, sequence, fileName, sheetOk, QDateTime()), "expected");
    }

    void longImprintLineIsSentWhole() {
        ImprintOptions all;
        // With the date and time on and a five-digit sequence, the parts no longer fit in 42
        // characters; the line must come out longer, not cut.
        all.sequenceNo = all.fileName = all.notReadMark = all.dateTime = true;
        const QDateTime when(QDate(2026, 12, 12), QTime(9, 30));
        const QString line = ComposeImprintLine(all, 32000, u"SINAVSONUCLARI"_s, false, when);
        QVERIFY(line.size() > 42);
        QVERIFY(line.startsWith(u" 32000 SINAVSONUCL Sinav Okunmadi "_s));
    }
};

QTEST_GUILESS_MAIN(ValueConversionsTest)
#include "test_value_conversions.moc"
