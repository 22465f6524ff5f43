#pragma once

#include "messages/message.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace varmok {

// Hands the whole lines of a data or reject file to `take` in order, numbered from 1, as their
// bytes without the line end (CR LF or LF). Bytes after the last line end are a record cut
// short and not a line. `upTo` stops after that many lines (0: all). A missing file has no
// lines. Empty on success, else why the file could not be read.
Message ForEachFileLine(const QString& path, qint64 upTo,
                        const std::function<void(qint64 position, const QByteArray& line)>& take);

// How many whole lines the file holds (0 when it is missing).
qint64 CountFileLines(const QString& path, Message& error);

}  // namespace varmok
