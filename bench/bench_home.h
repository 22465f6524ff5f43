#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace varmok::bench {

// Replaces a file's bytes; false when they could not all be written.
bool WriteFile(const QString& path, const QByteArray& bytes);

struct ProcessResult {
    int exitCode = -1;
    double seconds = 0;
    long peakKiB = 0;  // of the child alone
};

// Runs varmok-cli with these arguments, its output thrown away, and waits for it.
ProcessResult RunCli(const QStringList& arguments);

// A program folder with the example layout (without the fields asked for at the start), the
// settings of a USB reader with a back unit, and a stack of `count` synthesized sheets.
class BenchHome {
  public:
    // Memory: in /dev/shm where there is one, so that the sync of every record costs little.
    enum class Folder { Temp, Memory };

    explicit BenchHome(int count, Folder folder = Folder::Temp);

    // A whole run of varmok-cli read over the stack into a fresh data file.
    ProcessResult ReadByCli() const;

    QString path() const { return dir_.path(); }
    QString layout() const { return dir_.path() + QStringLiteral("/BENCH.fmt"); }
    QString data() const { return dir_.path() + QStringLiteral("/DATA.dat"); }
    QString stack() const { return dir_.path() + QStringLiteral("/stack"); }
    int count() const { return count_; }

  private:
    QTemporaryDir dir_;
    int count_;
};

}  // namespace varmok::bench
