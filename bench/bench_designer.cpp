// Redrawing the designer's sheet while a field of a 500-field layout is dragged: every mouse
// move that reaches a new position moves the field; the sheet without it is drawn once, and
// each frame copies that and draws the field over it. Printed as ms per frame, at the window's
// zoom and a large one; a frame must stay under 16 ms for the drag to keep up with the mouse.
#include "layout_design/designer_session.h"
#include "render/mark_view.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace varmok;

namespace {

// 250 fields of 3 lines x 8 channels on each side, 155 timing lines.
EditedLayout FiveHundredFields() {
    EditedLayout edited;
    edited.header.lineCount = 155;
    for (int side = 0; side < 2; ++side) {
        for (int row = 0; row < 50; ++row) {
            for (int col = 0; col < 5; ++col) {
                EditedField f;
                f.x1 = 1 + row * 3;
                f.x2 = f.x1 + 2;
                f.y1 = 1 + col * 9;
                f.y2 = f.y1 + 7;
                f.alphabet = QStringLiteral("ABCDEFGH");
                f.SetTitle(QStringLiteral("Soru %1").arg(edited.fields.size() + 1));
                edited.fields.append(f);
            }
        }
        if (side == 0) edited.firstBackField = static_cast<int>(edited.fields.size()) + 1;
    }
    return edited;
}

QPoint Centre(const DesignerSession& s, int line, int channel) {
    MarkViewStyle style;
    style.cellPixels = s.zoom();
    style.alwaysShowBack = true;
    return MarkViewCentre(s.layout(), TryInputs(), SheetSide::Front, line, channel, style);
}

void BM_DragRedraw(benchmark::State& state) {
    DesignerSession session;
    session.document().Reset(FiveHundredFields());
    session.SetZoom(static_cast<int>(state.range(0)));
    // Field 1 is taken in the middle and dragged back and forth over the sheet.
    session.Press(Centre(session, 2, 4), false);
    int step = 0;
    for (auto _ : state) {
        const int line = 2 + (step % 40);
        session.DragTo(Centre(session, line, 4 + step % 3));
        QImage frame = session.Picture();
        benchmark::DoNotOptimize(frame.constBits());
        ++step;
    }
    session.Release(Centre(session, 2, 4));
    state.counters["ms_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DragRedraw)->Arg(12)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
