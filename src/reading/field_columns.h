#pragma once

#include "layout/form_layout.h"

#include <QString>

#include <vector>

namespace varmok {

// Where one field's value lies in a record written without separators.
struct FieldColumn {
    int field = 0;  // layout index
    int start = 0;  // 0-based character position
    int width = 0;
};

// The written fields of the layout in record order ("Q" fields take no place), each at the
// columns the run writes it to. `characterSeparator` is the one put between the characters of
// "E" fields.
std::vector<FieldColumn> FieldColumns(const FormLayout& layout,
                                      const QString& characterSeparator = {});

}  // namespace varmok
