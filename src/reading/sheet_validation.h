#pragma once

#include "device/operator.h"
#include "layout/field_values.h"
#include "layout/form_layout.h"
#include "reading/group_state.h"
#include "reading/record_sink.h"
#include "reading/run_view.h"

#include <QString>
#include <QStringList>

namespace varmok {

enum class ValidationEnd {
    Done,      // every field checked; the sheet may still be rejected by a silent check
    Rejected,  // the operator confirmed the sheet is faulty
    Dropped,   // the operator refused a range fault: nothing is written for the sheet
};

// What validation leaves for the loop besides how it ended.
struct SheetVerdict {
    bool sheetOk = true;
    QString faultyWindows;  // field numbers of failed silent checks, each after a blank
    bool stopRequested = false;
    // New values of the sheet's unique-value fields; they count as recorded once the sheet's
    // record is saved, not before.
    QStringList uniqueValues;
};

// Everything the checks read and change.
struct ValidationContext {
    const FormLayout& layout;
    FieldTexts& values;
    FieldTexts& counterValues;
    const FieldTexts& fallbackValues;
    const GroupValues& groupValues;
    GroupFlags& groupFlags;
    bool twoOutputTrays = false;
    QString separator;
    Operator& op;
    RunView& view;
    // Told the field each question is about, when the run shows the sheet beside them.
    SheetInQuestion* sheet = nullptr;
    // Asked about unique values the run's own do not hold (an exam database); may be null.
    RecordSink* records = nullptr;
};

// Whether a field of this type asks the operator to correct a value holding the double-mark
// text ("Hatalı kodlanan alan var").
bool HasFaultyMarkQuestion(QChar type);
// Whether that question is passed over for field `index` on this sheet: fields 24 to 343 on every
// eighth number when field 344 holds "E".
bool FaultyMarkQuestionPassedOver(const FormLayout& layout, const FieldTexts& values, int index);

// Converts coded values, finds faulty fields and lets the operator correct them.
ValidationEnd ValidateSheet(ValidationContext& ctx, SheetVerdict& verdict);

}  // namespace varmok
