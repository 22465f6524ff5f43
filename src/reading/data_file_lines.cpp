#include "reading/data_file_lines.h"

#include "file_safety/safe_file.h"
#include "layout/codepage.h"
#include "reading/system_failure.h"

#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr qint64 kChunk = 1 << 20;

// Splits decoded text into lines; text that is not the file's last part ends with an LF.
void SplitLines(QStringView text, bool finalPart,
                const std::function<void(const QString& line)>& onLine) {
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\n') {
            onLine(text.mid(start, i - start).toString());
            start = i + 1;
        } else if (c == u'\r') {
            onLine(text.mid(start, i - start).toString());
            if (i + 1 < n && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    if (finalPart && start < n) onLine(text.mid(start).toString());
}

// The next `kChunk` bytes of the file at most; empty at its end.
QByteArray ReadChunk(int fd, int& error) {
    QByteArray chunk(kChunk, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < chunk.size()) {
        const ssize_t n = ::read(fd, chunk.data() + got, static_cast<size_t>(chunk.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            return {};
        }
        if (n == 0) break;
        got += n;
    }
    chunk.truncate(got);
    return chunk;
}

}  // namespace

Message ReadDataLines(const QString& path, bool isUtf8,
                      const std::function<void(const QString& line)>& onLine,
                      qint64* unterminatedTail) {
    if (unterminatedTail) *unterminatedTail = 0;
    // A device or a pipe never ends, and a pipe may never answer: only a plain file is read.
    Message error;
    const int fd = OpenPlainFile(path, O_RDONLY, error);
    if (fd < 0) return error;
    const auto closer = qScopeGuard([fd] { ::close(fd); });

    auto decode = [isUtf8](QByteArrayView bytes) {
        return isUtf8 ? Utf8BytesToText(bytes) : AnsiToText(bytes);
    };
    QByteArray pending;
    bool first = true;
    for (;;) {
        int failure = 0;
        QByteArray chunk = ReadChunk(fd, failure);
        if (failure != 0) return SystemFailure(failure);
        if (first && isUtf8 && chunk.startsWith("\xEF\xBB\xBF")) chunk.remove(0, 3);
        first = false;
        if (chunk.isEmpty()) break;
        pending += chunk;
        // Cut after the last LF: a whole number of lines, and never inside a UTF-8 sequence.
        const qsizetype cut = pending.lastIndexOf('\n');
        if (cut < 0) continue;
        SplitLines(decode(QByteArrayView(pending).first(cut + 1)), false, onLine);
        pending.remove(0, cut + 1);
    }
    // What follows the last line end is a record cut short, not a record.
    const qsizetype lastEnd = pending.lastIndexOf('\r');
    if (unterminatedTail) *unterminatedTail = pending.size() - (lastEnd + 1);
    pending.truncate(lastEnd + 1);
    if (!pending.isEmpty()) SplitLines(decode(pending), true, onLine);
    return {};
}

QString ForEachDataLine(const QString& path, bool isUtf8,
                        const std::function<void(const QString& line)>& onLine,
                        qint64* unterminatedTail, bool english) {
    return MessageText(ReadDataLines(path, isUtf8, onLine, unterminatedTail),
                       MessageLanguage(english));
}

}  // namespace varmok
