#pragma once

#include "layout/form_layout.h"

#include <vector>

namespace varmok {

// The places a field fills in a record without separators, 1-based and inclusive.
struct FieldColumnRange {
    int first = 0;
    int last = 0;
    bool empty() const { return last < first; }
};

// One range per field, index 1..fieldCount (index 0 unused): where each field's value stands
// in a record written without separators, as the record writer joins them and as earlier
// records are cut when read back. A field that takes no place ("Q" fields, a width of 0) gets
// an empty range.
std::vector<FieldColumnRange> FieldColumns(const FormLayout& layout);

}  // namespace varmok
