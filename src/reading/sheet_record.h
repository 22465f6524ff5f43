#pragma once

#include "layout/field_values.h"
#include "layout/form_layout.h"

#include <QString>

namespace varmok {

// Column rulers above the view of the last saved sheet, so the operator can count columns.
inline constexpr char16_t kRulerTens[] =
    u"         1         2         3         4         5         6         7         8";
inline constexpr char16_t kRulerUnits[] =
    u"12345678901234567890123456789012345678901234567890123456789012345678901234567890";

struct RecordFormat {
    bool separatorEnabled = false;
    QString separator;
    bool showFieldLabels = false;
};

// What a saved sheet gives: the line of the data file and the view of the last saved sheet.
struct SheetRecord {
    QString record;  // without its line end
    QString view;
};

// The values as they are saved: when field 344 + k (k = 0..5) of the layout holds exactly "E",
// the forty answer fields k + 24, k + 32, ..., k + 336 hold a single blank instead.
FieldTexts BlankedAnswerBlocks(const FormLayout& layout, const FieldTexts& values);

// The record and the view of a saved sheet; "Q" fields are never written.
SheetRecord BuildSheetRecord(const FormLayout& layout, const FieldTexts& values,
                             const RecordFormat& format);

// The line of a rejected sheet: the same fields, never separated, never blanked.
QString BuildRejectLine(const FormLayout& layout, const FieldTexts& values);

// The view with every blank shown as "_".
QString Underscored(const QString& view);

}  // namespace varmok
