// A whole reading run through varmok-cli read: synthesized sheets of the example layout on the
// simulated reader, every record synced to disk, no question but the empty tray at the end.
// Prints sheets per second end to end and the peak memory of the run.
#include "device/sheet_synthesizer.h"
#include "layout/codepage.h"
#include "layout/layout_loader.h"
#include "layout/sheet_file.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

const QString kCli = QStringLiteral(VARMOK_CLI);

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

struct ProcessResult {
    int exitCode = -1;
    double seconds = 0;
    long peakKiB = 0;
};

ProcessResult RunProcess(const QStringList& arguments) {
    std::vector<QByteArray> storage;
    storage.push_back(kCli.toLocal8Bit());
    for (const QString& a : arguments) storage.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : storage) argv.push_back(a.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    ProcessResult r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.peakKiB = usage.ru_maxrss;
    return r;
}

// A program folder with the example layout (without the fields asked for at the start), the
// settings of a USB reader with a back unit, and a stack of `count` synthesized sheets.
class BenchHome {
  public:
    explicit BenchHome(int count) {
        const QString h = dir.path();
        QByteArrayList lines = [] {
            QFile f(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"));
            f.open(QIODevice::ReadOnly);
            return f.readAll().split('\n');
        }();
        lines.removeAt(5);  // the running number
        lines.removeAt(4);  // the fixed room code
        WriteFile(h + u"/BENCH.fmt"_s, lines.join('\n'));
        QDir(h).mkdir(u"stack"_s);
        WriteFile(h + u"/stack/reader.conf"_s, "capabilities = 10000\n");
        WriteFile(h + u"/answers"_s, "no\n");

        const FormLayout layout = LoadLayout(h + u"/BENCH.fmt"_s);
        SheetSynthesizer synth(layout, 7, true);
        std::mt19937 random(11);
        const QString answers = u"ABCDE"_s;
        for (int n = 1; n <= count; ++n) {
            QString line(synth.lineWidth(), u' ');
            auto put = [&](int field, const QString& text) {
                line.replace(synth.fieldOffset(field), text.size(), text);
            };
            put(1, u"%1"_s.arg(2024000000 + n, 10, 10, QChar(u'0')));
            put(2, u"AYŞE YILMAZ"_s);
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
            WriteFile(h + u"/stack/%1.sheet"_s.arg(n, 6, 10, QChar(u'0')),
                      FormatSheetFile(sheet, true));
        }
        RunProcess({u"settings"_s, u"--home"_s, h, u"--set"_s, u"Port=2"_s, u"Brand=Sekonic"_s,
                    u"DataExtension=dat"_s, u"DoubleSidedMachine=1"_s, u"DoubleSidedSheet=1"_s});
    }

    ProcessResult Read() {
        QFile::remove(dir.path() + u"/DATA.dat"_s);
        return RunProcess({u"read"_s, u"--home"_s, dir.path(), u"--layout"_s, u"BENCH"_s,
                           u"--data"_s, dir.path() + u"/DATA.dat"_s, u"--stack"_s,
                           dir.path() + u"/stack"_s, u"--answers"_s, dir.path() + u"/answers"_s});
    }

    QTemporaryDir dir;
};

void BM_ReadRun(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchHome home(count);
    ProcessResult last;
    for (auto _ : state) {
        last = home.Read();
        if (last.exitCode != 0) state.SkipWithError("varmok-cli read failed");
        state.SetIterationTime(last.seconds);
    }
    state.counters["sheets_per_sec"] = count / last.seconds;
    state.counters["peak_rss_MiB"] = static_cast<double>(last.peakKiB) / 1024.0;
    std::printf("%d sheets: %.0f sheets/s end to end, peak memory %.1f MiB\n", count,
                count / last.seconds, static_cast<double>(last.peakKiB) / 1024.0);
}
BENCHMARK(BM_ReadRun)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
