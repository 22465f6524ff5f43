// The exam database against a real PostgreSQL server the test starts: stations side by side,
// stations killed and sent afterwards, a server gone and back in mid-run, a student at two
// stations, names that look like SQL, and the export byte for byte.

#include "exam_database/exam_station.h"
#include "exam_database/file_lines.h"
#include "reading/data_file_writer.h"
#include "support/cli_runner.h"
#include "support/pg_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <signal.h>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using namespace varmok::test;

namespace {

constexpr char kRepeatedQuestion[] = "Bu bilgi daha önce kaydedildi, tekrar kaydedilsin mi?";

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

// The whole lines of a file with their line ends: what the exam must hold of it.
QByteArray WholeLines(const QByteArray& bytes) {
    const qsizetype end = bytes.lastIndexOf('\n');
    return end < 0 ? QByteArray() : bytes.left(end + 1);
}

qsizetype LineCount(const QByteArray& bytes) { return WholeLines(bytes).count('\n'); }

// One station's program folder, stack and answers: the example layout and settings, sheets
// with the student numbers given (a blank booklet on those in `rejects`, which the operator
// sends to the reject tray), and a "yes" for each number in `repeated` the exam already holds.
struct Station {
    QString name;
    QString home;
    QString data;
    QString stack;
    QString answers;
    QString transcript;
};

QString MakeStation(const QString& root, const QString& name, const QStringList& numbers,
                    const QSet<int>& rejects, const QSet<int>& repeated, Station& s,
                    bool appending = false) {
    s.name = name;
    s.home = root + u"/home"_s;
    s.stack = root + u"/stack"_s;
    s.data = root + u"/home/SINAV.dat"_s;
    s.answers = root + u"/answers"_s;
    s.transcript = root + u"/transcript"_s;
    QDir().mkpath(s.home);
    QDir().mkpath(s.stack);
    const QString examples = QStringLiteral(VARMOK_EXAMPLES) + u"/exam/"_s;
    QFile::remove(s.home + u"/SINAV.fmt"_s);
    QFile::remove(s.home + u"/sekonic.ini"_s);
    if (!QFile::copy(examples + u"SINAV.fmt"_s, s.home + u"/SINAV.fmt"_s) ||
        !QFile::copy(examples + u"sekonic.ini"_s, s.home + u"/sekonic.ini"_s))
        return u"cannot copy the example"_s;
    const QString pattern =
        QString::fromUtf8(ReadAll(examples + u"values.txt"_s)).section(u'\n', 0, 0);
    QString values;
    QStringList answers;
    if (appending) answers << u"yes"_s;
    answers << u"text:S101"_s << u"text:1"_s;
    for (int i = 0; i < numbers.size(); ++i) {
        QString line = numbers[i] + pattern.mid(10);
        if (rejects.contains(i)) {
            line[30] = u' ';
            answers << u"no"_s << u"yes"_s;
        }
        if (repeated.contains(i)) answers << u"yes"_s;
        values += line + u'\n';
    }
    answers << u"no"_s;  // no more sheets: end the run
    if (!WriteText(root + u"/values.txt"_s, values) ||
        !WriteText(s.answers, answers.join(u'\n') + u'\n'))
        return u"cannot write the values"_s;
    QDir stack(s.stack);
    for (const QString& f : stack.entryList(QDir::Files)) stack.remove(f);
    const CliResult synth = RunCli({u"synth"_s, u"--layout"_s, s.home + u"/SINAV.fmt"_s,
                                    u"--values"_s, root + u"/values.txt"_s, u"--out"_s, s.stack});
    if (synth.exitCode != 0) return QString::fromUtf8(synth.err);
    QFile::copy(examples + u"stack/reader.conf"_s, s.stack + u"/reader.conf"_s);
    return {};
}

QStringList Numbers(int first, int count) {
    QStringList numbers;
    for (int i = 0; i < count; ++i) numbers << QString::number(2024000000LL + first + i);
    return numbers;
}

QStringList ReadArguments(const Station& s, const QString& uri, const QString& exam) {
    return {u"read"_s,    u"--home"_s,    s.home,  u"--layout"_s,  u"SINAV"_s, u"--data"_s,
            s.data,       u"--stack"_s,   s.stack, u"--answers"_s, s.answers,  u"--transcript"_s,
            s.transcript, u"--exam-db"_s, uri,     u"--exam"_s,    exam,       u"--station"_s,
            s.name};
}

}  // namespace

