#pragma once

#include "messages/message.h"
#include "reading/data_file_writer.h"

#include <QString>

namespace varmok {

inline constexpr char16_t kUtf8CopyFileName[] = u"geciciUTF8.txt";

// Appends `Contents` and CR LF, in UTF-8, at the end of `FileName` (created when missing).
// An empty `Contents` still gives its line end. Empty on success, else an error text.
QString WriteUTF8FileEx(const QString& FileName, const QString& Contents);

// The UTF-8 copy of a data file's records: the same lines in the same order, each whole with
// its CR LF, and nothing else.
class Utf8CopyFile {
  public:
    explicit Utf8CopyFile(QString path) : path_(std::move(path)), writer_(false) {}

    // Starts the copy over: empty, or holding the records the data file already has. The old
    // copy is replaced in one step, so it is never seen half rebuilt; only a plain file is
    // ever replaced. Empty on success, else why not.
    Message Restart(const QString& dataPath, bool dataIsUtf8, bool keepEarlier);
    // A line that cannot be written whole is taken back.
    Message Append(const QString& record);

    const QString& path() const { return path_; }

  private:
    QString path_;
    DataFileWriter writer_;
};

}  // namespace varmok
