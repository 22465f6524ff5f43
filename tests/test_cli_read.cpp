#include "layout/codepage.h"
#include "layout/sheet_file.h"
#include "support/cli_runner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::Literals::StringLiterals;
using varmok::test::CliResult;
using varmok::test::RunCli;
using namespace varmok;

namespace {

// A program folder with a one-field layout, settings for a USB Sekonic reader and a stack.
class Home {
  public:
    explicit Home(int sheets) {
        QDir(dir.path()).mkdir(u"stack"_s);
        Write(u"T.fmt"_s, TextToAnsi(u"10=48=9==*= =\r\n03=03=01=05=0=Y=ABCDE=Y=Soru=Soru=\r\n"_s));
        for (int i = 1; i <= sheets; ++i) {
            SheetImage sheet;
            sheet.front.set(3, 1 + i % 5, 15);
            Write(u"stack/%1.sheet"_s.arg(i, 5, 10, QChar(u'0')), FormatSheetFile(sheet, false));
        }
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Read(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList ReadArgs(const QStringList& more) const {
        return QStringList{u"read"_s,        u"--home"_s,       dir.path(),          u"--layout"_s,
                           u"T"_s,           u"--data"_s,       path(u"out/DATA"_s), u"--stack"_s,
                           path(u"stack"_s), u"--transcript"_s, path(u"t.jsonl"_s)} +
               more;
    }

    QTemporaryDir dir;
};

QList<QJsonObject> Transcript(const QByteArray& text) {
    QList<QJsonObject> events;
    for (const QByteArray& line : text.split('\n')) {
        if (!line.isEmpty()) events << QJsonDocument::fromJson(line).object();
    }
    return events;
}

}  // namespace

class CliReadTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { MakeHome(3); }

    // A run that appends counts its own sheets in its progress, as in its last line; the
    // earlier records are told once at the start.
    void progressCountsThisRunOnly() {
        home->Write(u"answers"_s, "no\n");
        QCOMPARE(RunCli(home->ReadArgs({u"--answers"_s, home->path(u"answers"_s)})).exitCode, 0);
        home->Write(u"answers"_s, "yes\nno\n");
        const CliResult r = RunCli(home->ReadArgs({u"--answers"_s, home->path(u"answers"_s)}));
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QList<QByteArray> progress;
        for (const QByteArray& line : r.out.split('\n'))
            if (line.startsWith("sheets saved: ") || line.startsWith("earlier")) progress << line;
        QCOMPARE(progress,
                 (QList<QByteArray>{"earlier records in the data file: 3",
                                    "sheets saved: 1, rejected: 0", "sheets saved: 2, rejected: 0",
                                    "sheets saved: 3, rejected: 0"}));
        QVERIFY(r.out.contains("; sheets saved: 3, rejected: 0,"));
    }

    void readsTheStackAndWritesTheTranscript() {
        home->Write(u"answers"_s, "no\n");
        const CliResult r = RunCli(home->ReadArgs({u"--answers"_s, home->path(u"answers"_s)}));
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // The extension of the settings is added to the data file's name.
        QCOMPARE(home->Read(u"out/DATA.dat"_s), QByteArray("B\r\nC\r\nD\r\n"));
        QVERIFY(r.out.contains("sheets saved: 3"));

        const QList<QJsonObject> events = Transcript(home->Read(u"t.jsonl"_s));
        QStringList calls;
        QJsonObject question;
        for (const QJsonObject& e : events) {
            if (e.contains(u"call"_s)) calls << e[u"call"_s].toString();
            if (e.contains(u"dialog"_s)) question = e;
        }
        QCOMPARE(calls.count(u"OMR_FeedSheet"_s), 4);
        QVERIFY(calls.contains(u"OMR_OpenDeviceUSB"_s));
        QCOMPARE(question[u"dialog"_s].toString(), u"yesno"_s);
        QCOMPARE(question[u"title"_s].toString(), u"Okuma Programı"_s);
        QVERIFY(question[u"text"_s].toString().startsWith(u"Tepsi Boş"_s));
        QCOMPARE(question[u"answer"_s].toString(), u"no"_s);
        const QJsonObject feed = *std::find_if(events.begin(), events.end(), [](auto& e) {
            return e[u"call"_s].toString() == u"OMR_GetStatus"_s;
        });
        QVERIFY(feed[u"args"_s].isArray());
        QCOMPARE(feed[u"result"_s].toInteger(), 0);
    }

