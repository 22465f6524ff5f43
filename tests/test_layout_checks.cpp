// The checks of a layout, each with a tiny layout; the record columns of the fields; the
// layouts the wizard makes and what it refuses.
#include "layout/codepage.h"
#include "layout/layout_checks.h"
#include "layout/layout_loader.h"
#include "layout_design/layout_wizard.h"
#include "reading/field_columns.h"
#include "support/test_files.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using Reason = LayoutFinding::Reason;

namespace {

// Maps each Reason to its enumerator's name, so data-row names and the Described strings stay
// readable. The switch has no default, so the compiler can warn when a new Reason is added without
// a case. Any value outside the enum falls through to "?".
const char* ReasonName(Reason reason) {
    switch (reason) {
        case Reason::NoFields:
            return "NoFields";
        case Reason::NoLineCount:
            return "NoLineCount";
        case Reason::OutsideGrid:
            return "OutsideGrid";
        case Reason::LastLineBeforeFirst:
            return "LastLineBeforeFirst";
        case Reason::LastChannelBeforeFirst:
            return "LastChannelBeforeFirst";
        case Reason::BeyondTimingLines:
            return "BeyondTimingLines";
        case Reason::NoDirection:
            return "NoDirection";
        case Reason::Overlap:
            return "Overlap";
        case Reason::TooFewLetters:
            return "TooFewLetters";
        case Reason::TooManyLetters:
            return "TooManyLetters";
        case Reason::DuplicateTitle:
            return "DuplicateTitle";
        case Reason::BackFieldOutOfOrder:
            return "BackFieldOutOfOrder";
        case Reason::TooManyFields:
            return "TooManyFields";
        case Reason::LinesAfterEmptyLine:
            return "LinesAfterEmptyLine";
        case Reason::BoundNotNumber:
            return "BoundNotNumber";
    }
    return "?";
}

// "error NoLineCount 0", "warning Overlap 2/1": severity, reason, field and the other field.
QStringList Described(const std::vector<LayoutFinding>& findings) {
    // Findings are described in the order CheckLayout returns them. The "errors before warnings"
    // row depends on that order.
    QStringList out;
    for (const LayoutFinding& f : findings) {
        QString text = (f.isError() ? u"error "_s : u"warning "_s) +
                       QString::fromLatin1(ReasonName(f.reason)) + u' ' + QString::number(f.field);
        // The other field is printed only when it is positive, so whole-file findings and
        // single-field findings show just one number, for example "warning TooManyFields 0" or
        // "error OutsideGrid 1".
        if (f.other > 0) text += u'/' + QString::number(f.other);
        out << text;
    }
    return out;
}

// Checks a layout written as text in the tests. TextToAnsi turns it into the bytes that
// ParseLayoutBytes reads, so parsing and checking both run exactly as on stored bytes.
std::vector<LayoutFinding> Check(const QString& text) {
    return CheckLayout(ParseLayoutBytes(TextToAnsi(text)));
}

const QString kHeader = u"10=48=9==*= =\r\n"_s;
const QString kField = u"03=03=01=05=0=Y=ABCDE=Y=S1=S1=\r\n"_s;

// The rectangle is first line, last line, first channel, last channel; a leading "/" puts the
// field on the back. The default rest has five letters, so a five-channel rectangle gives no
// letter-count warning, and every field built this way shares the title S.
QString Field(const QString& rect, const QString& rest = u"0=Y=ABCDE=Y=S=S="_s) {
    return rect + u'=' + rest + u"\r\n"_s;
}

}  // namespace

// Each slot is a QtTest case. A slot with a _data partner runs once for each row that partner
// adds.
class TestLayoutChecks : public QObject {
    Q_OBJECT

