#include "reading/sheet_in_question.h"

namespace varmok {

namespace {

bool DigitsOnly(const QString& alphabet) {
    if (alphabet.isEmpty()) return false;
    for (QChar c : alphabet) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

// A name is written in an alphabet of letters; a few letters are the options of a question.
constexpr int kNameLetters = 20;

int LetterCount(const QString& alphabet) {
    int letters = 0;
    for (QChar c : alphabet) letters += c.isLetter() ? 1 : 0;
    return letters;
}

}  // namespace

IdentityFields FindIdentityFields(const FormLayout& layout) {
    IdentityFields found;
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& field = layout.field(i);
        if (field.kind.isNull() || field.hasOptionList()) continue;
        if (found.number == 0 && field.charCount > 1 && DigitsOnly(field.alphabet))
            found.number = i;
        if (found.name == 0 && LetterCount(field.alphabet) >= kNameLetters) found.name = i;
    }
    return found;
}

}  // namespace varmok
