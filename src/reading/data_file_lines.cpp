#include "reading/data_file_lines.h"

#include "layout/codepage.h"
#include "layout/safe_file.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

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

}  // namespace

QString ForEachDataLine(const QString& path, bool isUtf8,
                        const std::function<void(const QString& line)>& onLine,
                        qint64* unterminatedTail, bool english) {
    if (unterminatedTail) *unterminatedTail = 0;
    // A device or a pipe never ends, and a pipe may never answer: only a plain file is read.
    QString error;
    const int fd = OpenPlainFile(path, O_RDONLY, english, error);
    if (fd < 0) return error;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }

    auto decode = [isUtf8](QByteArrayView bytes) {
        return isUtf8 ? Utf8BytesToText(bytes) : AnsiToText(bytes);
    };
    QByteArray pending;
    bool first = true;
    for (;;) {
        QByteArray chunk = file.read(kChunk);
        if (file.error() != QFileDevice::NoError) return file.errorString();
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

}  // namespace varmok
