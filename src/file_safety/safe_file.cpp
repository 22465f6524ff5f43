/*
 * Checks, opens, reads and writes files through POSIX calls so that only plain files are used. A
 * path is first sorted into a Problem with lstat, and with stat past a link when links are
 * followed. A Problem holds either a message code of its own or a raw errno, and it becomes worded
 * text or a Message only in the public functions. Opening checks the kind again on the open
 * descriptor, so a file that changed after the path check is still refused. Single saves go
 * through QSaveFile with a guarded in-place fallback; sets of files are staged beside their
 * targets and renamed only after every one is written and synced.
 */
#include "safe_file.h"

#include "messages/message.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <memory>
#include <vector>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// Wording for a message whose only argument is the path.
QString Worded(MessageCode code, const QString& path, bool english) {
    return MessageText({code, {path}}, MessageLanguage(english));
}

// Why a path cannot be used: a kind of file of ours (`code`), or a failure the system gave.
struct Problem {
    // A kind of file, or one of the errno values that have codes of their own; None when the
    // problem is a raw system error.
    MessageCode code = MessageCode::None;
    // The raw errno when no code fits; 0 otherwise.
    int error = 0;
    // Neither a code nor an errno: the path is usable, or it does not exist; PathProblem reports
    // the latter through `exists`, not here.
    bool none() const { return code == MessageCode::None && error == 0; }
};

// Maps the file type in st_mode to a code. A regular file gives no problem, and any type not
// listed falls to NotPlainFile.
Problem KindProblem(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return {MessageCode::IsFolder};
    if (S_ISFIFO(mode)) return {MessageCode::IsPipe};
    if (S_ISCHR(mode) || S_ISBLK(mode)) return {MessageCode::IsDevice};
    if (S_ISSOCK(mode)) return {MessageCode::IsSocket};
    return {MessageCode::NotPlainFile};
}

// Only these two errors get codes, so they read like the file kinds. Every other errno is kept raw
// for the system's wording, e.g. EACCES becomes {None, EACCES}.
Problem ErrnoProblem(int error) {
    if (error == ELOOP) return {MessageCode::LinkLoops};
    if (error == ENOENT) return {MessageCode::FileMissing};
    return {MessageCode::None, error};
}

// A raw errno is worded through FileCannotBeUsed with both the path and qt_error_string's text for
// it.
QString ReasonOf(const Problem& problem, const QString& path, bool english) {
    if (problem.none()) return {};
    if (problem.code != MessageCode::None) return Worded(problem.code, path, english);
    return MessageText({MessageCode::FileCannotBeUsed, {path, qt_error_string(problem.error)}},
                       MessageLanguage(english));
}

// Unlike ReasonOf, the raw errno form carries only the number as SystemError, without the path.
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

// lstat comes first, so a link is seen before what it points at. Only with Links::Follow is stat
// used to look through it; a dangling link is then LinkToNothing rather than missing. An empty
// path, or ENOENT from lstat, means no problem with `exists` false; every other return leaves the
// true set at the start.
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

