/*
 * Builds a throwaway program folder for the benchmarks and runs varmok-cli over it in a child
 * process. The BenchHome constructor writes a trimmed copy of the example layout, a stack folder
 * with a reader.conf, and an answers file. It then synthesizes `count` sheets into the stack and
 * applies the reader settings with a first RunCli call. ReadByCli later runs a whole read over
 * that stack into a fresh data file. RunCli forks, sends the child's standard output to /dev/null,
 * execs the CLI and takes wall time, exit code and peak resident memory from wait4.
 */
#include "bench_home.h"

#include "layout/layout_loader.h"
#include "layout/sheet_file.h"
#include "test_sheets/sheet_synthesizer.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace varmok::bench {

// Truncates any existing file. The result is true only when the open succeeded and every byte was
// written.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

ProcessResult RunCli(const QStringList& arguments) {
    // argv[0] is the CLI path. storage owns the bytes that the char* pointers in argv point into,
    // so it must outlive the execv call.
    std::vector<QByteArray> storage{QByteArray(VARMOK_CLI)};
    for (const QString& a : arguments) storage.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : storage) argv.push_back(a.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // Only the child's stdout is silenced; stderr is left as it is.
        const int devNull = ::open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        execv(argv[0], argv.data());
        // This line is reached only when execv fails. _exit ends the child without running the
        // parent's atexit handlers or flushing its copied stdio buffers.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // Blocks until the child ends. It fills usage with that child's resources alone, which is why
    // peakKiB excludes the benchmark process.
    wait4(pid, &status, 0, &usage);
    ProcessResult r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A child killed by a signal has no exit status and is reported as -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.peakKiB = usage.ru_maxrss;
    return r;
}

namespace {

QString FolderTemplate(BenchHome::Folder folder) {
    // Memory falls back to the ordinary temporary folder when /dev/shm is missing, the same place
    // Temp uses.
    if (folder == BenchHome::Folder::Memory && QDir(u"/dev/shm"_s).exists())
        return u"/dev/shm/varmok-bench-XXXXXX"_s;
    return QDir::tempPath() + u"/varmok-bench-XXXXXX"_s;
}

}  // namespace

BenchHome::BenchHome(int count, Folder folder) : dir_(FolderTemplate(folder)), count_(count) {
    const QString h = dir_.path();
    QFile example(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"));
    example.open(QIODevice::ReadOnly);
    QByteArrayList lines = example.readAll().split('\n');
    // Index 5 is removed before index 4, so the first removal does not shift the line the second
    // one targets.
    lines.removeAt(5);  // the running number
    lines.removeAt(4);  // the fixed room code
    WriteFile(layout(), lines.join('\n'));
    QDir(h).mkdir(u"stack"_s);
    WriteFile(stack() + u"/reader.conf"_s, "capabilities = 10000\n");
    WriteFile(h + u"/answers"_s, "no\n");

    const FormLayout benchLayout = LoadLayout(layout());
    SheetSynthesizer synth(benchLayout, 7, true);
    // A fixed seed makes every BenchHome produce the same answers.
    std::mt19937 random(11);
    const QString answers = u"ABCDE"_s;
    for (int n = 1; n <= count; ++n) {
        QString line(synth.lineWidth(), u' ');
        auto put = [&](int field, const QString& text) {
            line.replace(synth.fieldOffset(field), text.size(), text);
        };
        // For example, n=1 gives "2024000001", zero-padded to ten digits.
        put(1, u"%1"_s.arg(2024000000 + n, 10, 10, QChar(u'0')));
        put(2, u"AYŞE YILMAZ"_s);
        // Cycles through A to D with n % 4; n=1 gives B.
        put(3, QString(QChar(u'A' + n % 4)));
        for (int f = 4; f <= 7; ++f) {
            QString block;
            for (int q = 0; q < synth.fieldWidth(f); ++q)
                block += answers[static_cast<qsizetype>(random() % 5)];
            put(f, block);
        }
        SheetImage sheet;
        QString error;
        if (!synth.Build(line, sheet, error)) qFatal("%s", qPrintable(error));
        // Six-digit zero-padded names, such as n=42 giving 000042.sheet, keep name order the same
        // as sheet order.
        WriteFile(stack() + u"/%1.sheet"_s.arg(n, 6, 10, QChar(u'0')),
                  FormatSheetFile(sheet, true));
    }
    // The result of this settings run is not checked.
    RunCli({u"settings"_s, u"--home"_s, h, u"--set"_s, u"Port=2"_s, u"Brand=Sekonic"_s,
            u"DataExtension=dat"_s, u"DoubleSidedMachine=1"_s, u"DoubleSidedSheet=1"_s});
}

ProcessResult BenchHome::ReadByCli() const {
    // The old data file is removed first, so each read starts from an empty one.
    QFile::remove(data());
    return RunCli({u"read"_s, u"--home"_s, path(), u"--layout"_s, u"BENCH"_s, u"--data"_s, data(),
                   u"--stack"_s, stack(), u"--answers"_s, path() + u"/answers"_s});
}

}  // namespace varmok::bench
