/*
 * Reads and writes files only when the path names a plain file, and turns each refusal into a
 * worded message in Turkish or English. NotPlainFileReason looks at the path with lstat before any
 * open. OpenPlainFile repeats that check and then checks the opened descriptor again with fstat,
 * so a path swapped between the look and the open is still refused. ReadPlainFile and
 * SavePlainFile build on these two: reading stops one byte past a limit, and saving goes through
 * QSaveFile, writing in place only when the temporary file cannot be opened.
 */
#include "safe_file.h"

#include "messages/message.h"

#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// The second argument of MessageText picks the language: 1 for English, 0 for Turkish.
QString Worded(MessageCode code, const QString& path, bool english) {
    return MessageText({code, {path}}, english ? 1 : 0);
}

// Returns an empty string for a regular file. Otherwise it returns a message naming the kind, and
// any kind not listed falls to NotPlainFile.
QString KindReason(mode_t mode, const QString& path, bool english) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return Worded(MessageCode::IsFolder, path, english);
    if (S_ISFIFO(mode)) return Worded(MessageCode::IsPipe, path, english);
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Worded(MessageCode::IsDevice, path, english);
    if (S_ISSOCK(mode)) return Worded(MessageCode::IsSocket, path, english);
    return Worded(MessageCode::NotPlainFile, path, english);
}

QString LinkReason(const QString& path, bool english) {
    return Worded(MessageCode::IsLink, path, english);
}

QString MissingReason(const QString& path, bool english) {
    return Worded(MessageCode::FileMissing, path, english);
}

// ELOOP and ENOENT get messages of their own; any other error gives the system's text after the
// path.
QString ErrnoReason(const QString& path, int error, bool english) {
    if (error == ELOOP) return Worded(MessageCode::LinkLoops, path, english);
    if (error == ENOENT) return MissingReason(path, english);
    return (english ? u"%1 cannot be used: %2"_s : u"%1 kullanılamıyor: %2"_s)
        .arg(path, qt_error_string(error));
}

// Writes a plain file in place: the new bytes over the old, then the rest cut off.
QString WriteInPlace(const QString& path, const QByteArray& bytes, bool english) {
    QString error;
    // With Links::Refuse the path must be the plain file itself, not a link to one.
    const int fd = OpenPlainFile(path, O_WRONLY, english, error, Links::Refuse);
    if (fd < 0) return error;
    error = WriteAll(fd, bytes.constData(), bytes.size());
    // ftruncate after the write cuts off any old bytes past the new length. fsync must succeed
    // before an empty error, meaning success, is returned.
    if (error.isEmpty() && ::ftruncate(fd, bytes.size()) != 0) error = qt_error_string(errno);
    if (error.isEmpty() && ::fsync(fd) != 0) error = qt_error_string(errno);
    ::close(fd);
    return error;
}

}  // namespace

QString WriteAll(int fd, const char* data, qsizetype length) {
    // Loops until every byte is written, because write may take fewer bytes than asked. EINTR
    // retries; any other error returns its text and leaves the file partly written.
    while (length > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(length));
        if (n < 0) {
            if (errno == EINTR) continue;
            return qt_error_string(errno);
        }
        data += n;
        length -= n;
    }
    return {};
}

