#include "reading/field_columns.h"

#include "reading/record_widths.h"

namespace varmok {

std::vector<FieldColumnRange> FieldColumns(const FormLayout& layout) {
    std::vector<FieldColumnRange> out(static_cast<std::size_t>(layout.fieldCount) + 1);
    int next = 1;
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& f = layout.field(i);
        FieldColumnRange& range = out[static_cast<std::size_t>(i)];
        range.first = next;
        range.last = next - 1;
        // "Q" fields are decoded but never written.
        if (f.typeLetter() == u'Q') continue;
        // Without separators nothing stands between the characters of an "E" field either.
        range.last = next + WrittenWidth(f, QString()) - 1;
        next = range.last + 1;
    }
    return out;
}

}  // namespace varmok
