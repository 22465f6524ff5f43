/*
 * Drives the two-pass side decoder and the finishing step over layouts written as text lines and
 * mark matrices set by hand. A Sheet gathers everything one read needs: the layout, the run's
 * fixed and counter values, the field texts, a barcode buffer, a fake barcode source and both
 * sides' marks. Its Read decodes the front, then the back into the same values, and then finishes
 * them, filling the display lines and the results box. The cases check where values come from
 * (fixed text, counters, barcode, marks), which side a field is read from, and how blanks,
 * multiple marks and rejected barcodes come out.
 */
#include "layout/codepage.h"
#include "layout/layout_loader.h"
#include "layout/sheet_finish.h"
#include "layout/side_decoder.h"

#include <QTest>

#include <cstring>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

FormLayout Layout(const QStringList& lines) {
    // Lines are joined with CR LF and converted to code-page bytes before parsing, as a layout
    // file on disk would be.
    return ParseLayoutBytes(TextToAnsi(QString(lines.join(u"\r\n"_s))));
}

// Records every character count it is asked for and hands back its preset code.
class FakeBarcode : public BarcodeSource {
  public:
    QByteArray code;
    QList<int> asked;
    void FetchBarcode(int charCount, BarcodeBuffer& buffer) override {
        asked << charCount;
        // Zero-filling first keeps bytes from an earlier, longer code out of the buffer.
        buffer.bytes.fill(0);
        std::memcpy(buffer.bytes.data(), code.constData(), static_cast<std::size_t>(code.size()));
        // The count reported is the code's own length, which can be shorter or longer than the
        // count asked for.
        buffer.count = static_cast<int>(code.size());
    }
};

// One sheet through both passes and the finishing step.
struct Sheet {
    FormLayout layout;
    SheetInputs inputs;
    RunValues run;
    FieldTexts values = MakeFieldTexts();
    BarcodeBuffer barcode;
    FakeBarcode source;
    MarkMatrix front;
    MarkMatrix back;
    SheetFinish finish;

    // Front before back, both into the same values, so a back-side field overwrites what the front
    // wrote; finishing then works on the merged values.
    void Read() {
        // run, values and barcode persist across Read calls, which the counter and barcode-count
        // cases rely on.
        DecodeSide(SheetSide::Front, layout, front, inputs, run, values, barcode, &source);
        DecodeSide(SheetSide::Back, layout, back, inputs, run, values, barcode, &source);
        FinishSheetValues(layout, values, barcode, finish);
    }
    QString value(int i) const { return values[static_cast<std::size_t>(i)]; }
};

}  // namespace

class SideDecodingTest : public QObject {
    Q_OBJECT

  private slots:
    void valueSources() {
        Sheet s;
        s.layout = Layout({u"40=48=9==="_s,
                           u"01=04=01=01=0=Y= =D=a=b="_s,  // fixed text, 4 wide
                           u"01=03=01=01=0=Y= =d=a=b="_s,  // lower-case letter works the same
                           u"01=04=01=01=0=Y= =R=a=b="_s,  // running number, 4 wide
                           u"01=02=01=01=0=Y= =R=a=b="_s,  // running number longer than the field
                           u"01=01=01=01=0=Y=SABIT=H=a=b="_s,
                           u"01=01=01=01=0=X=ABC=Z=a=b="_s});  // no kind: keeps its entry
        s.run.fixedValues[1] = u"AB"_s;
        s.run.fixedValues[2] = u"ABCDEF"_s;
        s.run.counterValues[3] = u"7"_s;
        s.run.counterValues[4] = u"0123"_s;
        s.run.fixedValues[5] = u"SABIT"_s;
        s.values[6] = u"önceki"_s;
        s.Read();
        // Fixed text shorter than the field is padded with blanks on the right.
        QCOMPARE(s.value(1), u"AB  "_s);
        // Fixed text longer than the field is cut to the field width, keeping its start.
        QCOMPARE(s.value(2), u"ABC"_s);
        // The counter is shown with leading zeros to the field width, and the run value moves on
        // to 8 for the next sheet.
        QCOMPARE(s.value(3), u"0007"_s);
        QCOMPARE(s.run.counterValues[3], u"8"_s);
        // A counter wider than the field keeps its leading characters, while the stored counter
        // still steps from 0123 to 124, dropping the zero.
        QCOMPARE(s.value(4), u"01"_s);
        QCOMPARE(s.run.counterValues[4], u"124"_s);
        QCOMPARE(s.value(5), u"SABIT"_s);
        // With no value kind the field keeps whatever it held before the read.
        QCOMPARE(s.value(6), u"önceki"_s);
        s.Read();
        // The second sheet picks up the advanced counter.
        QCOMPARE(s.value(3), u"0008"_s);
    }

