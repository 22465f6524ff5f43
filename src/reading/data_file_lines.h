#pragma once

#include "messages/message.h"

#include <QString>

#include <functional>

namespace varmok {

// Hands every line of a data file to `onLine`, without its line end (CR LF, LF or CR), decoded
// from UTF-8 or from the system code page. Bytes after the last line end are a record cut
// short, not a line: their number goes to `unterminatedTail`. An empty file has no lines. Only
// a plain file is read. Empty on success, else why the file could not be read.
Message ReadDataLines(const QString& path, bool isUtf8,
                      const std::function<void(const QString& line)>& onLine,
                      qint64* unterminatedTail = nullptr);

// The same, why not worded in English or Turkish by `english`.
QString ForEachDataLine(const QString& path, bool isUtf8,
                        const std::function<void(const QString& line)>& onLine,
                        qint64* unterminatedTail = nullptr, bool english = false);

}  // namespace varmok
