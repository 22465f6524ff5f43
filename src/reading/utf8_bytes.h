#pragma once

#include <QByteArray>
#include <QString>

namespace varmok {

// The UTF-8 bytes of `Source`, without a byte-order mark; empty when `Source` is empty or holds
// something UTF-8 cannot carry (a lone surrogate).
QByteArray ConvertToUTF8(const QString& Source);

// True when the array holds at least one byte.
bool IsDimmed(const QByteArray& myArray);

}  // namespace varmok