// The path is checked before opening, so a pipe or device is refused without being opened.
// O_NONBLOCK keeps open from waiting on a FIFO that appeared after the check. fstat on the
// descriptor then checks the kind of what was really opened.
int OpenPlain(const QString& path, int flags, Links links, Problem& problem) {
    bool exists = false;
    problem = PathProblem(path, links, &exists);
    if (!problem.none()) return -1;
    // Without O_CREAT a missing file is reported here, before open is tried.
    if (!exists && !(flags & O_CREAT)) {
        problem = {MessageCode::FileMissing};
        return -1;
    }
    // A new file is never made at the end of a link that appeared since the look above.
    const int extra = (links == Links::Refuse || !exists) ? O_NOFOLLOW : 0;
    // The link is looked at again here because open works on the path once more.
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    // open is retried when a signal interrupts it.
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
    // Blocking mode is restored only once the file is known to be plain, so later reads and writes
    // wait normally. A failing fcntl rejects the descriptor.
    if (problem.none()) {
        const int fl = ::fcntl(fd, F_GETFL);
        if (fl < 0 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0) problem = ErrnoProblem(errno);
    }
    // Any problem after open closes the descriptor, so a caller never gets both a descriptor and
    // an error.
    if (!problem.none()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Writes a plain file in place: the new bytes over the old, then the rest cut off.
QString WriteInPlace(const QString& path, const QByteArray& bytes, bool english) {
    // Links::Refuse keeps the in-place write from going through a link. Each later step runs only
    // while no error is set, so the first failure is the one returned, and the descriptor is
    // closed in every case.
    QString error;
    const int fd = OpenPlainFile(path, O_WRONLY, english, error, Links::Refuse);
    if (fd < 0) return error;
    error = WriteAll(fd, bytes.constData(), bytes.size());
    // Cuts off old bytes beyond the new length, e.g. 100 old bytes under 60 new ones leave 60.
    if (error.isEmpty() && ::ftruncate(fd, bytes.size()) != 0) error = qt_error_string(errno);
    if (error.isEmpty() && ::fsync(fd) != 0) error = qt_error_string(errno);
    ::close(fd);
    return error;
}

}  // namespace

// write may take fewer bytes than asked, so the pointer and the count advance by what was written.
// EINTR retries, and a zero length returns 0 without a call.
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

// Both overloads share OpenPlain and differ only in the form of the error. `error` is always
// assigned, and is empty on success.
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

// The path is checked with links followed before opening, so a missing file is told apart through
// `exists` and flagged as `missing`.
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
        // room counts the bytes still allowed plus the one beyond the limit, in steps of at most
        // 64 KiB. E.g. with limit 100 and 60 bytes read, room is 41; a file of 101 bytes or more
        // then reads 101 and is too large. The buffer is grown before each read and shrunk to what
        // arrived.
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
        // A read of 0 bytes is end of file.
        if (n == 0) break;
    }
    ::close(fd);
    if (result.ok() && result.bytes.size() > limit) {
        result.error = MessageText({MessageCode::FileTooLarge, {path, QString::number(limit)}},
                                   MessageLanguage(english));
    }
    // On any error no partial bytes are handed back.
    if (!result.ok()) result.bytes.clear();
    return result;
}

QString SavePlainFile(const QString& path, const QByteArray& bytes, bool english) {
    if (QString reason = NotPlainFileReason(path, english); !reason.isEmpty()) return reason;
    QSaveFile file(path);
    // Qt's own fallback follows links; the one below does not.
    file.setDirectWriteFallback(false);
    // When QSaveFile cannot start, the file is written in place only if the path exists and is
    // itself a plain file, not a link. Otherwise the reason is QSaveFile's own error.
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
        // Drops the temporary file, so the old file stays as it was.
        file.cancelWriting();
        return Saving(path, error, english);
    }
    if (!file.commit()) return Saving(path, file.errorString(), english);
    return {};
}

namespace {

// One file of a set, written beside its place under a name of its own.
class StagedFile {
  public:
    // Owns one temporary file. The destructor unlinks it unless Rename has moved it into place, so
    // an early return from SavePlainFiles removes every staged file not yet renamed.
    explicit StagedFile(QString path) : path_(std::move(path)) {}
    ~StagedFile() { Discard(); }
    // Not copyable, so only one object ever unlinks a given temporary file.
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // 0 when the whole of `bytes` is on disk under the temporary name, else the error number.
    int Write(const QByteArray& bytes) {
        const QFileInfo info(path_);
        const QByteArray stem =
            QFile::encodeName(info.dir().filePath(u"."_s + info.fileName() + u".new"_s));
        int fd = -1;
        // A new file's permissions come from the umask; a replaced one keeps its own.
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            // The name is the target's own with a dot before it and ".new" plus a random base-36
            // number after it. O_EXCL and O_NOFOLLOW make each try a new file. Only a name already
            // taken (EEXIST) leads to another try, up to 100.
            temp_ = stem + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
            fd = ::open(temp_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        0666);
            if (fd < 0 && errno != EEXIST) break;
        }
        // errno is taken from the last open before anything else can change it.
        if (fd < 0) {
            const int error = errno;
            temp_.clear();
            return error;
        }
        int error = 0;
        struct stat st {};
        // When the target does not exist yet, stat fails and the umask's mode stays; that is not
        // an error.
        if (::stat(QFile::encodeName(path_).constData(), &st) == 0 &&
            ::fchmod(fd, st.st_mode & 07777) != 0)
            error = errno;
        if (error == 0) error = WriteAllOrError(fd, bytes.constData(), bytes.size());
        if (error == 0 && ::fsync(fd) != 0) error = errno;
        // close is checked as well, because a write error can show up only there. An EINTR from
        // close is not counted.
        if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
        return error;
    }

