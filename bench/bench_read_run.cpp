// A whole reading run through varmok-cli read: synthesized sheets of the example layout on the
// simulated reader, every record synced to disk, no question but the empty tray at the end.
// Prints sheets per second end to end and the peak memory of the run.
#include "bench_home.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace varmok::bench;

namespace {

void BM_ReadRun(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchHome home(count);
    ProcessResult last;
    for (auto _ : state) {
        last = home.ReadByCli();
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
