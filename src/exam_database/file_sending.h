#pragma once

#include "exam_database/exam_store.h"
#include "reading/record_sink.h"

namespace varmok {

struct FileSent {
    bool ok = true;
    Message error;                       // why the server or the file failed
    qint64 lines = 0;                    // whole lines of the file looked at
    qint64 sent = 0;                     // of them, lines the exam lacked
    std::optional<RecordPlace> differs;  // a place the exam holds with other bytes
};

// Sends the lines of a data file (or its reject file) the exam lacks, in order, in batches.
// Harmless to repeat. `upTo` limits the lines looked at (0: all); `uniqueValuesOf` may be
// empty (the unique values are then not known to the exam).
FileSent SendFileLines(ExamStore& store, const QString& station, const QString& path, bool rejected,
                       qint64 upTo, const RecordSink::LineValues& uniqueValuesOf);

// The name a data file is known by in the exam: its name without its folder.
QString ExamFileName(const QString& path);

}  // namespace varmok
