#pragma once

#include "layout/field_values.h"
#include "layout/form_layout.h"
#include "layout/sheet_file.h"
#include "layout/side_decoder.h"

#include <cstdint>
#include <vector>

namespace varmok {

// Where the run asks about a bubble a scanned page showed in doubt.
enum class DoubtRoute {
    NotRead,        // no field the sheet is decoded into reads it
    FieldQuestion,  // its field's faulty-mark question, its character read as the double mark
    Status,         // the sheet's status, as a page that cannot be read
};

struct RoutedDoubt {
    DoubtRoute route = DoubtRoute::Status;
    int field = 0;       // the field reading it; 0 for none or more than one
    int character = -1;  // of the field's value, for a field question
};

// How each bubble is asked about; `values` are the sheet's values as decoded, before validation.
std::vector<RoutedDoubt> RouteBubblesInDoubt(const FormLayout& layout, const SheetInputs& inputs,
                                             const FieldTexts& values,
                                             const std::vector<BubbleInDoubt>& bubbles);

// Reads the character of each bubble its field's question asks about as the double-mark text,
// so that the question comes up; the status the sheet is asked about for the others (the front's
// before the back's), 0 when none needs one.
std::uint32_t PutBubblesInDoubtToQuestions(const FormLayout& layout, const SheetInputs& inputs,
                                           FieldTexts& values,
                                           const std::vector<BubbleInDoubt>& bubbles);

}  // namespace varmok
