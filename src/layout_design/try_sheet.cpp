/*
 * Reads a hand-marked trial sheet through the same steps a run uses. TryMarks holds the clicked
 * bubbles of both sides. TryLayout decodes the front, then the back when the layout reads it, and
 * finishes the values. It then runs the sheet checks with an operator that keeps every read value
 * and a view that shows nothing. Finally it gathers the values, the display lines, the questions
 * asked, an ending message and the record.
 */
#include "try_sheet.h"

#include "device/operator.h"
#include "layout/field_values.h"
#include "layout/sheet_finish.h"
#include "messages/message.h"
#include "reading/group_state.h"
#include "reading/run_view.h"
#include "reading/sheet_record.h"
#include "reading/sheet_validation.h"

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// Answers every question by keeping what was read, and notes what was asked. A question asked
// again for the same value (a range that the kept value cannot meet) is answered No, as the
// operator would have to.
class KeepingOperator : public Operator {
  public:
    QStringList asked;

    Answer AskYesNo(const QString& text, const QString&, MessageIcon) override {
        // The same text twice in a row is answered No the second time, so a range the kept value
        // cannot meet does not keep asking.
        const bool again = !asked.isEmpty() && asked.contains(text) && text == last_;
        Note(text);
        return again ? Answer::No : Answer::Yes;
    }
    Answer AskYesNoCancel(const QString& text, const QString&, MessageIcon) override {
        Note(text);
        return Answer::Yes;
    }
    void ShowMessage(const QString& text, const QString&, MessageIcon) override { Note(text); }
    QString AskText(const QString& prompt, const QString&, const QString& defaultText) override {
        // Keeps the prompt with its default in brackets, as "Prompt [default]", and answers with
        // the default.
        asked.append(prompt + u" [" + defaultText + u']');
        return defaultText;
    }

  private:
    void Note(const QString& text) {
        QString line = text;
        // Carriage returns become spaces so each question stays one entry line.
        line.replace(u'\r', u' ');
        asked.append(line);
        // last_ holds the raw text, which AskYesNo compares against.
        last_ = text;
    }
    QString last_;
};

class SilentView : public RunView {
  public:
    void SetRunning(bool) override {}
    void ShowDataFilePath(const QString&) override {}
    void ShowEarlierRecords(int, const QString&) override {}
    void ShowSheetCount(int) override {}
    void ShowRejectCount(int) override {}
    void SetRejectCountVisible(bool) override {}
    void ShowResults(const QString&) override {}
    void ShowLastSaved(const QString&, const QString&) override {}
    void MarkField(int, const FieldDef&, Rgb) override {}
};

}  // namespace

void TryMarks::Toggle(SheetSide side, int line, int channel) {
    if (!MarkMatrix::Contains(line, channel)) return;
    MarkMatrix& m = side == SheetSide::Back ? back : front;
    // Any density above 0 counts as marked, so a toggle sets either 0 or kTryMarkDensity.
    m.set(line, channel, m.at(line, channel) > 0 ? 0 : kTryMarkDensity);
}

bool TryMarks::IsMarked(SheetSide side, int line, int channel) const {
    if (!MarkMatrix::Contains(line, channel)) return false;
    return (side == SheetSide::Back ? back : front).at(line, channel) > 0;
}

void TryMarks::Clear() {
    front.clear();
    back.clear();
}

int TryMarks::Count() const {
    int n = 0;
    for (std::size_t k = 0; k < MarkMatrix::kSize; ++k)
        n += (front.data()[k] > 0 ? 1 : 0) + (back.data()[k] > 0 ? 1 : 0);
    return n;
}

SheetInputs TryInputs() {
    SheetInputs inputs;
    inputs.doubleSidedSheet = true;
    inputs.hasBackUnit = true;
    return inputs;
}

TryResult TryLayout(const FormLayout& layout, const TryMarks& marks, bool english) {
    TryResult result;
    const SheetInputs inputs = TryInputs();
    RunValues run;
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Every field's counter value is set to "1", and a field of type letter 'H' gets its
        // alphabet as its fixed value.
        run.counterValues[index] = u"1"_s;
        if (layout.field(i).typeLetter() == u'H') run.fixedValues[index] = layout.field(i).alphabet;
    }
    FieldTexts values = MakeFieldTexts();
    BarcodeBuffer barcode;
    DecodeSide(SheetSide::Front, layout, marks.front, inputs, run, values, barcode, nullptr);
    if (ReadsBackSide(layout, inputs))
        DecodeSide(SheetSide::Back, layout, marks.back, inputs, run, values, barcode, nullptr);
    SheetFinish finish;
    FinishSheetValues(layout, values, barcode, finish);
    result.barcodeRejected = finish.barcodeRejected;

    KeepingOperator op;
    SilentView view;
    const FieldTexts fallback = MakeFieldTexts();
    GroupValues groupValues;
    GroupFlags groupFlags;
    ValidationContext ctx{
        layout, values, run.counterValues, fallback, groupValues, groupFlags, true, u","_s,
        op,     view};
    SheetVerdict verdict;
    ValidationEnd end = ValidationEnd::Done;
    // When the barcode is rejected the checks are skipped, `end` stays Done and the verdict keeps
    // its defaults.
    if (!finish.barcodeRejected) end = ValidateSheet(ctx, verdict);
    result.questions = op.asked;

    const int language = MessageLanguage(english);
    // Only one ending is chosen, in this order of priority.
    if (finish.barcodeRejected)
        result.ending = MessageText({MessageCode::TryBarcodeZeros, {}}, language);
    else if (end == ValidationEnd::Dropped)
        result.ending = MessageText({MessageCode::TryOutOfRange, {}}, language);
    else if (end == ValidationEnd::Rejected)
        result.ending = MessageText({MessageCode::TryRejected, {}}, language);
    else if (!verdict.sheetOk)
        result.ending =
            MessageText({MessageCode::TryFaultyFields, {verdict.faultyWindows}}, language);
    if (verdict.stopRequested) {
        // A stop request adds its note after any ending, joined by a space.
        if (!result.ending.isEmpty()) result.ending += u' ';
        result.ending += MessageText({MessageCode::TryStops, {}}, language);
    }
    for (int i = 1; i <= layout.fieldCount; ++i) {
        // values and display are indexed from 1, so field i lands at list position i - 1.
        result.values.append(values[static_cast<std::size_t>(i)]);
        result.display.append(finish.display[static_cast<std::size_t>(i)]);
    }
    // The record is built with a default RecordFormat.
    result.record = BuildSheetRecord(layout, values, RecordFormat{}).record;
    return result;
}

}  // namespace varmok
