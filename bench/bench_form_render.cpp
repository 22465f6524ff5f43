// Drawing filled forms of the example layout: pages a second rendered at 200 dpi, and written
// as PNG files.
#include "form_printing/form_output.h"
#include "form_printing/form_printer.h"
#include "layout/layout_loader.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>

#include <memory>

using namespace varmok;

namespace {

// Returns one entry per non-empty line of the example values file. When the file cannot be opened
// the list is empty, so value(0) below yields an empty QString.
QStringList ExampleValues() {
    QFile file(QStringLiteral(VARMOK_EXAMPLES "/exam/values.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The filled page is built once, outside the timed loop, from the first values line. Each
// iteration only renders page 0 at 200, and when the png argument is 1 it also encodes that image.
void BM_RenderPage(benchmark::State& state) {
    const auto layout =
        std::make_unique<FormLayout>(LoadLayout(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt")));
    FormPrinter printer(*layout, FormGeometry::A4(), QStringLiteral("SINAV"));
    QList<FormPage> pages;
    QString error;
    if (!printer.FilledForm(ExampleValues().value(0), 1, nullptr, pages, error)) {
        // The printer's error text becomes the skip message, and the return stops the benchmark
        // before the loop runs.
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    const bool save = state.range(0) != 0;
    for (auto _ : state) {
        const QImage image = RenderFormPage(printer, pages[0], 200);
        if (save) {
            // PNG is written into a memory buffer, so the timing holds encoding and no disk
            // writes.
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG", 80);
            benchmark::DoNotOptimize(buffer.data().size());
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["pages_per_sec"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// Two runs: png=0 times rendering alone, png=1 adds PNG encoding.
BENCHMARK(BM_RenderPage)->Arg(0)->Arg(1)->ArgName("png")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // QT_QPA_PLATFORM must be set before the QGuiApplication is constructed, so that no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
