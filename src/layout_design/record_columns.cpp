/*
 * Gives each field its run of 1-based columns in a record written without separators, in field
 * order and by its written width; 'Q' fields and zero-width fields get an empty entry and take no
 * columns.
 */
#include "record_columns.h"

#include "reading/record_widths.h"

namespace varmok {

QList<RecordColumns> FieldRecordColumns(const FormLayout& layout) {
    QList<RecordColumns> columns;
    int next = 1;
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& f = layout.field(i);
        const int width = f.typeLetter() == u'Q' ? 0 : WrittenWidth(f, QString());
        if (width <= 0) {
            columns.append(RecordColumns{});
            continue;
        }
        columns.append(RecordColumns{next, next + width - 1});
        next += width;
    }
    return columns;
}

}  // namespace varmok
