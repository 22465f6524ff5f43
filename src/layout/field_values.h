#pragma once

#include "form_layout.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace varmok {

// One text per field number 1..500 (entry 0 unused).
using FieldTexts = std::vector<QString>;
inline FieldTexts MakeFieldTexts() { return FieldTexts(kMaxFields + 1); }

// The values a run keeps beside the layout: fixed texts asked at its start (and the constants
// of "H" fields) and the running numbers.
struct RunValues {
    FieldTexts fixedValues = MakeFieldTexts();
    FieldTexts counterValues = MakeFieldTexts();
};

// The last barcode the reader delivered in this run; its count survives sheets on which the
// barcode is not fetched.
struct BarcodeBuffer {
    static constexpr int kSize = 17;
    std::array<std::uint8_t, kSize> bytes{};
    int count = 0;
};

}  // namespace varmok
