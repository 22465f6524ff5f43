#include "reading/record_widths.h"

#include <algorithm>

namespace varmok {

namespace {

// Fields where every mark counts write one character per bubble (a blank for no mark), and
// at least as many as the decoders fill them to.
int MarkFieldWidth(const FieldDef& f) {
    const int s = f.spacing < 1 ? 1 : f.spacing;
    const int lines = f.x2 - f.x1 + 1;
    const int channels = f.y2 - f.y1 + 1;
    if (lines < 1 || channels < 1) return 0;
    const int bubbles = f.kind == u'C' ? lines * ((channels - 1) / s + 1) : lines * channels;
    const int minimum = f.y1 == f.y2 ? f.x2 - f.x1 : f.y2 - f.y1;
    return std::max(bubbles, minimum);
}

bool WritesEveryMark(const FieldDef& f) {
    const QChar letter = f.typeLetter();
    // "J" fields write lists, whose length follows the marks.
    return (f.kind == u'C' || f.kind == u'M') && f.typeLetterAsWritten() != u'J' &&
           letter != u'D' && letter != u'R' && letter != u'H' && letter != u'A';
}

}  // namespace

int ValueCharacters(const FieldDef& f) {
    const QChar letter = f.typeLetter();
    // Always three digits, whatever the marks were shown as.
    if (letter == u'N') return 3;
    int width = WritesEveryMark(f) ? MarkFieldWidth(f) : f.recordWidth;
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
