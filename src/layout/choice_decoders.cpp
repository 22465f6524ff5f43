/*
 * Four decoders read one field from a rectangle of the mark matrix. Each steps through bubbles by
 * the spacing, compares each density with threshold t and turns the bubble's 1-based position into
 * a letter of an alphabet prepared by PrepareAlphabet. The first three keep a DarkestMark per
 * column, per row or for the whole box and append its choice. The last collects the letter of
 * every mark and fits the result to a fixed width. Any bubble outside the grid ends the field with
 * an empty string, and ReversesResult decides a final reversal.
 */
#include "choice_decoders.h"

#include "decoding_rules.h"

namespace varmok {

namespace {

// 0 means neighbouring bubbles; a negative step would never end a loop.
int StepOf(int Araligi) { return Araligi < 1 ? 1 : Araligi; }

}  // namespace

QString DecodeHorizontalChoice(const DecodeContext& ctx, int x1, int x2, int y1, int y2, int t,
                               const QString& Cozx, QStringView YonuX, int Araligi) {
    const PreparedAlphabet alphabet = PrepareAlphabet(Decoder::HorizontalChoice, ctx, Cozx, YonuX);
    const int s = StepOf(Araligi);
    QString result;
    // One character per column is expected: x1=2, x2=8, s=3 visits x=2, 5, 8, and (8-2)/3+1
    // reserves 3.
    result.reserve(x2 >= x1 ? (x2 - x1) / s + 1 : 0);
    for (int x = x1; x <= x2; x += s) {
        // The group starts at the blank text with best density t, so only a density above t can
        // ever replace it.
        DarkestMark group(alphabet.blank, t);
        for (int y = y1; y <= y2; y += s) {
            const auto density = ReadDensity(ctx.matrix, x, y);
            // Letters already decoded are discarded along with the rest of the field.
            if (!density) return {};
            // Clamping comes before the mark test here, so the threshold sees the clamped value.
            const int clamped = ClampDensity(ctx, *density);
            if (!IsMarked(clamped, t)) continue;
            // Since y advances from y1 in whole steps of s, the quotient is whole: y = y1+2s gives
            // position 3.
            const int p = RoundPosition(static_cast<double>(y - y1) / s + 1);
            // A position is skipped when its mask character is a space.
            if (IsMasked(alphabet.mask, p)) continue;
            // A position beyond the alphabet offers an empty letter, which can still win or tie.
            group.Offer(clamped, LetterAt(alphabet.letters, p), ctx.multiMarkText);
        }
        // The choice views the alphabet, blank or multi-mark text, all of which outlive this
        // append; a blank of several characters adds all of them.
        result += group.choice();
    }
    if (ReversesResult(Decoder::HorizontalChoice, ctx, YonuX)) ReverseText(result);
    return result;
}

QString DecodeVerticalChoice(const DecodeContext& ctx, int x1, int x2, int y1, int y2, int t,
                             const QString& Cozx, QStringView YonuX, int Araligi) {
    const PreparedAlphabet alphabet = PrepareAlphabet(Decoder::VerticalChoice, ctx, Cozx, YonuX);
    const int s = StepOf(Araligi);
    QString result;
    result.reserve(y2 >= y1 ? (y2 - y1) / s + 1 : 0);
    for (int y = y1; y <= y2; y += s) {
        DarkestMark group(alphabet.blank, t);
        for (int x = x1; x <= x2; x += s) {
            const auto density = ReadDensity(ctx.matrix, x, y);
            if (!density) return {};
            // This decoder judges the mark before clamping it.
            if (!IsMarked(*density, t)) continue;
            const int p = RoundPosition(static_cast<double>(x - x1) / s + 1);
            if (IsMasked(alphabet.mask, p)) continue;
            // The raw density decided the mark, but the clamped one competes, so clamped marks
            // tie.
            group.Offer(ClampDensity(ctx, *density), LetterAt(alphabet.letters, p),
                        ctx.multiMarkText);
        }
        result += group.choice();
    }
    if (ReversesResult(Decoder::VerticalChoice, ctx, YonuX)) ReverseText(result);
    return result;
}

QString USB_Kutu_Coz(const DecodeContext& ctx, int x1, int x2, int y1, int y2, int t,
                     const QString& Cozx, QStringView YonuX, int Araligi) {
    const PreparedAlphabet alphabet = PrepareAlphabet(Decoder::Box, ctx, Cozx, YonuX);
    const int s = StepOf(Araligi);
    // Positions per line; with y2-y1=9 and s=2 this is 5.5, which is fractional.
    const double perLine = static_cast<double>(y2 - y1) / s + 1;
    DarkestMark box(alphabet.blank, t);
    // Lines advance one by one whatever the spacing, while bubbles within a line follow s.
    for (int x = x1; x <= x2; ++x) {
        for (int y = y1; y <= y2; y += s) {
            const auto density = ReadDensity(ctx.matrix, x, y);
            if (!density) return {};
            const int clamped = ClampDensity(ctx, *density);
            if (!IsMarked(clamped, t)) continue;
            // Position counts across lines: with perLine 5.5, x-x1=1 and y-y1=0, the value 6.5
            // rounds half to even, giving 6.
            const int p = RoundPosition(perLine * (x - x1) + static_cast<double>(y - y1) / s + 1);
            if (IsMasked(alphabet.mask, p)) continue;
            box.Offer(clamped, LetterAt(alphabet.letters, p), ctx.multiMarkText);
        }
    }
    // Copied into an owned string so that it can be reversed.
    QString result = box.choice().toString();
    if (ReversesResult(Decoder::Box, ctx, YonuX)) ReverseText(result);
    return result;
}

// No masking applies here, and every mark adds its letter rather than competing for one.
QString USB_Kutu_CozIkili(const DecodeContext& ctx, int x1, int x2, int y1, int y2, int t,
                          const QString& Cozx, QStringView YonuX, int Araligi, int Uzunluklar) {
    const PreparedAlphabet alphabet = PrepareAlphabet(Decoder::BoxMulti, ctx, Cozx, YonuX);
    const int s = StepOf(Araligi);
    const double perLine = static_cast<double>(y2 - y1) / s + 1;
    QString result;
    for (int x = x1; x <= x2; ++x) {
        for (int y = y1; y <= y2; y += s) {
            const auto density = ReadDensity(ctx.matrix, x, y);
            if (!density) return {};
            const int clamped = ClampDensity(ctx, *density);
            // A density exactly at the threshold adds a space, one above it adds its letter, and
            // one below adds nothing.
            if (clamped == t) {
                result += u' ';
            } else if (IsMarked(clamped, t)) {
                const int p =
                    RoundPosition(perLine * (x - x1) + static_cast<double>(y - y1) / s + 1);
                result += LetterAt(alphabet.letters, p);
            }
        }
    }
    // A negative width counts as zero, so the result is then always empty.
    const int width = Uzunluklar < 0 ? 0 : Uzunluklar;
    // Too many characters replace the whole value: width 2 with "ABC" and a multi-mark text "*"
    // gives "**"; an empty multi-mark text gives spaces.
    if (result.size() > width) {
        const QChar first = ctx.multiMarkText.isEmpty() ? QChar(u' ') : ctx.multiMarkText[0];
        result = QString(width, first);
    } else if (result.size() < width) {
        // Padding goes on the right before any reversal, so a reversed value ends up padded on the
        // left.
        result += QString(width - result.size(), u' ');
    }
    if (ReversesResult(Decoder::BoxMulti, ctx, YonuX)) ReverseText(result);
    return result;
}

}  // namespace varmok