    // A scanned page that cannot be read is drawn beside the run when asked, and its question
    // says where, above the question itself; a file that is no image has no picture.
    void refusedPagePictureBesideTheRun() {
        QDir(home->dir.path()).mkdir(u"pages"_s);
        QImage page(827, 1169, QImage::Format_Grayscale8);
        page.fill(255);
        {
            QPainter painter(&page);
            painter.fillRect(300, 300, 200, 120, Qt::black);
        }
        QVERIFY(page.save(home->path(u"pages/0001.png"_s)));
        home->Write(u"pages/0002.png"_s, "no PNG here");
        home->Write(u"answers"_s, "yes\nyes\nno\n");
        QStringList args = home->ReadArgs({u"--answers"_s, home->path(u"answers"_s),
                                           u"--page-pictures"_s, home->path(u"pictures"_s)});
        args[args.indexOf(u"--stack"_s) + 1] = home->path(u"pages"_s);
        const CliResult r = RunCli(args);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QStringList texts;
        for (const QJsonObject& e : Transcript(home->Read(u"t.jsonl"_s)))
            if (e.contains(u"dialog"_s)) texts << e[u"text"_s].toString();
        QCOMPARE(texts.size(), 3);
        const QString picture = home->path(u"pictures/sheet-0001.png"_s);
        QVERIFY2(texts[0].endsWith(u"\r0001.png\rSayfanın resmi: "_s + picture +
                                   u"\rDevam edilecek mi?"_s),
                 qPrintable(texts[0]));
        QVERIFY(!texts[1].contains(u"Sayfanın resmi"_s));
        const QImage drawn(picture);
        // The page scaled to the question's picture, its legend under it.
        QVERIFY(drawn.height() > 800 && drawn.width() == 827 * 800 / 1169);
        QCOMPARE(QDir(home->path(u"pictures"_s)).entryList(QDir::Files),
                 QStringList{u"sheet-0001.png"_s});
    }

    void answersThatRunOutEndTheRunKeepingRecords() {
        home->Write(u"answers"_s, "");
        const CliResult r = RunCli(home->ReadArgs({u"--answers"_s, home->path(u"answers"_s)}));
        QCOMPARE(r.exitCode, 3);
        QVERIFY(r.err.contains("answers ran out"));
        QCOMPARE(home->Read(u"out/DATA.dat"_s), QByteArray("B\r\nC\r\nD\r\n"));
    }

    // The program's messages part their lines with CR; on the terminal each line would be
    // written over the last, so they come out with line ends. The transcript keeps them exact.
    void messagesReadOnATerminal() {
        home->Write(u"answers"_s, "no\n");
        QCOMPARE(RunCli(home->ReadArgs({u"--answers"_s, home->path(u"answers"_s)})).exitCode, 0);
        home->Write(u"answers"_s, "");
        const CliResult r = RunCli(home->ReadArgs({u"--answers"_s, home->path(u"answers"_s)}));
        QCOMPARE(r.exitCode, 3);
        const QString question =
            u"Daha önceden okutulan kağıt sayısı : 3%1Bu kağıtlar önceden "
            u"okutulan kağıtların üzerine eklensin mi?"_s;
        QVERIFY2(QString::fromUtf8(r.err).contains(question.arg(u"\n"_s)), r.err.constData());
        QVERIFY(!r.err.contains('\r') && !r.out.contains('\r'));
        const QList<QJsonObject> events = Transcript(home->Read(u"t.jsonl"_s));
        QVERIFY(!events.isEmpty());
        QCOMPARE(events.last()[u"text"_s].toString(), question.arg(u"\r"_s));
    }

    void answerThatDoesNotFitEndsTheRun() {
        home->Write(u"answers"_s, "text:hello\n");
        const CliResult r = RunCli(home->ReadArgs({u"--answers"_s, home->path(u"answers"_s)}));
        QCOMPARE(r.exitCode, 3);
        QVERIFY(r.err.contains("does not answer a Yes/No question"));
    }

