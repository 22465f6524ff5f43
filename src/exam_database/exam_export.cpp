/*
 * Connects an exam for the exam commands and writes its saved records out to plain files. OpenExam
 * connects, checks the schema and opens the exam, stopping at the first error. ExportExam gathers
 * the kept and rejected records in memory from the store, then saves the data file and, when there
 * are rejects, the reject file.
 */
#include "exam_database/exam_export.h"

#include "exam_database/exam_schema.h"
#include "file_safety/safe_file.h"

#include <QFile>

namespace varmok {

Message OpenExam(PgConnection& conn, ExamStore& store, const QString& uri, const QString& exam,
                 bool create) {
    Message error = conn.Connect(uri);
    if (error.isEmpty()) error = EnsureExamSchema(conn);
    if (error.isEmpty()) error = store.Open(exam, create);
    return error;
}

ExamExported ExportExam(ExamStore& store, const QString& dataPath, const QString& rejectPath) {
    ExamExported out;
    QByteArray data;
    QByteArray rejects;
    // Both passes must succeed before any file is written, so a store error leaves the files on
    // disk as they were and returns the store's message with the counts so far.
    if (!store.ForEachRecord(
            false,
            [&](const QByteArray& line) {
                data += line + "\r\n";
                ++out.records;
            },
            out.error) ||
        !store.ForEachRecord(
            true,
            [&](const QByteArray& line) {
                rejects += line + "\r\n";
                ++out.rejected;
            },
            out.error))
        return out;
    if (const QString why = SavePlainFile(dataPath, data, true); !why.isEmpty()) {
        out.error = {MessageCode::FileCannotBeSaved, {dataPath, why}};
        return out;
    }
    // With no rejects, no reject file is written, and any left from before goes.
    if (out.rejected > 0) {
        if (const QString why = SavePlainFile(rejectPath, rejects, true); !why.isEmpty())
            out.error = {MessageCode::FileCannotBeSaved, {rejectPath, why}};
    } else if (QFile::exists(rejectPath)) {
        // A reject file of an earlier export would stand beside records it does not belong to.
        QFile::remove(rejectPath);
    }
    return out;
}

}  // namespace varmok
