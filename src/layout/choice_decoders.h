#pragma once

#include "decode_context.h"

#include <QString>
#include <QStringView>

namespace varmok {

// Single-choice decoders: each group of bubbles yields the letter of its darkest mark, the
// blank text when nothing is marked, or the multi-mark text when two marks are equally dark.

// One character per timing line, the choice running across the channels.
QString DecodeHorizontalChoice(const DecodeContext& ctx, int x1, int x2, int y1, int y2, int t,
                               const QString& Cozx, QStringView YonuX, int Araligi);

// One character per channel, the choice running along the timing lines.
QString DecodeVerticalChoice(const DecodeContext& ctx, int x1, int x2, int y1, int y2, int t,
                             const QString& Cozx, QStringView YonuX, int Araligi);

// One character for the whole box, positions counted line by line.
QString USB_Kutu_Coz(const DecodeContext& ctx, int x1, int x2, int y1, int y2, int t,
                     const QString& Cozx, QStringView YonuX, int Araligi);

// A box where up to `Uzunluklar` marks are allowed; every mark gives its letter.
QString USB_Kutu_CozIkili(const DecodeContext& ctx, int x1, int x2, int y1, int y2, int t,
                          const QString& Cozx, QStringView YonuX, int Araligi, int Uzunluklar);

}  // namespace varmok
