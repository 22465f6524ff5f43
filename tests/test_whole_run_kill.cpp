#include "support/whole_run_kill.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using varmok::test::KillFigures;
using varmok::test::WholeRunKill;

class WholeRunKillTest : public QObject {
    Q_OBJECT

  private slots:
    // varmok-cli read killed at random moments and resumed by appending, each time: while
    // sheets are read into a new data file, and while a large data file is read back and its
    // UTF-8 copy rebuilt at start-up.
    void killedRunsLoseNothing_data() {
        QTest::addColumn<int>("earlierRecords");
        QTest::addColumn<int>("kills");
        QTest::newRow("sheets of a new data file") << 0 << 10;
        QTest::newRow("start-up with a large data file") << 30000 << 12;
    }
    void killedRunsLoseNothing() {
        QFETCH(int, earlierRecords);
        QFETCH(int, kills);
        QTemporaryDir dir;
        WholeRunKill runs(QStringLiteral(VARMOK_CLI), QStringLiteral(VARMOK_EXAMPLES), dir.path(),
                          earlierRecords, 300);
        const QString error = runs.Prepare(60);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        KillFigures k;
        const int open = runs.OpenMilliseconds(k);
        QRandomGenerator random(20261212u + static_cast<quint32>(earlierRecords));
        for (int i = 0; i < kills; ++i) runs.KillOnce(WholeRunKill::KillDelay(random, open), k);
        runs.Finish(k);

        qInfo(
            "%d kills (%d reading back, %d opening, %d in sheets, %d runs ended first), "
            "%d records, torn %d, lost %d, copy mismatches %d, number faults %d",
            k.kills, k.killedReadingBack, k.killedOpening, k.killedInSheets, k.finishedBeforeKill,
            k.records, k.torn, k.lost, k.copyMismatches, k.numberFaults);
        QVERIFY2(k.clean(), qPrintable(k.faults.join(u"\n"_s)));
        QVERIFY(k.records > earlierRecords);
    }
};

QTEST_GUILESS_MAIN(WholeRunKillTest)
#include "test_whole_run_kill.moc"
