/*
 * Qt Test cases for turning a sheet's field values into output text: the separated record line,
 * the reject line, the labelled view with its column rulers, the underscored display form and the
 * UTF-8 bytes. Each case builds a FormLayout from a list of field types through the support
 * helpers, feeds it per-field values and compares the exact string produced. The blanking case
 * fills a 349-field layout with one-letter answers, so a character column in the record is also a
 * field number and the cleared fields can be read off as columns of spaces.
 */
#include "reading/sheet_record.h"
#include "reading/utf8_bytes.h"
#include "support/record_layouts.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::RecordLayout;
using varmok::test::Values;

namespace {

// Large enough that the flag fields 344..349, which AnswerSheet fills, lie inside the layout.
constexpr int kBlankingLayoutSize = 349;

// Every field holds "A"; the flag fields 344..349 hold "x" unless a test sets them.
FieldTexts AnswerSheet(int fieldCount) {
    FieldTexts values = MakeFieldTexts();
    // Field numbers start at 1, so index i holds field i.
    for (int i = 1; i <= fieldCount; ++i) values[static_cast<std::size_t>(i)] = u"A"_s;
    // Runs even when fieldCount is 343, so the flags then sit outside the layout; the "flag beyond
    // the layout" row depends on that.
    for (int i = 344; i <= 349; ++i) values[static_cast<std::size_t>(i)] = u"x"_s;
    return values;
}

// Collects 1-based column numbers, which match BlankingLayoutSize field numbers while each field
// is one character wide.
QList<int> BlankColumns(const QString& record) {
    QList<int> columns;
    for (qsizetype c = 0; c < record.size(); ++c)
        if (record[c] == u' ') columns << static_cast<int>(c + 1);
    return columns;
}

// Gives every eighth field from 24 + k, forty in all: k = 0 gives 24, 32, ..., 336 and k = 5 gives
// 29, ..., 341.
QList<int> Block(int k) {
    QList<int> fields;
    for (int j = 0; j < 40; ++j) fields << 24 + k + 8 * j;
    return fields;
}

}  // namespace

class SheetRecordTest : public QObject {
    Q_OBJECT

  private slots:
    void record_data() {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("separatorEnabled");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("record");

        const QStringList plain3 = {u" "_s, u"G"_s, u"R"_s};
        // The separator may be several characters long and goes only between values, never at the
        // ends.
        QTest::newRow("two hyphens between values")
            << plain3 << QStringList{u"AB"_s, u"C"_s, u"DE"_s} << true << u"--"_s << u"AB--C--DE"_s;
        QTest::newRow("separator off")
            << plain3 << QStringList{u"AB"_s, u"C"_s, u"DE"_s} << false << u";"_s << u"ABCDE"_s;
        // A Q field is dropped together with its separator, so no double separator is left behind.
        QTest::newRow("Q field in the middle left out")
            << QStringList{u" "_s, u"Q"_s, u" "_s} << QStringList{u"A"_s, u"X"_s, u"B"_s} << true
            << u";"_s << u"A;B"_s;
        QTest::newRow("last field Q: trailing separator")
            << QStringList{u" "_s, u" "_s, u"Q"_s} << QStringList{u"A"_s, u"B"_s, u"X"_s} << true
            << u";"_s << u"A;B;"_s;
        QTest::newRow("last field Q, separator off")
            << QStringList{u" "_s, u" "_s, u"Q"_s} << QStringList{u"A"_s, u"B"_s, u"X"_s} << false
            << u";"_s << u"AB"_s;
        // The type string "q1" still counts as a Q field, so the type need not be a single
        // upper-case letter.
        QTest::newRow("lower-case q is a Q field")
            << QStringList{u"q1"_s, u" "_s} << QStringList{u"X"_s, u"B"_s} << true << u";"_s
            << u"B"_s;
        QTest::newRow("every field Q: empty record")
            << QStringList{u"Q"_s, u"Q"_s} << QStringList{u"X"_s, u"Y"_s} << false << u";"_s
            << QString();
        // Values are neither trimmed nor skipped when empty; the empty second value still brings
        // its separator.
        QTest::newRow("values kept as they are")
            << QStringList{u" "_s, u" "_s} << QStringList{u" Ç "_s, QString()} << true << u"|"_s
            << u" Ç |"_s;
    }
    void record() {
        QFETCH(QStringList, types);
        QFETCH(QStringList, values);
        QFETCH(bool, separatorEnabled);
        QFETCH(QString, separator);
        QFETCH(QString, record);
        const FormLayout layout = RecordLayout(types);
        // The third member is the label switch that view() turns on; labels play no part in the
        // record line.
        const RecordFormat format{separatorEnabled, separator, false};
        QCOMPARE(BuildSheetRecord(layout, Values(values), format).record, record);
    }

