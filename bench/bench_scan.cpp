// Reading scanned pages: 200-dpi grey JPEG scans of the example layout's forms, filled with the
// example values. Prints pages per second on one core, and the same pages' time merely to decode
// their image files, so that what the reading adds shows.
#include "page_reading/scanned_page_reader.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace varmok;
using namespace Qt::Literals::StringLiterals;

namespace {

// The scans, made once: printed by varmok-cli and put through a scanner's degradations.
class Scans {
  public:
    Scans() {
        const QString forms = dir_.filePath(u"forms.pdf"_s);
        if (!Run({u"print"_s, u"--layout"_s, QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"),
                  u"--values"_s, QStringLiteral(VARMOK_EXAMPLES "/exam/values.txt"), u"--out"_s,
                  forms}))
            return;
        const QString scans = dir_.filePath(u"scans/"_s);
        if (!Run({u"degrade"_s, u"--in"_s, forms, u"--out"_s, scans, u"--dpi"_s, u"200"_s,
                  u"--rotate"_s, u"1"_s, u"--blur"_s, u"0.1"_s, u"--noise"_s, u"6"_s,
                  u"--quality"_s, u"85"_s}))
            return;
        for (const QString& name : QDir(scans).entryList({u"*.jpg"_s}, QDir::Files, QDir::Name))
            pages_ << QDir(scans).filePath(name);
        // The same pages turned by 10 degrees on a canvas that holds them, as a feeder scanner
        // delivers a page that went in askew; a front and a back.
        for (qsizetype i = 0; i < std::min<qsizetype>(2, pages_.size()); ++i) {
            const cv::Mat page = cv::imread(pages_[i].toStdString(), cv::IMREAD_GRAYSCALE);
            const cv::Point2f middle(float(page.cols) / 2, float(page.rows) / 2);
            cv::Mat turn = cv::getRotationMatrix2D(middle, i % 2 ? -10 : 10, 1);
            const cv::Rect2f bounds = cv::RotatedRect(middle, page.size(), 10).boundingRect2f();
            turn.at<double>(0, 2) += bounds.width / 2 - middle.x;
            turn.at<double>(1, 2) += bounds.height / 2 - middle.y;
            cv::Mat turned;
            cv::warpAffine(page, turned, turn, bounds.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                           250);
            const QString path = dir_.filePath(u"turned-%1.jpg"_s.arg(i));
            cv::imwrite(path.toStdString(), turned, {cv::IMWRITE_JPEG_QUALITY, 85});
            turned_ << path;
        }
    }
    const QStringList& pages() const { return pages_; }
    const QStringList& turned() const { return turned_; }

  private:
    bool Run(const QStringList& arguments) {
        QProcess cli;
        cli.start(QStringLiteral(VARMOK_CLI), arguments);
        if (!cli.waitForFinished(600000) || cli.exitCode() != 0) {
            std::fprintf(stderr, "varmok-cli %s failed: %s\n", qPrintable(arguments.first()),
                         cli.readAllStandardError().constData());
            return false;
        }
        return true;
    }

    QTemporaryDir dir_;
    QStringList pages_, turned_;
};

// CPU time of this thread: the machine may be shared, and per core is what is asked.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

const Scans& TheScans() {
    static const Scans scans;
    return scans;
}

double decodeSeconds = 0;
double readSeconds = 0;
std::int64_t decodedPages = 0;
std::int64_t readPages = 0;
double turnedSeconds = 0;
std::int64_t turnedPages = 0;

// Decoding alone: the image files at full scale, in grey, as any reader of them must.
void BM_DecodeOnly(benchmark::State& state) {
    const QStringList& pages = TheScans().pages();
    if (pages.isEmpty()) {
        state.SkipWithError("no scans");
        return;
    }
    qsizetype i = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        const cv::Mat grey =
            cv::imread(pages[i++ % pages.size()].toStdString(), cv::IMREAD_GRAYSCALE);
        decodeSeconds += ThreadSeconds() - start;
        ++decodedPages;
        benchmark::DoNotOptimize(grey.data);
    }
    state.SetItemsProcessed(state.iterations());
}

// Reads `pages` in turn, fronts and backs each as the side it is, adding the time taken to
// `seconds` and the pages to `count`.
void ReadPages(benchmark::State& state, const QStringList& pages, double& seconds,
               std::int64_t& count, const char* fault) {
    if (pages.isEmpty()) {
        state.SkipWithError("no scans");
        return;
    }
    qsizetype i = 0;
    std::int64_t faults = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        const int side = int(i % pages.size() % 2);
        const SheetFileResult page =
            ScannedPageReader::ReadPage(pages[i++ % pages.size()], 0, std::nullopt, side);
        seconds += ThreadSeconds() - start;
        ++count;
        if (!page.ok()) ++faults;
        benchmark::DoNotOptimize(page.sheet.front.data());
    }
    if (faults) state.SkipWithError(fault);
    state.SetItemsProcessed(state.iterations());
}

// Reading: decoding (at the reduced scale the marks allow), finding the track, measuring every
// line and channel.
void BM_ReadPage(benchmark::State& state) {
    ReadPages(state, TheScans().pages(), readSeconds, readPages, "a page could not be read");
}

// Reading pages turned by 10 degrees on a wider canvas.
void BM_ReadTurnedPage(benchmark::State& state) {
    ReadPages(state, TheScans().turned(), turnedSeconds, turnedPages,
              "a turned page could not be read");
}

BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ReadPage)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ReadTurnedPage)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (decodedPages > 0 && readPages > 0) {
        const double decode = decodeSeconds / double(decodedPages) * 1000;
        const double read = readSeconds / double(readPages) * 1000;
        std::printf("200-dpi grey JPEG pages of the example layout (%lld scans):\n",
                    static_cast<long long>(TheScans().pages().size()));
        std::printf("  reading: %.2f ms of CPU a page, %.1f pages per second on one core\n", read,
                    1000 / read);
        std::printf("  decoding the image file alone (full scale): %.2f ms of CPU a page\n",
                    decode);
        std::printf("  reading / decoding: %.2f\n", read / decode);
        if (turnedPages > 0)
            std::printf("  a page turned by 10 degrees on a wider canvas: %.2f ms of CPU a page\n",
                        turnedSeconds / double(turnedPages) * 1000);
    }
    return 0;
}
