// The PDF helper under a command that is killed or interrupted: the helper goes with it, and
// nothing is left running at full processor time.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A PDF whose page tree holds itself among its kids and claims a million pages, written by
// hand the way a hostile file would be, cross-reference offsets and all.
QByteArray LoopingPageTreePdf() {
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [2 0 R 3 0 R 2 0 R] /Count 1000000 >>",
        "<< /Type /Pages /Parent 2 0 R /Kids [3 0 R 2 0 R] /Count 1000000 >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// The processes whose parent is `parent`, from /proc.
QList<pid_t> ChildrenOf(pid_t parent) {
    QList<pid_t> children;
    const QStringList entries = QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool ok = false;
        const pid_t pid = entry.toInt(&ok);
        if (!ok) continue;
        QFile stat(u"/proc/%1/stat"_s.arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // "pid (comm) state ppid ...": the name may hold spaces and brackets; the last ')' ends it.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest[1].toInt() == parent) children << pid;
    }
    return children;
}

// Gone, or a zombie waiting for whoever inherited it: either way it runs no more.
bool Ended(pid_t pid) {
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray line = stat.readAll();
    if (line.isEmpty()) return true;
    const char state = line.at(line.lastIndexOf(')') + 2);
    return state == 'Z' || state == 'X';
}

}  // namespace

class RunawayHelperTest : public QObject {
    Q_OBJECT

  private slots:
    // A command whose PDF helper is still at work is ended as a user or a parent program ends
    // it; the helper must end too. "a helper that never ends" stands in for any file that
    // makes the renderer spin: a copy of the program with a helper beside it that loops.
    void helperEndsWithItsCommand_data() {
        QTest::addColumn<bool>("spinningHelper");
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("toGroup");  // as Ctrl+C on a terminal reaches the whole group
        QTest::newRow("looping page tree, SIGKILL") << false << int(SIGKILL) << false;
        QTest::newRow("a helper that never ends, SIGKILL") << true << int(SIGKILL) << false;
        QTest::newRow("a helper that never ends, SIGTERM") << true << int(SIGTERM) << false;
        QTest::newRow("a helper that never ends, Ctrl+C") << true << int(SIGINT) << true;
    }
    void helperEndsWithItsCommand() {
        QFETCH(bool, spinningHelper);
        QFETCH(int, signal);
        QFETCH(bool, toGroup);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(u"loop.pdf"_s);
        {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(LoopingPageTreePdf());
        }
        QString cli = QStringLiteral(VARMOK_CLI);
        if (spinningHelper) {
            // The program looks for its helper beside itself first.
            cli = dir.filePath(u"varmok-cli"_s);
            QVERIFY(QFile::copy(QStringLiteral(VARMOK_CLI), cli));
            QFile helper(dir.filePath(u"varmok-pdf-page"_s));
            QVERIFY(helper.open(QIODevice::WriteOnly));
            helper.write("#!/bin/sh\nwhile :; do :; done\n");
            helper.close();
            QVERIFY(helper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }

        QProcess scan;
        scan.setProcessEnvironment([] {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(u"VARMOK_PDF_SECONDS"_s, u"600"_s);  // no timeout of its own meanwhile
            return env;
        }());
        // A group of its own, as a shell gives a command it starts.
        scan.setChildProcessModifier([] { ::setpgid(0, 0); });
        scan.start(cli,
                   {u"scan"_s, u"--layout"_s, QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"),
                    u"--page"_s, pdf, u"--out"_s, dir.filePath(u"s.sheet"_s)});
        QVERIFY(scan.waitForStarted());
        const pid_t command = static_cast<pid_t>(scan.processId());

        // The helper, once it is there; a renderer that sees the loop ends by itself first.
        QList<pid_t> helpers;
        QDeadlineTimer seen(30000);
        while (helpers.isEmpty() && !seen.hasExpired() && scan.state() == QProcess::Running) {
            helpers = ChildrenOf(command);
            scan.waitForFinished(20);
        }
        if (helpers.isEmpty()) {
            QVERIFY2(!spinningHelper, "the helper was never started");
            // Ended by itself: a page that cannot be read, told, and no sheet passed as good.
            QVERIFY(scan.waitForFinished(60000));
            QCOMPARE(scan.exitStatus(), QProcess::NormalExit);
            QVERIFY(scan.exitCode() != 0);
            QVERIFY(!scan.readAllStandardError().isEmpty());
            return;
        }
        ::kill(toGroup ? -command : command, signal);
        QVERIFY(scan.waitForFinished(10000));
        QCOMPARE(scan.exitStatus(), QProcess::CrashExit);  // at once, not after the page

        QDeadlineTimer gone(20000);
        auto allEnded = [&] {
            for (const pid_t helper : helpers)
                if (!Ended(helper)) return false;
            return true;
        };
        while (!allEnded() && !gone.hasExpired()) QTest::qWait(20);
        for (const pid_t helper : helpers) {
            if (!Ended(helper)) ::kill(helper, SIGKILL);  // tidy up after a failure
        }
        QVERIFY2(allEnded(), "the helper goes on without its command");
    }
};

QTEST_GUILESS_MAIN(RunawayHelperTest)
#include "test_runaway_helper.moc"