    void rejectLine_data() {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("line");
        // The reject line never carries separators and, like the record, leaves out Q fields.
        QTest::newRow("never separated") << QStringList{u" "_s, u" "_s, u" "_s}
                                         << QStringList{u"AB"_s, u"C"_s, u"DE"_s} << u"ABCDE"_s;
        QTest::newRow("Q left out") << QStringList{u" "_s, u"Q"_s, u" "_s}
                                    << QStringList{u"A"_s, u"X"_s, u"B"_s} << u"AB"_s;
    }
    void rejectLine() {
        QFETCH(QStringList, types);
        QFETCH(QStringList, values);
        QFETCH(QString, line);
        QCOMPARE(BuildRejectLine(RecordLayout(types), Values(values)), line);
    }

    void blanking_data() {
        QTest::addColumn<int>("fieldCount");
        QTest::addColumn<int>("flagField");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QList<int>>("blanked");

        QTest::newRow("344 E blanks 24, 32 .. 336")
            << kBlankingLayoutSize << 344 << u"E"_s << Block(0);
        QTest::newRow("349 E blanks 29 .. 341") << kBlankingLayoutSize << 349 << u"E"_s << Block(5);
        QTest::newRow("345 lower-case e: none")
            << kBlankingLayoutSize << 345 << u"e"_s << QList<int>{};
        // The flag must be exactly "E"; a trailing blank or lower case turns the rule off.
        QTest::newRow("344 E with a blank: none")
            << kBlankingLayoutSize << 344 << u"E "_s << QList<int>{};
        QTest::newRow("flag beyond the layout: none") << 343 << 344 << u"E"_s << QList<int>{};
    }
    void blanking() {
        QFETCH(int, fieldCount);
        QFETCH(int, flagField);
        QFETCH(QString, flag);
        QFETCH(QList<int>, blanked);

        const FormLayout layout = RecordLayout(QStringList(fieldCount, u" "_s));
        FieldTexts values = AnswerSheet(fieldCount);
        values[static_cast<std::size_t>(flagField)] = flag;

        // One character per field, so a column is a field number.
        const QString record = BuildSheetRecord(layout, values, {}).record;
        // Each field is one character except the flag field, which holds the whole flag, so "E "
        // at 344 makes the record 350 long.
        QCOMPARE(record.size(), fieldCount + (flagField <= fieldCount ? flag.size() - 1 : 0));
        // Only the first 343 columns are compared, because a wider flag shifts every column after
        // it.
        QCOMPARE(BlankColumns(record.left(343)), blanked);

        // The rule never touches the reject line, nor the values the sheet keeps.
        QVERIFY(!BuildRejectLine(layout, values).left(343).contains(u' '));
        // The blanking must not write back into the values the caller passed in.
        QCOMPARE(values[24], u"A"_s);
    }

    void view_data() {
        QTest::addColumn<bool>("showLabels");
        QTest::addColumn<QString>("view");
        const QString tens =
            u"         1         2         3         4         5         6         7         8"_s;
        const QString units =
            u"12345678901234567890123456789012345678901234567890123456789012345678901234567890"_s;
        QCOMPARE(tens.size(), 80);
        QCOMPARE(units.size(), 80);
        // Eight columns fit "Numara: ", the longest label plus ": ", so the rulers line up with
        // the values; "Ad" is padded to the same width.
        const QString indent(8, u' ');  // "Numara" and ": "
        QTest::newRow("labels") << true
                                << indent + tens + u"\r\n"_s + indent + units + u"\r\n"_s +
                                       u"Numara: 0042\r\nAd    : ALİ Ş\r\n"_s;
        QTest::newRow("no labels")
            << false << tens + u"\r\n"_s + units + u"\r\n"_s + u"0042\r\nALİ Ş\r\n"_s;
    }
    void view() {
        QFETCH(bool, showLabels);
        QFETCH(QString, view);
        const FormLayout layout =
            RecordLayout({u" "_s, u"Q"_s, u" "_s}, {}, false, {u"Numara"_s, u"Gizli"_s, u"Ad"_s});
        // The Q field "Gizli" gets no line in the view and no place in the record, and every view
        // line ends in CR LF.
        const SheetRecord built = BuildSheetRecord(layout, Values({u"0042"_s, u"X"_s, u"ALİ Ş"_s}),
                                                   {true, u";"_s, showLabels});
        QCOMPARE(built.view, view);
        QCOMPARE(built.record, u"0042;ALİ Ş"_s);
        QString underscored = view;
        underscored.replace(u' ', u'_');
        // Underscored must equal the view with every space turned into an underscore.
        QCOMPARE(Underscored(built.view), underscored);
        QVERIFY(!Underscored(built.view).contains(u' '));
    }

    void utf8Bytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Turkish letters") << u"ÇAĞ"_s << QByteArray("\xC3\x87\x41\xC4\x9E");
        QTest::newRow("empty") << QString() << QByteArray();
        // A lone surrogate cannot be encoded, so the conversion yields no bytes at all.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray();
    }
    void utf8Bytes() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const QByteArray converted = ConvertToUTF8(text);
        QCOMPARE(converted, bytes);
        // In these rows IsDimmed is expected to be true exactly when the conversion produced
        // bytes.
        QCOMPARE(IsDimmed(converted), !bytes.isEmpty());
    }
};

QTEST_GUILESS_MAIN(SheetRecordTest)
#include "test_sheet_record.moc"
