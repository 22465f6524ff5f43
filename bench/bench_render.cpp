// Cost of the pictures a window draws per sheet and per keystroke: the mark view of the
// example exam sheet (both sides) at the size the command line writes and at a small size, the
// layout preview redrawn from its file, and one field highlight.
#include "layout/layout_loader.h"
#include "layout/sheet_file.h"
#include "render/layout_preview.h"
#include "render/mark_view.h"
#include "render/preview_painter.h"

#include <benchmark/benchmark.h>

using namespace varmok;

namespace {

const QString kLayout = QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt");

SheetInputs BothSides() {
    SheetInputs inputs;
    inputs.hasBackUnit = true;
    inputs.doubleSidedSheet = true;
    return inputs;
}

void BM_MarkView(benchmark::State& state) {
    const FormLayout layout = LoadLayout(kLayout);
    const SheetImage sheet =
        LoadSheetFile(QStringLiteral(VARMOK_EXAMPLES "/exam/sheets/002-double-mark.sheet")).sheet;
    const QList<FieldOutline> outlines{{6, {0, 128, 64}}};
    const MarkViewStyle style{static_cast<int>(state.range(0))};
    for (auto _ : state) {
        QImage image =
            RenderMarkView(layout, sheet.front, sheet.back, BothSides(), outlines, style);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["ms_per_sheet"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MarkView)->Arg(14)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_PreviewRedraw(benchmark::State& state) {
    PreviewPainter painter;
    LayoutPreview preview;
    for (auto _ : state) {
        painter.ShowLayout(preview, kLayout);
        benchmark::DoNotOptimize(painter.Image().constBits());
    }
    state.counters["ms_per_redraw"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PreviewRedraw)->Unit(benchmark::kMillisecond);

void BM_FieldHighlight(benchmark::State& state) {
    const FormLayout layout = LoadLayout(kLayout);
    PreviewPainter painter;
    LayoutPreview preview;
    painter.ShowLayout(preview, kLayout);
    for (auto _ : state) {
        painter.MarkField(preview, 6, layout.field(6), {0, 128, 64});
        benchmark::DoNotOptimize(painter.Image().constBits());
    }
}
BENCHMARK(BM_FieldHighlight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
