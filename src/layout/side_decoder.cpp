/*
 * Decodes the fields of one side of a sheet into per-field texts. DecodeSide first picks the field
 * range: the front runs from 1 to LastFrontField, and the back runs from firstBackField to
 * fieldCount, but only when ReadsBackSide allows it. Each field in that range is then handled by
 * its type letter. It becomes fixed text padded to width, a fixed value copied as is, a
 * zero-padded running counter, a barcode fetch, or a mark decode chosen by its kind through
 * DecodeByKind. Counters live in RunValues and are advanced on every front decode, so each sheet
 * takes the next number.
 */
#include "side_decoder.h"

#include "choice_decoders.h"
#include "decoding_rules.h"
#include "mark_decoders.h"
#include "numbers.h"

namespace varmok {

namespace {

// Cuts or right-pads with spaces to exactly `width` characters: "AB" at width 4 gives "AB  ", and
// "ABCDE" at width 3 gives "ABC".
QString FittedFixedText(const QString& text, int width) {
    if (text.size() > width) return text.left(width);
    return text + QString(width - text.size(), u' ');
}

// Left-pads with zeros, or keeps the leftmost `width` characters when longer: "7" at width 3 gives
// "007", and "1234" at width 3 gives "123".
QString FittedCounter(const QString& text, int width) {
    if (text.size() > width) return text.left(width);
    return QString(width - text.size(), u'0') + text;
}

// Picks the mark decoder from the field's kind letter; the second character of typeCode goes to
// every decoder as yonuX.
QString DecodeByKind(const DecodeContext& ctx, const FieldDef& f, int t, bool frontSide,
                     const QString& previous) {
    const QStringView yonuX = QStringView(f.typeCode).mid(1, 1);
    switch (f.kind.unicode()) {
        // Only a K field on the front whose written type letter is F uses the two-value decoder,
        // which also gets the record width; on the back, or with any other letter, the plain box
        // decoder runs.
        case u'K':
            if (frontSide && f.typeLetterAsWritten() == u'F')
                return USB_Kutu_CozIkili(ctx, f.x1, f.x2, f.y1, f.y2, t, f.alphabet, yonuX,
                                         f.spacing, f.recordWidth);
            return USB_Kutu_Coz(ctx, f.x1, f.x2, f.y1, f.y2, t, f.alphabet, yonuX, f.spacing);
        case u'T':
            return DecodeHorizontalChoice(ctx, f.x1, f.x2, f.y1, f.y2, t, f.alphabet, yonuX,
                                          f.spacing);
        case u'H':
            return DecodeVerticalChoice(ctx, f.x1, f.x2, f.y1, f.y2, t, f.alphabet, yonuX,
                                        f.spacing);
        case u'C':
            return DecodeHorizontalMarks(ctx, f.x1, f.x2, f.y1, f.y2, t, f.alphabet, yonuX,
                                         f.spacing, f.typeCode);
        case u'M':
            return DecodeVerticalMarks(ctx, f.x1, f.x2, f.y1, f.y2, t, f.alphabet, yonuX,
                                       f.typeCode);
        // A kind with no decoder leaves the field's text as it was before this call.
        default:
            return previous;
    }
}

}  // namespace

// With back fields in the layout and a back unit on the reader, the front stops just before the
// first back field; otherwise the front covers every field. For example, fieldCount 20 and
// firstBackField 15 give 14 with a back unit and 20 without one.
int LastFrontField(const FormLayout& layout, const SheetInputs& inputs) {
    return layout.firstBackField > 0 && inputs.hasBackUnit ? layout.firstBackField - 1
                                                           : layout.fieldCount;
}

// All three must hold: a back unit, a double-sided sheet, and a layout with a first back field.
bool ReadsBackSide(const FormLayout& layout, const SheetInputs& inputs) {
    return inputs.hasBackUnit && inputs.doubleSidedSheet && layout.firstBackField > 0;
}

void DecodeSide(SheetSide side, const FormLayout& layout, const MarkMatrix& matrix,
                const SheetInputs& inputs, RunValues& run, FieldTexts& values,
                BarcodeBuffer& barcode, BarcodeSource* barcodeSource) {
    const bool front = side == SheetSide::Front;
    // A back side that is not read returns before touching `values` or the run counters.
    if (!front && !ReadsBackSide(layout, inputs)) return;
    const int first = front ? 1 : layout.firstBackField;
    const int last = front ? LastFrontField(layout, inputs) : layout.fieldCount;
    const DecodeContext ctx{matrix,
                            layout.blankText,
                            layout.multiMarkText,
                            layout.reversedOrientation,
                            inputs.doubleSidedSheet,
                            inputs.densityCheck,
                            inputs.densityUpperLimit};
    const int t = layout.densityThreshold;

    // Field indexes are 1-based, so entry 0 of fields and values is never used here.
    for (int i = first; i <= last; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const FieldDef& f = layout.fields[index];
        QString& value = values[index];
        const QChar letter = f.typeLetter();
        // D and H fields take their text from run.fixedValues on either side; D is fitted to
        // charCount, while H is copied unchanged.
        if (letter == u'D') {
            value = FittedFixedText(run.fixedValues[index], f.charCount);
        } else if (letter == u'H') {
            value = run.fixedValues[index];
        } else if (front && letter == u'R') {
            QString& counter = run.counterValues[index];
            value = FittedCounter(counter, f.charCount);
            counter = ShortestDecimal(NumberOrZero(counter) + 1);
        } else if (front && letter == u'A') {
            if (inputs.barcodePresent && barcodeSource)
                barcodeSource->FetchBarcode(f.charCount, barcode);
        } else {
            // Everything else goes to mark decoding, including R and A fields on the back side;
            // the current text is passed as the fallback for unknown kinds.
            value = DecodeByKind(ctx, f, t, front, value);
        }
    }
}

}  // namespace varmok
