// Where the run asks about a bubble a scanned page showed neither clearly empty nor clearly
// marked: its field's faulty-mark question when the field has one and the bubble gives one
// character of its value, otherwise the sheet's status; nothing for a bubble no field reads.
// The values are decoded from marks holding the bubble at an in-between level, as a run does.
#include "device/status_table.h"
#include "layout/layout_loader.h"
#include "layout/side_decoder.h"
#include "reading/bubbles_in_doubt.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

Q_DECLARE_METATYPE(DoubtRoute)

namespace {

constexpr std::uint8_t kInDoubtLevel = 4;  // below the layouts' threshold: decoded as empty

const QByteArray kHeader = "60=48=9==*= =\r\n";
// Twenty questions of five choices, one per timing line, on channels 22 to 26.
QByteArray Answers(const QString& type) {
    return (u"11=30=22=26=0=Y=ABCDE="_s + type + u"=Test=Test=\r\n"_s).toLatin1();
}

}  // namespace

class BubblesInDoubtTest : public QObject {
    Q_OBJECT

  private slots:
    void routedByTheFieldThatReadsIt_data() {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<bool>("backRead");      // a back unit and double-sided sheets
        QTest::addColumn<QList<int>>("marks");   // clear marks: side, line, channel, ...
        QTest::addColumn<QList<int>>("bubble");  // side, line, channel
        QTest::addColumn<DoubtRoute>("route");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");   // of the field once put to its question
        QTest::addColumn<QString>("status");  // hex, empty for none
        const QList<int> question5 = {0, 15, 24};
        using R = DoubtRoute;
        for (const QString& type : {u"Y"_s, u"W"_s, u"G"_s, u"A"_s, u"Ç"_s}) {
            // "A" on the front is the barcode; on the back it is read from marks.
            const bool back = type == u"A"_s;
            QTest::newRow(qPrintable(u"type %1: its question"_s.arg(type)))
                << (back ? "/"_ba + Answers(type) : Answers(type)) << back << QList<int>{}
                << QList<int>{back ? 1 : 0, 15, 24} << R::FieldQuestion << 1
                << u"    *               "_s << QString();
        }
        QTest::newRow("a set letter beside it: double, asked")
            << Answers(u"Y"_s) << false << QList<int>{0, 15, 22} << question5 << R::FieldQuestion
            << 1 << u"    *               "_s << QString();
        QTest::newRow("the first line's question")
            << Answers(u"Y"_s) << false << QList<int>{} << QList<int>{0, 11, 26} << R::FieldQuestion
            << 1 << u"*                   "_s << QString();
        QTest::newRow("a student number's digit")
            << "01=10=01=10=0=D=0123456789=G=No=No=\r\n"_ba << false << QList<int>{}
            << QList<int>{0, 4, 7} << R::FieldQuestion << 1 << u"      *   "_s << QString();
        QTest::newRow("a box of choices")
            << "40=40=12=15=0=K=ABCD=W=Kitap=Kitap=\r\n"_ba << false << QList<int>{}
            << QList<int>{0, 40, 13} << R::FieldQuestion << 1 << u"*"_s << QString();
        for (const QString& type : {u"X"_s, u"B"_s, u"Z"_s, u"P"_s, u"U"_s, u"K"_s, u"E"_s})
            QTest::newRow(qPrintable(u"type %1: the status"_s.arg(type)))
                << Answers(type) << false << QList<int>{} << question5 << R::Status << 1
                << u"                    "_s << u"41150002"_s;
        QTest::newRow("an option list: the status")
            << "15=15=22=24=0=Y=Evet~Hayir~Bos~=Y=Soru=Soru=\r\n"_ba << false << QList<int>{}
            << QList<int>{0, 15, 23} << R::Status << 1 << QString() << u"41150002"_s;
        QTest::newRow("a field never written: the status")
            << Answers(u"Q"_s) << false << QList<int>{} << question5 << R::Status << 0 << QString()
            << u"41150002"_s;
        QTest::newRow("two fields read it: the status")
            << Answers(u"Y"_s) + "15=15=20=26=0=Y=ABCDEFG=Y=Ek=Ek=\r\n"_ba << false << QList<int>{}
            << question5 << R::Status << 0 << QString() << u"41150002"_s;
        QTest::newRow("on the back: the back's status")
            << "/"_ba + Answers(u"X"_s) << true << QList<int>{} << QList<int>{1, 15, 24}
            << R::Status << 1 << QString() << u"42150002"_s;
        QTest::newRow("in no field")
            << Answers(u"Y"_s) << false << QList<int>{} << QList<int>{0, 55, 30} << R::NotRead << 0
            << u"                    "_s << QString();
        QTest::newRow("between a field's spaced bubbles")
            << "11=30=22=30=0=Y1=ABCDE=Y=Test=Test=\r\n"_ba << false << QList<int>{}
            << QList<int>{0, 15, 23} << R::NotRead << 0 << QString(10, u' ') << QString();
        QTest::newRow("the front's place of a back field")
            << "/"_ba + Answers(u"X"_s) << true << QList<int>{} << question5 << R::NotRead << 0
            << QString() << QString();
        QTest::newRow("a back not read")
            << Answers(u"Y"_s) + "/"_ba + Answers(u"X"_s) << false << QList<int>{}
            << QList<int>{1, 15, 24} << R::NotRead << 0 << QString() << QString();
        QTest::newRow("on the barcode's place on the front")
            << "11=30=22=26=0=Y= =A=Kod=Kod=\r\n"_ba << false << QList<int>{} << question5
            << R::NotRead << 0 << QString() << QString();
    }

