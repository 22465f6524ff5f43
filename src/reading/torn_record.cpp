#include "reading/torn_record.h"

#include "file_safety/safe_file.h"
#include "reading/data_file_writer.h"
#include "reading/disk_sync.h"
#include "reading/system_failure.h"

#include <QByteArray>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr qint64 kStep = 64 * 1024;

// Where the whole lines of the open file end: after its last CR or LF.
qint64 EndOfWholeLines(int fd, qint64 size) {
    QByteArray chunk;
    for (qint64 end = size; end > 0;) {
        const qint64 start = std::max<qint64>(0, end - kStep);
        chunk.resize(static_cast<qsizetype>(end - start));
        if (::pread(fd, chunk.data(), static_cast<size_t>(chunk.size()), start) != chunk.size())
            return size;  // what cannot be read is left alone
        for (qsizetype i = chunk.size() - 1; i >= 0; --i) {
            if (chunk[i] == '\n' || chunk[i] == '\r') return start + i + 1;
        }
        end = start;
    }
    // A byte-order mark before the first line belongs to the file, not to a record.
    char mark[3] = {};
    if (size >= 3 && ::pread(fd, mark, 3, 0) == 3 && QByteArrayView(mark, 3) == "\xEF\xBB\xBF")
        return 3;
    return 0;
}

qint64 SizeOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? static_cast<qint64>(st.st_size) : -1;
}

}  // namespace

QString TornRecordPath(const QString& dataPath) { return dataPath + u".torn"_s; }

qint64 TornRecordBytes(const QString& dataPath) {
    Message error;
    const int fd = OpenPlainFile(dataPath, O_RDONLY, error);
    if (fd < 0) return 0;
    const qint64 size = SizeOf(fd);
    const qint64 torn = size > 0 ? size - EndOfWholeLines(fd, size) : 0;
    ::close(fd);
    return torn;
}

Message MoveTornRecord(const QString& dataPath) {
    // Only a file with a fragment is opened for writing here; the others are left to the
    // writer, which can append to a file it may not read.
    if (TornRecordBytes(dataPath) == 0) return {};
    Message error;
    const int fd = OpenPlainFile(dataPath, O_RDWR, error);
    if (fd < 0) return error;
    const qint64 size = SizeOf(fd);
    const qint64 cut = size > 0 ? EndOfWholeLines(fd, size) : 0;
    if (size <= cut) {
        ::close(fd);
        return {};
    }
    QByteArray fragment(static_cast<qsizetype>(size - cut), Qt::Uninitialized);
    const ssize_t got = ::pread(fd, fragment.data(), static_cast<size_t>(fragment.size()), cut);
    if (got != fragment.size()) {
        // A short read is the file changing under us: as good as a failed one.
        error = SystemFailure(got < 0 ? errno : EIO);
    } else {
        DataFileWriter torn;
        error = torn.Open(TornRecordPath(dataPath), DataFileWriter::Start::Append);
        if (error.isEmpty()) error = torn.AppendLine(fragment);
    }
    // The fragment is cut off only once it is safe in the other file.
    if (error.isEmpty() && ::ftruncate(fd, cut) != 0) error = SystemFailure(errno);
    if (error.isEmpty()) error = SystemFailure(SyncFileData(fd));
    ::close(fd);
    return error;
}

}  // namespace varmok
