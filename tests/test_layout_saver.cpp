// Layouts written back: a saved copy loads to the same layout and decodes every sheet as the
// original does; an unchanged, well-formed file is written byte for byte; what a file holds
// that is never read is told before it is left out.
#include "layout/codepage.h"
#include "layout/field_derivation.h"
#include "layout/layout_loader.h"
#include "layout/layout_saver.h"
#include "layout/sheet_finish.h"
#include "layout/side_decoder.h"
#include "layout_design/layout_wizard.h"
#include "support/test_files.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::ReadFile;
using varmok::test::WriteFile;
using Kind = LayoutChange::Kind;

// Lets a QTest data column carry QList<int>, so the expected change kinds of
// changesAreToldBeforeSaving can be compared as plain ints.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Turns readable text into the bytes of a code-page layout file through TextToAnsi, so rows can be
// written as strings and still compare byte for byte with saved output.
QByteArray Ansi(const QString& text) { return TextToAnsi(text); }
// Puts the UTF-8 byte-order mark EF BB BF in front of the UTF-8 text; the "broken byte-order mark"
// row overwrites byte 2, the mark's last byte, so the mark must come first.
QByteArray Utf8(const QString& text) { return "\xEF\xBB\xBF" + text.toUtf8(); }

QStringList LayoutFiles() {
    QStringList files;
    for (const char* root : {VARMOK_EXAMPLES, VARMOK_TEST_DATA}) {
        QDirIterator it(QString::fromUtf8(root), {u"*.fmt"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
    }
    // QDirIterator gives no set order, so sorting keeps the rows and their names the same from run
    // to run.
    files.sort();
    return files;
}

// Marks at random, dark and light, some of them ties.
MarkMatrix RandomMarks(QRandomGenerator& random) {
    MarkMatrix matrix;
    for (int x = 1; x <= MarkMatrix::kLines; ++x)
        for (int y = 1; y <= MarkMatrix::kChannels; ++y)
            if (random.bounded(4) == 0) matrix.set(x, y, std::uint8_t(random.bounded(16)));
    return matrix;
}

// What one sheet yields under one layout: the text of every field and the finish results. The test
// compares these between an original layout and its saved copy.
struct Decoded {
    FieldTexts values = MakeFieldTexts();
    SheetFinish finish;
};

// Decodes the front side, then the back only when ReadsBackSide agrees for this layout and these
// inputs, and then runs FinishSheetValues. The same barcode buffer goes through all three calls.
Decoded DecodeSheet(const FormLayout& layout, const MarkMatrix& front, const MarkMatrix& back,
                    const SheetInputs& inputs) {
    Decoded out;
    RunValues run;
    // Fields 1 to kMaxFields get the fixed text "fixed" and the counter "7", so both layouts see
    // the same run values and any field drawing on them must decode to the same text.
    for (int i = 1; i <= kMaxFields; ++i) {
        run.fixedValues[std::size_t(i)] = u"fixed"_s;
        run.counterValues[std::size_t(i)] = u"7"_s;
    }
    BarcodeBuffer barcode;
    DecodeSide(SheetSide::Front, layout, front, inputs, run, out.values, barcode, nullptr);
    if (ReadsBackSide(layout, inputs))
        DecodeSide(SheetSide::Back, layout, back, inputs, run, out.values, barcode, nullptr);
    FinishSheetValues(layout, out.values, barcode, out.finish);
    return out;
}

// Both layouts decode the same sheets alike, with every reader option on and off.
void VerifyDecodesAlike(const FormLayout& original, const FormLayout& copy) {
    // A fixed seed draws the same eight sheets on every run, so a failure repeats exactly.
    QRandomGenerator random(16);
    for (int sheet = 0; sheet < 8; ++sheet) {
        const MarkMatrix front = RandomMarks(random);
        const MarkMatrix back = RandomMarks(random);
        SheetInputs inputs;
        // The options cycle over the eight sheets: density check on odd sheets, double-sided on
        // sheets 2, 3, 6 and 7, and no back unit on sheets 0, 3 and 6. For example, sheet 3 has
        // the density check and double-siding on and no back unit.
        inputs.densityCheck = sheet % 2 == 1;
        inputs.densityUpperLimit = 11;
        inputs.doubleSidedSheet = sheet % 4 >= 2;
        inputs.hasBackUnit = sheet % 3 != 0;
        const Decoded a = DecodeSheet(original, front, back, inputs);
        const Decoded b = DecodeSheet(copy, front, back, inputs);
        // Field texts, results box and barcode rejection must all match. A saved copy that lost
        // any part of a field's meaning shows up here even if ReadsTheSame passed.
        QCOMPARE(b.values, a.values);
        QCOMPARE(b.finish.resultsBox, a.finish.resultsBox);
        QCOMPARE(b.finish.barcodeRejected, a.finish.barcodeRejected);
    }
}

// Kinds of the changes told, in order.
QList<int> KindsOf(const std::vector<LayoutChange>& changes) {
    // Ints rather than enum values, so QCOMPARE can print both lists on a mismatch against the
    // QList<int> column.
    QList<int> kinds;
    for (const LayoutChange& change : changes) kinds << int(change.kind);
    return kinds;
}

// Joins the English text (Text(true)) of every change, one per line. It serves as the failure
// message when a file expected to save unchanged reports changes.
QString Texts(const std::vector<LayoutChange>& changes) {
    QStringList texts;
    for (const LayoutChange& change : changes) texts << change.Text(true);
    return texts.join(u"\n"_s);
}

// Fills the five wizard answers in the order given, moving the tests in rather than copying them.
WizardAnswers Answers(int digits, int letters, const QString& booklets,
                      std::vector<WizardTest> tests, const QString& choices) {
    WizardAnswers answers;
    answers.numberDigits = digits;
    answers.nameLetters = letters;
    answers.bookletTypes = booklets;
    answers.tests = std::move(tests);
    answers.choices = choices;
    return answers;
}

// A layout of more than 500 fields, for the lines beyond the limit.
QByteArray ManyFields(int count) {
    QString text = u"60=48=9==*= =\r\n"_s;
    for (int i = 0; i < count; ++i) text += u"01=01=01=05=0=Y=ABCDE=Y=F=F=\r\n"_s;
    return Ansi(text);
}

}  // namespace

// Each slot named X_data feeds rows to slot X, which QTest runs once per row.
class TestLayoutSaver : public QObject {
    Q_OBJECT

  private slots:
    // Every layout of the examples and the tests, and layouts the wizard makes: the copy
    // loads to the same layout, decodes sheets alike, and is the same file byte for byte
    // whenever nothing is told to change.
    void savedCopiesDecodeAlike_data() {
        // wellFormed marks rows whose file must report no changes and so must save byte for byte.
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<bool>("wellFormed");
        for (const QString& path : LayoutFiles()) {
            // The golden cases keep their layouts with LF line ends.
            const bool golden = path.contains(u"/golden/"_s);
            // The row is named by the path relative to the test-data root. Golden files count as
            // not well-formed because their LF line ends are reported as a LineEnds change.
            QTest::newRow(
                qPrintable(QDir(QString::fromUtf8(VARMOK_TEST_DATA)).relativeFilePath(path)))
                << ReadFile(path) << !golden;
        }
        // Layouts built by the wizard and serialised by the saver are added as well-formed rows:
        // the saver's own output must read back with no change to report.
        const struct {
            const char* name;
            WizardAnswers answers;
        } made[] = {
            {"wizard exam",
             Answers(10, 20, u"AB"_s, {{u"Türkçe"_s, 40}, {u"Fen"_s, 20}}, u"ABCDE"_s)},
            {"wizard long test", Answers(6, 0, QString(), {{u"Deneme"_s, 180}}, u"ABCD"_s)},
            {"wizard number only", Answers(11, 0, QString(), {}, u"ABCDE"_s)},
            {"wizard utf8 names", Answers(0, 12, u"XY"_s, {{u"Ελληνικά"_s, 10}}, u"ΑΒΓΔ"_s)},
        };
        for (const auto& m : made) {
            // A failed build or serialisation stops the data slot with the wizard's or saver's
            // error as the message.
            const WizardResult r = MakeWizardLayout(m.answers, true);
            QVERIFY2(r.ok(), qPrintable(r.error));
            const LayoutBytes bytes = LayoutFileBytes(r.layout);
            QVERIFY2(bytes.ok(), qPrintable(bytes.error));
            QTest::newRow(m.name) << bytes.bytes << true;
        }
    }
    // Parses the original, saves it, parses the saved bytes and requires the same layout and the
    // same decoding of every sheet. Then it checks the changes reported, how a second save
    // behaves, and the other encoding.
    void savedCopiesDecodeAlike() {
        QFETCH(QByteArray, original);
        QFETCH(bool, wellFormed);
        const FormLayout layout = ParseLayoutBytes(original);
        const LayoutBytes saved = LayoutFileBytes(layout);
        QVERIFY2(saved.ok(), qPrintable(saved.error));
        const FormLayout copy = ParseLayoutBytes(saved.bytes);
        QVERIFY(ReadsTheSame(copy, layout));
        VerifyDecodesAlike(layout, copy);

        const std::vector<LayoutChange> changes = ChangesOnSave(original);
        // In a well-formed file any reported change fails the row, and the English texts of the
        // changes are shown.
        if (wellFormed) QVERIFY2(changes.empty(), qPrintable(Texts(changes)));
        // When nothing is reported, the output must equal the input byte for byte, including line
        // ends and the encoding mark.
        if (changes.empty()) QCOMPARE(saved.bytes, original);
        // Saved again, the copy stays as it is.
        QCOMPARE(LayoutFileBytes(copy).bytes, saved.bytes);
        QVERIFY(ChangesOnSave(saved.bytes).empty());

        // In the other encoding the copy still reads alike.
        const LayoutEncoding other = layout.isUtf8 ? LayoutEncoding::Ansi : LayoutEncoding::Utf8;
        const LayoutBytes converted = LayoutFileBytes(layout, other);
        if (converted.ok()) {
            FormLayout back = ParseLayoutBytes(converted.bytes);
            QCOMPARE(back.isUtf8, other == LayoutEncoding::Utf8);
            // isUtf8 is set back to the original's before the comparison, so ReadsTheSame compares
            // only what the layout holds, not how it was stored.
            back.isUtf8 = layout.isUtf8;
            QVERIFY(ReadsTheSame(back, layout));
            VerifyDecodesAlike(layout, back);
        } else {
            // Only text the Turkish code page lacks keeps a UTF-8 layout from it.
            QVERIFY(layout.isUtf8);
        }
    }

    // What the model does not keep is told, one change per thing, and the copy still
    // decodes alike (the test above covers that for every file here too).
    void changesAreToldBeforeSaving_data() {
        // Each row gives the file bytes, the kinds of the changes in order, and the English text
        // of the first change, or an empty text when there are none.
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<QString>("firstText");
        // A well-formed field line ending in CR LF, reused by several rows around the one flaw
        // each row shows.
        const QString field = u"03=03=01=05=0=Y=ABCDE=Y=S1=S1=\r\n"_s;
        // The fifth value is empty; it is reported as never read, and "0" is written in its place.
        QTest::newRow("value 5")
            << Ansi(u"10=48=9==*= =\r\n03=03=01=05==Y=ABCDE=Y=S=S=\r\n"_s)
            << QList<int>{int(Kind::FieldValue5)}
            << u"Line 2 (field 1): value 5 (\"\") is never read; \"0\" will be written."_s;
        QTest::newRow("text after the tenth =")
            << Ansi(u"10=48=9==*= =\r\n03=03=01=09=0=Y=123456789=B=1=5=Puan=\r\n"_s)
            << QList<int>{int(Kind::ExtraValues)}
            << u"Line 2 (field 1): \"Puan=\" after the tenth \"=\" is never read and will not be written."_s;
        QTest::newRow("lines after an empty line")
            << Ansi(u"10=48=9==*= =\r\n"_s + field + u"\r\n"_s + field + field)
            << QList<int>{int(Kind::LinesAfterEmptyLine)}
            << u"The empty line 3 and the 2 lines after it are never read and will not be written."_s;
        // Only "003" (value 1) and "001" (value 3) have three digits, so there are two FieldNumber
        // changes, the first for value 1.
        QTest::newRow("three-digit numbers")
            << Ansi(u"10=48=9==*= =\r\n003=03=001=05=0=Y=ABCDE=Y=S1=S1=\r\n"_s)
            << QList<int>{int(Kind::FieldNumber), int(Kind::FieldNumber)}
            << u"Line 2 (field 1), value 1: \"003\" will be written as \"03\"."_s;
        // All four numbers 3, 3, 1 and 5 have one digit, and each is reported on its own as padded
        // to two digits.
        QTest::newRow("one-digit numbers")
            << Ansi(u"10=48=9==*= =\r\n3=3=1=5=0=Y=ABCDE=Y=S1=S1=\r\n"_s)
            << QList<int>{int(Kind::FieldNumber), int(Kind::FieldNumber), int(Kind::FieldNumber),
                          int(Kind::FieldNumber)}
            << u"Line 2 (field 1), value 1: \"3\" will be written as \"03\"."_s;
        // Lower case and the leading zero of "y02" are both put right in one Direction change,
        // giving "Y2".
        QTest::newRow("lower-case direction")
            << Ansi(u"10=48=9==*= =\r\n03=03=01=05=0=y02=ABCDE=Y=S1=S1=\r\n"_s)
            << QList<int>{int(Kind::Direction)}
            << u"Line 2 (field 1), value 6: \"y02\" will be written as \"Y2\"."_s;
        // A NUL direction letter followed by a spacing keeps both.
        QTest::newRow("NUL direction")
            << QByteArray("10=48=9==*= =\r\n03=03=01=05=0=\0\x01=ABCDE=Y=S1=S1=\r\n", 48)
            << QList<int>{int(Kind::Direction)}
            << u"Line 2 (field 1), value 6: \"%1\" will be written as \"%2\"."_s.arg(
                   QString(QChar(0)) + QChar(1), QString(QChar(0)) + u'0');
        // Removing every CR leaves both lines ending in LF alone. That gives one LineEnds change
        // for the whole file, not one per line.
        QTest::newRow("LF line ends")
            << Ansi(u"10=48=9==*= =\n"_s + QString(field).remove(u'\r'))
            << QList<int>{int(Kind::LineEnds)} << u"Lines ended by LF alone will end in CR LF."_s;
        // chopped(2) removes the last CR LF, so only the final line lacks its end.
        QTest::newRow("no final line end")
            << Ansi(u"10=48=9==*= =\r\n"_s + field.chopped(2))
            << QList<int>{int(Kind::FinalLineEnd)} << u"The last line gets its CR LF."_s;
        // Header values 4 to 6 read "t", empty and empty. The test expects three HeaderValue
        // changes, the first turning "t" into an empty text.
        QTest::newRow("empty header texts")
            << Ansi(u"10=48=9=t===\r\n"_s + field)
            << QList<int>{int(Kind::HeaderValue), int(Kind::HeaderValue), int(Kind::HeaderValue)}
            << u"Header value 4: \"t\" will be written as \"\"."_s;
        // Everything after the sixth "=", here "x=y", is reported once as a whole.
        QTest::newRow("header rest")
            << Ansi(u"10=48=9==*= =x=y\r\n"_s + field) << QList<int>{int(Kind::HeaderRest)}
            << u"The header's text after the sixth \"=\" (\"x=y\") is never read and will not be written."_s;
        // The line stops after three values with no closing "=". The test expects two FieldNumber
        // changes, the first for value 3 read as empty and written "00", and then the unread fifth
        // value.
        QTest::newRow("short field line")
            << Ansi(u"10=48=9==*= =\r\n03=03=01\r\n"_s)
            << QList<int>{int(Kind::FieldNumber), int(Kind::FieldNumber), int(Kind::FieldValue5)}
            << u"Line 2 (field 1), value 3: \"\" will be written as \"00\"."_s;
        QTest::newRow("beyond 500 fields")
            << ManyFields(503) << QList<int>{int(Kind::LinesBeyondLimit)}
            << u"The 3 field lines from line 502 on lie beyond 500 fields; they are never read and will not be written."_s;
        // Byte 2 is the third byte of the mark; writing 'X' (58) there leaves a mark that is not
        // UTF-8's, reported as one Encoding change.
        QByteArray broken = Utf8(u"10=48=9==*= =\r\n"_s + field);
        broken[2] = 'X';
        QTest::newRow("broken byte-order mark")
            << broken << QList<int>{int(Kind::Encoding)}
            << u"The file will be written in EF BB BF instead of EF BB 58."_s;
        // Lines starting with "/" between field lines must be kept: no change is expected and the
        // file saves as it was.
        QTest::newRow("well-formed, slashes kept")
            << Ansi(
                   u"10=48=9==*= =\r\n"_s + field +
                   u"/04=04=01=05=0=Y=ABCDE=Y=A=A=\r\n05=05=01=05=0=Y=ABCDE=Y=B=B=\r\n/06=06=01=05=0=Y=ABCDE=Y=C=C=\r\n"_s)
            << QList<int>{} << QString();
    }
    // Checks the kinds in order and the first English text, and requires each change to have a
    // Turkish text as well. It then ties byte-for-byte output to an empty change list.
    void changesAreToldBeforeSaving() {
        QFETCH(QByteArray, original);
        QFETCH(QList<int>, kinds);
        QFETCH(QString, firstText);
        const std::vector<LayoutChange> changes = ChangesOnSave(original);
        QCOMPARE(KindsOf(changes), kinds);
        if (!changes.empty()) QCOMPARE(changes.front().Text(true), firstText);
        for (const LayoutChange& change : changes) QVERIFY(!change.Text(false).isEmpty());
        const FormLayout layout = ParseLayoutBytes(original);
        const LayoutBytes saved = LayoutFileBytes(layout);
        QVERIFY2(saved.ok(), qPrintable(saved.error));
        // The saved bytes differ from the original exactly when some change was reported,
        // whichever way the comparison goes.
        QCOMPARE(saved.bytes == original, changes.empty());
        VerifyDecodesAlike(layout, ParseLayoutBytes(saved.bytes));
    }

    // Each change is told in Turkish as a whole sentence, its line, field and texts in place;
    // a text that looks like a hole stays as it is.
    void changesReadInTurkish_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("was");
        QTest::addColumn<QString>("turkish");
        QTest::newRow("line ends") << int(Kind::LineEnds) << QString()
                                   << u"Yalnız LF ile biten satırlar CR LF ile bitecek."_s;
        QTest::newRow("final line end")
            << int(Kind::FinalLineEnd) << QString() << u"Son satırın sonuna CR LF eklenecek."_s;
        QTest::newRow("bytes")
            << int(Kind::Encoding) << QString()
            << u"Kodlamaya uymayan baytlar Unicode yedek karakteriyle yazılacak."_s;
        QTest::newRow("encoding") << int(Kind::Encoding) << u"windows-1254"_s
                                  << u"Dosya windows-1254 yerine %2x olarak yazılacak."_s;
        QTest::newRow("header value") << int(Kind::HeaderValue) << u"t"_s
                                      << u"Başlık, değer 4: \"t\" yerine \"%2x\" yazılacak."_s;
        QTest::newRow("header rest")
            << int(Kind::HeaderRest) << u"x=%1"_s
            << u"Başlıkta altıncı \"=\" işaretinden sonraki \"x=%1\" okunmuyor; yazılmayacak."_s;
        QTest::newRow("field number")
            << int(Kind::FieldNumber) << u"3"_s
            << u"Satır 2 (alan 1), değer 4: \"3\" yerine \"%2x\" yazılacak."_s;
        QTest::newRow("direction")
            << int(Kind::Direction) << u"y02"_s
            << u"Satır 2 (alan 1), değer 4: \"y02\" yerine \"%2x\" yazılacak."_s;
        QTest::newRow("value 5")
            << int(Kind::FieldValue5) << u"7"_s
            << u"Satır 2 (alan 1): değer 5 (\"7\") okunmuyor; \"0\" yazılacak."_s;
        QTest::newRow("extra values") << int(Kind::ExtraValues) << u"Puan="_s
                                      << u"Satır 2 (alan 1): onuncu \"=\" işaretinden sonraki "
                                         u"\"Puan=\" okunmuyor; yazılmayacak."_s;
        QTest::newRow("after an empty line")
            << int(Kind::LinesAfterEmptyLine) << QString()
            << u"Satır 2'deki boş satır ve ardından gelen 5 satır okunmuyor; yazılmayacak."_s;
        QTest::newRow("beyond 500")
            << int(Kind::LinesBeyondLimit) << QString()
            << u"Satır 2'den başlayan 5 alan satırı 500 alanın ötesinde; okunmuyor, "
               u"yazılmayacak."_s;
        QTest::newRow("other line")
            << int(Kind::OtherLine) << QString() << u"Satır 2 \"%2x\" olarak yazılacak."_s;
    }
    void changesReadInTurkish() {
        QFETCH(int, kind);
        QFETCH(QString, was);
        QFETCH(QString, turkish);
        LayoutChange change;
        change.kind = Kind(kind);
        change.line = 2;
        change.field = 1;
        change.position = 4;
        change.count = 5;
        change.was = was;
        // Every row uses "%2x". If Text filled its holes one after another, a later argument would
        // replace this "%2" and the expected sentence would not match; the "x=%1" row tests the
        // same for was.
        change.becomes = u"%2x"_s;
        QCOMPARE(change.Text(false), turkish);
        // The English wording must differ from the Turkish one, so a text left untranslated is
        // caught.
        QVERIFY(change.Text(true) != turkish);
    }

    // A change of encoding is told, and each encoding is written as the grammar wants it.
    void encodingIsTheFilesOwnUnlessChanged() {
        // Ç, Ğ, Ş and ı all exist in the Turkish code page, so the same text can be written either
        // way and checked against both encodings.
        const QString text = u"10=48=9==*= =\r\n03=03=01=05=0=Y=ABCÇĞ=Y=Şık=Şık Sorusu=\r\n"_s;
        const FormLayout ansi = ParseLayoutBytes(Ansi(text));
        QCOMPARE(LayoutFileBytes(ansi).bytes, Ansi(text));
        QCOMPARE(LayoutFileBytes(ansi, LayoutEncoding::Utf8).bytes, Utf8(text));
        // Asking for UTF-8 on a code-page file must report exactly one Encoding change, naming
        // both encodings in the English text.
        const std::vector<LayoutChange> changes = ChangesOnSave(Ansi(text), LayoutEncoding::Utf8);
        QCOMPARE(KindsOf(changes), QList<int>{int(Kind::Encoding)});
        QCOMPARE(changes[0].Text(true),
                 u"The file will be written in UTF-8 instead of windows-1254."_s);
        const FormLayout utf8 = ParseLayoutBytes(Utf8(text));
        QVERIFY(utf8.isUtf8);
        QCOMPARE(LayoutFileBytes(utf8).bytes, Utf8(text));
        // A UTF-8 file whose letters fit the code page converts down to the same code-page bytes
        // that Ansi gives.
        QCOMPARE(LayoutFileBytes(utf8, LayoutEncoding::Ansi).bytes, Ansi(text));
    }

    // What the file grammar cannot hold is refused with the reason, and nothing is written.
    void unwritableLayoutsAreRefused_data() {
        // encoding holds a LayoutEncoding as an int. Empty reason and turkish columns mean the
        // save must succeed.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("turkish");
        QTest::newRow("= in a title")
            << u"title"_s << u"A=B"_s << int(LayoutEncoding::Utf8)
            << u"Field 1 holds a \"=\" or a line break, which a layout file cannot hold."_s
            << u"Alan 1 \"=\" ya da satır sonu içeriyor; form dosyası bunu tutamaz."_s;
        QTest::newRow("line break in an alphabet")
            << u"alphabet"_s << u"AB\nC"_s << int(LayoutEncoding::Utf8)
            << u"Field 1 holds a \"=\" or a line break, which a layout file cannot hold."_s
            << u"Alan 1 \"=\" ya da satır sonu içeriyor; form dosyası bunu tutamaz."_s;
        QTest::newRow("= in the blank text")
            << u"blank"_s << u"="_s << int(LayoutEncoding::Ansi)
            << u"The header holds a \"=\" or a line break, which a layout file cannot hold."_s
            << u"Başlık \"=\" ya da satır sonu içeriyor; form dosyası bunu tutamaz."_s;
        QTest::newRow("empty multi-mark text")
            << u"multi"_s << QString() << int(LayoutEncoding::Ansi)
            << u"The multi-mark and blank texts cannot be empty."_s
            << u"Çift işaret ve boş metni boş olamaz."_s;
        QTest::newRow("Chinese in the code page")
            << u"title"_s << u"数学"_s << int(LayoutEncoding::Ansi)
            << u"The layout holds characters the Turkish code page lacks; save it as UTF-8."_s
            << u"Form, Türkçe kod sayfasında olmayan karakterler içeriyor; UTF-8 olarak "
               u"kaydedin."_s;
        // Characters the code page lacks are fine in UTF-8, so this row saves and reads the title
        // back.
        QTest::newRow("Chinese in UTF-8")
            << u"title"_s << u"数学"_s << int(LayoutEncoding::Utf8) << QString() << QString();
    }
    // Starts from a valid one-field layout, puts one bad text in, and calls DeriveLayout to
    // recompute what depends on the texts. The file is filled with "old" first, so a refused save
    // can be shown to leave it untouched.
    void unwritableLayoutsAreRefused() {
        QFETCH(QString, what);
        QFETCH(QString, value);
        QFETCH(int, encoding);
        QFETCH(QString, reason);
        QFETCH(QString, turkish);
        FormLayout layout =
            ParseLayoutBytes(Ansi(u"10=48=9==*= =\r\n03=03=01=05=0=Y=ABCDE=Y=S1=S1=\r\n"_s));
        FieldDef& f = layout.fields[1];
        if (what == u"title"_s) f.upperText = value;
        if (what == u"alphabet"_s) f.alphabet = value;
        if (what == u"blank"_s) layout.blankText = value;
        if (what == u"multi"_s) layout.multiMarkText = value;
        DeriveLayout(layout);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"L.fmt"_s);
        QVERIFY(WriteFile(path, "old"));
        // As the data shows, LayoutFileBytes with false gives the Turkish reason, while SaveLayout
        // with true gives the English one.
        QCOMPARE(LayoutFileBytes(layout, LayoutEncoding(encoding), false).error, turkish);
        const QString error = SaveLayout(layout, path, LayoutEncoding(encoding), true);
        QCOMPARE(error, reason);
        // On success the title read back from the file equals the value that was put in; on
        // refusal the file still holds "old".
        if (reason.isEmpty())
            QCOMPARE(ParseLayoutBytes(ReadFile(path)).field(1).title, value);
        else
            QCOMPARE(ReadFile(path), QByteArray("old"));
    }
};

// Builds main around a QCoreApplication, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestLayoutSaver)
#include "test_layout_saver.moc"
