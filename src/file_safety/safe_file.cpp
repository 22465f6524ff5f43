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

QString Worded(MessageCode code, const QString& path, bool english) {
    return MessageText({code, {path}}, MessageLanguage(english));
}

// Why a path cannot be used: a kind of file of ours (`code`), or a failure the system gave.
struct Problem {
    MessageCode code = MessageCode::None;
    int error = 0;
    bool none() const { return code == MessageCode::None && error == 0; }
};

Problem KindProblem(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return {MessageCode::IsFolder};
    if (S_ISFIFO(mode)) return {MessageCode::IsPipe};
    if (S_ISCHR(mode) || S_ISBLK(mode)) return {MessageCode::IsDevice};
    if (S_ISSOCK(mode)) return {MessageCode::IsSocket};
    return {MessageCode::NotPlainFile};
}

Problem ErrnoProblem(int error) {
    if (error == ELOOP) return {MessageCode::LinkLoops};
    if (error == ENOENT) return {MessageCode::FileMissing};
    return {MessageCode::None, error};
}

QString ReasonOf(const Problem& problem, const QString& path, bool english) {
    if (problem.none()) return {};
    if (problem.code != MessageCode::None) return Worded(problem.code, path, english);
    return MessageText({MessageCode::FileCannotBeUsed, {path, qt_error_string(problem.error)}},
                       MessageLanguage(english));
}

Message MessageOf(const Problem& problem, const QString& path) {
    if (problem.none()) return {};
    if (problem.code != MessageCode::None) return {problem.code, {path}};
    return {MessageCode::SystemError, {QString::number(problem.error)}};
}

QString Saving(const QString& path, const QString& why, bool english) {
    return MessageText({MessageCode::FileCannotBeSaved, {path, why}}, MessageLanguage(english));
}

QString MissingReason(const QString& path, bool english) {
    return Worded(MessageCode::FileMissing, path, english);
}

QString ErrnoReason(const QString& path, int error, bool english) {
    return ReasonOf(ErrnoProblem(error), path, english);
}

Problem PathProblem(const QString& path, Links links, bool* exists) {
    if (exists) *exists = true;
    if (path.isEmpty()) {
        if (exists) *exists = false;
        return {};
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        if (errno == ENOENT) {
            if (exists) *exists = false;
            return {};
        }
        return ErrnoProblem(errno);
    }
    if (S_ISLNK(st.st_mode)) {
        if (links == Links::Refuse) return {MessageCode::IsLink};
        if (::stat(name.constData(), &st) != 0) {
            if (errno == ENOENT) return {MessageCode::LinkToNothing};
            return ErrnoProblem(errno);
        }
    }
    return KindProblem(st.st_mode);
}

int OpenPlain(const QString& path, int flags, Links links, Problem& problem) {
    bool exists = false;
    problem = PathProblem(path, links, &exists);
    if (!problem.none()) return -1;
    if (!exists && !(flags & O_CREAT)) {
        problem = {MessageCode::FileMissing};
        return -1;
    }
    // A new file is never made at the end of a link that appeared since the look above.
    const int extra = (links == Links::Refuse || !exists) ? O_NOFOLLOW : 0;
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(name.constData(), flags | extra | O_CLOEXEC | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        problem = ErrnoProblem(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        problem = ErrnoProblem(errno);
    else
        problem = KindProblem(st.st_mode);
    if (problem.none()) {
        const int fl = ::fcntl(fd, F_GETFL);
        if (fl < 0 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0) problem = ErrnoProblem(errno);
    }
    if (!problem.none()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Writes a plain file in place: the new bytes over the old, then the rest cut off.
QString WriteInPlace(const QString& path, const QByteArray& bytes, bool english) {
    QString error;
    const int fd = OpenPlainFile(path, O_WRONLY, english, error, Links::Refuse);
    if (fd < 0) return error;
    error = WriteAll(fd, bytes.constData(), bytes.size());
    if (error.isEmpty() && ::ftruncate(fd, bytes.size()) != 0) error = qt_error_string(errno);
    if (error.isEmpty() && ::fsync(fd) != 0) error = qt_error_string(errno);
    ::close(fd);
    return error;
}

}  // namespace

int WriteAllOrError(int fd, const char* data, qsizetype length) {
    while (length > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(length));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        length -= n;
    }
    return 0;
}

QString WriteAll(int fd, const char* data, qsizetype length) {
    const int error = WriteAllOrError(fd, data, length);
    return error == 0 ? QString() : qt_error_string(error);
}

QString NotPlainFileReason(const QString& path, bool english, Links links, bool* exists) {
    return ReasonOf(PathProblem(path, links, exists), path, english);
}

Message NotPlainFileMessage(const QString& path, Links links, bool* exists) {
    return MessageOf(PathProblem(path, links, exists), path);
}

int OpenPlainFile(const QString& path, int flags, bool english, QString& error, Links links) {
    Problem problem;
    const int fd = OpenPlain(path, flags, links, problem);
    error = ReasonOf(problem, path, english);
    return fd;
}

int OpenPlainFile(const QString& path, int flags, Message& error, Links links) {
    Problem problem;
    const int fd = OpenPlain(path, flags, links, problem);
    error = MessageOf(problem, path);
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
        result.bytes.resize(at + n);
        if (n == 0) break;
    }
    ::close(fd);
    if (result.ok() && result.bytes.size() > limit) {
        result.error = MessageText({MessageCode::FileTooLarge, {path, QString::number(limit)}},
                                   MessageLanguage(english));
    }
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
        if (NotPlainFileReason(path, english, Links::Refuse, &exists).isEmpty() && exists)
            return WriteInPlace(path, bytes, english);
        return Saving(path, tempError, english);
    }
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        // A short write of the buffer at commit time would go unnoticed; flush first, and
        // count what reached the file.
        const QString error =
            file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(EFBIG);
        file.cancelWriting();
        return Saving(path, error, english);
    }
    if (!file.commit()) return Saving(path, file.errorString(), english);
    return {};
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace varmok
