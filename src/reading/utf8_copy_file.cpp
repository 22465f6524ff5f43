/*
 * Writes UTF-8 text. WriteUTF8FileEx appends one converted line to a file through a
 * DataFileWriter. Utf8CopyFile::Restart writes a new copy of a data file's lines into a
 * Replacement: a temporary file beside the target that is synced and then renamed over it. Only
 * after that does Restart reopen the copy for appending, and writer_ is opened nowhere else, so
 * Append writes through the writer that Restart opened. A Replacement destroyed before a
 * successful Commit removes its temporary file.
 */
#include "reading/utf8_copy_file.h"

#include "file_safety/safe_file.h"
#include "reading/data_file_lines.h"
#include "reading/system_failure.h"
#include "reading/utf8_bytes.h"

#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

QString EncodingError(const QString& contents) {
    return u"WriteUTF8FileEx: ConvertToUTF8 -> Returned empty byte array (DataLen=%1)"_s.arg(
        contents.size());
}

// A file written beside `path` and renamed over it once whole, so that the old one is never
// seen half replaced. Every step answers with the system's error number, 0 when it went well;
// what is not committed is removed.
class Replacement {
  public:
    explicit Replacement(const QString& path) : target_(QFile::encodeName(path)) {}
    ~Replacement() { Cancel(); }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    int Open() {
        // Only a name clash is retried, with a new random name each time. Any other error, or 100
        // clashes, gives up with that errno.
        for (int attempt = 0; attempt < 100; ++attempt) {
            temp_ =
                target_ + ".new" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
            // O_EXCL never opens a file that already exists, and O_NOFOLLOW refuses a link at that
            // name.
            fd_ = ::open(temp_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         0666);
            if (fd_ >= 0) return 0;
            if (errno != EEXIST) break;
        }
        const int error = errno;
        temp_.clear();
        return error;
    }

    int Write(QByteArrayView bytes) { return WriteAllOrError(fd_, bytes.data(), bytes.size()); }

    int Commit() {
        // The file is synced before the rename, so its bytes are durable before the target's name
        // points at them.
        int error = ::fsync(fd_) == 0 ? 0 : errno;
        if (::close(fd_) != 0 && error == 0 && errno != EINTR) error = errno;
        // The descriptor is given up whether or not close succeeded, so Cancel never closes it a
        // second time.
        fd_ = -1;
        if (error == 0 && ::rename(temp_.constData(), target_.constData()) != 0) error = errno;
        // The name is cleared only on success. After a failure it is kept, so the destructor
        // unlinks the temporary file.
        if (error == 0) temp_.clear();
        return error;
    }

  private:
    void Cancel() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        if (!temp_.isEmpty()) ::unlink(temp_.constData());
        temp_.clear();
    }

    QByteArray target_;
    QByteArray temp_;
    int fd_ = -1;
};

}  // namespace

QString WriteUTF8FileEx(const QString& FileName, const QString& Contents) {
    DataFileWriter writer(false);
    if (const Message error = writer.Open(FileName, DataFileWriter::Start::Append);
        !error.isEmpty())
        return u"WriteUTF8FileEx: "_s + MessageText(error, kMessageEnglish);
    const QByteArray bytes = ConvertToUTF8(Contents);
    if (bytes.isEmpty() && !Contents.isEmpty()) return EncodingError(Contents);
    return MessageText(writer.AppendLine(bytes), kMessageEnglish);
}

Message Utf8CopyFile::Restart(const QString& dataPath, bool dataIsUtf8, bool keepEarlier) {
    // The writer is closed first and reopened only after a successful commit, so any failure below
    // leaves it closed.
    writer_.Close();
    // A copy that is a link to a device or a pipe would be replaced by a plain file.
    if (Message reason = NotPlainFileMessage(path_); !reason.isEmpty()) return reason;
    // Every early return below destroys this object, which removes the temporary file and leaves
    // the old copy untouched.
    Replacement file(path_);
    if (const int error = file.Open(); error != 0) return SystemFailure(error);
    Message error;
    bool dataExists = false;
    // Only whether the data file exists is used. Without it, or without keepEarlier, an empty copy
    // is committed.
    NotPlainFileMessage(dataPath, Links::Follow, &dataExists);
    if (keepEarlier && dataExists) {
        Message writeError;
        qint64 torn = 0;
        error = ReadDataLines(
            dataPath, dataIsUtf8,
            [&](const QString& line) {
                // After the first write error the remaining lines are still read, but they are not
                // written.
                if (!writeError.isEmpty()) return;
                const QByteArray bytes = ConvertToUTF8(line + u"\r\n"_s);
                // A line plus CR LF is never empty, so empty bytes here mean the conversion
                // failed.
                if (!IsDimmed(bytes))
                    writeError = {MessageCode::RecordNotUtf8, {}};
                else
                    writeError = SystemFailure(file.Write(bytes));
            },
            &torn);
        // A read error is reported ahead of a write error.
        if (error.isEmpty()) error = writeError;
    }
    if (!error.isEmpty()) return error;
    if (const int failure = file.Commit(); failure != 0) return SystemFailure(failure);
    return writer_.Open(path_, DataFileWriter::Start::Append);
}

Message Utf8CopyFile::Append(const QString& record) {
    const QByteArray bytes = ConvertToUTF8(record);
    // An empty record is written as it is; only a non-empty record that converts to nothing is
    // refused.
    if (bytes.isEmpty() && !record.isEmpty()) return {MessageCode::RecordNotUtf8, {}};
    return writer_.AppendLine(bytes);
}

}  // namespace varmok
