/*
 * Sends the lines of one file that the exam lacks. It first asks the store which positions it
 * holds, then reads the file through ForEachFileLine, skips those positions and inserts the rest
 * through ExamStore::Insert in batches of 500.
 */
#include "exam_database/file_sending.h"

#include "exam_database/file_lines.h"

#include <QFileInfo>

namespace varmok {

namespace {
constexpr qsizetype kBatch = 500;
}

QString ExamFileName(const QString& path) { return QFileInfo(path).fileName(); }

FileSent SendFileLines(ExamStore& store, const QString& station, const QString& path, bool rejected,
                       qint64 upTo, const RecordSink::LineValues& uniqueValuesOf) {
    FileSent out;
    const QString name = ExamFileName(path);
    const auto held = store.Positions(station, name, rejected, out.error);
    if (!held) {
        out.ok = false;
        return out;
    }
    QList<ExamRecord> batch;
    // Once a batch has failed, ok stays false: later lines are only counted and never inserted,
    // and each batch is cleared either way.
    auto flush = [&] {
        if (batch.isEmpty() || !out.ok) return;
        if (!store.Insert(batch, out.differs, out.error))
            out.ok = false;
        else
            out.sent += batch.size();
        batch.clear();
    };
    const Message fileError =
        ForEachFileLine(path, upTo, [&](qint64 position, const QByteArray& line) {
            ++out.lines;
            // `lines` counts every line read, including lines skipped because they are held or
            // because an earlier batch failed.
            if (!out.ok || held->contains(position)) return;
            ExamRecord r{{station, name, rejected, position}, line, {}, {}};
            if (!rejected && uniqueValuesOf) r.uniqueValues = uniqueValuesOf(line);
            batch.append(std::move(r));
            if (batch.size() >= kBatch) flush();
        });
    flush();
    // A server failure's error wins over a file error. Batches sent before either failure stay
    // stored.
    if (!fileError.isEmpty() && out.ok) {
        out.ok = false;
        out.error = fileError;
    }
    return out;
}

}  // namespace varmok
