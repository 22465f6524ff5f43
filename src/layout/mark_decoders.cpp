/*
 * Turns the mark densities inside a field's rectangle into text. The horizontal decoder walks x
 * outside and channels y inside, at a step; the vertical decoder walks y outside and x inside. The
 * letters of each outer step form a part, added as it stands or, for type codes starting with "J",
 * as a quoted comma list. Both decoders may reverse the text, pad it to a minimum length, and give
 * an empty result as soon as one density cannot be read; alphabets, marking and reversal come from
 * the decoding rules.
 */
#include "mark_decoders.h"

#include "decoding_rules.h"

namespace varmok {

namespace {

bool WritesLists(QStringView typeCode) { return !typeCode.isEmpty() && typeCode[0] == u'J'; }

// One channel takes x2 - x1 as the minimum, otherwise y2 - y1: x from 3 to 10 on one channel pads
// to 7 characters.
void FillToMinimumLength(QString& result, int x1, int x2, int y1, int y2) {
    const int minimum = y1 == y2 ? x2 - x1 : y2 - y1;
    if (result.size() < minimum) result += QString(minimum - result.size(), u' ');
}

// The part is cleared each time so the next outer step starts empty.
void AppendPart(QString& result, QString& part, bool asList) {
    if (asList)
        result += JoinMarkedLetters(part);
    else
        result += part;
    part.clear();
}

}  // namespace

// Spaces are dropped and the letters joined by commas in quotes, "A C" giving "\"A,C\""; with no
// letters a single space stands for the part.
QString JoinMarkedLetters(QStringView text) {
    QString list;
    for (QChar c : text) {
        if (c == u' ') continue;
        if (!list.isEmpty()) list += u',';
        list += c;
    }
    if (list.isEmpty()) return QStringLiteral(" ");
    return u'"' + list + u'"';
}

// A step below 1 is taken as 1. The letter comes from the offset along the rectangle divided by
// the step plus one: y1 5, step 2 and y 9 give offset 4, so letter 3. Densities are tested as
// read, without ClampDensity.
QString DecodeHorizontalMarks(const DecodeContext& ctx, int x1, int x2, int y1, int y2, int t,
                              const QString& Cozx, QStringView YonuX, int Araligi,
                              QStringView typeCode) {
    const PreparedAlphabet alphabet = PrepareAlphabet(Decoder::HorizontalMarks, ctx, Cozx, YonuX);
    const int s = Araligi < 1 ? 1 : Araligi;
    const bool asList = WritesLists(typeCode);
    const bool oneChannel = y1 == y2;
    QString result;
    QString part;
    for (int x = x1; x <= x2; ++x) {
        for (int y = y1; y <= y2; y += s) {
            const auto density = ReadDensity(ctx.matrix, x, y);
            if (!density) return {};
            if (IsMarked(*density, t)) {
                const int offset = oneChannel ? x - x1 : y - y1;
                part +=
                    LetterAt(alphabet.letters, RoundPosition(static_cast<double>(offset) / s + 1));
            } else {
                part += u' ';
            }
        }
        AppendPart(result, part, asList);
    }
    if (ReversesResult(Decoder::HorizontalMarks, ctx, YonuX)) ReverseText(result);
    FillToMinimumLength(result, x1, x2, y1, y2);
    return result;
}

// The letter is the column within the rectangle, x - x1 + 1, and each density is clamped before
// the test.
QString DecodeVerticalMarks(const DecodeContext& ctx, int x1, int x2, int y1, int y2, int t,
                            const QString& Cozx, QStringView YonuX, QStringView typeCode) {
    const PreparedAlphabet alphabet = PrepareAlphabet(Decoder::VerticalMarks, ctx, Cozx, YonuX);
    const bool asList = WritesLists(typeCode);
    QString result;
    QString part;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            const auto density = ReadDensity(ctx.matrix, x, y);
            if (!density) return {};
            if (IsMarked(ClampDensity(ctx, *density), t))
                part += LetterAt(alphabet.letters, x - x1 + 1);
            else
                part += u' ';
        }
        AppendPart(result, part, asList);
    }
    if (ReversesResult(Decoder::VerticalMarks, ctx, YonuX)) ReverseText(result);
    FillToMinimumLength(result, x1, x2, y1, y2);
    // Unlike the horizontal decoder, an empty result becomes a single space.
    if (result.isEmpty()) result = QStringLiteral(" ");
    return result;
}

}  // namespace varmok
