/*
 * Holds the small rules the decoders share. PrepareAlphabet masks spaces, supplies default
 * alphabets, swaps in a fixed alphabet for "~" lists and takes the blank from a "€" entry.
 * RoundPosition turns computed positions into integers. ReversesAlphabet and ReversesResult choose
 * reversal from orientation, double-sided sheets and the one-character YonuX code. A decoder calls
 * PrepareAlphabet before reading marks and ReversesResult on its finished text.
 */
#include "decoding_rules.h"

#include <algorithm>
#include <cmath>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// YonuX must be exactly one character, so "13" or an empty code matches nothing.
bool Is(QStringView YonuX, char16_t code) { return YonuX.size() == 1 && YonuX[0] == code; }

bool MasksSpaces(Decoder d) {
    return d == Decoder::VerticalChoice || d == Decoder::HorizontalChoice || d == Decoder::Box;
}

bool UsesEuroBlank(Decoder d) {
    return d == Decoder::VerticalChoice || d == Decoder::HorizontalChoice;
}

}  // namespace

QString MaskAlphabetSpaces(const QString& alphabet) {
    // A one-character alphabet keeps its space: for Box, Cozx " " leaves mask " ", and letters
    // then default to "ABCDE" while position 1 stays masked.
    if (alphabet.size() == 1) return alphabet;
    QString masked = alphabet;
    masked.replace(u' ', u'-');
    return masked;
}

int RoundPosition(double position) { return static_cast<int>(std::nearbyint(position)); }

void ReverseText(QString& text) { std::reverse(text.begin(), text.end()); }

PreparedAlphabet PrepareAlphabet(Decoder decoder, const DecodeContext& ctx, const QString& Cozx,
                                 QStringView YonuX) {
    PreparedAlphabet prepared;
    prepared.letters = Cozx;
    // Only the choice and box decoders mask; for the others the mask stays empty and IsMasked is
    // false everywhere.
    if (MasksSpaces(decoder)) {
        prepared.letters = MaskAlphabetSpaces(Cozx);
        prepared.mask = prepared.letters;
    }

    const bool choiceRowOrColumn = UsesEuroBlank(decoder);
    const bool needsDefault =
        choiceRowOrColumn ? prepared.letters.isEmpty() : prepared.letters == u" "_s;
    if (needsDefault) {
        prepared.letters = decoder == Decoder::VerticalChoice ? alphabets::kTurkishCapitals
                                                              : alphabets::kFiveLetters;
    }

    // Taken from Cozx before defaults apply; only a single-sided, reversed vertical decoder with
    // code "2" looks at it.
    const bool optionList = Cozx.contains(u'~');
    if (prepared.letters.contains(u'~')) {
        prepared.letters = decoder == Decoder::Box || decoder == Decoder::BoxMulti
                               ? alphabets::kLong
                               : alphabets::kTurkishCapitals;
    }

    prepared.blank = ctx.blankText;
    if (choiceRowOrColumn) {
        const qsizetype euro = prepared.letters.indexOf(u'€');
        // The character after "€" becomes the blank, or an empty blank when "€" is last; "€"
        // itself keeps its letter position.
        if (euro >= 0) prepared.blank = prepared.letters.mid(euro + 1, 1);
    }

    // Reversal comes after the blank is taken, so it never changes which character is the blank.
    if (ReversesAlphabet(decoder, ctx, YonuX, optionList)) ReverseText(prepared.letters);
    return prepared;
}

bool ReversesAlphabet(Decoder decoder, const DecodeContext& ctx, QStringView YonuX,
                      bool optionList) {
    const bool evet = ctx.doubleSidedSheet;
    if (!ctx.reversedOrientation) {
        // Without reversed orientation, only a horizontal choice with code "3" reverses its
        // alphabet.
        return decoder == Decoder::HorizontalChoice && Is(YonuX, u'3');
    }
    switch (decoder) {
        case Decoder::VerticalChoice:
        case Decoder::VerticalMarks:
            return evet ? Is(YonuX, u'1') : Is(YonuX, u'2') && !optionList;
        case Decoder::HorizontalChoice:
        case Decoder::Box:
        case Decoder::BoxMulti:
            return evet ? Is(YonuX, u'1') || Is(YonuX, u'3') : Is(YonuX, u'2');
        case Decoder::HorizontalMarks:
            return evet ? Is(YonuX, u'1') : Is(YonuX, u'2');
    }
    return false;
}

bool ReversesResult(Decoder decoder, const DecodeContext& ctx, QStringView YonuX) {
    if (!ctx.reversedOrientation) {
        // Without reversed orientation, only a vertical choice with code "3" reverses its result.
        return decoder == Decoder::VerticalChoice && Is(YonuX, u'3');
    }
    switch (decoder) {
        case Decoder::VerticalChoice:
            return ctx.doubleSidedSheet ? Is(YonuX, u'1') || Is(YonuX, u'3') : Is(YonuX, u'2');
        case Decoder::HorizontalChoice:
        case Decoder::Box:
        case Decoder::BoxMulti:
            return Is(YonuX, u'1') || Is(YonuX, u'2');
        case Decoder::HorizontalMarks:
        case Decoder::VerticalMarks:
            return Is(YonuX, u'2');
    }
    return false;
}

}  // namespace varmok
