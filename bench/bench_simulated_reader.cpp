// Reading speed and memory of a simulated stack: feeding, status, both sides' marks and the
// eject for every sheet of a stack of sheet files, the journal written as it goes.
#include "alloc_counter.h"
#include "device/simulated_reader.h"
#include "layout/mark_matrix.h"
#include "test_sheets/sheet_synthesizer.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>
#include <cstdio>
#include <memory>

using namespace varmok;

namespace {

// Resident memory of the process in megabytes, from the kernel's view.
double ResidentMb() {
    // Reads the resident page count, the second number of statm, and scales it by the system page
    // size. It returns 0 if the file is unreadable or both numbers cannot be parsed.
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    long size = 0;
    long resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
    std::fclose(statm);
    return read == 2 ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
                           (1024.0 * 1024.0)
                     : 0;
}

// A stack of `sheets` sheet files made from the example values, made once per size.
class Stack {
  public:
    // The example lines are repeated in turn to fill the stack; with 3 lines, sheet i gets line i
    // % 3. Blank lines are dropped first. ok_ stays false on every early return.
    explicit Stack(int sheets) {
        const QString layout = QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt");
        QFile examples(QStringLiteral(VARMOK_EXAMPLES "/exam/values.txt"));
        if (!examples.open(QIODevice::ReadOnly)) return;
        QList<QByteArray> lines = examples.readAll().split('\n');
        lines.removeAll(QByteArray());
        QByteArray values;
        for (int i = 0; i < sheets; ++i) values += lines[i % lines.size()] + '\n';
        const QString valuesPath = dir_.filePath(QStringLiteral("values.txt"));
        QFile out(valuesPath);
        if (!out.open(QIODevice::WriteOnly) || out.write(values) != values.size()) return;
        out.close();
        const SynthStackResult made = SynthesizeStack(layout, valuesPath, path(), 1);
        if (!made.error.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(made.error));
        // The stack counts as usable only when exactly the requested number of sheets was made.
        ok_ = made.sheets == sheets;
    }
    bool ok() const { return ok_; }
    QString path() const { return dir_.filePath(QStringLiteral("stack")); }
    QString journalPath() const { return dir_.filePath(QStringLiteral("journal.txt")); }

  private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

void BM_ReadStack(benchmark::State& state) {
    const int sheets = static_cast<int>(state.range(0));
    // The stack is built once per benchmark call, outside the timed loop, and its folder is
    // deleted when stack goes out of scope.
    const Stack stack(sheets);
    if (!stack.ok()) {
        state.SkipWithError("the stack could not be made");
        return;
    }
    // The two matrices are reused for every sheet, so they add no allocations per sheet.
    MarkMatrix front;
    MarkMatrix back;
    double residentGrowth = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const double residentBefore = ResidentMb();
        const std::uint64_t before = bench::AllocationCount();
        // A new reader each iteration starts again from the first sheet of the stack.
        SimulatedReader reader;
        reader.Load(stack.path());
        reader.SetJournalFile(stack.journalPath());
        int read = 0;
        for (;;) {
            reader.OMR_FeedSheet();
            // The status is checked right after feeding, so the empty tray ends the loop before
            // any marks are asked for, and read counts only real sheets.
            if (reader.OMR_GetStatus() == SimulatedReader::kFeedTrayEmpty) break;
            MarkReadInfo info;
            info.lines = 60;
            reader.OMR_GetMarks(0, info, front.data());
            reader.OMR_GetMarks(1, info, back.data());
            reader.OMR_SetPrintString(1, QByteArrayLiteral("SIRA"));
            reader.OMR_EjectSheet(1);
            ++read;
        }
        benchmark::DoNotOptimize(front.data());
        benchmark::DoNotOptimize(back.data());
        // Allocations are summed over all iterations and later divided by total sheets; 2 passes
        // of 1000 sheets with 50,000 allocations give 25 per sheet.
        allocations += bench::AllocationCount() - before;
        // Keeps the largest growth of any single pass.
        residentGrowth = std::max(residentGrowth, ResidentMb() - residentBefore);
        if (read != sheets) state.SkipWithError("not every sheet was read");
    }
    const double total = static_cast<double>(state.iterations()) * sheets;
    state.counters["sheets_per_sec"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    state.counters["allocs_per_sheet"] = static_cast<double>(allocations) / total;
    state.counters["resident_growth_mb"] = residentGrowth;
}
BENCHMARK(BM_ReadStack)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
