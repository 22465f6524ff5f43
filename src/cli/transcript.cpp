/*
 * Opens the transcript file through OpenPlainFile, truncating any existing file, and wraps the
 * descriptor in a QFile. Write then appends each event as one compact JSON line and flushes it,
 * and only the first failed write is kept as the error.
 */
#include "transcript.h"

#include "file_safety/safe_file.h"

#include <QJsonDocument>

#include <fcntl.h>
#include <unistd.h>

namespace varmok::cli {

QString Transcript::Open(const QString& path) {
    QString error;
    const int fd = OpenPlainFile(path, O_WRONLY | O_CREAT | O_TRUNC, true, error);
    if (fd < 0) return error;
    file_ = std::make_unique<QFile>();
    // If the QFile cannot take the descriptor, it is closed here and file_ stays empty, so Write
    // does nothing.
    if (!file_->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        error = file_->errorString();
        ::close(fd);
        file_.reset();
        return error;
    }
    return {};
}

void Transcript::Write(const QJsonObject& event) {
    if (!file_) return;
    const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
    // A short write or a failed flush records the error text only once, so later failures do not
    // overwrite the first.
    if ((file_->write(line) != line.size() || !file_->flush()) && error_.isEmpty())
        error_ = file_->errorString();
}

}  // namespace varmok::cli
