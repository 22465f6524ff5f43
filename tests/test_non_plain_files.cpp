/*
 * Runs the command-line program where one of its paths holds something other than a usable file: a
 * folder, a FIFO, a dangling or looping link, a link to /dev/zero, or an oversized, unreadable or
 * empty file. The data slot crosses every role in kRoles with every kind in kKinds, leaving out
 * pairs that cannot apply. Each row builds a fresh program folder with the program's own synth and
 * settings commands, puts the bad kind at the role's path with Make, and records its Identity. The
 * run must end within the time limit, exit with 2, and name the file in words of the right
 * language. Afterwards the path must be unchanged and no output made.
 */
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using varmok::test::WriteFile;

namespace {

// What stands at a path the program is given instead of a usable file.
enum class Kind {
    Folder,
    Pipe,
    DanglingLink,
    LinkLoop,
    // /dev/zero reads without end, so a role that reads it whole can never finish.
    EndlessDevice,
    Oversized,
    Unreadable,
    Empty
};

// turkish and english are fragments the error output must contain; the role's turkish flag decides
// which one is checked.
struct KindInfo {
    Kind kind;
    const char* name;
    QString turkish;  // part of the message in each language
    QString english;
};

const KindInfo kKinds[] = {
    {Kind::Folder, "a folder", u"klasör"_s, u"folder"_s},
    {Kind::Pipe, "a FIFO", u"FIFO"_s, u"FIFO"_s},
    {Kind::DanglingLink, "a dangling link", u"olmayan bir dosyaya"_s, u"does not exist"_s},
    {Kind::LinkLoop, "a link loop", u"kendi üzerine dönen"_s, u"loops"_s},
    {Kind::EndlessDevice, "a link to /dev/zero", u"aygıt"_s, u"device"_s},
    {Kind::Oversized, "a file too large", u"çok büyük"_s, u"too large"_s},
    {Kind::Unreadable, "an unreadable file", u"kullanılamıyor"_s, u"cannot be used"_s},
    {Kind::Empty, "an empty file", u"alan yok"_s, u"no fields"_s},
};

// Every path one of the commands takes, in a program folder the fixture builds.
struct Role {
    const char* name;
    QString command;
    QString path;  // relative to the fixture's folder
    bool output;   // written by the program
    bool turkish;  // its messages follow the operator's language (Turkish in the fixture)
    qint64 limit;  // largest size read whole; 0 when read line by line
    // Only the layout roles set this: an empty layout has no fields and is refused, while an empty
    // file in other roles is acceptable.
    bool emptyIsBad;
};

// One MiB. Oversized files are made one byte past it, that is 1,048,577 bytes.
const qint64 kSmall = qint64(1) << 20;

// Roles marked output are never given the oversized, unreadable or empty kinds, which only make
// sense for files the program reads.
const Role kRoles[] = {
    {"read: layout", u"read"_s, u"home/T.fmt"_s, false, true, kSmall, true},
    {"read: settings", u"read"_s, u"home/sekonic.ini"_s, false, true, kSmall, false},
    {"read: reader.conf", u"read"_s, u"home/stack/reader.conf"_s, false, false, kSmall, false},
    {"read: answers", u"read"_s, u"answers"_s, false, false, kSmall, false},
    {"read: transcript", u"read"_s, u"t.jsonl"_s, true, false, 0, false},
    {"read: journal", u"read"_s, u"journal.txt"_s, true, false, 0, false},
    {"read: data file", u"read"_s, u"out/D.dat"_s, true, true, 0, false},
    {"read: reject file", u"read"_s, u"out/D.dat.hat"_s, true, true, 0, false},
    {"read: torn-record file", u"read"_s, u"out/D.dat.torn"_s, true, true, 0, false},
    {"read: UTF-8 copy", u"read"_s, u"home/geciciUTF8.txt"_s, true, true, 0, false},
    {"decode: layout", u"decode"_s, u"home/T.fmt"_s, false, false, kSmall, true},
    {"decode: sheet", u"decode"_s, u"home/stack/00001.sheet"_s, false, false, kSmall, false},
    {"synth: layout", u"synth"_s, u"home/T.fmt"_s, false, false, kSmall, true},
    {"synth: values", u"synth"_s, u"values"_s, false, false, 0, false},
    {"settings: settings file", u"settings"_s, u"home/sekonic.ini"_s, false, true, kSmall, false},
};

// Gives each command a full command line whose options all point into the fixture folder, so every
// role's path is in use. Any command other than read, decode or synth gets the settings command
// line.
QStringList Arguments(const QString& command, const QDir& dir) {
    const QString home = dir.filePath(u"home"_s);
    if (command == u"read"_s)
        return {u"read"_s,
                u"--home"_s,
                home,
                u"--layout"_s,
                u"T"_s,
                u"--data"_s,
                dir.filePath(u"out/D"_s),
                u"--stack"_s,
                dir.filePath(u"home/stack"_s),
                u"--answers"_s,
                dir.filePath(u"answers"_s),
                u"--transcript"_s,
                dir.filePath(u"t.jsonl"_s),
                u"--journal"_s,
                dir.filePath(u"journal.txt"_s)};
    if (command == u"decode"_s)
        return {u"decode"_s, u"--layout"_s, dir.filePath(u"home/T.fmt"_s), u"--sheet"_s,
                dir.filePath(u"home/stack/00001.sheet"_s)};
    if (command == u"synth"_s)
        return {u"synth"_s,
                u"--layout"_s,
                dir.filePath(u"home/T.fmt"_s),
                u"--values"_s,
                dir.filePath(u"values"_s),
                u"--out"_s,
                dir.filePath(u"synth"_s)};
    return {u"settings"_s, u"--home"_s, home, u"--set"_s, u"StopAfterSheets=5"_s};
}

struct Run {
    bool finished = false;
    int exitCode = -1;
    QByteArray err;
};

// A program that hangs is killed and reported as such, never waited for.
Run RunCliWithin(const QStringList& arguments, int milliseconds) {
    QProcess process;
    process.start(QStringLiteral(VARMOK_CLI), arguments);
    Run run;
    run.finished = process.waitForFinished(milliseconds);
    // After a kill, the process is given up to 5 seconds to end, so its exit code and error output
    // can still be read; finished stays false and the row fails.
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitCode();
    run.err = process.readAllStandardError();
    return run;
}

// Removes what is at the path, then creates the given kind there. It returns false on any failure,
// so the row stops at its QVERIFY rather than testing a normal file.
bool Make(const QString& path, Kind kind, qint64 limit) {
    const QByteArray name = QFile::encodeName(path);
    QFile::remove(path);
    switch (kind) {
        case Kind::Folder:
            return QDir().mkpath(path);
        case Kind::Pipe:
            return ::mkfifo(name.constData(), 0666) == 0;
        case Kind::DanglingLink:
            return QFile::link(u"no-such-target"_s, path);
        case Kind::LinkLoop:
            // The link points to its own name, so resolving it loops.
            return ::symlink(name.constData(), name.constData()) == 0;
        case Kind::EndlessDevice:
            return QFile::link(u"/dev/zero"_s, path);
        case Kind::Oversized: {
            QFile file(path);
            // Resizing to limit + 1 makes the file one byte over the role's limit without writing
            // its contents.
            return file.open(QIODevice::WriteOnly) && file.resize(limit + 1);
        }
        case Kind::Unreadable:
            // Clearing every permission bit makes the file unreadable to anyone but root, hence
            // the root skip in the test.
            return WriteFile(path, "x\r\n") && QFile::setPermissions(path, {});
        case Kind::Empty:
            return WriteFile(path, {});
    }
    return false;
}

// What a path is, to show it was not replaced: its type, and a link's target.
QString Identity(const QString& path) {
    // lstat describes a link itself instead of following it. The type bits in octal and the size
    // change if the program replaced, truncated or grew what stood at the path.
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return u"nothing"_s;
    if (S_ISLNK(st.st_mode)) return u"link to "_s + QFileInfo(path).symLinkTarget();
    return QString::number(st.st_mode & S_IFMT, 8) + u" "_s + QString::number(st.st_size);
}

}  // namespace

class NonPlainFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void refusedWithAClearMessage_data() {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("kind");
        for (int r = 0; r < int(std::size(kRoles)); ++r) {
            for (int k = 0; k < int(std::size(kKinds)); ++k) {
                const Role& role = kRoles[r];
                const Kind kind = kKinds[k].kind;
                // Folders, FIFOs, links and devices can block writing as well as reading; the
                // other three kinds only matter for files the program reads.
                const bool inputOnly =
                    kind == Kind::Oversized || kind == Kind::Unreadable || kind == Kind::Empty;
                if (inputOnly && role.output) continue;
                // Files read line by line have no size limit.
                if (kind == Kind::Oversized && role.limit == 0) continue;
                // An empty file is only bad where emptyIsBad is set; for other roles it is a
                // normal input.
                if (kind == Kind::Empty && !role.emptyIsBad) continue;
                QTest::addRow("%s, %s", role.name, kKinds[k].name) << r << k;
            }
        }
    }
    void refusedWithAClearMessage() {
        QFETCH(int, role);
        QFETCH(int, kind);
        const Role& r = kRoles[role];
        const KindInfo& k = kKinds[kind];
        // The superuser reads whatever the permissions say.
        if (k.kind == Kind::Unreadable && ::geteuid() == 0) QSKIP("permissions do not bind root");

        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        // A fresh fixture per row means an earlier row's bad path cannot leak into this one.
        MakeFixture(dir);
        const QString path = dir.filePath(r.path);
        QVERIFY(Make(path, k.kind, r.limit));
        const QString before = Identity(path);

        // A 30-second limit is used, so a program blocked on a FIFO or an endless device fails
        // this row instead of stalling the suite.
        const Run run = RunCliWithin(Arguments(r.command, dir), 30000);
        QVERIFY2(run.finished, "the program hung");
        const QString err = QString::fromUtf8(run.err);
        // Every refusal must exit with 2; the output is shown on failure.
        QVERIFY2(run.exitCode == 2, qPrintable(u"exit %1: %2"_s.arg(run.exitCode).arg(err)));
        QVERIFY2(err.contains(QFileInfo(path).fileName()), qPrintable(err));
        QVERIFY2(err.contains(r.turkish ? k.turkish : k.english), qPrintable(err));
        // The path must be just as it was before the run: nothing replaced, followed or written
        // through.
        QCOMPARE(Identity(path), before);
        // Nothing is made at the end of a link, and nothing is read or written at all.
        if (k.kind == Kind::DanglingLink)
            QVERIFY(!QFileInfo::exists(QFileInfo(path).dir().filePath(u"no-such-target"_s)));
        // No data file may appear unless out/D.dat is itself the path under test, and synth must
        // not have written its first sheet.
        QVERIFY(!QFileInfo::exists(dir.filePath(u"out/D.dat"_s)) || r.path == u"out/D.dat"_s);
        QVERIFY(!QFileInfo::exists(dir.filePath(u"synth/00001.sheet"_s)));
    }

  private:
    // A program folder for a USB Sekonic reader with two trays and the UTF-8 copy on, a
    // one-field layout, a stack of two sheets, the answers and a values file.
    void MakeFixture(const QDir& dir) {
        QVERIFY(dir.mkpath(u"home/stack"_s));
        QVERIFY(dir.mkpath(u"out"_s));
        QVERIFY(WriteFile(dir.filePath(u"home/T.fmt"_s),
                          "10=48=9==*= =\r\n03=03=01=05=0=Y=ABCDE=Y=Soru=Soru=\r\n"));
        QVERIFY(WriteFile(dir.filePath(u"values"_s), "B\nC\n"));
        QVERIFY(WriteFile(dir.filePath(u"answers"_s), "no\n"));
        // The program's own synth command writes the stack's sheets from the values file, so the
        // sheets match the layout.
        const Run synth =
            RunCliWithin({u"synth"_s, u"--layout"_s, dir.filePath(u"home/T.fmt"_s), u"--values"_s,
                          dir.filePath(u"values"_s), u"--out"_s, dir.filePath(u"home/stack"_s)},
                         30000);
        QVERIFY2(synth.exitCode == 0, synth.err.constData());
        // The settings command writes the reader options into home, so each later run reads the
        // same settings.
        const Run settings = RunCliWithin(
            {u"settings"_s, u"--home"_s, dir.filePath(u"home"_s), u"--set"_s, u"Port=2"_s,
             u"Brand=Sekonic"_s, u"DataExtension=dat"_s, u"TwoOutputTrays=1"_s, u"Utf8Output=1"_s},
            30000);
        QVERIFY2(settings.exitCode == 0, settings.err.constData());
    }
};

QTEST_GUILESS_MAIN(NonPlainFilesTest)
#include "test_non_plain_files.moc"
