#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace varmok {

// The modules of a Code 128 symbol for `value` (true for a bar), without quiet zones; empty with
// `error` set when the value cannot be encoded (empty, or not printable ASCII).
std::vector<bool> Code128Modules(const QByteArray& value, QString& error);

}  // namespace varmok
