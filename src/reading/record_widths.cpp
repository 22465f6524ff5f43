#include "reading/record_widths.h"

#include <algorithm>

namespace varmok {

int ValueCharacters(const FieldDef& f) {
    const QChar letter = f.typeLetter();
    // Always three digits, whatever the marks were shown as.
    if (letter == u'N') return 3;
    int width = f.recordWidth;
    if (letter == u'H') width = static_cast<int>(f.alphabet.size());
    if (f.hasOptionList()) width *= f.optionWidth;
    return std::max(width, 0);
}

bool JoinsCharacters(const FieldDef& f) {
    return f.typeLetter() == u'E' || f.typeCode.mid(2, 1).toUpper() == u"E";
}

int WrittenWidth(const FieldDef& f, const QString& characterSeparator) {
    const int n = ValueCharacters(f);
    if (!JoinsCharacters(f) || n < 2) return n;
    return n + (n - 1) * static_cast<int>(characterSeparator.size());
}

}  // namespace varmok
