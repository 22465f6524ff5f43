#pragma once

#include <QString>

#include <functional>

namespace varmok {

// Hands every line of a data file to `onLine`, without its line end (CR LF, LF or CR), decoded
// from UTF-8 or from the system code page. A last line without a line end is a line too; an
// empty file has none. Empty on success, else why the file could not be read.
QString ForEachDataLine(const QString& path, bool isUtf8,
                        const std::function<void(const QString& line)>& onLine);

}  // namespace varmok
