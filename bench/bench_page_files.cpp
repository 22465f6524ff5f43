// Multi-page TIFF files of tiny pages fed through the scanned-page reader: the time a page must
// not grow with the pages before it. Prints the seconds for 1,000, 2,500 and 5,000 pages.
#include "device/simulated_reader.h"
#include "page_reading/stack_reader.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>

#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

using namespace varmok;
using namespace Qt::Literals::StringLiterals;

namespace {

// Filled by each BM_MultiPageTiff run and printed by main after all runs. A std::map keeps the
// entries ordered by page count.
std::map<int, double> secondsByPages;

// Writes `pages` identical 4x4 white one-channel pages into one stack.tif. Only the opening of the
// folder and the feeding are timed.
void BM_MultiPageTiff(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const std::vector<cv::Mat> tiny(static_cast<std::size_t>(pages),
                                    cv::Mat(4, 4, CV_8UC1, cv::Scalar(255)));
    // imwritemulti returns false when the file cannot be written. The benchmark is then skipped
    // before any timing.
    if (!cv::imwritemulti(QDir(dir.path()).filePath(u"stack.tif"_s).toStdString(), tiny)) {
        state.SkipWithError("cannot write the TIFF");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        StackReader stack = OpenStackReader(dir.path());
        stack.reader->SetKeepJournal(false);
        int fed = 0;
        while (stack.reader->OMR_FeedSheet() == 0) ++fed;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A short count, for example 4,999 of 5,000, marks the run as failed, but its time is
        // still recorded.
        if (fed != pages) state.SkipWithError("not every page was fed");
        secondsByPages[pages] = seconds;
        state.SetIterationTime(seconds);
    }
    state.SetItemsProcessed(state.iterations() * pages);
}

// Each page count runs once, and the reported time is the steady_clock measurement passed to
// SetIterationTime.
BENCHMARK(BM_MultiPageTiff)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(5000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("multi-page TIFF of tiny pages, listed and fed page by page:\n");
    // For example, 5,000 pages in 2.50 s prints 0.500 ms a page.
    for (const auto& [pages, seconds] : secondsByPages)
        std::printf("  %5d pages: %.2f s, %.3f ms a page\n", pages, seconds,
                    seconds / pages * 1000);
    return 0;
}