    void passes_data() {
        QTest::addColumn<bool>("backUnit");
        QTest::addColumn<bool>("doubleSided");
        QTest::addColumn<QString>("field1");
        QTest::addColumn<QString>("field2");
        QTest::addColumn<QString>("field3");
        // Field 1 is marked A on both sides, fields 2 and 3 ("/" from field 2 on) B on the
        // front and C on the back.
        QTest::newRow("no back unit: everything from the front")
            << false << true << u"A"_s << u"B"_s << u"B"_s;
        QTest::newRow("back unit, double-sided") << true << true << u"A"_s << u"C"_s << u"C"_s;
        QTest::newRow("back unit, single-sided: back fields untouched")
            << true << false << u"A"_s << u"old"_s << u"old"_s;
        QTest::newRow("no back unit, single-sided") << false << false << u"A"_s << u"B"_s << u"B"_s;
    }
    void passes() {
        QFETCH(bool, backUnit);
        QFETCH(bool, doubleSided);
        Sheet s;
        s.layout = Layout({u"40=48=9==="_s, u"01=01=01=05=0=Y=ABCDE=Y=a=b="_s,
                           u"/02=02=01=05=0=Y=ABCDE=Y=a=b="_s, u"03=03=01=05=0=Y=ABCDE=Y=a=b="_s});
        s.inputs.hasBackUnit = backUnit;
        s.inputs.doubleSidedSheet = doubleSided;
        s.front.set(1, 1, 12);
        s.back.set(1, 1, 12);
        s.front.set(2, 2, 12);
        s.front.set(3, 2, 12);
        s.back.set(2, 3, 12);
        s.back.set(3, 3, 12);
        // "old" shows whether the back pass wrote these fields at all.
        s.values[2] = s.values[3] = u"old"_s;
        s.Read();
        QTEST(s.value(1), "field1");
        QTEST(s.value(2), "field2");
        QTEST(s.value(3), "field3");
    }

    void backSideDecodesRAndFByKind() {
        Sheet s;
        s.layout = Layout({u"40=48=9==="_s, u"01=01=01=05=0=Y=ABCDE=Y=a=b="_s,
                           u"/02=02=01=05=0=Y=ABCDE=R=a=b="_s, u"03=03=01=05=0=K=ABCDE=F=a=b="_s});
        s.inputs.hasBackUnit = s.inputs.doubleSidedSheet = true;
        s.run.counterValues[2] = u"5"_s;
        s.back.set(2, 4, 12);
        s.back.set(3, 2, 12);
        s.back.set(3, 5, 12);
        s.Read();
        QCOMPARE(s.value(2), u"D"_s);
        // A marked R field on the back takes its value from the marks, and the run counter stays
        // at 5.
        QCOMPARE(s.run.counterValues[2], u"5"_s);
        QCOMPARE(s.value(3), u"*"_s);  // one choice per box on the back: a tie, not "BE"

        s.inputs.hasBackUnit = false;  // the same field on the front allows two marks
        // Copying the back marks to the front, with the back unit off, decodes every field from
        // the front.
        s.front = s.back;
        s.Read();
        QCOMPARE(s.value(3), u"BE"_s);
    }

    void fieldOutsideTheGridIsEmpty() {
        Sheet s;
        s.layout = Layout({u"40=48=9==="_s, u"150=156=01=05=0=Y=ABCDE=Y=a=b="_s,
                           u"01=01=01=05=0=Y=ABCDE=Y=a=b="_s});
        s.values[1] = u"old"_s;
        s.front.set(1, 3, 12);
        s.Read();
        // A field placed outside the mark grid is cleared, not left at its old value, and the
        // fields after it still decode.
        QCOMPARE(s.value(1), QString());
        QCOMPARE(s.value(2), u"C"_s);
    }

