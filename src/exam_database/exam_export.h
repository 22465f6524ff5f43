#pragma once

#include "exam_database/exam_store.h"
#include "messages/message.h"

#include <QString>

namespace varmok {

struct ExamExported {
    Message error;
    qint64 records = 0;
    qint64 rejected = 0;
};

// Writes the exam's data file: every station's saved records, stations in name order, each
// file's records in order, each line with CR LF, bytes as the stations wrote them. The
// rejected records go to `rejectPath` when there are any.
ExamExported ExportExam(ExamStore& store, const QString& dataPath, const QString& rejectPath);

// Opens the exam at `uri` for the exam commands: connected, schema checked, exam found.
Message OpenExam(PgConnection& conn, ExamStore& store, const QString& uri, const QString& exam,
                 bool create);

}  // namespace varmok
