// Reading runs through the main window, offscreen: synthesized sheets of the example layout on
// the simulated reader, no question but the empty tray at the end. Prints the time per sheet of
// varmok-cli, of the run engine alone in this process, and of the window (with and without the
// mark view open); the window's own cost per sheet is the difference to the engine alone.
// The folder lies in memory (/dev/shm) where there is one, so that the sync of every record costs
// little and the drawing shows. Prints the peak memory and how much the resident memory grew over
// the second half of a run.
#include "device/operator.h"
#include "device/sheet_synthesizer.h"
#include "device/simulated_reader.h"
#include "gui/main_window.h"
#include "gui/mark_view_window.h"
#include "layout/layout_loader.h"
#include "layout/sheet_file.h"
#include "reading/reading_run.h"
#include "reading/run_settings_from.h"
#include "settings/settings_file.h"

#include <QApplication>
#include <QByteArrayList>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

struct ProcessResult {
    int exitCode = -1;
    double seconds = 0;
    long peakKiB = 0;
};

ProcessResult RunCli(const QStringList& arguments) {
    std::vector<QByteArray> storage{QByteArray(VARMOK_CLI)};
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

long ResidentKiB() {
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Answers No to everything: the empty tray at the end is the only question.
class NoOperator : public Operator {
  public:
    int asked = 0;
    Answer AskYesNo(const QString&, const QString&, MessageIcon) override {
        ++asked;
        return Answer::No;
    }
    Answer AskYesNoCancel(const QString&, const QString&, MessageIcon) override {
        ++asked;
        return Answer::No;
    }
    void ShowMessage(const QString&, const QString&, MessageIcon) override { ++asked; }
    QString AskText(const QString&, const QString&, const QString& d) override {
        ++asked;
        return d;
    }
};

class NullView : public RunView {
  public:
    void SetRunning(bool) override {}
    void ShowDataFilePath(const QString&) override {}
    void ShowEarlierRecords(int, const QString&) override {}
    void ShowSheetCount(int) override {}
    void ShowRejectCount(int) override {}
    void SetRejectCountVisible(bool) override {}
    void ShowResults(const QString&) override {}
    void ShowLastSaved(const QString&, const QString&) override {}
    void MarkField(int, const FieldDef&, Rgb) override {}
};

// A program folder with the example layout (without the fields asked for at the start), the
// settings of a USB reader with a back unit, and a stack of `count` synthesized sheets.
class BenchHome {
  public:
    explicit BenchHome(int count)
        : dir(QDir(u"/dev/shm"_s).exists() ? u"/dev/shm/varmok-bench-XXXXXX"_s
                                           : QDir::tempPath() + u"/varmok-bench-XXXXXX"_s),
          count_(count) {
        const QString h = dir.path();
        QFile example(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"));
        example.open(QIODevice::ReadOnly);
        QByteArrayList lines = example.readAll().split('\n');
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
        RunCli({u"settings"_s, u"--home"_s, h, u"--set"_s, u"Port=2"_s, u"Brand=Sekonic"_s,
                u"DataExtension=dat"_s, u"DoubleSidedMachine=1"_s, u"DoubleSidedSheet=1"_s});
    }

    QString data() const { return dir.path() + u"/DATA.dat"_s; }
    QString stack() const { return dir.path() + u"/stack"_s; }
    int count() const { return count_; }

    QTemporaryDir dir;

  private:
    int count_;
};

double PerSheetMs(double seconds, int count) { return seconds * 1000.0 / count; }

// The engine alone, in this process, with a view that shows nothing.
double EngineSeconds(const BenchHome& home) {
    QFile::remove(home.data());
    SimulatedReader reader;
    reader.SetKeepJournal(false);
    reader.Load(home.stack());
    NoOperator op;
    NullView view;
    OmrDevice device(reader, op);
    ProgramState program;
    AppSettings settings;
    SettingsModel model;
    LoadSettings(SettingsFilePath(home.dir.path()), model, settings);
    ReadingRun::Services services{reader, device, op, view, program, home.dir.path()};
    ReadingRun run(std::move(services), ToRunSettings(settings));
    const auto start = std::chrono::steady_clock::now();
    run.Reader(home.dir.path() + u"/BENCH.fmt"_s, home.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct WindowRun {
    double seconds = 0;
    long growthKiB = 0;  // resident memory gained over the second half of the run
    int saved = 0;
};

WindowRun WindowSeconds(const BenchHome& home, bool markViewOpen) {
    QFile::remove(home.data());
    SimulatedReader reader;
    reader.SetKeepJournal(false);
    reader.Load(home.stack());
    NoOperator op;
    gui::WindowOptions options;
    options.home = home.dir.path();
    options.api = &reader;
    options.op = &op;
    options.webPages = false;
    gui::MainWindow window(options);
    window.show();
    QCoreApplication::processEvents();
    window.findChild<QComboBox*>(u"Combo1"_s)->setEditText(u"BENCH"_s);
    const QString data = home.data();
    window.openFileDialog().SetChooser([data](QWidget*, const auto&) { return data; });
    if (markViewOpen) window.markView().show();

    // Served once a sheet: samples the memory half way through and at the end.
    long halfWay = 0;
    long atEnd = 0;
    QTimer sample;
    sample.setInterval(0);
    QObject::connect(&sample, &QTimer::timeout, [&] {
        const int saved = window.findChild<QLabel*>(u"Label2_0"_s)->text().toInt();
        if (halfWay == 0 && saved >= home.count() / 2) halfWay = ResidentKiB();
        atEnd = ResidentKiB();
    });
    sample.start();
    const auto start = std::chrono::steady_clock::now();
    window.findChild<QPushButton*>(u"Command1"_s)->click();
    WindowRun r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.growthKiB = atEnd - halfWay;
    r.saved = window.lastRun().saved;
    return r;
}

void BM_WindowRun(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchHome home(count);
    double cli = 0, engine = 0;
    WindowRun plain, withMarks;
    for (auto _ : state) {
        const ProcessResult r =
            RunCli({u"read"_s, u"--home"_s, home.dir.path(), u"--layout"_s, u"BENCH"_s, u"--data"_s,
                    home.data(), u"--stack"_s, home.stack(), u"--answers"_s,
                    home.dir.path() + u"/answers"_s});
        if (r.exitCode != 0) state.SkipWithError("varmok-cli read failed");
        cli = r.seconds;
        // The quickest of three of each, taken in turns, so that other load on the machine
        // counts as little as it can.
        engine = 1e9;
        plain.seconds = withMarks.seconds = 1e9;
        for (int round = 0; round < 3; ++round) {
            engine = std::min(engine, EngineSeconds(home));
            const WindowRun p = WindowSeconds(home, false);
            if (p.seconds < plain.seconds) plain = p;
            const WindowRun m = WindowSeconds(home, true);
            if (m.seconds < withMarks.seconds) withMarks = m;
        }
        if (plain.saved != count || withMarks.saved != count)
            state.SkipWithError("the window did not save every sheet");
        state.SetIterationTime(plain.seconds);
    }
    const double own = PerSheetMs(plain.seconds - engine, count);
    const double ownMarks = PerSheetMs(withMarks.seconds - engine, count);
    state.counters["window_own_ms_per_sheet"] = own;
    state.counters["with_mark_view_ms_per_sheet"] = ownMarks;
    state.counters["peak_rss_MiB"] = static_cast<double>(PeakKiB()) / 1024.0;
    std::printf(
        "%d sheets, ms a sheet: varmok-cli %.2f, engine alone %.2f, window %.2f (own cost %.2f), "
        "window with the mark view open %.2f (own cost %.2f)\n",
        count, PerSheetMs(cli, count), PerSheetMs(engine, count), PerSheetMs(plain.seconds, count),
        own, PerSheetMs(withMarks.seconds, count), ownMarks);
    std::printf(
        "peak memory %.1f MiB; resident memory over the second half of a run: %+ld KiB "
        "(window), %+ld KiB (with the mark view)\n",
        static_cast<double>(PeakKiB()) / 1024.0, plain.growthKiB, withMarks.growthKiB);
}
BENCHMARK(BM_WindowRun)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
