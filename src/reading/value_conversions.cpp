/*
 * Turns the marks of a read field into the digits or text a record holds, and fits values to a
 * field's width. Each function stands alone and keeps no state.
 */
#include "reading/value_conversions.h"

namespace varmok {

// A non-digit counts as 0, so the mark strings below may hold any character.
int DigitValue(QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0; }

QString BinaryMarksToNumber(QStringView value) {
    long long v = 0;
    long long weight = 1;
    for (QChar c : value) {
        v += DigitValue(c) * weight;
        // Beyond 62 marks the weights no longer fit; such marks cannot change the last digits.
        weight = weight > (1LL << 61) ? 0 : weight * 2;
    }
    const QString digits = QString::number(v);
    // The result is padded or cut to three digits. "101" gives 1 + 4 = 5 and so "005"; a sum of
    // 1234 gives "234".
    if (v < 10) return u"00" + digits;
    if (v < 100) return u'0' + digits;
    return digits.right(3);
}

QString NibblesToNumbers(QStringView value, QStringView order) {
    const bool highFirst = order == u"1";
    if (!highFirst && order != u"2") return {};
    QString result;
    for (qsizetype start = 0; start < value.size(); start += 4) {
        int c[4] = {0, 0, 0, 0};
        // A last group shorter than four marks is filled with zeros, and a group's number may take
        // two digits. "1011" gives "11" with order 1 and "13" with order 2.
        for (int k = 0; k < 4 && start + k < value.size(); ++k) c[k] = DigitValue(value[start + k]);
        const int n = highFirst ? 8 * c[0] + 4 * c[1] + 2 * c[2] + c[3]
                                : c[0] + 2 * c[1] + 4 * c[2] + 8 * c[3];
        result += QString::number(n);
    }
    return result;
}

QString BitRowsToNumbers(QStringView value, int width) {
    auto c = [&](int p) { return p >= 1 && p <= value.size() ? DigitValue(value[p - 1]) : 0; };
    QString result;
    // Column k sums the bits at k, k+width, k+2·width and k+3·width. Width 2 and "10011100" give
    // 1+4=5 and 2+4=6, so "56". Positions beyond the value count as 0.
    for (int k = 1; k <= width; ++k)
        result +=
            QString::number(c(k) + 2 * c(k + width) + 4 * c(k + 2 * width) + 8 * c(k + 3 * width));
    return result;
}

QString FitToWidth(const QString& text, int width) {
    if (width < 0) width = 0;
    if (text.size() >= width) return text.left(width);
    return text + QString(width - text.size(), u' ');
}

QString FitNumber(const QString& number, int width) {
    if (width < 0) width = 0;
    if (number.size() >= width) return number.left(width);
    return QString(width - number.size(), u'0') + number;
}

QString JoinCharacters(QStringView value, const QString& separator) {
    QString result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (i > 0) result += separator;
        result += value[i];
    }
    return result;
}

QString SignedNumberText(long long number) {
    return number < 0 ? QString::number(number) : u' ' + QString::number(number);
}

int GroupNumber(QChar codeLetter) {
    const QChar c = codeLetter.toUpper();
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    // Letters are upper-cased first, so 'a' and 'A' both give 65.
    if (c >= u'A' && c <= u'Z') return c.unicode();
    return 0;
}

}  // namespace varmok
