#pragma once

#include "messages/message.h"

#include <QString>

namespace varmok {

// A record cut short by a crash or a power cut, with no line end, at the end of a data file is
// not a record. It is moved, never deleted, to the file beside the data file named here.
QString TornRecordPath(const QString& dataPath);

// The size of the bytes after the last line end of a plain file; 0 when there are none, or
// when the file cannot be read.
qint64 TornRecordBytes(const QString& dataPath);

// Appends the bytes after the last line end of `dataPath`, then CR LF, to its torn-record file,
// makes them durable there, and only then cuts them off the data file. Empty on success (also
// when there is nothing to move), else why not; the data file is then left as it was.
Message MoveTornRecord(const QString& dataPath);

}  // namespace varmok
