#pragma once

#include "layout/form_layout.h"

#include <QList>

namespace varmok {

// The places a field fills in a record written without separators, 1-based and inclusive;
// first is 0 for a field that takes none ("Q" fields, empty widths).
struct RecordColumns {
    int first = 0;
    int last = 0;
};

// One entry per field, index 0 for field 1.
QList<RecordColumns> FieldRecordColumns(const FormLayout& layout);

}  // namespace varmok