  private slots:
    // Each row is a layout text and the exact described findings expected from it, in order. An
    // empty list means the layout must give no finding at all.
    void findings_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("expected");
        // Errors.
        QTest::newRow("no field") << kHeader << QStringList{u"error NoFields 0"_s};
        QTest::newRow("no line count")
            << u"abc=48=9==*= =\r\n"_s + kField << QStringList{u"error NoLineCount 0"_s};
        // 200 is a number but lies outside 1 to 155, the grid height named in the messages. It
        // gives the same NoLineCount as an unreadable count.
        QTest::newRow("line count beyond the grid")
            << u"200=48=9==*= =\r\n"_s + kField << QStringList{u"error NoLineCount 0"_s};
        QTest::newRow("channel beyond 48")
            << kHeader + Field(u"03=03=45=50"_s) << QStringList{u"error OutsideGrid 1"_s};
        // Lines count from 1, so a first line of 0 is outside the grid even though the last line,
        // 3, is inside it.
        QTest::newRow("line 0") << kHeader + Field(u"00=03=01=05"_s)
                                << QStringList{u"error OutsideGrid 1"_s};
        QTest::newRow("last line before the first")
            << kHeader + Field(u"05=03=01=05"_s) << QStringList{u"error LastLineBeforeFirst 1"_s};
        QTest::newRow("last channel before the first")
            << kHeader + Field(u"03=03=05=01"_s)
            << QStringList{u"error LastChannelBeforeFirst 1"_s};
        QTest::newRow("beyond the timing lines")
            << kHeader + Field(u"09=12=01=05"_s) << QStringList{u"error BeyondTimingLines 1"_s};
        QTest::newRow("no direction") << kHeader + Field(u"03=03=01=05"_s, u"0=X=ABCDE=Y=S=S="_s)
                                      << QStringList{u"error NoDirection 1"_s};
        // This running number (type R) has its last line before its first. The rows below show
        // that such fields may lie off the sheet, but their line and channel order is still
        // checked.
        QTest::newRow("running number without width")
            << kHeader + Field(u"04=01=46=46"_s, u"0=Y= =R=No=No="_s)
            << QStringList{u"error LastLineBeforeFirst 1"_s};
        QTest::newRow("fixed text without width")
            << kHeader + Field(u"01=01=46=40"_s, u"0=D= =D=Okul=Okul="_s)
            << QStringList{u"error LastChannelBeforeFirst 1"_s};
        // Values that are not read from marks may lie anywhere; on the back, running numbers
        // are read from marks.
        QTest::newRow("fixed texts off the sheet")
            << kHeader + Field(u"01=04=60=60"_s, u"0=Y= =D=Salon=Salon="_s) +
                   Field(u"01=01=01=01"_s, u"0=X=Sabit=H=Sabit=Sabit="_s) + kField
            << QStringList{};
        // The same off-sheet rectangle as above, with type R on the back, is an error. Field
        // numbers count every field in file order, so kField is field 1 and this field is field 2.
        QTest::newRow("running number off the sheet on the back")
            << kHeader + kField + Field(u"/01=04=60=60"_s, u"0=Y= =R=No=No="_s)
            << QStringList{u"error OutsideGrid 2"_s};
        // Fields 1 and 2 are identical, so they overlap and share a title; field 3 is broken. The
        // error on field 3 comes first even though it appears later in the file, and among
        // warnings Overlap comes before DuplicateTitle.
        QTest::newRow("errors before warnings")
            << kHeader + kField + kField + Field(u"05=03=01=05"_s)
            << QStringList{u"error LastLineBeforeFirst 3"_s, u"warning Overlap 2/1"_s,
                           u"warning DuplicateTitle 2/1"_s};
        // Warnings.
        QTest::newRow("overlap") << kHeader + Field(u"03=04=01=05"_s, u"0=Y=ABCDE=Y=A=A="_s) +
                                        Field(u"04=04=05=09"_s, u"0=Y=ABCDE=Y=B=B="_s)
                                 << QStringList{u"warning Overlap 2/1"_s};
        QTest::newRow("interleaved boxes do not overlap")
            << kHeader + Field(u"03=03=05=13"_s, u"0=K1=ABCDE=Y=A=A="_s) +
                   Field(u"03=03=06=12"_s, u"0=K1=ABCD=Y=B=B="_s)
            << QStringList{};
        // The rectangles are identical, but one field is on the front and one on the back, so they
        // do not overlap.
        QTest::newRow("front and back do not overlap")
            << kHeader + Field(u"03=03=01=05"_s, u"0=Y=ABCDE=Y=A=A="_s) +
                   Field(u"/03=03=01=05"_s, u"0=Y=ABCDE=Y=B=B="_s)
            << QStringList{};
        // Four letters for the five channels 1 to 5 gives TooFewLetters; the next row, with six
        // letters, gives TooManyLetters.
        QTest::newRow("too few letters") << kHeader + Field(u"03=03=01=05"_s, u"0=Y=ABCD=Y=S=S="_s)
                                         << QStringList{u"warning TooFewLetters 1"_s};
        QTest::newRow("too many letters")
            << kHeader + Field(u"03=03=01=05"_s, u"0=Y=ABCDEF=Y=S=S="_s)
            << QStringList{u"warning TooManyLetters 1"_s};
        // Tilde-separated options count like letters: two options for the three channels 1 to 3
        // are too few.
        QTest::newRow("too few options")
            << kHeader + Field(u"03=03=01=03"_s, u"0=Y=Evet~Hayır~=Y=S=S="_s)
            << QStringList{u"warning TooFewLetters 1"_s};
        QTest::newRow("digits down a number field")
            << kHeader + Field(u"01=10=01=04"_s, u"0=D=0123456789=G=No=No="_s) << QStringList{};
        QTest::newRow("box of four")
            << kHeader + Field(u"05=05=12=15"_s, u"0=K=ABCD=W=K=K="_s) << QStringList{};
        // Direction Y over a single channel with the four letters "1111" still gives no
        // letter-count warning for type N.
        QTest::newRow("one-channel binary field")
            << u"20=48=9==*= =\r\n"_s + Field(u"03=06=01=01"_s, u"0=Y=1111=N=Bin=Bin="_s)
            << QStringList{};
        // The titles "Soru" and " Soru " count as the same title, so the spaces around a title are
        // ignored when titles are compared.
        QTest::newRow("duplicate title")
            << kHeader + Field(u"03=03=01=05"_s, u"0=Y=ABCDE=Y=S=Soru="_s) +
                   Field(u"04=04=01=05"_s, u"0=Y=ABCDE=Y=S= Soru ="_s)
            << QStringList{u"warning DuplicateTitle 2/1"_s};
        // Fields 2 and 4 carry "/" and field 3 between them does not. Field 3 is reported with
        // other 2, the field where the back side starts.
        QTest::newRow("back field without its slash")
            << kHeader + kField + Field(u"/03=03=01=05"_s, u"0=Y=ABCDE=Y=A=A="_s) +
                   Field(u"04=04=01=05"_s, u"0=Y=ABCDE=Y=B=B="_s) +
                   Field(u"/05=05=01=05"_s, u"0=Y=ABCDE=Y=C=C="_s)
            << QStringList{u"warning BackFieldOutOfOrder 3/2"_s};
        // A field without "/" after the last slashed field gives no warning. The warning needs a
        // slashed field after it.
        QTest::newRow("slash on the first back field only")
            << kHeader + kField + Field(u"/03=03=01=05"_s, u"0=Y=ABCDE=Y=A=A="_s) +
                   Field(u"04=04=01=05"_s, u"0=Y=ABCDE=Y=B=B="_s)
            << QStringList{};
        // 502 fields with distinct titles, so DuplicateTitle cannot fire. They use the
        // direction-X, type-H kind that gave no finding in "fixed texts off the sheet", so only
        // the field count is reported.
        QString many = kHeader;
        for (int i = 0; i < 502; ++i)
            many += Field(u"03=03=01=05"_s, u"0=X=ABCDE=H=S=S%1="_s.arg(i));
        QTest::newRow("more than 500 fields") << many << QStringList{u"warning TooManyFields 0"_s};
        // The blank line splits the file. The whole-file warning has field 0, and the second
        // kField after the blank line produces no other finding.
        QTest::newRow("lines after an empty line")
            << kHeader + kField + u"\r\n"_s + kField
            << QStringList{u"warning LinesAfterEmptyLine 0"_s};
        // For type B the last two values are the range bounds. "en az" is not a number, while "1"
        // and "5" in the next row are accepted.
        QTest::newRow("range bounds not numbers")
            << kHeader + Field(u"03=03=01=09"_s, u"0=Y=123456789=B=en az=5="_s)
            << QStringList{u"warning BoundNotNumber 1"_s};
        QTest::newRow("range bounds")
            << kHeader + Field(u"03=03=01=09"_s, u"0=Y=123456789=B=1=5="_s) << QStringList{};
    }
    void findings() {
        QFETCH(QString, layout);
        QFETCH(QStringList, expected);
        QCOMPARE(Described(Check(layout)), expected);
    }

    // The example layout and the layouts the wizard makes give no finding at all.
    void ordinaryLayoutsGiveNone() {
        // VARMOK_EXAMPLES must be defined by the build as the examples folder. The stored example
        // and a wizard layout with three tests must both check clean.
        const FormLayout example = LoadLayout(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"));
        QCOMPARE(Described(CheckLayout(example)), QStringList{});
        WizardAnswers answers;
        answers.numberDigits = 10;
        answers.nameLetters = 20;
        answers.bookletTypes = u"ABCD"_s;
        answers.tests = {{u"Türkçe"_s, 40}, {u"Matematik"_s, 40}, {u"Fen"_s, 20}};
        const WizardResult made = MakeWizardLayout(answers);
        // A refused answer set would leave the layout empty, so the wizard's own error message is
        // printed when it fails.
        QVERIFY2(made.ok(), qPrintable(made.error));
        QCOMPARE(Described(CheckLayout(made.layout)), QStringList{});
    }

    // Each finding names the field by number and title, in either language.
    void findingsReadInBothLanguages_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<QString>("english");
        // The prefix is the severity, then "field N (title)", then the sentence. Text(false) gives
        // Turkish and Text(true) gives English.
        QTest::newRow("field")
            << kHeader + Field(u"05=03=01=05"_s, u"0=Y=ABCDE=Y=S=Fen Testi="_s)
            << u"hata: alan 1 (Fen Testi): Son çizgisi ilk çizgisinden önce geliyor."_s
            << u"error: field 1 (Fen Testi): Its last line comes before its first."_s;
        // A header value of 0 gives a header finding. Its sentence puts the count read, 0, inside
        // the range message.
        QTest::newRow("header")
            << u"0=48=9==*= =\r\n"_s + kField
            << u"hata: başlık: Başlıktaki zamanlama çizgisi sayısı (0) 1 ile 155 arasında değil."_s
            << u"error: header: The header's timing-line count (0) is not between 1 and 155."_s;
        QTest::newRow("overlap")
            << kHeader + kField + Field(u"03=03=01=05"_s, u"0=Y=ABCDE=Y=S=S2="_s)
            << u"uyarı: alan 2 (S2): Alan 1 ile aynı kabarcıkları okuyor."_s
            << u"warning: field 2 (S2): It reads bubbles that field 1 reads too."_s;
    }
    // Only the first finding is compared, so each row needs at least one finding. The QVERIFY
    // guards front() against an empty vector.
    void findingsReadInBothLanguages() {
        QFETCH(QString, layout);
        QFETCH(QString, turkish);
        QFETCH(QString, english);
        const std::vector<LayoutFinding> findings = Check(layout);
        QVERIFY(!findings.empty());
        QCOMPARE(findings.front().Text(false), turkish);
        QCOMPARE(findings.front().Text(true), english);
    }

    // Every finding is one sentence in each language, the field and its title in front; a
    // title that looks like a hole stays as it is.
    void everyFindingIsWordedWhole_data() {
        // Each row holds one Reason, stored as an int column so QTest can carry it, and its two
        // full sentences.
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<QString>("english");
        auto row = [](Reason reason, const QString& turkish, const QString& english) {
            QTest::newRow(ReasonName(reason)) << int(reason) << turkish << english;
        };
        // NoFields has no subject prefix at all, while NoLineCount below is prefixed "header:" and
        // names no field.
        row(Reason::NoFields, u"hata: Dosyada hiç alan yok."_s,
            u"error: The file defines no field."_s);
        row(Reason::NoLineCount,
            u"hata: başlık: Başlıktaki zamanlama çizgisi sayısı (7) 1 ile 155 arasında değil."_s,
            u"error: header: The header's timing-line count (7) is not between 1 and 155."_s);
        // The title " Fen %2 " appears trimmed to "Fen %2", with its %2 kept as written.
        row(Reason::OutsideGrid,
            u"hata: alan 3 (Fen %2): Dikdörtgeni 155 çizgi × 48 kanallık ızgaranın dışına "
            u"taşıyor."_s,
            u"error: field 3 (Fen %2): Its rectangle reaches outside the grid of 155 lines × 48 "
            u"channels."_s);
        row(Reason::LastLineBeforeFirst,
            u"hata: alan 3 (Fen %2): Son çizgisi ilk çizgisinden önce geliyor."_s,
            u"error: field 3 (Fen %2): Its last line comes before its first."_s);
        row(Reason::LastChannelBeforeFirst,
            u"hata: alan 3 (Fen %2): Son kanalı ilk kanalından önce geliyor."_s,
            u"error: field 3 (Fen %2): Its last channel comes before its first."_s);
        // The value 7 becomes the line reached and the count 9 becomes the header's timing lines.
        // The sentence is worded from those numbers alone, so it reads oddly with these values.
        row(Reason::BeyondTimingLines,
            u"hata: alan 3 (Fen %2): 7. çizgiye uzanıyor; başlık yalnız 9 zamanlama çizgisi "
            u"bildiriyor."_s,
            u"error: field 3 (Fen %2): It reaches line 7, beyond the header's 9 timing lines."_s);
        row(Reason::NoDirection,
            u"hata: alan 3 (Fen %2): Yönü D, Y ya da K değil; alana hiçbir şey okunmaz."_s,
            u"error: field 3 (Fen %2): Its direction is none of D, Y and K, so nothing is read "
            u"into it."_s);
        row(Reason::Overlap, u"uyarı: alan 3 (Fen %2): Alan 1 ile aynı kabarcıkları okuyor."_s,
            u"warning: field 3 (Fen %2): It reads bubbles that field 1 reads too."_s);
        // Here 7 is the number of letters and 9 the number of bubble positions. TooManyLetters
        // below uses the same two numbers in a different sentence.
        row(Reason::TooFewLetters,
            u"uyarı: alan 3 (Fen %2): 7 harfi (ya da seçeneği) var, kabarcık konumu ise 9; fazla "
            u"kabarcıklar harf vermez."_s,
            u"warning: field 3 (Fen %2): It has 7 letters (or options) for 9 bubble positions; "
            u"the bubbles beyond them give no letter."_s);
        row(Reason::TooManyLetters,
            u"uyarı: alan 3 (Fen %2): 7 harfi (ya da seçeneği) var, kabarcık konumu ise yalnız 9; "
            u"fazlası hiç seçilemez."_s,
            u"warning: field 3 (Fen %2): It has 7 letters (or options) for only 9 bubble "
            u"positions; the rest can never be chosen."_s);
        row(Reason::DuplicateTitle, u"uyarı: alan 3 (Fen %2): Başlığı alan 1 ile aynı."_s,
            u"warning: field 3 (Fen %2): Its title is the same as field 1's."_s);
        // The other field, 1, is named as the place where the back side starts.
        row(Reason::BackFieldOutOfOrder,
            u"uyarı: alan 3 (Fen %2): Çevresindeki arka yüz alanlarında \"/\" var, bunda yok; "
            u"yine de arka yüzden okunur (arka yüz alan 1 ile başlar)."_s,
            u"warning: field 3 (Fen %2): It has no \"/\" while the back fields around it have "
            u"one; it is still read from the back side (which starts at field 1)."_s);
        // For whole-file warnings the count 9 gives the number of unread lines.
        row(Reason::TooManyFields,
            u"uyarı: Dosyada 500'den fazla alan var; son 9 alan satırı okunmaz."_s,
            u"warning: The file holds more than 500 fields; the last 9 field lines are not "
            u"read."_s);
        row(Reason::LinesAfterEmptyLine, u"uyarı: Boş bir satırdan sonraki 9 satır okunmaz."_s,
            u"warning: 9 lines after an empty line are not read."_s);
        // The offending bound text "%1x" is quoted with its %1 left as written, next to the value
        // 7.
        row(Reason::BoundNotNumber,
            u"uyarı: alan 3 (Fen %2): Aralık sınırı (değer 7, \"%1x\") sayı değil; 0 sayılır."_s,
            u"warning: field 3 (Fen %2): Its range bound (value 7, \"%1x\") is not a number and "
            u"counts as 0."_s);
    }
    void everyFindingIsWordedWhole() {
        QFETCH(int, reason);
        QFETCH(QString, turkish);
        QFETCH(QString, english);
        // One finding is filled with every value a sentence might use. Each reason picks its own:
        // the title " Fen %2 ", other 1, value 7, count 9 and text "%1x".
        LayoutFinding finding;
        finding.reason = Reason(reason);
        // These four reasons concern the header or the whole file, so they get field 0. Their
        // sentences carry no "field 3 (title)" prefix.
        const bool whole = finding.reason == Reason::NoFields ||
                           finding.reason == Reason::NoLineCount ||
                           finding.reason == Reason::TooManyFields ||
                           finding.reason == Reason::LinesAfterEmptyLine;
        finding.field = whole ? 0 : 3;
        finding.title = u" Fen %2 "_s;
        finding.other = 1;
        finding.value = 7;
        finding.count = 9;
        finding.text = u"%1x"_s;
        QCOMPARE(finding.Text(false), turkish);
        QCOMPARE(finding.Text(true), english);
    }

    // Where each field stands in a record without separators, as records are written.
    void fieldColumns_data() {
        // Columns are 1-based positions in a record with no separators, and "-" marks a field that
        // takes none. Each field starts right after the previous used column: 1-4, 5-14, 15-22,
        // then type Q takes none, so the next field starts at 23, not after a gap.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("answers, options, marks")
            << kHeader + Field(u"01=04=01=01"_s, u"0=Y=ABCDE=Y=A=A="_s) +
                   Field(u"01=02=03=05"_s, u"0=Y=Evet~Hayır~Belki~=Y=B=B="_s) +
                   Field(u"05=05=01=08"_s, u"0=Y=ABCDEFGH=C=C=C="_s) +
                   Field(u"06=06=01=05"_s, u"0=Y=ABCDE=Q=Q=Q="_s) +
                   Field(u"07=09=01=05"_s, u"0=Y=ABCDE=E=E=E="_s)
            << QStringList{u"1-4"_s, u"5-14"_s, u"15-22"_s, u"-"_s, u"23-25"_s};
        QTest::newRow("binary, box of two, fixed text")
            << u"20=48=9==*= =\r\n"_s + Field(u"03=06=01=01"_s, u"0=Y=1111=N=N=N="_s) +
                   Field(u"08=09=01=05"_s, u"0=K=ABCDEFGHIJ=F=F=F="_s) +
                   Field(u"01=01=01=01"_s, u"0=X=Okul=H=H=H="_s)
            << QStringList{u"1-3"_s, u"4-5"_s, u"6-9"_s};
    }
    void fieldColumns() {
        QFETCH(QString, layout);
        QFETCH(QStringList, columns);
        // FieldColumns is indexed by field number, so ranges[0] is never read and fields 1 to
        // fieldCount map to ranges[1] upward.
        const FormLayout parsed = ParseLayoutBytes(TextToAnsi(layout));
        const std::vector<FieldColumnRange> ranges = FieldColumns(parsed);
        QStringList got;
        for (int i = 1; i <= parsed.fieldCount; ++i) {
            const FieldColumnRange& r = ranges[std::size_t(i)];
            got << (r.empty() ? u"-"_s : u"%1-%2"_s.arg(r.first).arg(r.last));
        }
        QCOMPARE(got, columns);
    }

    // The wizard places the fields in record order on the grid, inside the timing lines.
    void wizardPlacesFields_data() {
        // x1 to x2 are lines and y1 to y2 are channels. A timing-line count of 0 leaves the wizard
        // to choose, and "lines" is the expectedLineCount it must end with.
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("letters");
        QTest::addColumn<QString>("booklets");
        QTest::addColumn<QString>("tests");
        QTest::addColumn<QString>("choices");
        QTest::addColumn<int>("timingLines");
        QTest::addColumn<QStringList>("fields");  // title and rectangle of each field
        QTest::addColumn<int>("lines");
        QTest::newRow("exam") << 6 << 12 << u"AB"_s << u"Türkçe:40,Fen:20"_s << u"ABCDE"_s << 0
                              << QStringList{u"Öğrenci Numarası 1-10 1-6"_s,
                                             u"Adı Soyadı 12-40 1-12"_s,
                                             u"Kitapçık Türü 42-42 1-2"_s,
                                             u"Türkçe 2-41 14-18 from 1"_s,
                                             u"Fen 2-21 20-24 from 1"_s}
                              << 42;
        // With 40 lines given, 100 questions fill three columns of 34, 33 and 33. Each column
        // records its first question (1, 35, 68) so numbering carries on across columns.
        QTest::newRow("tests only, given lines")
            << 0 << 0 << QString() << u"Deneme:100"_s << u"ABCD"_s << 40
            << QStringList{u"Deneme 1-34 2-35 2-5 from 1"_s, u"Deneme 35-67 2-34 7-10 from 35"_s,
                           u"Deneme 68-100 2-34 12-15 from 68"_s}
            << 40;
        QTest::newRow("a test in two columns counts on")
            << 10 << 20 << QString() << u"Matematik:70"_s << u"ABCDE"_s << 67
            << QStringList{u"Öğrenci Numarası 1-10 1-10"_s, u"Adı Soyadı 12-40 1-20"_s,
                           u"Matematik 1-35 2-36 22-26 from 1"_s,
                           u"Matematik 36-70 2-36 28-32 from 36"_s}
            << 67;
        QTest::newRow("number only") << 11 << 0 << QString() << QString() << u"ABCDE"_s << 60
                                     << QStringList{u"Öğrenci Numarası 1-10 1-11"_s} << 60;
    }
    void wizardPlacesFields() {
        QFETCH(int, digits);
        QFETCH(int, letters);
        QFETCH(QString, booklets);
        QFETCH(QString, tests);
        QFETCH(QString, choices);
        QFETCH(int, timingLines);
        QFETCH(QStringList, fields);
        QFETCH(int, lines);
        WizardAnswers answers;
        answers.numberDigits = digits;
        answers.nameLetters = letters;
        answers.bookletTypes = booklets;
        answers.choices = choices;
        answers.timingLines = timingLines;
        QString error;
        // The test list goes through the same parser users' input does. An empty string parses to
        // no tests.
        QVERIFY(ParseWizardTests(tests, answers.tests, error));
        const WizardResult made = MakeWizardLayout(answers);
        QVERIFY2(made.ok(), qPrintable(made.error));
        const FormLayout& layout = made.layout;
        QCOMPARE(int(layout.expectedLineCount), lines);
        QStringList got;
        for (int i = 1; i <= layout.fieldCount; ++i) {
            const FieldDef& f = layout.field(i);
            got << u"%1 %2-%3 %4-%5"_s.arg(f.title).arg(f.x1).arg(f.x2).arg(f.y1).arg(f.y2) +
                       (f.firstQuestion() > 0 ? u" from %1"_s.arg(f.firstQuestion()) : QString());
        }
        QCOMPARE(got, fields);
        // Every placement must also pass the layout checks with no finding.
        QCOMPARE(Described(CheckLayout(layout)), QStringList{});
    }

    // Each row is an answer set the wizard must refuse, with its English and its Turkish message.
    // Only the first problem found is reported.
    void wizardRefuses_data() {
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("booklets");
        QTest::addColumn<QString>("tests");
        QTest::addColumn<QString>("choices");
        QTest::addColumn<int>("timingLines");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("turkish");
        QTest::newRow("nothing") << 0 << QString() << QString() << u"ABCDE"_s << 0
                                 << u"There is no field to put on the form."_s
                                 << u"Forma konacak hiçbir alan yok."_s;
        QTest::newRow("too many digits") << 49 << QString() << QString() << u"ABCDE"_s << 0
                                         << u"The student number needs 0 to 48 digits."_s
                                         << u"Öğrenci numarası 0 ile 48 hane arasında olmalı."_s;
        QTest::newRow("choice twice")
            << 0 << QString() << u"A:10"_s << u"ABCA"_s << 0 << u"Choices hold a letter twice."_s
            << u"Şıklar bir harfi iki kez içeriyor."_s;
        QTest::newRow("one choice")
            << 0 << QString() << u"A:10"_s << u"A"_s << 0 << u"Choices need at least 2 letters."_s
            << u"Şıklar en az 2 harf olmalı."_s;
        // 48 copies of "A" also repeat a letter, yet the length message wins, so the letter count
        // is checked before repeated letters.
        QTest::newRow("too many choices")
            << 0 << QString() << u"A:10"_s << QString(48, u'A') << 0
            << u"Choices can have at most 47 letters."_s << u"Şıklar en çok 47 harf olabilir."_s;
        QTest::newRow("booklet with =")
            << 0 << u"A="_s << QString() << u"ABCDE"_s << 0
            << u"Booklet types cannot hold a blank, \"=\", \"~\" or \"€\"."_s
            << u"Kitapçık türleri boşluk, \"=\", \"~\" ya da \"€\" içeremez."_s;
        QTest::newRow("booklet twice") << 0 << u"ABA"_s << QString() << u"ABCDE"_s << 0
                                       << u"Booklet types hold a letter twice."_s
                                       << u"Kitapçık türleri bir harfi iki kez içeriyor."_s;
        QTest::newRow("test name with =")
            << 0 << QString() << u"A=B:10"_s << u"ABCDE"_s << 0
            << u"The test name \"A=B\" cannot be empty or hold \"=\", \"~\" or \"€\"."_s
            << u"Test adı \"A=B\" boş olamaz, \"=\", \"~\" ya da \"€\" içeremez."_s;
        QTest::newRow("test twice")
            << 0 << QString() << u"A:10,A:5"_s << u"ABCDE"_s << 0
            << u"The test \"A\" is given twice."_s << u"\"A\" testi iki kez verilmiş."_s;
        QTest::newRow("no questions") << 0 << QString() << u"A:0"_s << u"ABCDE"_s << 0
                                      << u"The test \"A\" needs at least one question."_s
                                      << u"\"A\" testinin en az bir sorusu olmalı."_s;
        QTest::newRow("number taller than the sheet")
            << 8 << QString() << QString() << u"ABCDE"_s << 8
            << u"The number, name and booklet type take 10 lines; the form has 8."_s
            << u"Numara, ad ve kitapçık türü 10 çizgi tutuyor; formda 8 çizgi var."_s;
        QTest::newRow("tests wider than the sheet")
            << 10 << QString() << u"A:40,B:40,C:40,D:40,E:40,F:40,G:40"_s << u"ABCDE"_s << 40
            << u"On a form of 40 lines the tests take 94 channels; a sheet has 48."_s
            << u"Testler 40 çizgilik formda 94 kanal tutuyor; bir kağıtta 48 kanal var."_s;
        // 156 is one more than the 155-line grid.
        QTest::newRow("too many lines") << 0 << QString() << u"A:10"_s << u"ABCDE"_s << 156
                                        << u"The timing-line count must lie between 1 and 155."_s
                                        << u"Zamanlama çizgisi sayısı 1 ile 155 arasında olmalı."_s;
    }
    void wizardRefuses() {
        QFETCH(int, digits);
        QFETCH(QString, booklets);
        QFETCH(QString, tests);
        QFETCH(QString, choices);
        QFETCH(int, timingLines);
        QFETCH(QString, reason);
        QFETCH(QString, turkish);
        WizardAnswers answers;
        answers.numberDigits = digits;
        answers.bookletTypes = booklets;
        answers.choices = choices;
        answers.timingLines = timingLines;
        QString error;
        // The final true asks for English messages, matching the error compared below. Empty test
        // strings parse without error here too.
        QVERIFY(ParseWizardTests(tests, answers.tests, error, true));
        const WizardResult made = MakeWizardLayout(answers, true);
        QCOMPARE(made.error, reason);
        // A refused answer set must leave an empty layout, not a partial one.
        QCOMPARE(int(made.layout.fieldCount), 0);
        // The same answers are run again with false for the Turkish message, which shows that the
        // language only changes the wording.
        QCOMPARE(MakeWizardLayout(answers, false).error, turkish);
    }

    // The titles the wizard writes follow the language it is asked in.
    void wizardTitlesFollowTheLanguage() {
        // Only number, name and booklets are set, so exactly three fields are made in each
        // language.
        WizardAnswers answers;
        answers.numberDigits = 4;
        answers.nameLetters = 5;
        answers.bookletTypes = u"AB"_s;
        QStringList turkish;
        QStringList english;
        const FormLayout tr = MakeWizardLayout(answers, false).layout;
        const FormLayout en = MakeWizardLayout(answers, true).layout;
        for (int i = 1; i <= tr.fieldCount; ++i)
            turkish << tr.field(i).labelText + u'/' + tr.field(i).title;
        for (int i = 1; i <= en.fieldCount; ++i)
            english << en.field(i).labelText + u'/' + en.field(i).title;
        QCOMPARE(turkish, (QStringList{u"Öğrenci No/Öğrenci Numarası"_s, u"Ad Soyad/Adı Soyadı"_s,
                                       u"Kitapçık/Kitapçık Türü"_s}));
        QCOMPARE(english, (QStringList{u"Student No/Student Number"_s, u"Name/Full Name"_s,
                                       u"Booklet/Booklet Type"_s}));
    }

    // Each comma-separated item must be NAME:COUNT. The first bad item is quoted in the error, in
    // the language asked for.
    void wizardTestListMustBeNameAndCount() {
        std::vector<WizardTest> tests;
        QString error;
        QVERIFY(!ParseWizardTests(u"Fen:20,Matematik"_s, tests, error, true));
        QCOMPARE(error, u"\"Matematik\" is not of the form NAME:COUNT."_s);
        QVERIFY(!ParseWizardTests(u"Fen"_s, tests, error, false));
        QCOMPARE(error, u"\"Fen\" AD:SAYI biçiminde değil."_s);
        // Spaces around names and counts are trimmed, so " Fen Bilimleri : 20 " becomes the name
        // "Fen Bilimleri" with 20 questions.
        QVERIFY(ParseWizardTests(u" Fen Bilimleri : 20 ,Mat:40"_s, tests, error, true));
        QCOMPARE(int(tests.size()), 2);
        QCOMPARE(tests[0].name, u"Fen Bilimleri"_s);
        QCOMPARE(tests[0].questions, 20);
    }
};

// Builds a main that runs every private slot under a QCoreApplication, without a GUI. The class is
// declared in this file, so the moc output is included right after.
QTEST_GUILESS_MAIN(TestLayoutChecks)
#include "test_layout_checks.moc"
