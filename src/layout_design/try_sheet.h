#pragma once

#include "layout/form_layout.h"
#include "layout/mark_matrix.h"
#include "layout/side_decoder.h"

#include <QString>
#include <QStringList>

namespace varmok {

// Bubbles the user marked by clicking, on both sides of a sheet.
struct TryMarks {
    MarkMatrix front;
    MarkMatrix back;

    // Marks an unmarked bubble, clears a marked one; positions off the grid are ignored.
    void Toggle(SheetSide side, int line, int channel);
    bool IsMarked(SheetSide side, int line, int channel) const;
    void Clear();
    int Count() const;
};

// What reading the marked sheet gives.
struct TryResult {
    QStringList values;     // one per field, after the checks' conversions
    QStringList display;    // the results-box line of each field
    QStringList questions;  // what the operator would be asked, in order
    QString ending;         // how the checks end when they do not simply pass
    QString record;         // the data file's line
    bool barcodeRejected = false;
};

// The settings the designer reads a try with: a reader with a back unit, double-sided sheets
// and no density limit.
SheetInputs TryInputs();
// The density a clicked bubble gets: as dark as a reader reports.
inline constexpr int kTryMarkDensity = 15;

// Decodes the marks with the layout, as a run does on its first sheet: the decoders, the
// finishing step, the checks (the operator answering each question by keeping the value) and
// the record writer. Fixed texts the operator would type read as blanks.
TryResult TryLayout(const FormLayout& layout, const TryMarks& marks, bool english);

}  // namespace varmok
