#include "numbers.h"

#include <cmath>

namespace varmok {

std::optional<double> LeadingNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    const qsizetype digitsStart = i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i;
    qsizetype digits = i - digitsStart;
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) ++j;
        digits += j - i - 1;
        // The point is kept only when digits stand on one side of it: "5." and ".5" both take it,
        // while "." alone has no digits and gives nullopt.
        if (j - i - 1 > 0 || digits > 0) i = j;
    }
    if (digits == 0) return std::nullopt;
    bool ok = false;
    const double value = text.mid(start, i - start).toString().toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
}

double NumberOrZero(QStringView text) { return LeadingNumber(text).value_or(0.0); }

std::int16_t ToInt16(double value) {
    if (!std::isfinite(value)) return 0;
    const double rounded = std::nearbyint(value);  // default rounding mode: halves to even
    if (rounded < -32768.0 || rounded > 32767.0) return 0;
    return static_cast<std::int16_t>(rounded);
}

QString ShortestDecimal(double value) {
    // Whole values below 9e15 go through long long, so 1e15 prints as "1000000000000000" rather
    // than "1e+15", and -0.0 prints as "0". Other values get 15 significant digits, as in "2.5".
    if (std::isfinite(value) && std::fabs(value) < 9.0e15 && value == std::floor(value))
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}

}  // namespace varmok
