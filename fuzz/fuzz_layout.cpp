// A layout file from the fuzzer, parsed and then used: both sides of a marked sheet decoded
// with every reader option on, and the values finished as a run shows them; checked; and
// saved: in UTF-8 always, the copy saved once more unchanged, and byte for byte the file
// itself when nothing is told to change.
#include "layout/field_values.h"
#include "layout/layout_checks.h"
#include "layout/layout_loader.h"
#include "layout/layout_saver.h"
#include "layout/mark_matrix.h"
#include "layout/sheet_finish.h"
#include "layout/side_decoder.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace varmok;

// Hands out a barcode as long as asked, so "A" fields see a full buffer.
class FixedBarcode : public BarcodeSource {
  public:
    void FetchBarcode(int charCount, BarcodeBuffer& buffer) override {
        buffer.bytes.fill(0);
        const int n = std::clamp(charCount, 0, BarcodeBuffer::kSize);
        for (int i = 0; i < n; ++i) buffer.bytes[static_cast<std::size_t>(i)] = '0' + i % 10;
        buffer.count = n;
    }
};

// Marks of every density in a repeating pattern, so every decoder meets blanks, single marks
// and multiple marks.
MarkMatrix PatternMatrix(int seed) {
    MarkMatrix m;
    for (int x = 1; x <= MarkMatrix::kLines; ++x)
        for (int y = 1; y <= MarkMatrix::kChannels; ++y)
            m.set(x, y, static_cast<std::uint8_t>(((x * 7 + y * 3 + seed) % 5 == 0) ? 15 : x % 3));
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const MarkMatrix front = PatternMatrix(0);
    static const MarkMatrix back = PatternMatrix(2);

    QStringList warnings;
    const FormLayout layout = ParseLayoutBytes(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), &warnings);

    for (const bool allOn : {false, true}) {
        SheetInputs inputs;
        inputs.densityCheck = allOn;
        inputs.densityUpperLimit = allOn ? 12 : 0;
        inputs.doubleSidedSheet = allOn;
        inputs.barcodePresent = allOn;
        inputs.hasBackUnit = allOn;

        RunValues run;
        for (int i = 1; i <= layout.fieldCount; ++i) {
            const FieldDef& f = layout.field(i);
            if (f.typeLetter() == u'H') run.fixedValues[static_cast<std::size_t>(i)] = f.alphabet;
            run.counterValues[static_cast<std::size_t>(i)] = QStringLiteral("41");
        }
        FieldTexts values = MakeFieldTexts();
        BarcodeBuffer barcode;
        FixedBarcode source;
        DecodeSide(SheetSide::Front, layout, front, inputs, run, values, barcode, &source);
        if (ReadsBackSide(layout, inputs))
            DecodeSide(SheetSide::Back, layout, back, inputs, run, values, barcode, &source);
        SheetFinish finish;
        FinishSheetValues(layout, values, barcode, finish);
    }

    (void)CheckLayout(layout);
    const QByteArray original(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Half a surrogate pair as a direction letter cannot be written back; nothing else may
    // keep a layout from UTF-8.
    bool halfPair = false;
    for (int i = 1; i <= layout.fieldCount; ++i)
        halfPair |= layout.field(i).direction.isSurrogate();
    const LayoutBytes utf8 = LayoutFileBytes(layout, LayoutEncoding::Utf8);
    if (!utf8.ok() && !halfPair) std::abort();
    const LayoutBytes own = LayoutFileBytes(layout);
    if (own.ok()) {
        if (ChangesOnSave(original).empty() && own.bytes != original) std::abort();
        if (!ChangesOnSave(own.bytes).empty()) std::abort();
        if (LayoutFileBytes(ParseLayoutBytes(own.bytes)).bytes != own.bytes) std::abort();
    }
    return 0;
}