// An empty path and a path that does not exist both return an empty reason with exists set to
// false. Callers must therefore read exists to tell a missing file from a plain one.
QString NotPlainFileReason(const QString& path, bool english, Links links, bool* exists) {
    if (exists) *exists = true;
    if (path.isEmpty()) {
        if (exists) *exists = false;
        return {};
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // lstat looks at a link itself, so a link is seen as a link and not as its target.
    if (::lstat(name.constData(), &st) != 0) {
        if (errno == ENOENT) {
            if (exists) *exists = false;
            return {};
        }
        return ErrnoReason(path, errno, english);
    }
    // With Links::Follow, stat follows the link and the target's kind decides the answer. A link
    // to nothing gets its own message.
    if (S_ISLNK(st.st_mode)) {
        if (links == Links::Refuse) return LinkReason(path, english);
        if (::stat(name.constData(), &st) != 0) {
            if (errno == ENOENT) return Worded(MessageCode::LinkToNothing, path, english);
            return ErrnoReason(path, errno, english);
        }
    }
    return KindReason(st.st_mode, path, english);
}

int OpenPlainFile(const QString& path, int flags, bool english, QString& error, Links links) {
    bool exists = false;
    error = NotPlainFileReason(path, english, links, &exists);
    if (!error.isEmpty()) return -1;
    // A missing file is an error unless O_CREAT asks for it to be made.
    if (!exists && !(flags & O_CREAT)) {
        error = MissingReason(path, english);
        return -1;
    }
    // A new file is never made at the end of a link that appeared since the look above.
    const int extra = (links == Links::Refuse || !exists) ? O_NOFOLLOW : 0;
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        // O_NONBLOCK keeps open from waiting on a FIFO put there after the check; it is removed
        // again below once fstat shows a regular file. The 0666 mode is reduced by the process
        // umask.
        fd = ::open(name.constData(), flags | extra | O_CLOEXEC | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = ErrnoReason(path, errno, english);
        return -1;
    }
    struct stat st {};
    // fstat checks what was actually opened, which may differ from what lstat saw earlier.
    if (::fstat(fd, &st) != 0) {
        error = ErrnoReason(path, errno, english);
    } else {
        error = KindReason(st.st_mode, path, english);
    }
    if (error.isEmpty()) {
        const int fl = ::fcntl(fd, F_GETFL);
        if (fl < 0 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0)
            error = ErrnoReason(path, errno, english);
    }
    if (!error.isEmpty()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

FileBytes ReadPlainFile(const QString& path, qint64 limit, bool english) {
    FileBytes result;
    bool exists = false;
    result.error = NotPlainFileReason(path, english, Links::Follow, &exists);
    if (!exists && result.error.isEmpty()) {
        result.missing = true;
        result.error = MissingReason(path, english);
    }
    if (!result.ok()) return result;
    const int fd = OpenPlainFile(path, O_RDONLY, english, result.error);
    if (fd < 0) return result;

    // One byte beyond the limit tells a file that is too large from one that just fits.
    constexpr qint64 kStep = 64 * 1024;
    for (;;) {
        // room allows up to limit + 1 bytes in total. For example, with limit 100 at most 101
        // bytes are read, and reading all 101 means the file is too large.
        const qint64 room = limit + 1 - result.bytes.size();
        if (room <= 0) break;
        const qsizetype at = result.bytes.size();
        result.bytes.resize(at + static_cast<qsizetype>(std::min(room, kStep)));
        ssize_t n = 0;
        do {
            n = ::read(fd, result.bytes.data() + at, static_cast<size_t>(result.bytes.size() - at));
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            result.error = ErrnoReason(path, errno, english);
            break;
        }
        // The buffer grows before each read and is cut back to what was read. A read of 0 bytes is
        // the end of the file.
        result.bytes.resize(at + n);
        if (n == 0) break;
    }
    ::close(fd);
    if (result.ok() && result.bytes.size() > limit) {
        result.error = (english ? u"%1 is too large: files of this kind hold at most %2 bytes."_s
                                : u"%1 çok büyük: bu tür dosyalar en çok %2 bayt olur."_s)
                           .arg(path)
                           .arg(limit);
    }
    // On any error the bytes are cleared, so a caller never receives part of a file.
    if (!result.ok()) result.bytes.clear();
    return result;
}

QString SavePlainFile(const QString& path, const QByteArray& bytes, bool english) {
    if (QString reason = NotPlainFileReason(path, english); !reason.isEmpty()) return reason;
    QSaveFile file(path);
    // Qt's own fallback follows links; the one below does not.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        const QString tempError = file.errorString();
        bool exists = false;
        // The file is written over in place only if it exists and is a plain file rather than a
        // link. Otherwise the error from opening the temporary file is reported.
        if (NotPlainFileReason(path, english, Links::Refuse, &exists).isEmpty() && exists)
            return WriteInPlace(path, bytes, english);
        return (english ? u"%1 cannot be saved: %2"_s : u"%1 kaydedilemiyor: %2"_s)
            .arg(path, tempError);
    }
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        // A short write of the buffer at commit time would go unnoticed; flush first, and
        // count what reached the file.
        const QString error =
            file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(EFBIG);
        // cancelWriting drops the temporary file and leaves the old file as it was.
        file.cancelWriting();
        return (english ? u"%1 cannot be saved: %2"_s : u"%1 kaydedilemiyor: %2"_s)
            .arg(path, error);
    }
    if (!file.commit())
        return (english ? u"%1 cannot be saved: %2"_s : u"%1 kaydedilemiyor: %2"_s)
            .arg(path, file.errorString());
    return {};
}

// SIGXFSZ is raised when a write passes the file size limit. Ignoring it makes that write fail
// with an error instead of ending the process.
void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace varmok
