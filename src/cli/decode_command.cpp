/*
 * Runs the decode command: loads a layout and a sheet file, decodes both sides into field texts,
 * and prints the fields, their display texts, the barcode verdict and the warnings as one JSON
 * object. The options fill the SheetInputs and RunValues the decoder takes. The barcode stored in
 * the sheet file is handed to the decoder through SheetBarcode, in place of a barcode unit.
 */
#include "cli_output.h"
#include "command_inputs.h"
#include "commands.h"
#include "layout/sheet_file.h"
#include "layout/sheet_finish.h"
#include "layout/side_decoder.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cstring>

namespace varmok::cli {

namespace {

using namespace Qt::Literals::StringLiterals;

// The barcode of the sheet file, delivered as the barcode unit would.
class SheetBarcode : public BarcodeSource {
  public:
    explicit SheetBarcode(const QByteArray& code) : code_(code) {}
    // Copies the smallest of the stored length, the buffer size and the requested count, with a
    // negative count taken as 0. Example: a 10-byte code asked for 6 characters gives its first 6
    // bytes and count 6.
    void FetchBarcode(int charCount, BarcodeBuffer& buffer) override {
        // Zeroing first keeps bytes from an earlier fetch out of the part beyond n.
        buffer.bytes.fill(0);
        const int n = std::min(
            {static_cast<int>(code_.size()), BarcodeBuffer::kSize, std::max(charCount, 0)});
        std::memcpy(buffer.bytes.data(), code_.constData(), static_cast<std::size_t>(n));
        buffer.count = n;
    }

  private:
    QByteArray code_;
};

// "I=TEXT" into field I's entry; false when I is not a field number.
bool SetFieldText(const QString& assignment, FieldTexts& texts) {
    const qsizetype eq = assignment.indexOf(u'=');
    bool ok = false;
    const int field = assignment.left(eq).toInt(&ok);
    // The eq < 0 test is what refuses "3", because left(-1) returns the whole string and would
    // parse as a number. "=X" fails the number check. In "2=a=b" only the first '=' splits, so
    // field 2 gets "a=b".
    if (eq < 0 || !ok || field < 1 || field > kMaxFields) return false;
    texts[static_cast<std::size_t>(field)] = assignment.mid(eq + 1);
    return true;
}

QJsonArray Entries(const FieldTexts& texts, int count) {
    QJsonArray array;
    // Fields are numbered from 1, so array position 0 holds field 1.
    for (int i = 1; i <= count; ++i) array.append(texts[static_cast<std::size_t>(i)]);
    return array;
}

}  // namespace

CommandHelp DecodeCommandHelp() {
    return {u"decode"_s,
            u"--layout F.fmt --sheet F [--double-sided] [--back-unit] [--density-limit N]\n"
            "[--barcode] [--fixed I=TEXT]... [--counter I=TEXT]..."_s,
            u"Prints the values of every field of one sheet as JSON."_s,
            {
                {u"layout"_s, u"Layout file (.fmt)."_s, u"file"_s},
                {u"sheet"_s, u"Sheet file."_s, u"file"_s},
                {u"double-sided"_s, u"The sheets are double-sided (\"Evet\")."_s},
                {u"back-unit"_s, u"The reader has a back reading unit."_s},
                {u"density-limit"_s, u"Clamp densities at this upper limit."_s, u"n"_s},
                {u"barcode"_s, u"Barcode reading is on."_s},
                {u"fixed"_s, u"Fixed text of field I."_s, u"I=TEXT"_s},
                {u"counter"_s, u"Running number of field I."_s, u"I=TEXT"_s},
            }};
}

int RunDecodeCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    if (const auto done = ParseCommandLine(parser, arguments, DecodeCommandHelp())) return *done;
    if (!parser.isSet(u"layout"_s) || !parser.isSet(u"sheet"_s)) {
        PrintError(u"decode needs --layout and --sheet"_s);
        return kBadInput;
    }

    QStringList warnings;
    const std::optional<FormLayout> loaded =
        LoadLayoutArgument(parser.value(u"layout"_s), &warnings);
    if (!loaded) return kBadInput;
    const FormLayout& layout = *loaded;
    const std::optional<SheetImage> sheet = LoadSheetArgument(parser.value(u"sheet"_s));
    if (!sheet) return kBadInput;

    SheetInputs inputs;
    inputs.doubleSidedSheet = parser.isSet(u"double-sided"_s);
    inputs.hasBackUnit = parser.isSet(u"back-unit"_s);
    inputs.barcodePresent = parser.isSet(u"barcode"_s);
    if (parser.isSet(u"density-limit"_s)) {
        bool ok = false;
        inputs.densityUpperLimit = parser.value(u"density-limit"_s).toInt(&ok);
        // A value that is not a number, or one outside 0..32767, ends the command. densityCheck is
        // switched on only when a limit is given.
        if (!ok || inputs.densityUpperLimit < 0 || inputs.densityUpperLimit > 32767) {
            PrintError(u"--density-limit takes a number 0..32767"_s);
            return kBadInput;
        }
        inputs.densityCheck = true;
    }

    RunValues run;
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& f = layout.field(i);
        // An H field starts with its layout alphabet as its fixed text; the --fixed loop below
        // runs later and can replace it.
        if (f.typeLetter() == u'H') run.fixedValues[static_cast<std::size_t>(i)] = f.alphabet;
        // Running numbers start where a run starts them.
        run.counterValues[static_cast<std::size_t>(i)] = u"1"_s;
    }
    // Applied in order after the defaults, so a later assignment to the same field overrides an
    // earlier one.
    for (const QString& a : parser.values(u"fixed"_s)) {
        if (!SetFieldText(a, run.fixedValues)) {
            PrintError(u"--fixed takes I=TEXT with a field number I: %1"_s.arg(a));
            return kBadInput;
        }
    }
    for (const QString& a : parser.values(u"counter"_s)) {
        if (!SetFieldText(a, run.counterValues)) {
            PrintError(u"--counter takes I=TEXT with a field number I: %1"_s.arg(a));
            return kBadInput;
        }
    }

    // A sheet that gives no line count is taken to match the layout. A different count only adds a
    // warning, and decoding goes on.
    const int reportedLines = sheet->lines.value_or(layout.expectedLineCount);
    if (reportedLines != layout.expectedLineCount)
        warnings << u"the sheet reports %1 timing lines, the layout expects %2"_s.arg(reportedLines)
                        .arg(layout.expectedLineCount);

    FieldTexts values = MakeFieldTexts();
    BarcodeBuffer barcode;
    SheetBarcode barcodeSource(sheet->barcode);
    // Both sides write into the same values and barcode buffer, front first, and the finish step
    // works from what they leave together.
    DecodeSide(SheetSide::Front, layout, sheet->front, inputs, run, values, barcode,
               &barcodeSource);
    DecodeSide(SheetSide::Back, layout, sheet->back, inputs, run, values, barcode, &barcodeSource);
    SheetFinish finish;
    FinishSheetValues(layout, values, barcode, finish);

    QJsonObject out;
    out[u"fields"_s] = Entries(values, layout.fieldCount);
    out[u"display"_s] = Entries(finish.display, layout.fieldCount);
    out[u"barcodeRejected"_s] = finish.barcodeRejected;
    out[u"warnings"_s] = QJsonArray::fromStringList(warnings);
    PrintJson(out);
    // Warnings do not change the exit code; they are reported in the JSON.
    return kOk;
}

}  // namespace varmok::cli
