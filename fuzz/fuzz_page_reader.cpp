// Bytes of a page image file (PNG, JPEG, TIFF; a PDF is refused from memory) through the
// scanned-page reader: decoded under a pixel limit, guarded for size and measured. What comes
// out is a measured sheet (densities only of the three kinds a page gives) or a status with its
// reason, never a crash or a hang.
#include "layout/mark_matrix.h"
#include "page_files/page_images.h"
#include "page_reading/scanned_page_reader.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Small enough that every input is measured in well under the fuzzer's time limit.
constexpr std::int64_t kFuzzPixels = 300'000;

[[noreturn]] void Fail(const char* what, const varmok::SheetFileResult& r) {
    std::fprintf(stderr, "%s (status %x, %s)\n", what, r.sheet.status, qPrintable(r.error));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace varmok;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double scale = ScannedPageReader::kWorkingPixelsPerMm;
    auto decode = [&](double minPixelsPerMm) {
        return DecodePageBytes(bytes, 0, minPixelsPerMm, kFuzzPixels);
    };
    const SheetFileResult r = ScannedPageReader::MeasureLoadedPage(
        decode(scale), QStringLiteral("fuzz page"), std::nullopt, 0, scale, decode);
    if (!r.ok()) {
        if (r.sheet.status == 0) Fail("a page that was not read has no status", r);
        return 0;
    }
    if (r.sheet.status != 0) Fail("a page that was read has a status", r);
    if (!r.sheet.lines || *r.sheet.lines < 3 || *r.sheet.lines > MarkMatrix::kLines)
        Fail("timing lines out of range", r);
    for (int line = 1; line <= MarkMatrix::kLines; ++line)
        for (int channel = 1; channel <= MarkMatrix::kChannels; ++channel) {
            const int density = r.sheet.front.at(line, channel);
            if (density != 0 && density != 1 && density != 15) Fail("a density no page gives", r);
        }
    return 0;
}
