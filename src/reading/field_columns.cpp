/*
 * Lays the written fields end to end from column 0, each at its WrittenWidth, skipping Q fields;
 * for example, widths 3 and 5 start at 0 and 3.
 */
#include "reading/field_columns.h"

#include "reading/record_widths.h"

namespace varmok {

std::vector<FieldColumn> FieldColumns(const FormLayout& layout, const QString& characterSeparator) {
    std::vector<FieldColumn> columns;
    int start = 0;
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& f = layout.field(i);
        if (f.typeLetter() == u'Q') continue;
        const int width = WrittenWidth(f, characterSeparator);
        columns.push_back({i, start, width});
        start += width;
    }
    return columns;
}

}  // namespace varmok
