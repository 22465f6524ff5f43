#pragma once

#include "field_values.h"
#include "form_layout.h"
#include "mark_matrix.h"

namespace varmok {

enum class SheetSide { Front, Back };

// The settings and reader facts that decide how a sheet is decoded.
struct SheetInputs {
    bool densityCheck = false;
    int densityUpperLimit = 0;
    bool doubleSidedSheet = false;  // "Evet"
    bool barcodePresent = false;    // "Var"
    bool hasBackUnit = false;
};

// Where "A" fields get the sheet's barcode from (the reader during a run).
class BarcodeSource {
  public:
    virtual ~BarcodeSource() = default;
    // Clears the buffer, asks for `charCount` characters and stores how many were delivered.
    virtual void FetchBarcode(int charCount, BarcodeBuffer& buffer) = 0;
};

// The last field decoded from the front marks.
int LastFrontField(const FormLayout& layout, const SheetInputs& inputs);
// Whether the back side of a sheet is read at all.
bool ReadsBackSide(const FormLayout& layout, const SheetInputs& inputs);

// Decodes the fields of one side into `values`; fields that are not decoded keep their entry.
void DecodeSide(SheetSide side, const FormLayout& layout, const MarkMatrix& matrix,
                const SheetInputs& inputs, RunValues& run, FieldTexts& values,
                BarcodeBuffer& barcode, BarcodeSource* barcodeSource);

}  // namespace varmok
