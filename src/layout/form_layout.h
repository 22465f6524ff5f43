#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace varmok {

constexpr int kMaxFields = 500;
constexpr int kMaxOptions = 80;

// One field line of a layout file.
struct FieldDef {
    std::int16_t x1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y1 = 0;
    std::int16_t y2 = 0;
    QChar direction;           // "D", "Y", "K", anything else, or null when absent
    std::int16_t spacing = 0;  // number after the direction letter plus 1; 0 when none
    QString alphabet;
    QString typeCode;
    QString label;  // widened to the longest label and followed by ": "
    QString lowerBound;
    QString upperBound;
    QString title;
    QChar kind;  // "H", "T", "K", "C", "M" or null when the field is not decoded from marks
    int charCount = 0;
    int recordWidth = 0;
    QStringList options;
    int optionWidth = 0;

    // What the file holds that the members above take only in part, so that saving writes it
    // back: x1 written with "/", value 9 as written (the label before widening), value 10 as
    // written, and the text after the line's last "=". `DeriveField` rebuilds the rest.
    bool backMarkWritten = false;
    QString labelText;
    // Value 5 as written. The run never reads it; a form printer takes a whole number above 0
    // there as the question number of the field's first row, so that a test continued in a
    // second column goes on counting.
    QString questionText;
    QString upperText;
    QString restText;

    // Character 1 of the type code, as written; null when the type code is empty.
    QChar typeLetterAsWritten() const { return typeCode.isEmpty() ? QChar() : typeCode[0]; }
    // Character 1 of the type code upper-cased, locale-independent.
    QChar typeLetter() const { return typeLetterAsWritten().toUpper(); }
    // Character 2 of the type code (the orientation code), empty when there is none.
    QString orientationCode() const { return typeCode.mid(1, 1); }
    bool hasOptionList() const { return alphabet.contains(u'~'); }
    // The question number value 5 gives the first row; 0 when it gives none.
    int firstQuestion() const {
        bool ok = false;
        const int n = questionText.trimmed().toInt(&ok);
        return ok && n > 0 ? n : 0;
    }
};

// One parsed layout file; fields are indexed 1..fieldCount (index 0 is unused).
struct FormLayout {
    std::int16_t expectedLineCount = 0;
    std::int16_t densityThreshold = 0;
    bool reversedOrientation = false;
    QString multiMarkText = QStringLiteral("*");
    QString blankText = QStringLiteral(" ");
    bool isUtf8 = false;
    std::array<FieldDef, kMaxFields + 1> fields;
    std::int16_t fieldCount = 0;
    std::int16_t firstBackField = 0;

    // Header value 2 as written; the reader is always asked for 48 channels.
    QString channelText = QStringLiteral("48");
    // Lines the file holds that are never read: non-empty lines after the first empty line,
    // and field lines after the 500th.
    int linesAfterEmptyLine = 0;
    int linesBeyondFieldLimit = 0;

    const FieldDef& field(int i) const { return fields[static_cast<std::size_t>(i)]; }
};

}  // namespace varmok