    void badInputIsACleanError_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("missing layout")
            << QStringList{u"--layout"_s, u"NONE"_s} << QByteArray("Dosya bulunamadı");
        QTest::newRow("missing stack")
            << QStringList{u"--stack"_s, u"/nonexistent"_s} << QByteArray("/nonexistent");
        // What a cancelled file dialog gives: not ".dat" in the current folder.
        QTest::newRow("no data file name")
            << QStringList{u"--data"_s, QString()} << QByteArray("no data file given");
    }

    void badInputIsACleanError() {
        QFETCH(QStringList, arguments);
        QStringList args = home->ReadArgs({});
        for (int i = 0; i < arguments.size(); i += 2)
            args[args.indexOf(arguments[i]) + 1] = arguments[i + 1];
        const CliResult r = RunCli(args);
        QCOMPARE(r.exitCode, 2);
        QFETCH(QByteArray, error);
        QVERIFY2(r.err.contains(error), r.err.constData());
        QVERIFY(QDir(home->path(u"out"_s)).isEmpty());
        QVERIFY(!QFileInfo::exists(u".dat"_s));
    }

    void whatWasSaidOutlivesAKill() {
        // Sheets the reader cannot take, each answered with "go on": nothing is counted for a
        // long while, so only a flushed line is out when the run is killed.
        MakeHome(0);
        for (int i = 1; i <= 3000; ++i)
            home->Write(u"stack/%1.sheet"_s.arg(i, 5, 10, QChar(u'0')), "not a sheet\n");
        home->Write(u"out/DATA.dat"_s, "B\r\nC\r\n");
        home->Write(u"answers"_s, QByteArray("yes\n").repeated(3100));
        QProcess process;
        process.start(QStringLiteral(VARMOK_CLI),
                      home->ReadArgs({u"--answers"_s, home->path(u"answers"_s)}));
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(home->Read(u"t.jsonl"_s).count("Devam edilecek mi?") > 20, 20000);
        process.kill();
        QVERIFY(process.waitForFinished(10000));
        QVERIFY(process.readAllStandardOutput().contains("earlier records in the data file: 2\n"));
    }

    void interruptStopsAfterTheSheetInHand() {
        MakeHome(3000);
        // The operator keeps refilling the empty tray: the run goes on until it is stopped,
        // however fast the sheets go through.
        home->Write(u"answers"_s, QByteArray("yes\n").repeated(20000));
        QProcess process;
        process.start(QStringLiteral(VARMOK_CLI),
                      home->ReadArgs({u"--answers"_s, home->path(u"answers"_s)}));
        QVERIFY(process.waitForStarted());
        // Wait for the first records before pressing Ctrl+C.
        QTRY_VERIFY_WITH_TIMEOUT(home->Read(u"out/DATA.dat"_s).size() > 30, 20000);
        ::kill(static_cast<pid_t>(process.processId()), SIGINT);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().contains("run ended: stopped"));
        const QByteArray data = home->Read(u"out/DATA.dat"_s);
        QVERIFY(data.endsWith("\r\n"));
        QVERIFY(data.count("\r\n") <= 3000);
        QCOMPARE(data.count("\r\n") * 3, data.size());  // whole records only
        // The run ends as a stopped run: eject to stacker 1 and the hopper moved down.
        const QList<QJsonObject> events = Transcript(home->Read(u"t.jsonl"_s));
        QCOMPARE(events.last()[u"call"_s].toString(), u"OMR_MoveHopper"_s);
    }

  private:
    void MakeHome(int sheets) {
        home = std::make_unique<Home>(sheets);
        QDir(home->dir.path()).mkdir(u"out"_s);
        const CliResult r = RunCli({u"settings"_s, u"--home"_s, home->dir.path(), u"--set"_s,
                                    u"Port=2"_s, u"Brand=Sekonic"_s, u"DataExtension=dat"_s});
        QVERIFY2(r.exitCode == 0, r.err.constData());
    }

    std::unique_ptr<Home> home;
};

QTEST_GUILESS_MAIN(CliReadTest)
#include "test_cli_read.moc"
