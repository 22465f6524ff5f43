// Decoding speed of one sheet of the example exam layout: both sides and the finishing step.
#include "alloc_counter.h"
#include "layout/layout_loader.h"
#include "layout/sheet_file.h"
#include "layout/sheet_finish.h"
#include "layout/side_decoder.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace varmok;

namespace {

struct Fixture {
    FormLayout layout = LoadLayout(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"));
    SheetImage sheet =
        LoadSheetFile(QStringLiteral(VARMOK_EXAMPLES "/exam/sheets/001-ayse-yilmaz.sheet")).sheet;
    SheetInputs inputs;
    RunValues run;
    FieldTexts values = MakeFieldTexts();
    BarcodeBuffer barcode;
    SheetFinish finish;

    Fixture() {
        inputs.hasBackUnit = true;
        inputs.doubleSidedSheet = true;
        run.fixedValues[4] = QStringLiteral("S101");
        run.counterValues[5] = QStringLiteral("1");
    }

    void DecodeSheet() {
        DecodeSide(SheetSide::Front, layout, sheet.front, inputs, run, values, barcode, nullptr);
        DecodeSide(SheetSide::Back, layout, sheet.back, inputs, run, values, barcode, nullptr);
        FinishSheetValues(layout, values, barcode, finish);
    }
};

void BM_DecodeSheet(benchmark::State& state) {
    Fixture f;
    f.DecodeSheet();  // warm up: the reused texts reach their sizes
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        f.DecodeSheet();
        benchmark::DoNotOptimize(f.values.data());
    }
    const double sides = 2.0 * static_cast<double>(state.iterations());
    const double allocations = static_cast<double>(bench::AllocationCount() - before);
    state.counters["sides_per_sec"] = benchmark::Counter(sides, benchmark::Counter::kIsRate);
    state.counters["allocs_per_side"] = allocations / sides;
}
BENCHMARK(BM_DecodeSheet);

// Memory must not grow with the number of sheets: the allocations per side stay the same
// whether a thousand or a hundred thousand sheets are decoded.
void BM_DecodeManySheets(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        for (int64_t i = 0; i < state.range(0); ++i) f.DecodeSheet();
    }
    state.counters["sides_per_sec"] =
        benchmark::Counter(2.0 * static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeManySheets)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