    void routedByTheFieldThatReadsIt() {
        QFETCH(QByteArray, fields);
        QFETCH(bool, backRead);
        QFETCH(QList<int>, marks);
        QFETCH(QList<int>, bubble);
        QFETCH(DoubtRoute, route);
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, status);
        QStringList warnings;
        const FormLayout layout = ParseLayoutBytes(kHeader + fields, &warnings);
        QVERIFY2(layout.fieldCount > 0, qPrintable(warnings.join(u'\n')));
        SheetInputs inputs;
        inputs.hasBackUnit = backRead;
        inputs.doubleSidedSheet = backRead;
        MarkMatrix sides[2];
        for (qsizetype i = 0; i + 2 < marks.size(); i += 3)
            sides[marks[i]].set(marks[i + 1], marks[i + 2], 15);
        const BubbleInDoubt doubt{bubble[0], bubble[1], bubble[2]};
        sides[doubt.side].set(doubt.line, doubt.channel, kInDoubtLevel);
        RunValues run;
        FieldTexts values = MakeFieldTexts();
        BarcodeBuffer barcode;
        DecodeSide(SheetSide::Front, layout, sides[0], inputs, run, values, barcode, nullptr);
        DecodeSide(SheetSide::Back, layout, sides[1], inputs, run, values, barcode, nullptr);
        const FieldTexts decoded = values;

        const std::vector<RoutedDoubt> routes =
            RouteBubblesInDoubt(layout, inputs, values, {doubt});
        QCOMPARE(routes.size(), std::size_t(1));
        QCOMPARE(routes[0].route, route);
        if (route != DoubtRoute::Status || field > 0) QCOMPARE(routes[0].field, field);

