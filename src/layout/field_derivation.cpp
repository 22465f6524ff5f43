/*
 * Rebuilds the values a layout field derives from its raw line values. DeriveField clears label,
 * bounds and title, then recomputes them along with kind, charCount, recordWidth and the option
 * list. Running it twice on one field gives the same result. DeriveLayout derives every field
 * first and pads the labels afterwards, because the padding width depends on the longest label of
 * all fields.
 */
#include "field_derivation.h"

#include "numbers.h"

#include <algorithm>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// Only spaces and tabs count as blank; any other character, even a control one, makes the text
// non-blank.
bool HasNonBlank(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c != u' ' && c != u'\t'; });
}

// The direction gives a base kind: D gives H, Y gives T, K gives K, and any other direction leaves
// it null. The type letter can then override it, even when no direction is set. For example type M
// with no direction still gets kind M, while a plain type with no direction stays null.
QChar KindOf(QChar direction, QChar typeLetter) {
    QChar kind;
    if (direction == u'D')
        kind = u'H';
    else if (direction == u'Y')
        kind = u'T';
    else if (direction == u'K')
        kind = u'K';

    if (typeLetter == u'C' || typeLetter == u'N' || typeLetter == u'I') {
        kind = u'C';
    } else if (typeLetter == u'J') {
        kind = direction == u'D' ? u'M' : u'C';
    } else if (typeLetter == u'M') {
        kind = u'M';
    } else if (typeLetter == QChar(0x130)) {  // capital dotted I
        if (direction == u'Y')
            kind = u'C';
        else if (direction == u'D')
            kind = u'M';
    }
    return kind;
}

void FillOptions(FieldDef& field) {
    field.options.clear();
    field.optionWidth = 0;
    if (!field.hasOptionList()) return;
    QStringList parts = field.alphabet.split(u'~');
    // Reached only when the alphabet holds a "~", so split gives at least two parts. For example
    // "Yes~No~" becomes Yes, No and an empty part, and the empty part is dropped.
    parts.removeLast();  // text after the last "~" is not an option
    if (parts.size() > kMaxOptions) parts.resize(kMaxOptions);
    field.options = parts;
    for (const QString& option : parts)
        field.optionWidth = std::max(field.optionWidth, static_cast<int>(option.size()));
}

}  // namespace

void DeriveField(FieldDef& field) {
    field.label.clear();
    field.lowerBound.clear();
    field.upperBound.clear();
    // The label text doubles as the lower bound. An empty label text leaves both empty.
    if (!field.labelText.isEmpty()) {
        field.label = field.labelText;
        field.lowerBound = ShortestDecimal(NumberOrZero(field.labelText));
    }
    field.title = field.upperText;
    // The upper text gives both the upper bound and the default title. A non-blank rest text then
    // replaces the title but not the bound.
    if (!field.title.isEmpty()) field.upperBound = ShortestDecimal(NumberOrZero(field.title));
    if (HasNonBlank(field.restText)) field.title = field.restText;

    const QChar typeLetter = field.typeLetterAsWritten();
    field.kind = KindOf(field.direction, typeLetter);
    field.charCount = 0;
    // With any other direction charCount stays 0.
    if (field.direction == u'Y')
        field.charCount = field.x2 - field.x1 + 1;
    else if (field.direction == u'D')
        field.charCount = field.y2 - field.y1 + 1;
    else if (field.direction == u'K')
        field.charCount = 1;
    // Only direction D measures channels; K and any other direction measure lines. Type F always
    // takes 2 places.
    field.recordWidth = field.direction == u'D' ? field.y2 - field.y1 + 1 : field.x2 - field.x1 + 1;
    if (typeLetter == u'F') field.recordWidth = 2;
    FillOptions(field);
}

void DeriveLayout(FormLayout& layout) {
    for (int i = 1; i <= layout.fieldCount; ++i)
        DeriveField(layout.fields[static_cast<std::size_t>(i)]);
    qsizetype longest = 0;
    for (int i = 1; i <= layout.fieldCount; ++i)
        longest = std::max(longest, layout.fields[static_cast<std::size_t>(i)].label.size());
    // Labels "Ab" and "Name" become "Ab  : " and "Name: ", so the colons line up.
    for (int i = 1; i <= layout.fieldCount; ++i) {
        QString& label = layout.fields[static_cast<std::size_t>(i)].label;
        label = label + QString(longest - label.size(), u' ') + u": "_s;
    }
}

}  // namespace varmok