    void barcodes_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("rejected");
        QTest::addColumn<QString>("value");
        QTest::newRow("short code gets leading zeros")
            << true << QByteArray("123") << false << u"000123"_s;
        QTest::newRow("long code is cut") << true << QByteArray("12345678") << false << u"123456"_s;
        // Seven zeros do not yield a value; the barcode is rejected.
        QTest::newRow("seven zeros reject") << true << QByteArray("0000000") << true << QString();
        QTest::newRow("nothing delivered rejects") << true << QByteArray() << true << QString();
        QTest::newRow("barcode off from the start rejects")
            << false << QByteArray("123456") << true << QString();
        // Five bytes with a zero in the middle: the zero reads as a blank and the short code gains
        // one leading zero.
        QTest::newRow("zero bytes read as blanks") << true
                                                   << QByteArray(
                                                          "12\0"
                                                          "45",
                                                          5)
                                                   << false << u"012 45"_s;
    }
    void barcodes() {
        QFETCH(bool, present);
        QFETCH(QByteArray, code);
        Sheet s;
        s.layout = Layout({u"40=48=9==="_s, u"01=06=01=01=0=Y= =A=Barkod=b="_s,
                           u"01=01=01=05=0=Y=ABCDE=Y=a=b="_s});
        s.inputs.barcodePresent = present;
        s.source.code = code;
        s.front.set(1, 2, 12);
        s.Read();
        // The source is asked for exactly the field width, and only when a barcode is present.
        QCOMPARE(s.source.asked, present ? QList<int>{6} : QList<int>{});
        QTEST(s.finish.barcodeRejected, "rejected");
        if (!s.finish.barcodeRejected) QTEST(s.value(1), "value");
        // The finishing step ends at a rejected barcode: later fields get no display line.
        QCOMPARE(s.finish.display[2].isEmpty(), s.finish.barcodeRejected);
    }

    void barcodeCountSurvivesWhenNotFetched() {
        Sheet s;
        s.layout = Layout({u"40=48=9==="_s, u"01=04=01=01=0=Y= =A=a=b="_s});
        s.inputs.barcodePresent = true;
        s.source.code = "42";
        s.Read();
        // Two digits in a four-wide field become "0042".
        QCOMPARE(s.value(1), u"0042"_s);
        s.inputs.barcodePresent = false;
        s.source.code = "99";
        s.Read();
        // With the barcode off, the buffer from the first sheet is used again, so the new code
        // "99" is never fetched.
        QCOMPARE(s.value(1), u"0042"_s);
    }

    void optionTexts_data() {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("expected");
        // Options are split at "~" and padded to the longest option, five here.
        QTest::newRow("second option padded") << 2 << u"Hayır"_s;
        QTest::newRow("first option padded") << 1 << u"Evet "_s;
        QTest::newRow("blank") << 0 << u"     "_s;
        // Two marks in an option field fill the width with stars.
        QTest::newRow("multi mark") << -1 << u"*****"_s;
        // A mark past the last option reads like a blank.
        QTest::newRow("letter beyond the options") << 3 << u"     "_s;
    }
    void optionTexts() {
        QFETCH(int, channel);
        Sheet s;
        s.layout = Layout({u"40=48=9==="_s, u"01=01=01=03=0=Y=Evet~Hayır~=Y=a=b="_s});
        if (channel > 0) s.front.set(1, channel, 12);
        if (channel < 0) {
            s.front.set(1, 1, 12);
            s.front.set(1, 2, 12);
        }
        s.Read();
        QTEST(s.value(1), "expected");
        // The display line shows an option field exactly as its value.
        QTEST(s.finish.display[1], "expected");
    }

    void displayAndResultsBox() {
        Sheet s;
        s.layout = Layout({u"40=48=9==="_s, u"01=03=01=03=0=Y=ABC=Y=a=b="_s,
                           u"01=01=01=03=0=Y=ABC=Q=a=b="_s, u"01=01=01=03=0=Y=ABC=q=a=b="_s,
                           u"05=05=01=03=0=Y=ABC=Y=a=b="_s});
        s.front.set(1, 1, 12);
        s.front.set(3, 3, 12);
        s.front.set(5, 2, 12);
        s.Read();
        // Field 1 covers three rows, one character each; the unmarked middle row gives a blank.
        QCOMPARE(s.value(1), u"A C"_s);
        // Display lines turn blanks into underscores.
        QCOMPARE(s.finish.display[1], u"A_C"_s);
        QCOMPARE(s.value(2), u"A"_s);  // "Q" fields get a value but no line in the box
        // The results box joins the display lines of non-Q fields, each ended by CR; fields of
        // type Q or q are left out.
        QCOMPARE(s.finish.resultsBox, u"A_C\rB\r"_s);
    }
};

QTEST_GUILESS_MAIN(SideDecodingTest)
#include "test_side_decoding.moc"
