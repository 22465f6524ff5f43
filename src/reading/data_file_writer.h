#pragma once

#include "messages/message.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace varmok {

// An append-only file of CR LF lines. A line counts as written only once it and its line end
// have been handed to the system and, with syncing on, written to the disk; a failed line is
// taken back, so the file holds whole lines only.
class DataFileWriter {
  public:
    enum class Start { Truncate, Append };

    explicit DataFileWriter(bool syncEachLine = true) : syncEachLine_(syncEachLine) {}
    ~DataFileWriter();
    DataFileWriter(const DataFileWriter&) = delete;
    DataFileWriter& operator=(const DataFileWriter&) = delete;

    // Empty on success, else why not. The file is created when missing; anything but a plain
    // file is refused.
    Message Open(const QString& path, Start start);
    // Writes `bytes` followed by CR LF. Empty on success, else what failed.
    Message AppendLine(QByteArrayView bytes);
    void Close();

    void setSyncEachLine(bool sync) { syncEachLine_ = sync; }
    bool isOpen() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    qint64 size() const { return size_; }

  private:
    Message CheckStillThere() const;

    bool syncEachLine_;
    int fd_ = -1;
    QString path_;
    qint64 size_ = 0;
    // A line end owed to an earlier last line that lacks one; written with the next line.
    QByteArray owedLineEnd_;
    QByteArray buffer_;
};

}  // namespace varmok
