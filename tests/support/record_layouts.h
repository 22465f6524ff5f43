#pragma once

#include "layout/field_values.h"
#include "layout/form_layout.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace varmok::test {

// A layout of fields with the given type codes and record widths (1 when not given), labels
// padded the way the layout reader pads them.
inline FormLayout RecordLayout(const QStringList& typeCodes, const QList<int>& widths = {},
                               bool isUtf8 = false, const QStringList& labels = {}) {
    FormLayout layout;
    layout.isUtf8 = isUtf8;
    layout.fieldCount = static_cast<std::int16_t>(typeCodes.size());
    qsizetype longest = 0;
    for (const QString& l : labels) longest = std::max(longest, l.size());
    for (int i = 1; i <= layout.fieldCount; ++i) {
        FieldDef& f = layout.fields[static_cast<std::size_t>(i)];
        f.typeCode = typeCodes[i - 1];
        f.recordWidth = i <= widths.size() ? widths[i - 1] : 1;
        const QString label = labels.value(i - 1);
        f.label = label + QString(longest - label.size(), u' ') + QStringLiteral(": ");
    }
    return layout;
}

// Field values 1..n from a list.
inline FieldTexts Values(const QStringList& texts) {
    FieldTexts values = MakeFieldTexts();
    for (int i = 0; i < texts.size(); ++i) values[static_cast<std::size_t>(i + 1)] = texts[i];
    return values;
}

}  // namespace varmok::test
