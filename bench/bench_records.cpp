// Writing records of the example exam layout, with and without the per-record sync to disk,
// and reading back a data file of 100,000 records the way a run starts from it.
#include "layout/layout_loader.h"
#include "layout/sheet_file.h"
#include "layout/sheet_finish.h"
#include "layout/side_decoder.h"
#include "reading/run_files.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

using namespace varmok;

namespace {

// The number of records written into the earlier data file; BM_ReadEarlier fails unless it reads
// exactly this many back.
constexpr int kEarlierRecords = 100000;

// Seconds per record of the last run of each write benchmark, to tell what the sync costs.
double g_secondsPerRecord[2] = {0, 0};

// The values of the example sheet, decoded once.
struct ExampleSheet {
    FormLayout layout = LoadLayout(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"));
    FieldTexts values = MakeFieldTexts();

    // The member initializers have already loaded the layout and made the texts, so decoding can
    // fill values. The order is front, back, then the finishing step.
    ExampleSheet() {
        const SheetImage sheet =
            LoadSheetFile(QStringLiteral(VARMOK_EXAMPLES "/exam/sheets/001-ayse-yilmaz.sheet"))
                .sheet;
        SheetInputs inputs;
        inputs.hasBackUnit = true;
        inputs.doubleSidedSheet = true;
        RunValues run;
        run.fixedValues[4] = QStringLiteral("S101");
        run.counterValues[5] = QStringLiteral("1");
        BarcodeBuffer barcode;
        SheetFinish finish;
        DecodeSide(SheetSide::Front, layout, sheet.front, inputs, run, values, barcode, nullptr);
        DecodeSide(SheetSide::Back, layout, sheet.back, inputs, run, values, barcode, nullptr);
        FinishSheetValues(layout, values, barcode, finish);
    }
};

// A function-local static: the sheet is decoded on the first call and shared by every benchmark
// afterwards.
const ExampleSheet& Example() {
    static const ExampleSheet example;
    return example;
}

void BM_SaveSheet(benchmark::State& state) {
    const bool sync = state.range(0) != 0;
    QTemporaryDir dir;
    RunFiles files(Example().layout, RunSettings{}, dir.filePath(QStringLiteral("SINAV.dat")),
                   dir.path());
    files.SetSyncEachRecord(sync);
    // Open returns error text, and an empty string means success.
    if (!files.Open(RunFiles::OpenMode::New).isEmpty()) state.SkipWithError("cannot open");
    // The clock starts after opening, so only SaveSheet calls are measured. The benchmark library
    // may call this function several times while it settles on an iteration count, and the last
    // call's figure is the one kept.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const RunFiles::Saved saved = files.SaveSheet(Example().values);
        if (!saved.error.isEmpty()) state.SkipWithError("write failed");
        benchmark::DoNotOptimize(saved.view.size());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    files.Close();
    const double n = static_cast<double>(state.iterations());
    // Index 0 holds the unsynced figure and index 1 the synced one, which main compares.
    g_secondsPerRecord[sync ? 1 : 0] = elapsed.count() / n;
    state.counters["records_per_sec"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.SetLabel(sync ? "synced to disk" : "no sync");
}
// UseRealTime reports wall time, because waiting for the sync uses little CPU. MinTime(2.0) keeps
// each variant running for at least two seconds.
BENCHMARK(BM_SaveSheet)->ArgName("sync")->Arg(0)->Arg(1)->UseRealTime()->MinTime(2.0);

// A data file of 100,000 records of the example layout.
struct EarlierFile {
    QTemporaryDir dir;
    // dir is declared before path, so it exists when path is initialized from it.
    QString path = dir.filePath(QStringLiteral("SINAV.dat"));
    EarlierFile() {
        RunFiles files(Example().layout, RunSettings{}, path, dir.path());
        // Syncing is off because building this file is setup, not something being measured.
        files.SetSyncEachRecord(false);
        files.Open(RunFiles::OpenMode::New);
        FieldTexts values = Example().values;
        for (int i = 0; i < kEarlierRecords; ++i) {
            // Gives each record its own value, from "1000000000" at i=0 to "1000099999" at
            // i=99999, all ten digits long.
            values[1] = QString::number(1000000000 + i);  // a unique-value field
            files.SaveSheet(values);
        }
    }
};

void BM_ReadEarlier(benchmark::State& state) {
    // Built on the first run and reused by later ones. This static is separate from
    // BM_RestartCopy's, so each of the two builds its own file.
    static const EarlierFile file;
    int count = 0;
    for (auto _ : state) {
        const EarlierRecords earlier = RunFiles::ReadEarlier(file.path, Example().layout);
        count = earlier.count;
        benchmark::DoNotOptimize(earlier.uniqueValues.size());
    }
    // Checked once after the loop, using the count from the last read.
    if (count != kEarlierRecords) state.SkipWithError("wrong record count");
    state.counters["records"] = count;
    state.counters["records_per_sec"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReadEarlier)->Unit(benchmark::kMillisecond)->UseRealTime();

// Appending with the UTF-8 copy on rebuilds the copy from the data file at the start of a run.
void BM_RestartCopy(benchmark::State& state) {
    static const EarlierFile file;
    RunSettings settings;
    settings.utf8Output = true;
    for (auto _ : state) {
        // A new RunFiles is constructed and destroyed in every iteration, so each iteration pays
        // for a whole append-mode open.
        RunFiles files(Example().layout, settings, file.path, file.dir.path());
        if (!files.Open(RunFiles::OpenMode::Append).isEmpty()) state.SkipWithError("open");
    }
}
BENCHMARK(BM_RestartCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Prints only when both sync variants ran. For example, 2e-6 s and 1e-4 s per record print
    // 500000 and 10000 records per second and a cost of 98.0 us.
    if (g_secondsPerRecord[0] > 0 && g_secondsPerRecord[1] > 0) {
        std::printf("records per second: %.0f without sync, %.0f with sync\n",
                    1.0 / g_secondsPerRecord[0], 1.0 / g_secondsPerRecord[1]);
        std::printf("sync to disk costs %.1f us per record\n",
                    (g_secondsPerRecord[1] - g_secondsPerRecord[0]) * 1e6);
    }
    return 0;
}
