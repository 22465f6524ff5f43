// Reading straight from a scanner, through the whole run of varmok-cli read --scanner, on
// SANE's own test devices: the frontend tester delivering white 200-dpi A4 pages off its feeder
// as fast as it can (every page measured, found empty and sent to the reject tray), and the
// image-file scanner serving a printed example form again and again (measured, asked about,
// saved). Prints pages a second (wall clock, the scanner's worker and the run together) next
// to the same form read from a folder of page images.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kExam = QStringLiteral(VARMOK_EXAMPLES "/exam");

bool Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool RunCli(const QStringList& arguments, QByteArray* out = nullptr) {
    QProcess cli;
    cli.start(QStringLiteral(VARMOK_CLI), arguments);
    if (!cli.waitForFinished(3600000) || cli.exitStatus() != QProcess::NormalExit) return false;
    if (out) *out = cli.readAllStandardOutput();
    if (cli.exitCode() != 0)
        std::fprintf(stderr, "varmok-cli %s: %s\n", qPrintable(arguments.first()),
                     cli.readAllStandardError().constData());
    return cli.exitCode() == 0;
}

// SANE's test devices alone, and a printed form.
class Setup {
  public:
    Setup() {
        const QDir d(dir_.path());
        Write(d.filePath(u"dll.conf"_s), "test\npnm\n");
        Write(d.filePath(u"test.conf"_s),
              "number_of_devices 1\nmode Gray\ndepth 8\nresolution_min 1.0\nresolution_max "
              "1200.0\nresolution_quant 1.0\nresolution 200.0\ntest-picture \"Solid white\"\n"
              "read-limit false\nread-delay false\nread-status-code \"Default\"\n"
              "geometry_min 0.0\ngeometry_max 400.0\ngeometry_quant 1.0\n"
              "tl_x 0.0\ntl_y 0.0\nbr_x 80.0\nbr_y 100.0\n");
        Write(d.filePath(u"pnm.conf"_s), "");
        qputenv("SANE_CONFIG_DIR", dir_.path().toLocal8Bit());
        QFile values(kExam + u"/values.txt"_s);
        if (!values.open(QIODevice::ReadOnly)) return;
        Write(d.filePath(u"values.txt"_s), values.readLine());
        if (!RunCli({u"print"_s, u"--layout"_s, kExam + u"/SINAV.fmt"_s, u"--values"_s,
                     d.filePath(u"values.txt"_s), u"--png"_s, d.filePath(u"forms"_s)}))
            return;
        form_ = d.filePath(u"forms/00001-1.png"_s);
        const cv::Mat page = cv::imread(form_.toStdString(), cv::IMREAD_GRAYSCALE);
        pgm_ = d.filePath(u"front.pgm"_s);
        if (page.empty() || !cv::imwrite(pgm_.toStdString(), page)) form_.clear();
    }
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    const QString& form() const { return form_; }
    const QString& pgm() const { return pgm_; }

    // A fresh program folder with the example layout, settings changed by `set`.
    QString Home(const QString& name, const QStringList& set) const {
        const QString home = path(name);
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        QFile::copy(kExam + u"/SINAV.fmt"_s, home + u"/SINAV.fmt"_s);
        QFile::copy(kExam + u"/sekonic.ini"_s, home + u"/sekonic.ini"_s);
        QStringList arguments{u"settings"_s, u"--home"_s, home};
        for (const QString& s : set) arguments << u"--set"_s << s;
        RunCli(arguments);
        return home;
    }

  private:
    QTemporaryDir dir_;
    QString form_;
    QString pgm_;
};

const Setup& TheSetup() {
    static const Setup setup;
    return setup;
}

struct Figure {
    double pages = 0;
    double seconds = 0;
};
Figure tester, scannedForm, folderForm;

QStringList ReadArguments(const QString& home) {
    return {u"read"_s,   u"--home"_s,      home,           u"--layout"_s,           u"SINAV"_s,
            u"--data"_s, home + u"/out"_s, u"--answers"_s, home + u"/answers.txt"_s};
}