        const std::uint32_t code = PutBubblesInDoubtToQuestions(layout, inputs, values, {doubt});
        QCOMPARE(code == 0 ? QString() : QString::number(code, 16), status);
        // Only the bubble's own character changes, and only for its field's question.
        if (!value.isNull()) QCOMPARE(values[1], value);
        for (int i = 2; i <= layout.fieldCount; ++i)
            QCOMPARE(values[std::size_t(i)], decoded[std::size_t(i)]);
        if (route != DoubtRoute::FieldQuestion) QCOMPARE(values[1], decoded[1]);
    }

    // Whatever level the page gave the bubble, below the layout's threshold or above it, its
    // character is asked about, never read as a blank or as its letter.
    void everyLevelInDoubtAsked_data() {
        QTest::addColumn<int>("level");
        for (const int level : {1, 8, 9, 14})
            QTest::newRow(qPrintable(u"level %1"_s.arg(level))) << level;
    }
    void everyLevelInDoubtAsked() {
        QFETCH(int, level);
        const FormLayout layout = ParseLayoutBytes(kHeader + Answers(u"Y"_s));
        MarkMatrix front;
        front.set(15, 24, std::uint8_t(level));
        const SheetInputs inputs;
        RunValues run;
        FieldTexts values = MakeFieldTexts();
        BarcodeBuffer barcode;
        DecodeSide(SheetSide::Front, layout, front, inputs, run, values, barcode, nullptr);
        QCOMPARE(PutBubblesInDoubtToQuestions(layout, inputs, values, {{0, 15, 24}}), 0u);
        QCOMPARE(values[1], u"    *               "_s);
    }

    // Fields 24 to 343 on every eighth number pass the question over when field 344 holds "E":
    // there a bubble in doubt goes to the status, never to a question that does not come.
    void passedOverQuestionGoesToTheStatus_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("field344");
        QTest::addColumn<DoubtRoute>("route");
        QTest::newRow("field 24, 344 holds E") << 24 << u"E"_s << DoubtRoute::Status;
        QTest::newRow("field 336, 344 holds E") << 336 << u"E"_s << DoubtRoute::Status;
        QTest::newRow("field 24, 344 holds D") << 24 << u"D"_s << DoubtRoute::FieldQuestion;
        QTest::newRow("field 25, 344 holds E") << 25 << u"E"_s << DoubtRoute::FieldQuestion;
    }
    void passedOverQuestionGoesToTheStatus() {
        QFETCH(int, field);
        QFETCH(QString, field344);
        QFETCH(DoubtRoute, route);
        QByteArray text = kHeader;
        for (int i = 1; i <= 344; ++i)
            text += i == field
                        ? Answers(u"Y"_s)
                        : "60=60=48=48=0=Y=E=Y=F%1=F=\r\n"_ba.replace("%1", QByteArray::number(i));
        const FormLayout layout = ParseLayoutBytes(text);
        QCOMPARE(int(layout.fieldCount), 344);
        FieldTexts values = MakeFieldTexts();
        values[std::size_t(field)] = QString(20, u' ');
        values[344] = field344;
        const SheetInputs inputs;
        const BubbleInDoubt doubt{0, 15, 24};
        const std::vector<RoutedDoubt> routes =
            RouteBubblesInDoubt(layout, inputs, values, {doubt});
        QCOMPARE(routes.size(), std::size_t(1));
        QCOMPARE(routes[0].route, route);
        QCOMPARE(routes[0].field, field);
        QCOMPARE(PutBubblesInDoubtToQuestions(layout, inputs, values, {doubt}) != 0,
                 route == DoubtRoute::Status);
    }

    // Several bubbles: each to its own place, the front's status before the back's.
    void severalBubbles() {
        const FormLayout layout = ParseLayoutBytes(
            kHeader + Answers(u"Y"_s) + "31=40=22=26=0=Y=ABCDE=X=N=N=\r\n/"_ba + Answers(u"X"_s));
        SheetInputs inputs;
        inputs.hasBackUnit = inputs.doubleSidedSheet = true;
        FieldTexts values = MakeFieldTexts();
        values[1] = QString(20, u' ');
        values[2] = QString(10, u' ');
        values[3] = QString(20, u' ');
        const std::vector<BubbleInDoubt> bubbles{
            {1, 12, 22}, {0, 12, 23}, {0, 55, 1}, {0, 33, 25}, {0, 20, 26}};
        const FieldTexts before = values;
        QCOMPARE(PutBubblesInDoubtToQuestions(layout, inputs, values, bubbles),
                 kStatusFrontMarkInDoubt);
        QCOMPARE(values[1], u" *       *          "_s);
        QCOMPARE(values[2], before[2]);
        QCOMPARE(values[3], before[3]);
        values = before;
        QCOMPARE(PutBubblesInDoubtToQuestions(layout, inputs, values, {bubbles[0], bubbles[1]}),
                 kStatusBackMarkInDoubt);
    }
};

QTEST_MAIN(BubblesInDoubtTest)
#include "test_bubbles_in_doubt.moc"
