#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace varmok {

// The longest leading decimal number after leading blanks (sign, digits, optional fraction);
// nullopt when the text does not start with one.
std::optional<double> LeadingNumber(QStringView text);

// LeadingNumber, 0 when there is none.
double NumberOrZero(QStringView text);

// Rounded halves to even; 0 when outside the 16-bit range.
std::int16_t ToInt16(double value);

// A number written in its shortest decimal form ("12", "2.5", "-3").
QString ShortestDecimal(double value);

}  // namespace varmok