// Runs one whole read and adds its pages and wall time to `figure`.
void TimeRun(benchmark::State& state, const QStringList& arguments, int pages, Figure& figure) {
    QElapsedTimer timer;
    timer.start();
    QByteArray out;
    if (!RunCli(arguments, &out)) {
        state.SkipWithError("the run failed");
        return;
    }
    figure.seconds += double(timer.nsecsElapsed()) * 1e-9;
    figure.pages += pages;
    state.counters["pages_per_second"] = figure.pages / figure.seconds;
}

// The tester's feeder holds ten pages; each "yes" to the empty tray refills it.
void BM_TesterFeederThroughRun(benchmark::State& state) {
    const int refills = int(state.range(0));
    for (auto _ : state) {
        const QString home = TheSetup().Home(u"tester"_s, {u"DoubleSidedSheet=0"_s});
        QByteArray answers = "text:S101\ntext:1\n";
        for (int i = 1; i < refills; ++i) answers += "yes\n";
        Write(home + u"/answers.txt"_s, answers + "no\n");
        TimeRun(state,
                ReadArguments(home) << u"--scanner"_s << u"test:0"_s << u"--scanner-option"_s
                                    << u"source=Automatic Document Feeder"_s,
                refills * 10, tester);
    }
}

// A printed form served again and again; each sheet is the same record, asked about and saved.
void BM_FormFromScannerThroughRun(benchmark::State& state) {
    const int sheets = int(state.range(0));
    if (TheSetup().form().isEmpty()) {
        state.SkipWithError("no printed form");
        return;
    }
    for (auto _ : state) {
        const QString home = TheSetup().Home(
            u"scanned"_s, {u"DoubleSidedSheet=0"_s, u"StopAfterSheets=%1"_s.arg(sheets)});
        QByteArray answers = "text:S101\ntext:1\n";
        for (int i = 1; i < sheets; ++i) answers += "yes\n";
        Write(home + u"/answers.txt"_s, answers);
        TimeRun(state,
                ReadArguments(home) << u"--scanner"_s << u"pnm:0"_s << u"--scanner-option"_s
                                    << u"filename="_s + TheSetup().pgm(),
                sheets, scannedForm);
    }
}

// The same form as files of a stack folder, read the same way.
void BM_FormFromFolderThroughRun(benchmark::State& state) {
    const int sheets = int(state.range(0));
    if (TheSetup().form().isEmpty()) {
        state.SkipWithError("no printed form");
        return;
    }
    const QString stack = TheSetup().path(u"stack"_s);
    QDir().mkpath(stack);
    for (int i = 1; i <= sheets; ++i)
        QFile::copy(TheSetup().form(), stack + u"/%1.png"_s.arg(i, 5, 10, QChar(u'0')));
    Write(stack + u"/reader.conf"_s, "capabilities = 10000\n");
    for (auto _ : state) {
        const QString home = TheSetup().Home(u"folder"_s, {u"DoubleSidedSheet=0"_s});
        QByteArray answers = "text:S101\ntext:1\n";
        for (int i = 1; i < sheets; ++i) answers += "yes\n";
        Write(home + u"/answers.txt"_s, answers + "no\n");
        TimeRun(state, ReadArguments(home) << u"--stack"_s << stack, sheets, folderForm);
    }
}

BENCHMARK(BM_TesterFeederThroughRun)
    ->Arg(30)
    ->Iterations(2)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BM_FormFromScannerThroughRun)
    ->Arg(200)
    ->Iterations(2)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BM_FormFromFolderThroughRun)
    ->Arg(200)
    ->Iterations(2)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

void Print(const char* what, const Figure& f) {
    if (f.seconds > 0)
        std::printf("  %s: %.0f pages in %.1f s, %.1f pages a second\n", what, f.pages, f.seconds,
                    f.pages / f.seconds);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Whole runs of varmok-cli read, 200-dpi grey A4 pages (wall clock):\n");
    Print("scanner, SANE tester's feeder as fast as it goes (white pages, rejected)", tester);
    Print("scanner, printed form served by SANE's image-file scanner (saved)", scannedForm);
    Print("folder of page images, the same form (saved)", folderForm);
    return 0;
}
