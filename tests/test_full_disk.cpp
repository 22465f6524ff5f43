#include "layout/codepage.h"
#include "layout/sheet_file.h"
#include "support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::ReadFile;
using varmok::test::WriteFile;

namespace {

// A constant field of 40 characters and one answer: records of 43 bytes with their CR LF, so
// that a page of 4096 bytes holds 95 of them and cuts the 96th inside.
const QByteArray kLayout =
    "10=48=9==*= =\r\n"
    "01=01=01=40=0=D=ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ=H=Sabit=Sabit=\r\n"
    "03=03=41=45=0=Y=ABCDE=Y=Soru=Soru=\r\n";
constexpr int kRecordBytes = 43;

struct Outcome {
    bool crashed = true;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Waits for the program (killed after two minutes) and takes what it said.
Outcome Finish(QProcess& process) {
    Outcome o;
    if (!process.waitForFinished(120000)) process.kill();
    process.waitForFinished(5000);
    o.crashed = process.exitStatus() != QProcess::NormalExit;
    o.exitCode = process.exitCode();
    o.out = process.readAllStandardOutput();
    o.err = process.readAllStandardError();
    return o;
}

// The program with its file-size limit at `bytes` and SIGXFSZ as the system leaves it: a
// write past the limit would end a program that does not take care.
Outcome RunLimited(const QString& workDir, const QStringList& arguments, rlim_t bytes) {
    QProcess process;
    process.setWorkingDirectory(workDir);
    process.setChildProcessModifier([bytes] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(QStringLiteral(VARMOK_CLI), arguments);
    return Finish(process);
}

bool SmallFileSystemsCanBeMade() {
    QProcess probe;
    probe.start(u"unshare"_s, {u"-rm"_s, u"sh"_s, u"-c"_s,
                               u"d=$(mktemp -d) && mount -t tmpfs -o size=4k tmpfs \"$d\""_s});
    return probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

// The program with the folder `small` (relative to `workDir`) on a file system of `bytes`,
// made for the run alone; what the folder holds afterwards is copied back into it.
Outcome RunOnSmallFileSystem(const QString& workDir, const QString& small, qint64 bytes,
                             const QStringList& arguments) {
    const QString script =
        u"d=\"$1\"; size=\"$2\"; shift 2; cp -a \"$d\" \"$d.before\" && "
        u"mount -t tmpfs -o size=\"$size\" tmpfs \"$d\" && cp -a \"$d.before/.\" \"$d/\" || exit "
        u"99; "
        u"\"$@\"; rc=$?; rm -rf \"$d.before\"; cp -a \"$d\" \"$d.after\"; exit $rc"_s;
    QProcess process;
    process.setWorkingDirectory(workDir);
    process.start(u"unshare"_s, QStringList{u"-rm"_s, u"sh"_s, u"-c"_s, script, u"sh"_s, small,
                                            QString::number(bytes), QStringLiteral(VARMOK_CLI)} +
                                    arguments);
    const Outcome o = Finish(process);
    // The small file system went with the run; its last state is in the copy.
    QDir(workDir).rename(small, small + u".unused"_s);
    QDir(workDir).rename(small + u".after"_s, small);
    return o;
}

int Number(const QByteArray& out, const QByteArray& label) {
    const qsizetype at = out.lastIndexOf(label);
    if (at < 0) return -1;
    return out.mid(at + label.size()).split(',').first().split(';').first().trimmed().toInt();
}

}  // namespace

class FullDiskTest : public QObject {
    Q_OBJECT

  private slots:
    void everyFailedWriteIsToldAndCountsMatchTheDisk_data() {
        QTest::addColumn<QString>("how");   // "limit" or a folder put on a small disk
        QTest::addColumn<qint64>("bytes");  // the limit or the file system's size
        QTest::addColumn<int>("sheets");
        QTest::addColumn<bool>("rejected");  // every sheet has a timing fault
        QTest::addColumn<QByteArray>("answers");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArrayList>("told");  // in the output or in the transcript
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("rejectedSheets");  // the run's count of rejected sheets
        QTest::addColumn<int>("rejectLines");
        QTest::addColumn<int>("copyLines");  // -1: the copy equals the data file

        // The 96th record is cut by the limit inside its bytes: taken back, the sheet goes to
        // the reject tray with its record as its reject line (the reject file has a limit of
        // its own), and the operator answers that the run is not to go on; the end of the run
        // says why, in the command line's English.
        QTest::newRow("data file, file-size limit")
            << u"limit"_s << qint64(4096) << 100 << false << QByteArray("no\n") << 1
            << QByteArrayList{"stopped after a failed write", "\nFile too large\n"} << 95 << 1 << 1
            << -1;
        // The reject file shares the full disk: the unsaved sheet's reject line fails too, and
        // both failures are told.
        QTest::newRow("data file, full disk")
            << u"out"_s << qint64(4096) << 100 << false << QByteArray("ok\nno\n") << 1
            << QByteArrayList{"Hatalı kağıt kaydı yazılamadı:\\rDiskte yer kalmadı",
                              "Kayıt yazılamadı, bu kağıt kaydedilmedi"}
            << 95 << 1 << 0 << -1;
        // Reject lines of sheets whose marks were never read are empty: 5 fit in 10 bytes,
        // each of the other 3 is told.
        QTest::newRow("reject file, file-size limit")
            << u"limit"_s << qint64(10) << 8 << true << QByteArray("ok\nok\nok\nno\n") << 0
            << QByteArrayList{"rejected: 8"} << 0 << 8 << 5 << 0;
        // The transcript stops; the run goes on and says so at its end.
        QTest::newRow("transcript, file-size limit")
            << u"limit"_s << qint64(1000) << 3 << false << QByteArray("no\n") << 0
            << QByteArrayList{"cannot write the transcript: "} << 3 << 0 << 0 << -1;
        // The copy stops after 95 lines and says so once; every sheet is saved.
        QTest::newRow("UTF-8 copy, full disk")
            << u"home"_s << qint64(3 * 4096) << 100 << false << QByteArray("ok\nno\n") << 0
            << QByteArrayList{"artık veri dosyasını izlemiyor"} << 100 << 0 << 0 << 95;
    }
    void everyFailedWriteIsToldAndCountsMatchTheDisk() {
        QFETCH(QString, how);
        QFETCH(qint64, bytes);
        QFETCH(int, sheets);
        QFETCH(bool, rejected);
        QFETCH(QByteArray, answers);
        if (how != u"limit"_s && !SmallFileSystemsCanBeMade())
            QSKIP("no small file system can be made here");

        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        QVERIFY(dir.mkpath(u"home"_s) && dir.mkpath(u"out"_s) && dir.mkpath(u"stack"_s));
        QVERIFY(WriteFile(dir.filePath(u"home/T.fmt"_s), kLayout));
        for (int i = 1; i <= sheets; ++i) {
            SheetImage sheet;
            if (rejected) sheet.status = 0x41120003;
            sheet.front.set(3, 41 + i % 5, 15);
            QVERIFY(WriteFile(dir.filePath(u"stack/%1.sheet"_s.arg(i, 5, 10, QChar(u'0'))),
                              FormatSheetFile(sheet, false)));
        }
        QVERIFY(WriteFile(dir.filePath(u"answers"_s), answers));
        QProcess settings;
        settings.start(QStringLiteral(VARMOK_CLI),
                       {u"settings"_s, u"--home"_s, dir.filePath(u"home"_s), u"--set"_s,
                        u"Port=2"_s, u"Brand=Sekonic"_s, u"DataExtension=dat"_s,
                        u"TwoOutputTrays=1"_s, u"Utf8Output=1"_s, u"StopOnError=0"_s});
        QVERIFY(settings.waitForFinished(30000) && settings.exitCode() == 0);

        // Relative paths, so that the same command runs inside the small file system's
        // namespace; the transcript stays outside the limits.
        QStringList arguments{u"read"_s,  u"--home"_s,    u"home"_s,   u"--layout"_s,
                              u"T"_s,     u"--data"_s,    u"out/D"_s,  u"--stack"_s,
                              u"stack"_s, u"--answers"_s, u"answers"_s};
        if (how != u"limit"_s || QByteArray(QTest::currentDataTag()).startsWith("transcript"))
            arguments << u"--transcript"_s << dir.filePath(u"t.jsonl"_s);
        const Outcome o = how == u"limit"_s
                              ? RunLimited(dir.path(), arguments, static_cast<rlim_t>(bytes))
                              : RunOnSmallFileSystem(dir.path(), how, bytes, arguments);

        QVERIFY2(!o.crashed, "the program died");
        QVERIFY2(o.exitCode != 99, "the small file system could not be made");
        QFETCH(int, exitCode);
        QVERIFY2(o.exitCode == exitCode, QByteArray(o.out + o.err).constData());
        QFETCH(QByteArrayList, told);
        for (const QByteArray& text : told) {
            QVERIFY2(o.out.contains(text) || o.err.contains(text) ||
                         ReadFile(dir.filePath(u"t.jsonl"_s)).contains(text),
                     QByteArray(text + "\n" + o.out + o.err).constData());
        }
        if (how == u"home"_s) QCOMPARE(ReadFile(dir.filePath(u"t.jsonl"_s)).count("izlemiyor"), 1);

        // Whole records only, and as many as the run says it saved.
        QFETCH(int, saved);
        const QByteArray data = ReadFile(dir.filePath(u"out/D.dat"_s));
        QCOMPARE(Number(o.out, "sheets saved: "), saved);
        QCOMPARE(data.size(), saved * kRecordBytes);
        QCOMPARE(data.count("\r\n"), saved);
        // Every rejected sheet is counted; its reject line is on disk whole or was told. A
        // sheet whose marks were never read has an empty line, one whose record could not be
        // written has that record.
        QFETCH(int, rejectedSheets);
        QFETCH(int, rejectLines);
        QCOMPARE(Number(o.out, "rejected: "), rejectedSheets);
        const QByteArray rejects = ReadFile(dir.filePath(u"out/D.dat.hat"_s));
        QCOMPARE(rejects.count("\r\n"), rejectLines);
        QVERIFY(rejects.isEmpty() || rejects.endsWith("\r\n"));
        for (const QByteArray& line : rejects.split('\n')) {
            if (line.isEmpty()) continue;  // after the last CR LF
            if (rejected)
                QCOMPARE(line, QByteArray("\r"));
            else
                QVERIFY2(line.size() == kRecordBytes - 1 &&
                             line.startsWith(QByteArray("ABCDEFGHIJ").repeated(4)) &&
                             line.endsWith('\r'),
                         line.constData());
        }
        QFETCH(int, copyLines);
        const QByteArray copy = ReadFile(dir.filePath(u"home/geciciUTF8.txt"_s));
        if (copyLines < 0)
            QCOMPARE(copy, data);
        else
            QCOMPARE(copy, data.left(copyLines * kRecordBytes));
    }

    // score's three files on a disk that fills while they are written: none of them replaces
    // the earlier results, no half-written file is left beside them, and the reason is the
    // system's.
    void scoreWritesAllOrNone_data() {
        QTest::addColumn<qint64>("bytes");  // the small file system's size
        QTest::newRow("room for the CSV files, not for the report") << qint64(48 * 1024);
        QTest::newRow("room for hardly anything") << qint64(16 * 1024);
    }
    void scoreWritesAllOrNone() {
        QFETCH(qint64, bytes);
        if (!SmallFileSystemsCanBeMade()) QSKIP("no small file system can be made here");
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        QVERIFY(dir.mkpath(u"out"_s));
        QByteArray data;
        for (const QByteArray& line :
             ReadFile(QStringLiteral(VARMOK_EXAMPLES "/exam/values.txt")).split('\n'))
            if (!line.isEmpty()) data += TextToAnsi(QString::fromUtf8(line)) + "\r\n";
        QVERIFY(WriteFile(dir.filePath(u"SINAV.dat"_s), data));
        const QStringList names = {u"items.csv"_s, u"report.pdf"_s, u"results.csv"_s};
        for (const QString& name : names)
            QVERIFY(WriteFile(dir.filePath(u"out/"_s + name), "earlier " + name.toUtf8()));

        const Outcome o = RunOnSmallFileSystem(
            dir.path(), u"out"_s, bytes,
            {u"score"_s, u"--layout"_s, QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"),
             u"--data"_s, u"SINAV.dat"_s, u"--key"_s,
             QStringLiteral(VARMOK_EXAMPLES "/exam/key.json"), u"--out"_s, u"out"_s});
        QVERIFY2(!o.crashed, "the program died");
        QVERIFY2(o.exitCode != 99, "the small file system could not be made");
        QVERIFY2(o.exitCode == 1, QByteArray(o.out + o.err).constData());
        QVERIFY2(o.err.contains("No space left on device"), o.err.constData());
        QVERIFY2(!o.err.contains("File too large"), o.err.constData());
        QCOMPARE(QDir(dir.filePath(u"out"_s)).entryList(QDir::Files | QDir::Hidden), names);
        for (const QString& name : names)
            QCOMPARE(ReadFile(dir.filePath(u"out/"_s + name)), "earlier " + name.toUtf8());
    }
};

QTEST_GUILESS_MAIN(FullDiskTest)
#include "test_full_disk.moc"
