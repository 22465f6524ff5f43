#pragma once

#include "messages/message.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace varmok {

// Every file the program reads or writes goes through here: only plain files are opened,
// nothing blocks on a pipe, nothing endless is read whole, and nothing but a plain file is
// ever replaced. Messages name the file and are in the operator's language.

// Whole-file reads stop at these sizes, far beyond any real file of the kind (a layout or a
// sheet file is a few kB).
inline constexpr qint64 kSmallFileLimit = qint64(1) << 20;   // layouts, settings, answers ...
inline constexpr qint64 kLargeFileLimit = qint64(64) << 20;  // values files of whole stacks

enum class Links { Follow, Refuse };

// Why `path` cannot be used as a plain file: a folder, a pipe, a device, a socket, a link to
// nothing or a link loop (with Links::Refuse, any symbolic link). Empty when it is a plain file
// or does not exist at all; `exists` tells which.
QString NotPlainFileReason(const QString& path, bool english, Links links = Links::Follow,
                           bool* exists = nullptr);
// The same, as a message to be worded where it is shown; a failure of the system's own is a
// `SystemError`.
Message NotPlainFileMessage(const QString& path, Links links = Links::Follow,
                            bool* exists = nullptr);

// Opens `path` with open(2) `flags` (O_CLOEXEC and O_NONBLOCK are added; blocking mode is
// restored once the file is known to be plain). A missing file is created only when `flags`
// holds O_CREAT, and then never through a link. Returns the descriptor, or -1 and `error`.
int OpenPlainFile(const QString& path, int flags, bool english, QString& error,
                  Links links = Links::Follow);
int OpenPlainFile(const QString& path, int flags, Message& error, Links links = Links::Follow);

struct FileBytes {
    QByteArray bytes;
    QString error;         // empty when the bytes were read
    bool missing = false;  // the file does not exist (`error` says so too)
    bool ok() const { return error.isEmpty(); }
};

// The whole of a plain file of at most `limit` bytes.
FileBytes ReadPlainFile(const QString& path, qint64 limit, bool english = false);

// Replaces `path` with `bytes` in one step: a temporary file beside it renamed over it. Only
// when no temporary file can be made there is the file written in place, and only when `path`
// itself is a plain file, not a link. Never replaces anything but a plain file. Empty on
// success, else why not.
QString SavePlainFile(const QString& path, const QByteArray& bytes, bool english = false);

// Files that belong together (a command's results): each is written whole into a temporary
// file beside its place and synced, and only when every one of them is written are they
// renamed into their places; otherwise none is, the temporary files go and the reason is the
// system's. The same checks as SavePlainFile: only plain files are ever replaced.
QString SavePlainFiles(const QList<std::pair<QString, QByteArray>>& files, bool english = false);

// Makes the folder `path` and the missing folders above it. Empty on success, else the
// system's reason (not worded with the path).
QString MakeFolders(const QString& path);

// Whether the two paths name one file: the same file on disk, or the same path once made
// absolute and clean when either does not exist yet.
bool SameFile(const QString& a, const QString& b);
// Why `output` must not be written: it is one of `inputs` (a command never writes over what
// it reads). Empty when it is none of them; empty inputs are passed over.
QString OutputIsInputReason(const QString& output, const QStringList& inputs, bool english);

// Writes all `length` bytes, going on after interrupted and short writes; empty on success,
// else the system's reason.
QString WriteAll(int fd, const char* data, qsizetype length);
// The same; 0 on success, else the system's error number.
int WriteAllOrError(int fd, const char* data, qsizetype length);

// A write beyond the process's file-size limit then fails like one on a full disk instead of
// ending the process.
void IgnoreFileSizeSignal();

}  // namespace varmok
