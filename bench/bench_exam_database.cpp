// The exam database: what it adds to a station's sheet, and how many sheets a second one
// server takes from several stations at once. The server is the machine's own PostgreSQL,
// started in a temporary folder with its commits synced to disk.
#include "bench_home.h"
#include "exam_database/exam_station.h"
#include "support/pg_server.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using namespace varmok::bench;

namespace {

test::PgServer& Server() {
    static test::PgServer server(true);
    static const QString error = server.Start();
    if (!error.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(error));
    return server;
}

int databases = 0;

QString NewDatabase() {
    const QString name = u"bench_%1"_s.arg(++databases);
    Server().Psql(u"postgres"_s, u"CREATE DATABASE "_s + name);
    return Server().Uri(name);
}

// A whole run of varmok-cli read of 1000 sheets with and without the exam database.
void BM_StationCost(benchmark::State& state) {
    const int count = 1000;
    BenchHome home(count, BenchHome::Folder::Memory);
    const QStringList base{u"read"_s,
                           u"--home"_s,
                           home.path(),
                           u"--layout"_s,
                           u"BENCH"_s,
                           u"--data"_s,
                           home.data(),
                           u"--stack"_s,
                           home.stack(),
                           u"--answers"_s,
                           home.path() + u"/answers"_s};
    double without = 0;
    double with = 0;
    for (auto _ : state) {
        QFile::remove(home.data());
        const ProcessResult alone = RunCli(base);
        if (alone.exitCode != 0) state.SkipWithError("varmok-cli read failed");
        without = alone.seconds;
        QFile::remove(home.data());
        const ProcessResult joined =
            RunCli(base + QStringList{u"--exam-db"_s, NewDatabase(), u"--exam"_s, u"bench"_s,
                                      u"--station"_s, u"s1"_s});
        if (joined.exitCode != 0) state.SkipWithError("varmok-cli read with the exam failed");
        with = joined.seconds;
        state.SetIterationTime(with);
    }
    const double added = (with - without) / count * 1000.0;
    state.counters["added_ms_per_sheet"] = added;
    std::printf("station: %.3f ms a sheet without the exam, %.3f ms with it: %.3f ms added\n",
                without / count * 1000.0, with / count * 1000.0, added);
}
BENCHMARK(BM_StationCost)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// Stations at once, each sending its sheets one by one as a reader gives them, as fast as the
// server takes them: every sheet its own transaction, synced.
void BM_ServerSheetsPerSecond(benchmark::State& state) {
    const int stations = static_cast<int>(state.range(0));
    const int perStation = 400;
    double rate = 0;
    for (auto _ : state) {
        const QString uri = NewDatabase();
        QTemporaryDir dir;
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int s = 0; s < stations; ++s) {
            threads.emplace_back([&, s] {
                ExamStation station({uri, u"bench"_s, u"station %1"_s.arg(s)}, {});
                station.FilesOpened(dir.filePath(u"s%1.dat"_s.arg(s)), {}, {});
                for (int i = 0; i < perStation; ++i) {
                    const QByteArray line =
                        "2024" + QByteArray::number(s * 100000 + i).rightJustified(6, '0') +
                        QByteArray(140, 'A');
                    station.RecordDurable({false,
                                           line,
                                           QDateTime::currentDateTime(),
                                           {QString::fromLatin1(line.left(10))}});
                    station.Flush(30000);
                }
            });
        }
        for (std::thread& t : threads) t.join();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        rate = stations * perStation / seconds;
    }
    state.counters["sheets_per_sec"] = rate;
    std::printf("%d stations at once: %.0f sheets/s into one server (%.0f an hour)\n", stations,
                rate, rate * 3600);
}
BENCHMARK(BM_ServerSheetsPerSecond)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