class ExamDatabaseTest : public QObject {
    Q_OBJECT

    PgServer server_;
    int databases_ = 0;

    // A fresh database of the server for one test.
    QString NewDatabase() {
        const QString name = u"exam_%1"_s.arg(++databases_);
        const QString error = server_.Psql(u"postgres"_s, u"CREATE DATABASE "_s + name);
        if (!error.isEmpty()) qWarning("%s", qPrintable(error));
        return name;
    }

    static QJsonObject Status(const QString& uri, const QString& exam) {
        const CliResult r =
            RunCli({u"exam"_s, u"status"_s, u"--exam-db"_s, uri, u"--exam"_s, exam, u"--json"_s});
        return r.json();
    }

  private slots:
    void initTestCase() {
        const QString error = server_.Start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void cleanupTestCase() { QVERIFY(server_.Stop().isEmpty()); }

    // Three stations read at once into one exam whose names look like SQL; the export is the
    // stations' data files one after another, byte for byte, and so are the rejects.
    void threeStationsSideBySide() {
        const QString uri = server_.Uri(NewDatabase());
        const QString exam = u"Yaz'ı; DROP TABLE varmok_records; -- \"Şubat\""_s;
        const QStringList names{u"C; İstasyon"_s, u"A 'tek'"_s, u"B\"çift\""_s};
        QTemporaryDir dir;
        QList<Station> stations(3);
        for (int i = 0; i < 3; ++i) {
            const QString error = MakeStation(dir.filePath(QString::number(i)), names[i],
                                              Numbers(100 * (i + 1), 12), {3, 7}, {}, stations[i]);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        QList<QProcess*> runs;
        for (const Station& s : stations) {
            auto* p = new QProcess(this);
            p->start(QStringLiteral(VARMOK_CLI), ReadArguments(s, uri, exam));
            runs << p;
        }
        for (QProcess* p : runs) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            const QByteArray out = p->readAllStandardOutput();
            QVERIFY2(out.contains("12 records sent"), out.constData());
            delete p;
        }
        // Stations in name order, as bytes compare.
        QList<Station> ordered = stations;
        std::sort(ordered.begin(), ordered.end(), [](const Station& a, const Station& b) {
            return a.name.toUtf8() < b.name.toUtf8();
        });
        QByteArray expected;
        QByteArray expectedRejects;
        for (const Station& s : ordered) {
            const QByteArray data = ReadAll(s.data);
            QCOMPARE(LineCount(data), 10);
            expected += data;
            expectedRejects += ReadAll(s.data + u".hat"_s);
        }
        QCOMPARE(LineCount(expectedRejects), 6);
        const QString out = dir.filePath(u"exam.dat"_s);
        const CliResult exported = RunCli(
            {u"exam"_s, u"export"_s, u"--exam-db"_s, uri, u"--exam"_s, exam, u"--out"_s, out});
        QVERIFY2(exported.exitCode == 0, exported.err.constData());
        QCOMPARE(ReadAll(out), expected);
        QCOMPARE(ReadAll(out + u".hat"_s), expectedRejects);

        // Scoring the exam straight from the database scores exactly what the export holds.
        const QString examples = QStringLiteral(VARMOK_EXAMPLES) + u"/exam/"_s;
        const QStringList scoreArguments{u"score"_s, u"--layout"_s, examples + u"SINAV.fmt"_s,
                                         u"--key"_s, examples + u"key.json"_s};
        const CliResult fromExport = RunCli(
            scoreArguments + QStringList{u"--data"_s, out, u"--out"_s, dir.filePath(u"a"_s)});
        QVERIFY2(fromExport.exitCode == 0, fromExport.err.constData());
        const CliResult fromExam =
            RunCli(scoreArguments + QStringList{u"--exam-db"_s, uri, u"--exam"_s, exam, u"--out"_s,
                                                dir.filePath(u"b"_s)});
        QVERIFY2(fromExam.exitCode == 0, fromExam.err.constData());
        QVERIFY2(fromExam.out.contains("30 records"), fromExam.out.constData());
        for (const QString& file : {u"results.csv"_s, u"items.csv"_s}) {
            const QByteArray scored = ReadAll(dir.filePath(u"b/"_s + file));
            QVERIFY2(!scored.isEmpty(), qPrintable(file));
            QCOMPARE(scored, ReadAll(dir.filePath(u"a/"_s + file)));
        }

        const QJsonObject status = Status(uri, exam);
        QCOMPARE(status[u"exam"_s].toString(), exam);
        const QJsonArray rows = status[u"stations"_s].toArray();
        QCOMPARE(rows.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QJsonObject row = rows[i].toObject();
            QCOMPARE(row[u"station"_s].toString(), ordered[i].name);
            QCOMPARE(row[u"sheets"_s].toInt(), 10);
            QCOMPARE(row[u"rejected"_s].toInt(), 2);
            QCOMPARE(row[u"waiting"_s].toInt(-1), 0);
            QVERIFY(!row[u"lastRead"_s].toString().isEmpty());
        }
        QVERIFY(status[u"repeated"_s].toArray().isEmpty());
        // The name was data: the tables are all there.
        QCOMPARE(server_.Query(uri.section(u'?', 0, 0).section(u'/', -1),
                               u"SELECT count(*) FROM varmok_records"_s),
                 u"36"_s);
    }

    // A station killed at random moments while it reads; `exam send` then brings the exam to
    // exactly the data file's whole lines, and sending again adds nothing.
    void killedStationThenSent() {
        const QString uri = server_.Uri(NewDatabase());
        const QString exam = u"kill"_s;
        QTemporaryDir dir;
        QRandomGenerator random(QRandomGenerator::global()->generate());
        const quint32 seed = random.generate();
        random.seed(seed);
        qInfo("seed %u", seed);
        Station s;
        QVERIFY(MakeStation(dir.path(), u"kill"_s, Numbers(1, 60), {}, {}, s).isEmpty());
        for (int round = 0; round < 3; ++round) {
            // Each round appends to the file the earlier rounds left.
            if (round > 0) {
                QVERIFY(
                    MakeStation(dir.path(), u"kill"_s, Numbers(1000 * round, 60), {}, {}, s, true)
                        .isEmpty());
            }
            const qsizetype before = LineCount(ReadAll(s.data));
            const int target = static_cast<int>(random.bounded(1, 55));
            QProcess p;
            p.start(QStringLiteral(VARMOK_CLI), ReadArguments(s, uri, exam));
            QVERIFY(p.waitForStarted());
            QElapsedTimer waited;
            waited.start();
            while (LineCount(ReadAll(s.data)) < before + target && p.state() == QProcess::Running &&
                   waited.elapsed() < 60000)
                QThread::usleep(200);
            ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
            QVERIFY(p.waitForFinished(30000));

            const CliResult sent = RunCli({u"exam"_s, u"send"_s, u"--exam-db"_s, uri, u"--exam"_s,
                                           exam, u"--station"_s, s.name, u"--data"_s, s.data});
            QVERIFY2(sent.exitCode == 0, sent.err.constData());
            const QString out = dir.filePath(u"exam.dat"_s);
            QCOMPARE(RunCli({u"exam"_s, u"export"_s, u"--exam-db"_s, uri, u"--exam"_s, exam,
                             u"--out"_s, out})
                         .exitCode,
                     0);
            QCOMPARE(ReadAll(out), WholeLines(ReadAll(s.data)));
            const CliResult again = RunCli({u"exam"_s, u"send"_s, u"--exam-db"_s, uri, u"--exam"_s,
                                            exam, u"--station"_s, s.name, u"--data"_s, s.data});
            QVERIFY2(again.out.startsWith("0 of "), again.out.constData());
        }
    }

    // The server stops in mid-run and starts again: the station goes on, and what it wrote
    // meanwhile reaches the exam once, in order, when the server answers again.
    void serverRestartedMidRun() {
        const QString db = NewDatabase();
        const QString uri = server_.Uri(db);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"İST.dat"_s);
        DataFileWriter writer;
        QCOMPARE(writer.Open(path, DataFileWriter::Start::Truncate).code, MessageCode::None);
        // A line the file held before the station joined.
        QVERIFY(writer.AppendLine("record 0").isEmpty());
        QList<Message> notices;
        std::mutex noticesMutex;
        {
            ExamStation station({uri, u"restart"_s, u"st"_s}, [&](const Message& m) {
                std::lock_guard lock(noticesMutex);
                notices << m;
            });
            station.FilesOpened(path, {}, {});
            int n = 1;
            auto write = [&](int count) {
                for (int i = 0; i < count; ++i, ++n) {
                    const QByteArray line = "record " + QByteArray::number(n) + " 'ş;\"";
                    QVERIFY(writer.AppendLine(line).isEmpty());
                    station.RecordDurable({false, line, QDateTime::currentDateTime(), {}});
                }
            };
            write(10);
            QVERIFY(station.Flush(10000));
            QVERIFY(server_.Stop().isEmpty());
            write(10);
            QVERIFY(!station.Flush(10000));
            QVERIFY(station.progress().waiting >= 10);
            QVERIFY(server_.StartAgain().isEmpty());
            write(10);
            QVERIFY(station.Flush(30000));
            QCOMPARE(station.progress().waiting, 0);
        }
        writer.Close();
        QCOMPARE(server_.Query(db,
                               u"SELECT count(*), count(DISTINCT position), min(position), "
                               "max(position) FROM varmok_records"_s),
                 u"31|31|1|31"_s);
        const QString out = dir.filePath(u"exam.dat"_s);
        QCOMPARE(RunCli({u"exam"_s, u"export"_s, u"--exam-db"_s, uri, u"--exam"_s, u"restart"_s,
                         u"--out"_s, out})
                     .exitCode,
                 0);
        QCOMPARE(ReadAll(out), ReadAll(path));
        std::lock_guard lock(noticesMutex);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].code, MessageCode::ExamServerRefused);
    }

    // A data file overwritten under its old name meets the exam's other bytes at every batch;
    // the station says so once, and the exam keeps what it had.
    void overwrittenFileToldOnce() {
        const QString db = NewDatabase();
        const QString uri = server_.Uri(db);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"SINAV.dat"_s);
        auto run = [&](const QByteArray& prefix, QList<Message>& notices) {
            std::mutex noticesMutex;
            DataFileWriter writer;
            QCOMPARE(writer.Open(path, DataFileWriter::Start::Truncate).code, MessageCode::None);
            ExamStation station({uri, u"over"_s, u"st"_s}, [&](const Message& m) {
                std::lock_guard lock(noticesMutex);
                notices << m;
            });
            station.FilesOpened(path, {}, {});
            for (int batch = 0; batch < 3; ++batch) {
                for (int i = 0; i < 5; ++i) {
                    const QByteArray line = prefix + QByteArray::number(batch * 5 + i);
                    QVERIFY(writer.AppendLine(line).isEmpty());
                    station.RecordDurable({false, line, QDateTime::currentDateTime(), {}});
                }
                QVERIFY(station.Flush(10000));
            }
            writer.Close();
        };
        QList<Message> first, second;
        run("first ", first);
        QVERIFY(first.isEmpty());
        run("second ", second);
        QCOMPARE(second.size(), 1);
        QCOMPARE(second[0].code, MessageCode::ExamFileDiffers);
        QCOMPARE(server_.Query(db,
                               u"SELECT count(*) FROM varmok_records WHERE "
                               "convert_from(record, 'LATIN1') LIKE 'first%'"_s),
                 u"15"_s);
    }

    // A student number saved at one station raises the same question at another; the exam
    // lists it as saved at two. Without the exam, a station knows only its own numbers.
    void studentAtTwoStations() {
        const QString uri = server_.Uri(NewDatabase());
        const QString exam = u"iki"_s;
        QTemporaryDir dir;
        Station first;
        Station second;
        QVERIFY(MakeStation(dir.filePath(u"1"_s), u"birinci"_s, Numbers(500, 3), {}, {}, first)
                    .isEmpty());
        QCOMPARE(RunCli(ReadArguments(first, uri, exam)).exitCode, 0);
        // The second reads 501 again, as its second sheet, and saves it once more.
        QVERIFY(MakeStation(dir.filePath(u"2"_s), u"ikinci"_s,
                            {u"2024000900"_s, u"2024000501"_s, u"2024000901"_s}, {}, {1}, second)
                    .isEmpty());
        const CliResult r = RunCli(ReadArguments(second, uri, exam));
        QVERIFY2(r.exitCode == 0, r.err.constData());
        const QByteArray transcript = ReadAll(second.transcript);
        QCOMPARE(transcript.count(kRepeatedQuestion), 1);
        QCOMPARE(LineCount(ReadAll(second.data)), 3);
        const QJsonArray repeated = Status(uri, exam)[u"repeated"_s].toArray();
        QCOMPARE(repeated.size(), 1);
        QCOMPARE(repeated[0].toObject()[u"value"_s].toString(), u"2024000501"_s);
        QCOMPARE(repeated[0].toObject()[u"stations"_s].toArray(),
                 QJsonArray({u"birinci"_s, u"ikinci"_s}));

        // The exam out of reach: the station's own numbers only, and no question.
        Station third;
        QVERIFY(MakeStation(dir.filePath(u"3"_s), u"üçüncü"_s, {u"2024000501"_s}, {}, {}, third)
                    .isEmpty());
        const QString gone = u"postgresql:///x?host="_s + dir.filePath(u"none"_s);
        const CliResult offline = RunCli(ReadArguments(third, gone, exam));
        QCOMPARE(offline.exitCode, 0);
        QVERIFY(!ReadAll(third.transcript).contains(kRepeatedQuestion));
        QCOMPARE(LineCount(ReadAll(third.data)), 1);
    }

    // What is wrong with the exam is told once, in the operator's language (the example's
    // settings speak Turkish), and the station reads on into its data file.
    void faultsToldOnce_data() {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("told");
        const QString db = NewDatabase();
        QTest::newRow("address that does not parse")
            << u"postgresql://[nowhere"_s << u"okunamıyor"_s;
        QTest::newRow("no server there")
            << u"postgresql:///x?host=/nonexistent-folder&connect_timeout=2"_s << u"ulaşılamıyor"_s;
        QTest::newRow("wrong password")
            << server_.Uri(db, QString::fromLatin1(PgServer::kPasswordUser))
            << u"needs_password kullanıcısının parolasını kabul etmedi"_s;
        const QString newer = NewDatabase();
        server_.Psql(newer,
                     u"CREATE TABLE varmok_schema_version (version integer NOT NULL); "
                     "INSERT INTO varmok_schema_version VALUES (99)"_s);
        QTest::newRow("schema of a newer program") << server_.Uri(newer) << u"şema 99"_s;
        QTest::newRow("no database of that name") << server_.Uri(u"missing"_s) << u"ulaşılamıyor"_s;
    }
    void faultsToldOnce() {
        QFETCH(QString, uri);
        QFETCH(QString, told);
        QTemporaryDir dir;
        Station s;
        QVERIFY(MakeStation(dir.path(), u"yalnız"_s, Numbers(700, 5), {1}, {}, s).isEmpty());
        qputenv("PGPASSFILE", dir.filePath(u"pgpass"_s).toUtf8());
        WriteText(dir.filePath(u"pgpass"_s), u"*:*:*:needs_password:wrong\n"_s);
        QFile::setPermissions(dir.filePath(u"pgpass"_s), QFile::ReadOwner | QFile::WriteOwner);
        const CliResult r = RunCli(ReadArguments(s, uri, u"e"_s));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(LineCount(ReadAll(s.data)), 4);
        const QString err = QString::fromUtf8(r.err);
        QVERIFY2(err.count(told) == 1, qPrintable(err));
        QVERIFY2(err.contains(u"gönderilmeyi bekliyor"_s), qPrintable(err));
        qunsetenv("PGPASSFILE");
    }

    // A password belongs in libpq's password file, never on the command line: refused before
    // anything is read or written.
    void passwordInAddressRefused() {
        QTemporaryDir dir;
        Station s;
        QVERIFY(MakeStation(dir.path(), u"p"_s, Numbers(1, 1), {}, {}, s).isEmpty());
        const CliResult r =
            RunCli(ReadArguments(s, u"postgresql://ali:gizli@localhost/sinav"_s, u"e"_s));
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains("password file"), r.err.constData());
        QVERIFY(!QFile::exists(s.data));
        const CliResult status = RunCli({u"exam"_s, u"status"_s, u"--exam-db"_s,
                                         u"host=/tmp password=gizli"_s, u"--exam"_s, u"e"_s});
        QCOMPARE(status.exitCode, 2);
    }

    // The roles the README gives: the owner sets the exam up, a station adds and reads but
    // changes nothing.
    void stationRole() {
        const QString db = NewDatabase();
        // The owner's first exam command makes the tables.
        RunCli({u"exam"_s, u"status"_s, u"--exam-db"_s, server_.Uri(db), u"--exam"_s, u"x"_s});
        QCOMPARE(server_.Psql(db,
                              u"CREATE ROLE istasyon LOGIN; "
                              "GRANT CONNECT ON DATABASE "_s +
                                  db +
                                  u" TO istasyon; "
                                  "GRANT USAGE ON SCHEMA public TO istasyon; "
                                  "GRANT SELECT, INSERT ON varmok_exams, varmok_records, "
                                  "varmok_station_reports TO istasyon; "
                                  "GRANT SELECT ON varmok_schema_version TO istasyon"_s),
                 QString());
        const QString uri = server_.Uri(db, u"istasyon"_s);
        QTemporaryDir dir;
        Station s;
        QVERIFY(MakeStation(dir.path(), u"rol"_s, Numbers(600, 4), {0}, {}, s).isEmpty());
        const CliResult r = RunCli(ReadArguments(s, uri, u"rol sınavı"_s));
        QVERIFY2(r.exitCode == 0 && r.err.isEmpty(), r.err.constData());
        const QJsonObject row = Status(uri, u"rol sınavı"_s)[u"stations"_s].toArray()[0].toObject();
        QCOMPARE(row[u"sheets"_s].toInt(), 3);
        QCOMPARE(row[u"rejected"_s].toInt(), 1);
        QVERIFY(!server_.Psql(db, u"DELETE FROM varmok_records"_s, u"istasyon"_s).isEmpty());
        QVERIFY(
            !server_.Psql(db, u"UPDATE varmok_records SET record = ''"_s, u"istasyon"_s).isEmpty());
        QCOMPARE(server_.Query(db, u"SELECT count(*) FROM varmok_records"_s), u"4"_s);
    }

    // Records a station wrote while the exam was out of reach go at its next start.
    void sentAtNextStart() {
        const QString uri = server_.Uri(NewDatabase());
        QTemporaryDir dir;
        Station s;
        QVERIFY(MakeStation(dir.path(), u"sonra"_s, Numbers(800, 4), {2}, {}, s).isEmpty());
        const QString gone = u"postgresql:///x?host="_s + dir.filePath(u"none"_s);
        QCOMPARE(RunCli(ReadArguments(s, gone, u"e"_s)).exitCode, 0);
        QVERIFY(MakeStation(dir.path(), u"sonra"_s, Numbers(900, 2), {}, {}, s, true).isEmpty());
        const CliResult r = RunCli(ReadArguments(s, uri, u"e"_s));
        QVERIFY2(r.exitCode == 0, r.err.constData());
        const QJsonObject row = Status(uri, u"e"_s)[u"stations"_s].toArray()[0].toObject();
        QCOMPARE(row[u"sheets"_s].toInt(), 5);
        QCOMPARE(row[u"rejected"_s].toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(ExamDatabaseTest)
#include "test_exam_database.moc"
