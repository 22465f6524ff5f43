// Scoring 100,000 records of the example exam layout against the example's key, item
// statistics included: the time of reading, scoring and the statistics, and the memory.
#include "layout/codepage.h"
#include "layout/layout_loader.h"
#include "scoring/answer_key.h"
#include "scoring/score_csv.h"
#include "scoring/score_data_file.h"
#include "scoring/scoring_plan.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

using namespace varmok;

namespace {

constexpr int kRecords = 100000;

// Returns the process's peak resident size since it started, not the current size, so it can only
// grow across the benchmarks. On Linux ru_maxrss is in KiB, and dividing by 1024 gives MiB.
double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Returns the current resident size. The second field of statm is the count of resident pages,
// taken here as 4096 bytes each. It returns 0 when the file cannot be opened or has fewer than two
// fields.
double RssMiB() {
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024.0 * 1024.0) : 0;
}

// The example's records with random answers and booklet types, a few blank booklets among them.
struct ScoreInput {
    QTemporaryDir dir;
    // This initializer uses dir, so dir must stay declared before it.
    QString data = dir.filePath(QStringLiteral("SINAV.dat"));
    FormLayout layout = LoadLayout(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"));
    ScoringPlan plan;

    ScoreInput() {
        QFile values(QStringLiteral(VARMOK_EXAMPLES "/exam/values.txt"));
        values.open(QIODevice::ReadOnly);
        const QString first = QString::fromUtf8(values.readLine()).trimmed();
        // The fixed seed makes every run build the same 100,000 records.
        QRandomGenerator random(20);
        // Each answer letter appears three times, and the blank and '*' once each. So A is drawn
        // with probability 3/17, and a blank or a multiple mark with 1/17 each. The booklet string
        // likewise leaves a blank booklet in about 1 record of 17.
        const QString answers = QStringLiteral("ABCDEABCDEABCDE *");
        const QString booklets = QStringLiteral("ABCDABCDABCDABCD ");
        QByteArray bytes;
        for (int r = 0; r < kRecords; ++r) {
            QString line = first;
            // This overwrites the first ten characters with the zero-padded record number, so
            // record 42 starts "0000000042". That keeps the records distinct.
            line.replace(0, 10, QStringLiteral("%1").arg(r, 10, 10, QChar(u'0')));
            line[30] = booklets[random.bounded(int(booklets.size()))];
            // This writes 160 answers into columns 39 to 198, so the example's first line must be
            // at least 199 characters long.
            for (int q = 0; q < 160; ++q)
                line[39 + q] = answers[random.bounded(int(answers.size()))];
            bytes += TextToAnsi(line) + "\r\n";
        }
        QFile out(data);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        plan =
            PlanScoring(LoadAnswerKey(QStringLiteral(VARMOK_EXAMPLES "/exam/key.json")).key, layout)
                .plan;
    }
};

// The input is static, so the file is written and the plan built once for both benchmarks and
// main. The temporary folder lasts until the process exits.
ScoreInput& Input() {
    static ScoreInput input;
    return input;
}

void BM_ScoreDataFile(benchmark::State& state) {
    ScoreInput& input = Input();
    // Taken after the input exists, so the records file and plan are already part of the baseline.
    const double before = RssMiB();
    double during = 0;
    int scored = 0;
    for (auto _ : state) {
        const ScoreFileResult result = ScoreDataFile(input.data, input.layout, input.plan);
        scored = result.results.scored;
        // Sampled while result is still alive, so it includes the memory held by the scored
        // results.
        during = std::max(during, RssMiB());
        benchmark::DoNotOptimize(result.results.tests.data());
    }
    // The rate divides the records by the timed seconds; five iterations make 500,000 records.
    state.counters["records/s"] =
        benchmark::Counter(double(kRecords) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["scored"] = scored;
    state.counters["rss_before_MiB"] = before;
    state.counters["rss_with_results_MiB"] = during;
    // This is read after the last result has gone out of scope, so the gap to rss_with_results
    // shows what was released.
    state.counters["rss_after_MiB"] = RssMiB();
    state.counters["peak_rss_MiB"] = PeakRssMiB();
}
BENCHMARK(BM_ScoreDataFile)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WriteCsv(benchmark::State& state) {
    ScoreInput& input = Input();
    // Scoring happens once outside the loop, so only building the two CSV texts is timed.
    const ScoreResults results = ScoreDataFile(input.data, input.layout, input.plan).results;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ResultsCsv(results, DecimalMark::Comma).size());
        benchmark::DoNotOptimize(ItemsCsv(results, DecimalMark::Comma).size());
    }
}
BENCHMARK(BM_WriteCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Building the input first keeps its cost out of the first timed iteration and lets the data
    // file's size be printed.
    Input();
    std::printf("%d records of the example layout, data file %.1f MiB\n", kRecords,
                QFile(Input().data).size() / (1024.0 * 1024.0));
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
