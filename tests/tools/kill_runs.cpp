// Kills varmok-cli read at random moments, resuming by appending each time, and prints what
// the kills left: torn records, records said saved but missing, copies that do not mirror the
// data file, running numbers that do not follow on.
//   kill_runs [KILLS [EARLIER_RECORDS]]      (1000 kills, 30000 earlier records by default)
#include "support/whole_run_kill.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

using varmok::test::KillFigures;
using varmok::test::WholeRunKill;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int kills = args.size() > 1 ? args[1].toInt() : 1000;
    const int earlier = args.size() > 2 ? args[2].toInt() : 30000;

    QTemporaryDir dir;
    WholeRunKill runs(QStringLiteral(VARMOK_CLI), QStringLiteral(VARMOK_EXAMPLES), dir.path(),
                      earlier, 200);
    if (const QString error = runs.Prepare(60); !error.isEmpty()) {
        std::fprintf(stderr, "kill_runs: %s\n", qPrintable(error));
        return 2;
    }
    int open = runs.OpenMilliseconds();

    QElapsedTimer timer;
    timer.start();
    QRandomGenerator random(20261212u);
    KillFigures k;
    // Runs that end before their kill do not count; they go on until there were KILLS kills.
    int checkedAt = 0;
    while (k.kills < kills) {
        runs.KillOnce(WholeRunKill::KillDelay(random, open), k);
        if (k.kills % 100 == 0 && k.kills != checkedAt) {
            checkedAt = k.kills;
            // A run to its end: the copy must then equal the data file. Its length sets the
            // window of the next kills, as the data file grows.
            open = runs.OpenMilliseconds(k);
            std::printf(
                "%d kills, %d records (opening takes %d ms), torn %d, lost %d, "
                "copy mismatches %d\n",
                k.kills, k.records, open, k.torn, k.lost, k.copyMismatches);
            std::fflush(stdout);
        }
    }
    runs.Finish(k);

    std::printf(
        "kills: %d (reading back %d, opening and copy rebuild %d, sheets %d; "
        "%d runs ended before their kill)\n",
        k.kills, k.killedReadingBack, k.killedOpening, k.killedInSheets, k.finishedBeforeKill);
    std::printf("records at the end: %d\n", k.records);
    std::printf("torn: %d\nlost: %d\ncopy mismatches: %d\nrunning number faults: %d\n", k.torn,
                k.lost, k.copyMismatches, k.numberFaults);
    std::printf("files left in the program folder: %d\n", k.leftoverFiles);
    std::printf("time: %.0f s\n", static_cast<double>(timer.elapsed()) / 1000.0);
    for (const QString& f : k.faults) std::printf("  %s\n", qPrintable(f));
    return k.clean() ? 0 : 1;
}
