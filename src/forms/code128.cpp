/*
 * Turns a byte value into one row of Code 128 bar modules through ZXing. Empty input and input
 * outside printable ASCII are refused before encoding, and encoder exceptions are caught, so every
 * failure returns an empty vector with `error` set.
 */
#include "code128.h"

#include "messages/english_text.h"

#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <algorithm>
#include <exception>
#include <string>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

std::vector<bool> Code128Modules(const QByteArray& value, QString& error) {
    if (value.isEmpty()) {
        error = EnglishText(MessageCode::BarcodeValueEmpty);
        return {};
    }
    // Readers give the barcode as bytes; outside printable ASCII the symbol would need
    // function characters that scanners decode differently.
    if (!std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) {
        error = u"the barcode \"%1\" holds characters a Code 128 symbol does not carry"_s.arg(
            QString::fromLatin1(value));
        return {};
    }
    try {
        ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::Code128);
        // A zero margin keeps quiet zones out of the result, as the header promises.
        writer.setMargin(0);
        const ZXing::BitMatrix matrix =
            writer.encode(std::string(value.constData(), std::size_t(value.size())), 0, 1);
        std::vector<bool> modules(std::size_t(matrix.width()));
        for (int x = 0; x < matrix.width(); ++x) modules[std::size_t(x)] = matrix.get(x, 0);
        return modules;
    } catch (const std::exception& e) {
        error = u"the barcode \"%1\" cannot be encoded: %2"_s.arg(QString::fromLatin1(value),
                                                                  QString::fromUtf8(e.what()));
        return {};
    }
}

}  // namespace varmok
