// A sheet file from the fuzzer; what parses must come back the same after it is written out
// again, since the synthesizer writes the files the simulated reader reads.
#include "layout/sheet_file.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace varmok;
    const SheetFileResult first = ParseSheetText(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
        QStringLiteral("fuzz.sheet"));
    if (!first.ok()) return 0;

    const QByteArray text = FormatSheetFile(first.sheet, true);
    const SheetFileResult again = ParseSheetText(text, QStringLiteral("again.sheet"));
    const SheetImage& a = first.sheet;
    const SheetImage& b = again.sheet;
    if (!again.ok() || a.status != b.status || a.lines != b.lines || a.barcode != b.barcode ||
        !(a.front == b.front) || !(a.back == b.back)) {
        std::fprintf(stderr, "sheet file does not read back as written:\n%s\n%s\n",
                     text.constData(), qPrintable(again.error));
        std::abort();
    }
    return 0;
}
