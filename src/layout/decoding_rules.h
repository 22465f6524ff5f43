#pragma once

#include "decode_context.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace varmok {

// The decoders differ in small rules (defaults, masking, reversal); this names each of them.
enum class Decoder {
    VerticalChoice,    // DecodeVerticalChoice
    HorizontalChoice,  // DecodeHorizontalChoice
    Box,               // USB_Kutu_Coz
    BoxMulti,          // USB_Kutu_CozIkili
    HorizontalMarks,   // DecodeHorizontalMarks
    VerticalMarks,     // DecodeVerticalMarks
};

namespace alphabets {
inline const QString kFiveLetters = QStringLiteral("ABCDE");
inline const QString kTurkishCapitals = QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ");
inline const QString kLong = QStringLiteral(
    "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZabcçdefgğhıijklmnoöprsştuüvyz1234567890!'#+%&/()=-_");
}  // namespace alphabets

// The density of a bubble; nullopt outside the grid, which ends the decoder with an empty value.
inline std::optional<int> ReadDensity(const MarkMatrix& matrix, int x, int y) {
    if (!MarkMatrix::Contains(x, y)) return std::nullopt;
    return matrix.at(x, y);
}

// Very dark marks all become equally dark, so two of them tie.
inline int ClampDensity(const DecodeContext& ctx, int density) {
    return ctx.densityCheck && density >= ctx.densityUpperLimit ? ctx.densityUpperLimit : density;
}

// A density equal to the threshold is not a mark.
inline bool IsMarked(int density, int t) { return density > t; }

// Spaces become "-" unless the alphabet is one character long; the result is also the mask.
QString MaskAlphabetSpaces(const QString& alphabet);
inline bool IsMasked(const QString& mask, int position) {
    return position >= 1 && position <= mask.size() && mask[position - 1] == u' ';
}

// A real position rounded to the nearest integer, halves to even.
int RoundPosition(double position);

// Letter `position` (1-based) of the prepared alphabet; empty beyond its ends.
inline QStringView LetterAt(const QString& alphabet, int position) {
    if (position < 1 || position > alphabet.size()) return {};
    return QStringView(alphabet).mid(position - 1, 1);
}

struct PreparedAlphabet {
    QString letters;
    QString mask;   // empty when the decoder does not mask
    QString blank;  // the text of a group without marks
};

PreparedAlphabet PrepareAlphabet(Decoder decoder, const DecodeContext& ctx, const QString& Cozx,
                                 QStringView YonuX);

bool ReversesAlphabet(Decoder decoder, const DecodeContext& ctx, QStringView YonuX,
                      bool optionList);
bool ReversesResult(Decoder decoder, const DecodeContext& ctx, QStringView YonuX);
void ReverseText(QString& text);

// One single-choice group: the darkest mark wins, equally dark marks give the multi-mark text.
class DarkestMark {
  public:
    DarkestMark(QStringView blank, int t) : choice_(blank), best_(t) {}

    void Offer(int density, QStringView letter, QStringView multiMarkText) {
        if (density > best_) {
            best_ = density;
            choice_ = letter;
        } else if (density == best_) {
            choice_ = multiMarkText;
        }
    }
    QStringView choice() const { return choice_; }

  private:
    QStringView choice_;
    int best_;
};

}  // namespace varmok
