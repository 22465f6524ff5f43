#include "reading/data_file_writer.h"

#include "reading/disk_sync.h"
#include "reading/system_failure.h"

#include "file_safety/safe_file.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// What an existing file's end needs so that the next line starts on a line of its own.
QByteArray LineEndOwed(int fd, qint64 size) {
    if (size == 0) return {};
    // A byte-order mark alone starts the first line; it does not end one.
    char mark[3] = {};
    if (size == 3 && ::pread(fd, mark, 3, 0) == 3 && QByteArrayView(mark, 3) == "\xEF\xBB\xBF")
        return {};
    char tail[2] = {0, 0};
    const qint64 want = size >= 2 ? 2 : 1;
    if (::pread(fd, tail, static_cast<size_t>(want), size - want) != want) return {};
    const char last = tail[want - 1];
    if (last == '\n') return {};
    if (last == '\r') return QByteArrayLiteral("\n");
    return QByteArrayLiteral("\r\n");
}

}  // namespace

DataFileWriter::~DataFileWriter() { Close(); }

Message DataFileWriter::Open(const QString& path, Start start) {
    Close();
    // Past the file-size limit a write is to fail and be taken back, not end the program.
    IgnoreFileSizeSignal();
    bool existed = false;
    if (Message reason = NotPlainFileMessage(path, Links::Follow, &existed); !reason.isEmpty())
        return reason;
    // Read as well, to see how the file ends.
    int flags = O_RDWR | O_CREAT | O_APPEND;
    if (start == Start::Truncate) flags |= O_TRUNC;
    Message error;
    int fd = OpenPlainFile(path, flags, error);
    if (fd < 0 && existed) {
        // Writing is what matters; without reading, the file's end is taken as it stands.
        flags = (flags & ~O_RDWR) | O_WRONLY;
        fd = OpenPlainFile(path, flags, error);
    }
    if (fd < 0) return error;

    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int failure = errno;
        ::close(fd);
        return SystemFailure(failure);
    }
    fd_ = fd;
    path_ = path;
    size_ = S_ISREG(st.st_mode) ? static_cast<qint64>(st.st_size) : 0;
    owedLineEnd_ = S_ISREG(st.st_mode) ? LineEndOwed(fd, size_) : QByteArray();
    // The new name must outlive a power cut as well as the lines written under it.
    if (!existed && syncEachLine_) SyncFolderOf(path);
    return {};
}

Message DataFileWriter::CheckStillThere() const {
    struct stat own {};
    if (::fstat(fd_, &own) != 0) return SystemFailure(errno);
    struct stat named {};
    const QByteArray name = QFile::encodeName(path_);
    if (own.st_nlink == 0 || ::stat(name.constData(), &named) != 0 || named.st_dev != own.st_dev ||
        named.st_ino != own.st_ino)
        return {MessageCode::FileReplacedWhileWriting, {path_}};
    return {};
}

Message DataFileWriter::AppendLine(QByteArrayView bytes) {
    if (fd_ < 0) return {MessageCode::FileNotOpen, {}};
    // One write for the whole line, so that an interruption cannot leave half of it behind
    // another program's view of the file.
    buffer_.clear();
    buffer_.reserve(owedLineEnd_.size() + bytes.size() + 2);
    buffer_.append(owedLineEnd_).append(bytes).append("\r\n", 2);

    Message error = SystemFailure(WriteAllOrError(fd_, buffer_.constData(), buffer_.size()));
    if (error.isEmpty() && syncEachLine_) error = SystemFailure(SyncFileData(fd_));
    if (error.isEmpty()) error = CheckStillThere();
    if (!error.isEmpty()) {
        // Take back whatever part of the line reached the file: a line that does not count
        // as written must not stay half written either.
        if (::ftruncate(fd_, size_) == 0 && syncEachLine_) SyncFileData(fd_);
        return error;
    }
    size_ += buffer_.size();
    owedLineEnd_.clear();
    return {};
}

void DataFileWriter::Close() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

}  // namespace varmok
