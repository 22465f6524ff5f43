#pragma once

#include <QFile>
#include <QJsonObject>
#include <QString>

#include <memory>

namespace varmok::cli {

// One JSON object per line, in the order things happened; nothing when no file is given.
class Transcript {
  public:
    // Empty on success, else why the file cannot be written.
    QString Open(const QString& path);
    void Write(const QJsonObject& event);
    // The first failed write; empty while every line was written.
    const QString& error() const { return error_; }

  private:
    std::unique_ptr<QFile> file_;
    QString error_;
};

}  // namespace varmok::cli