    // temp_ is cleared only on success, so after a failed rename the destructor still removes the
    // temporary file.
    int Rename() {
        if (::rename(temp_.constData(), QFile::encodeName(path_).constData()) != 0) return errno;
        temp_.clear();
        return 0;
    }

    const QString& path() const { return path_; }

  private:
    void Discard() {
        if (!temp_.isEmpty()) ::unlink(temp_.constData());
        temp_.clear();
    }

    QString path_;
    QByteArray temp_;
};

// fsync on the folder makes the new directory entries lasting. Failures are ignored, and only the
// folder of the first file in the set is synced.
void SyncFolderOf(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Two passes: every file is checked and written before any is renamed. A failed check or write
// therefore leaves every target untouched, and the StagedFile destructors remove the temporary
// files on return.
QString SavePlainFiles(const QList<std::pair<QString, QByteArray>>& files, bool english) {
    std::vector<std::unique_ptr<StagedFile>> staged;
    for (const auto& [path, bytes] : files) {
        if (QString reason = NotPlainFileReason(path, english); !reason.isEmpty()) return reason;
        staged.push_back(std::make_unique<StagedFile>(path));
        if (const int error = staged.back()->Write(bytes); error != 0)
            return Saving(path, qt_error_string(error), english);
    }
    for (const auto& file : staged) {
        if (const int error = file->Rename(); error != 0)
            return Saving(file->path(), qt_error_string(error), english);
    }
    if (!files.isEmpty()) SyncFolderOf(files.first().first);
    return {};
}

QString MakeFolders(const QString& path) {
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    // Each missing folder from the top down; the first that cannot be made gives the reason.
    qsizetype at = clean.startsWith(u'/') ? 1 : 0;
    // Walks the prefixes of the clean absolute path, e.g. /a/b/c tries /a, then /a/b, then /a/b/c;
    // the root itself is never tried. An existing non-folder stops the walk with ENOTDIR. EEXIST
    // from mkdir is accepted because the folder may appear between stat and mkdir.
    for (;;) {
        const qsizetype slash = clean.indexOf(u'/', at);
        const QString part = slash < 0 ? clean : clean.left(slash);
        const QByteArray name = QFile::encodeName(part);
        struct stat st {};
        if (::stat(name.constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return qt_error_string(ENOTDIR);
        } else if (errno != ENOENT) {
            return qt_error_string(errno);
        } else if (::mkdir(name.constData(), 0777) != 0 && errno != EEXIST) {
            return qt_error_string(errno);
        }
        if (slash < 0) return {};
        at = slash + 1;
    }
}

// When both paths stat, a match needs the same device and inode, so links and hard links to one
// file match. Otherwise the clean absolute paths are compared, which is how an output that does
// not exist yet is matched. An empty path never matches.
bool SameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    struct stat sa {
    }, sb{};
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
        ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

QString OutputIsInputReason(const QString& output, const QStringList& inputs, bool english) {
    for (const QString& input : inputs) {
        if (SameFile(output, input))
            return MessageText({MessageCode::OutputIsInput, {output}}, MessageLanguage(english));
    }
    return {};
}

// Exceeding RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; with the signal
// ignored, write fails with EFBIG instead.
void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace varmok
