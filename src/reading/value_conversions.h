#pragma once

#include <QString>
#include <QStringView>

namespace varmok {

// The numeric value of one character: a digit gives 0..9, anything else 0.
int DigitValue(QChar c);

// Type "N": the marks as a base-2 number (first character lowest), written in three digits.
QString BinaryMarksToNumber(QStringView value);

// Type "İ": groups of four marks from the left, each written as its number; `order` "1" reads
// the first mark as the highest bit, "2" as the lowest; any other order gives an empty text.
QString NibblesToNumbers(QStringView value, QStringView order);

// Type "I" of a vertical field: four rows of `width` marks, row b holding bit b of each column.
QString BitRowsToNumbers(QStringView value, int width);

// A typed text fitted to `width`: cut, or filled with blanks at its end.
QString FitToWidth(const QString& text, int width);

// A running number fitted to `width`: cut to its first characters, or given leading zeros.
QString FitNumber(const QString& number, int width);

// The characters of `value` with `separator` between each two of them.
QString JoinCharacters(QStringView value, const QString& separator);

// A number written the way the old counters show it: a leading blank for a non-negative one.
QString SignedNumberText(long long number);

// The group number a type code's second character selects: a digit its value, a capital
// letter its character code, anything else 0.
int GroupNumber(QChar codeLetter);

}  // namespace varmok
