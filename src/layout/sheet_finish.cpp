/*
 * Turns a sheet's decoded field values into what is shown and kept. Fields are handled in order.
 * For each one, DisplayOf builds the display line, and a barcode field takes its value from the
 * barcode buffer. Fields other than Q are added to the results box, and fields with an option list
 * keep their display text as their value.
 */
#include "sheet_finish.h"

#include "codepage.h"
#include "decoding_rules.h"

#include <algorithm>

namespace varmok {

namespace {

// The blank text gives optionWidth spaces, and a character outside kLong gives the multi-mark
// text's first character repeated. A letter gives its option text padded with spaces to
// optionWidth.
void AppendOptionOf(const FormLayout& layout, const FieldDef& f, QChar c, QString& text) {
    const int width = f.optionWidth;
    if (layout.blankText.size() == 1 && layout.blankText[0] == c) {
        text += QString(width, u' ');
        return;
    }
    const qsizetype p = alphabets::kLong.indexOf(c);
    if (p < 0) {
        const QChar first = layout.multiMarkText.isEmpty() ? QChar(u' ') : layout.multiMarkText[0];
        text += QString(width, first);
        return;
    }
    // A letter beyond the last option has no text of its own: it shows as blank.
    const QString option = p < f.options.size() ? f.options[p] : QString();
    text += option;
    text += QString(width - option.size(), u' ');
}

QString DisplayOf(const FormLayout& layout, const FieldDef& f, const QString& value) {
    QString display;
    if (!f.hasOptionList()) {
        display = value;
        // Without an option list, spaces show as underscores, so blank positions stay visible.
        display.replace(u' ', u'_');
        return display;
    }
    display.reserve(value.size() * f.optionWidth);
    for (QChar c : value) AppendOptionOf(layout, f, c, display);
    return display;
}

// The barcode text fitted to the field; nullopt when it is nothing but zeros.
std::optional<QString> BarcodeValue(const BarcodeBuffer& barcode, int charCount) {
    const int n = std::clamp(barcode.count, 0, BarcodeBuffer::kSize);
    QByteArray bytes(reinterpret_cast<const char*>(barcode.bytes.data()), n);
    bytes.replace('\0', ' ');
    QString text = AnsiToText(bytes);
    // With charCount 8, the barcode "1234" becomes "00001234", while a longer barcode keeps its
    // first charCount characters. Nul bytes were turned into spaces, and trimmed removes those
    // that stand at either end.
    if (text.size() < charCount)
        text.prepend(QString(charCount - text.size(), u'0'));
    else
        text.truncate(std::max(charCount, 0));
    text = text.trimmed();
    // A code of all zeros counts as no barcode; this includes an empty buffer, which is padded to
    // zeros.
    if (text == QString(charCount, u'0')) return std::nullopt;
    return text;
}

}  // namespace

void FinishSheetValues(const FormLayout& layout, FieldTexts& values, const BarcodeBuffer& barcode,
                       SheetFinish& out) {
    out.resultsBox.clear();
    out.barcodeRejected = false;
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const FieldDef& f = layout.fields[index];
        QString& value = values[index];
        QString& display = out.display[index];
        display = DisplayOf(layout, f, value);

        const QChar letter = f.typeLetter();
        if (letter == u'A') {
            const auto code = BarcodeValue(barcode, f.charCount);
            // A rejected barcode stops the loop. Fields after it keep their old display and value,
            // and the results box is left partial.
            if (!code) {
                out.barcodeRejected = true;
                return;
            }
            value = *code;
        }
        if (letter != u'Q') {
            out.resultsBox += display;
            out.resultsBox += u'\r';
        }
        // The value is replaced only after the display was built from its letters.
        if (f.hasOptionList()) value = display;
    }
}

}  // namespace varmok
