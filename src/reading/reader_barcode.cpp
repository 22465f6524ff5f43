/*
 * Asks the reader for the first barcode as type 'e' with charCount characters, then takes the
 * length the reader writes back, clamped to 0..kSize.
 */
#include "reading/reader_barcode.h"

#include <algorithm>

namespace varmok {

void ReaderBarcode::FetchBarcode(int charCount, BarcodeBuffer& buffer) {
    std::int16_t first = 1;
    std::int16_t second = 1;
    api_.OMR_GetBarcodeInfo(first, second);
    char types[2] = {'e', 0};
    std::int16_t lengths[2] = {static_cast<std::int16_t>(std::clamp(charCount, 0, 32767)), 0};
    buffer.bytes.fill(0);
    api_.OMR_GetBarcodeData(1, types, lengths, buffer.bytes.data());
    buffer.count = std::clamp<int>(lengths[0], 0, BarcodeBuffer::kSize);
}

}  // namespace varmok
