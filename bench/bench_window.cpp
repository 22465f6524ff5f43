// Reading runs through the main window, offscreen: synthesized sheets of the example layout on
// the simulated reader, no question but the empty tray at the end. Prints the time per sheet of
// varmok-cli, of the run engine alone in this process, and of the window (with and without the
// mark view open); the window's own cost per sheet is the difference to the engine alone.
// The folder lies in memory (/dev/shm) where there is one, so that the sync of every record costs
// little and the drawing shows. Prints the peak memory and how much the resident memory grew over
// the second half of a run.
#include "bench_home.h"

#include "device/operator.h"
#include "device/simulated_reader.h"
#include "gui/main_window.h"
#include "gui/mark_view_window.h"
#include "reading/reading_run.h"
#include "reading/run_settings_from.h"
#include "settings/settings_file.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using namespace varmok::bench;

namespace {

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
    LoadSettings(SettingsFilePath(home.path()), model, settings);
    ReadingRun::Services services{reader, device, op, view, program, home.path()};
    ReadingRun run(std::move(services), ToRunSettings(settings));
    const auto start = std::chrono::steady_clock::now();
    run.Reader(home.layout(), home.data());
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
    options.home = home.path();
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
    BenchHome home(count, BenchHome::Folder::Memory);
    double cli = 0, engine = 0;
    WindowRun plain, withMarks;
    for (auto _ : state) {
        const ProcessResult r = home.ReadByCli();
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
