/*
 * Splits a data or reject file into numbered lines for a callback, reading 64 KiB at a time and
 * carrying any unfinished line over to the next chunk. The file is opened by OpenPlainFile, and
 * QFile then owns the descriptor. CountFileLines counts through the same reader.
 */
#include "exam_database/file_lines.h"

#include "file_safety/safe_file.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace varmok {

Message ForEachFileLine(const QString& path, qint64 upTo,
                        const std::function<void(qint64 position, const QByteArray& line)>& take) {
    // A missing file is not an error: it returns an empty message and calls `take` for no lines.
    if (!QFile::exists(path)) return {};
    Message error;
    const int fd = OpenPlainFile(path, O_RDONLY, error);
    if (fd < 0) return error;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {MessageCode::FileCannotBeUsed, {path, file.errorString()}};
    }
    qint64 position = 0;
    QByteArray pending;
    char buffer[1 << 16];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0) return {MessageCode::FileCannotBeUsed, {path, file.errorString()}};
        // At end of file, any bytes still pending have no line end and are dropped.
        if (got == 0) return {};
        pending.append(buffer, got);
        qsizetype start = 0;
        for (;;) {
            const qsizetype end = pending.indexOf('\n', start);
            if (end < 0) break;
            qsizetype lineEnd = end;
            // Only a CR right before the LF is removed, so "ab\r\n" gives "ab", while a lone "\r"
            // inside a line stays.
            if (lineEnd > start && pending[lineEnd - 1] == '\r') --lineEnd;
            take(++position, pending.mid(start, lineEnd - start));
            start = end + 1;
            // Stops as soon as `upTo` lines have been handed over, even in the middle of a chunk.
            if (upTo > 0 && position >= upTo) return {};
        }
        pending.remove(0, start);
    }
}

qint64 CountFileLines(const QString& path, Message& error) {
    qint64 count = 0;
    error = ForEachFileLine(path, 0, [&](qint64, const QByteArray&) { ++count; });
    return count;
}

}  // namespace varmok
