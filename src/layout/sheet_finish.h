#pragma once

#include "field_values.h"
#include "form_layout.h"

#include <QString>

namespace varmok {

struct SheetFinish {
    FieldTexts display = MakeFieldTexts();
    QString resultsBox;  // the display lines of the shown fields, each followed by CR
    bool barcodeRejected = false;
};

// Builds display lines, replaces option letters by option texts and gives barcode fields
// their value. `out` is reused from sheet to sheet.
void FinishSheetValues(const FormLayout& layout, FieldTexts& values, const BarcodeBuffer& barcode,
                       SheetFinish& out);

}  // namespace varmok
