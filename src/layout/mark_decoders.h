#pragma once

#include "decode_context.h"

#include <QString>
#include <QStringView>

namespace varmok {

// Multi-mark decoders: every bubble counts, a marked one gives the letter of its position, an
// unmarked one a space. A type code starting with "J" writes each part as a quoted list.

// One part per timing line; a one-channel field lists along the lines.
QString DecodeHorizontalMarks(const DecodeContext& ctx, int x1, int x2, int y1, int y2, int t,
                              const QString& Cozx, QStringView YonuX, int Araligi,
                              QStringView typeCode);

// One part per channel, positions along the timing lines.
QString DecodeVerticalMarks(const DecodeContext& ctx, int x1, int x2, int y1, int y2, int t,
                            const QString& Cozx, QStringView YonuX, QStringView typeCode);

// The marked letters of one part, quoted and separated by ","; one space when none.
QString JoinMarkedLetters(QStringView text);

}  // namespace varmok
