#include "layout/codepage.h"
#include "reading/run_files.h"
#include "support/numbered_records.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using namespace varmok::test;

namespace {

constexpr int kRounds = 12;

struct FileCheck {
    QStringList faults;
    int lastWhole = -1;  // number of the last whole record
    int lines = 0;
    int torn = 0;  // records cut short by the kill, each left on a line of its own
    bool unfinishedLast = false;
};

// Every line must be a whole record, numbered on from the one before. A kill inside the
// system's write of a record may, rarely, leave the start of that record; it must then be
// the start of the next record, and stand on a line of its own once writing resumes.
FileCheck Check(const QByteArray& bytes) {
    FileCheck c;
    QStringList lines = AnsiToText(bytes).split(u"\r\n"_s);
    const QString tail = lines.takeLast();  // after the last line end
    for (const QString& line : lines) {
        ++c.lines;
        const int n = WholeRecordNumber(line);
        if (n == c.lastWhole + 1) {
            c.lastWhole = n;
        } else if (NumberedRecord(c.lastWhole + 1).startsWith(line) && !line.isEmpty()) {
            ++c.torn;
        } else {
            c.faults << u"line %1 is not record %2: %3"_s.arg(c.lines)
                            .arg(c.lastWhole + 1)
                            .arg(line.left(40));
        }
    }
    if (!tail.isEmpty()) {
        ++c.torn;
        c.unfinishedLast = true;
        if (!NumberedRecord(c.lastWhole + 1).startsWith(tail))
            c.faults << u"the file ends in something else than a record's start"_s;
    }
    return c;
}

}  // namespace

class RecordKillTest : public QObject {
    Q_OBJECT

  private slots:
    void killedWriterLeavesWholeRecords() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"SINAV.dat"_s);
        QRandomGenerator random(20240611);
        int torn = 0;
        for (int round = 0; round < kRounds; ++round) {
            QProcess writer;
            writer.setWorkingDirectory(dir.path());
            writer.start(QStringLiteral(RECORD_WRITER_HELPER), {path});
            QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
            // Kill it at a random moment once it writes: right away, or after a while.
            QVERIFY(writer.waitForReadyRead(10000));
            QThread::usleep(random.bounded(round % 3 == 0 ? 2000 : 200000));
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            int confirmed = -1;
            const QList<QByteArray> said = writer.readAllStandardOutput().split('\n');
            for (const QByteArray& line : said)
                if (line.startsWith("saved ")) confirmed = line.mid(6).toInt();
            QVERIFY2(writer.readAllStandardError().isEmpty(), "the writer reported a failure");

            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const FileCheck c = Check(file.readAll());
            QVERIFY2(c.faults.isEmpty(), qPrintable(c.faults.join(u"\n"_s)));
            // Every record said to be saved is there; at most one more was written unsaid.
            QVERIFY2(c.lastWhole >= confirmed,
                     qPrintable(u"record %1 was saved but is missing"_s.arg(confirmed)));
            QVERIFY(c.lastWhole <= confirmed + 1);
            QVERIFY(confirmed >= 0);
            torn = c.torn;

            // Reading back counts what the file holds.
            const EarlierRecords earlier =
                RunFiles::ReadEarlier(path, NumberedRecordLayout(), QString());
            QVERIFY(earlier.readable);
            QCOMPARE(earlier.count, c.lines + (c.unfinishedLast ? 1 : 0));
        }
        if (torn > 0) qInfo("%d record(s) were cut by a kill inside the write", torn);
    }
};

QTEST_GUILESS_MAIN(RecordKillTest)
#include "test_record_kill.moc"
