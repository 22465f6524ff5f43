#pragma once

#include "layout/field_values.h"
#include "layout/form_layout.h"
#include "layout/page_findings.h"
#include "layout/sheet_file.h"
#include "reading/record_sink.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace varmok {

struct SheetMarks;

// The sheet a run's questions are about while they are asked: the reader status of a fed
// sheet, the timing-line count, validation and corrections, a record that failed. What it
// points at lives in the run and stays valid until the next sheet or the end of the run.
struct SheetInQuestion {
    int count = 0;                       // the sheet's place in the run: 1 for the first fed
    const SheetMarks* marks = nullptr;   // null until the marks are read
    const FieldTexts* values = nullptr;  // null until the sheet is decoded
    int field = 0;                       // the field a question is about; 0 for the whole sheet
    // A unique value of the sheet saved before elsewhere: where and when.
    std::optional<UniqueValueSeen> seenElsewhere;
    // A scanned page that could not be read, or read with bubbles in doubt: what was found on it.
    std::shared_ptr<const PageFindings> page;
    // The bubbles the page showed neither clearly empty nor clearly marked.
    std::vector<BubbleInDoubt> inDoubt;
};

// The fields that tell a sheet apart to the operator: the first decoded field of digits only
// (a student or respondent number) and the first decoded field written in letters (a name).
// 0 when the layout has none.
struct IdentityFields {
    int number = 0;
    int name = 0;
};
IdentityFields FindIdentityFields(const FormLayout& layout);

}  // namespace varmok
