/*
 * Tests how the program folder is chosen and filled. ChooseProgramFolder takes ProgramFolderPlaces
 * naming the executable's, the user's and the example's folders plus an optional given one, and
 * reports the path, its source, whether it was created and any problem. Each case builds those
 * folders inside a QTemporaryDir, so nothing outside it is touched. The caption test checks the
 * folder line in both languages. The last two run the command-line program as a child process with
 * HOME and XDG_DATA_HOME set, checking that it picks and makes the folder the window uses, or
 * stops when it cannot.
 */
#include "settings/program_folder.h"
#include "settings/settings_model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

// Makes the parent folders first, so a path deep in a new tree is written in one call. Returns
// false if the file cannot be opened or not all bytes are written; the default text gives a
// one-byte file.
bool MakeFile(const QString& path, const QByteArray& text = "x") {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Names of files and folders, sorted by name, without . and ..; an absent folder gives an empty
// list.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

struct CliResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// An empty dataHome removes XDG_DATA_HOME from the child's environment, so the fallback under HOME
// is used instead of the runner's own value. The child is waited on for up to 60 seconds.
CliResult RunCliAs(const QString& home, const QString& dataHome, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_s, home);
    if (dataHome.isEmpty())
        env.remove(u"XDG_DATA_HOME"_s);
    else
        env.insert(u"XDG_DATA_HOME"_s, dataHome);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VARMOK_CLI), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace

class ProgramFolderTest : public QObject {
    Q_OBJECT

  private slots:
    // Which folder serves: --home, else a portable copy's own folder, else the user's.
    void choice_data() {
        QTest::addColumn<bool>("given");
        QTest::addColumn<QString>("besideProgram");  // what the executable's folder holds
        QTest::addColumn<QString>("folder");         // the one chosen: given, program or user
        QTest::addColumn<int>("source");
        // Sources are compared as ints, matching the column's type for QTEST.
        const int given = int(ProgramFolderSource::Given);
        const int portable = int(ProgramFolderSource::Portable);
        const int user = int(ProgramFolderSource::User);
        QTest::newRow("installed") << false << QString() << u"user"_s << user;
        QTest::newRow("portable copy") << false << u"sekonic.ini"_s << u"program"_s << portable;
        QTest::newRow("layouts alone are no portable copy")
            << false << u"SINAV.fmt"_s << u"user"_s << user;
        QTest::newRow("a folder named sekonic.ini is no settings file")
            << false << u"sekonic.ini/"_s << u"user"_s << user;
        QTest::newRow("--home over an installed copy") << true << QString() << u"given"_s << given;
        QTest::newRow("--home over a portable copy")
            << true << u"sekonic.ini"_s << u"given"_s << given;
    }

    void choice() {
        QFETCH(bool, given);
        QFETCH(QString, besideProgram);
        QTemporaryDir root;
        const QDir dir(root.path());
        ProgramFolderPlaces places;
        places.executableFolder = dir.filePath(u"bin"_s);
        places.userFolder = dir.filePath(u"data/varmok"_s);
        places.exampleFolder = dir.filePath(u"share/varmok/exam"_s);
        if (given) places.given = dir.filePath(u"given"_s);
        QDir().mkpath(places.executableFolder);
        // A name ending in / is made as a folder, so a row can put a folder where the settings
        // file would be.
        if (besideProgram.endsWith(u'/'))
            QDir().mkpath(QDir(places.executableFolder).filePath(besideProgram));
        else if (!besideProgram.isEmpty())
            QVERIFY(MakeFile(QDir(places.executableFolder).filePath(besideProgram)));

        const ProgramFolder chosen = ChooseProgramFolder(places);
        QFETCH(QString, folder);
        // Maps the row's word to the place it names in places.
        const QString expected = folder == u"given"_s     ? places.given
                                 : folder == u"program"_s ? places.executableFolder
                                                          : places.userFolder;
        QCOMPARE(chosen.path, expected);
        QTEST(int(chosen.source), "source");
        QCOMPARE(chosen.problem, QString());
        // Only the user's folder is ever made, and only when it is the one chosen.
        QCOMPARE(QFileInfo::exists(places.userFolder), folder == u"user"_s);
        QCOMPARE(chosen.created, folder == u"user"_s);
        // The given folder is returned even though it does not exist, and it is not made.
        if (folder == u"given"_s) QVERIFY(!QFileInfo::exists(places.given));
    }

    // The first start makes the user's folder and gives it the example's layouts, nothing
    // else: the example's settings fit the example's reader, not the user's.
    void firstStartSeedsTheLayouts() {
        QTemporaryDir root;
        const QDir dir(root.path());
        ProgramFolderPlaces places;
        places.executableFolder = dir.filePath(u"bin"_s);
        places.userFolder = dir.filePath(u"home/.local/share/varmok"_s);
        places.exampleFolder = dir.filePath(u"share/varmok/exam"_s);
        const QDir example(places.exampleFolder);
        // The example holds two layouts, settings, answers and a stack, but only the two .fmt
        // files must reach the new folder.
        QVERIFY(MakeFile(example.filePath(u"SINAV.fmt"_s), "layout one"));
        QVERIFY(MakeFile(example.filePath(u"ANKET.fmt"_s), "layout two"));
        QVERIFY(MakeFile(example.filePath(u"sekonic.ini"_s)));
        QVERIFY(MakeFile(example.filePath(u"answers.txt"_s)));
        QVERIFY(MakeFile(example.filePath(u"stack/00001.sheet"_s)));

        ProgramFolder first = ChooseProgramFolder(places);
        QVERIFY(first.created);
        QCOMPARE(first.problem, QString());
        // Entries sorts by name, so ANKET comes before SINAV.
        QCOMPARE(Entries(first.path), (QStringList{u"ANKET.fmt"_s, u"SINAV.fmt"_s}));
        QFile copy(QDir(first.path).filePath(u"SINAV.fmt"_s));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("layout one"));
        QVERIFY(QFileInfo(first.path).isWritable());

        // What the user removed or changed stays so at the next start.
        QVERIFY(QFile::remove(QDir(first.path).filePath(u"ANKET.fmt"_s)));
        QVERIFY(MakeFile(QDir(first.path).filePath(u"SINAV.fmt"_s), "changed"));
        // The folder already exists, so nothing is copied again: the removed layout stays gone and
        // the changed one keeps its text.
        const ProgramFolder second = ChooseProgramFolder(places);
        QCOMPARE(second.path, first.path);
        QVERIFY(!second.created);
        QCOMPARE(Entries(second.path), QStringList{u"SINAV.fmt"_s});
        QFile changed(QDir(second.path).filePath(u"SINAV.fmt"_s));
        QVERIFY(changed.open(QIODevice::ReadOnly));
        QCOMPARE(changed.readAll(), QByteArray("changed"));
    }

    // A user folder that cannot be made is told; the program goes on with it all the same,
    // an empty layout list, as with a folder that holds nothing.
    void userFolderProblems_data() {
        QTest::addColumn<QString>("userFolder");
        QTest::addColumn<QString>("blocker");  // a file where a folder should be
        QTest::addColumn<QString>("problem");
        QTest::newRow("a file in its place")
            << u"data/varmok"_s << u"data/varmok"_s
            << u"cannot create the program folder %1: Not a directory"_s;
        QTest::newRow("a file in the way above it")
            << u"data/varmok"_s << u"data"_s
            << u"cannot create the program folder %1: Not a directory"_s;
        QTest::newRow("no user data folder")
            << QString() << QString() << u"no folder for the user's data"_s;
    }

    void userFolderProblems() {
        QFETCH(QString, userFolder);
        QFETCH(QString, blocker);
        QTemporaryDir root;
        const QDir dir(root.path());
        ProgramFolderPlaces places;
        places.executableFolder = dir.filePath(u"bin"_s);
        // An empty column leaves userFolder unset, the case with no user data folder.
        if (!userFolder.isEmpty()) places.userFolder = dir.filePath(userFolder);
        places.exampleFolder = dir.filePath(u"exam"_s);
        QVERIFY(MakeFile(dir.filePath(u"exam/SINAV.fmt"_s)));
        // The blocker is a file, either at data/varmok itself or at data, so the folder's parent
        // cannot be made as a folder.
        if (!blocker.isEmpty()) QVERIFY(MakeFile(dir.filePath(blocker)));

        const ProgramFolder chosen = ChooseProgramFolder(places);
        QFETCH(QString, problem);
        // The system's reason follows the folder.
        problem.replace(u"%1"_s, places.userFolder);
        QVERIFY2(chosen.problem.startsWith(problem), qPrintable(chosen.problem));
        QVERIFY(!chosen.created);
        QVERIFY(!chosen.path.isEmpty());
    }

    // Without an example beside the program (a build folder) the new folder starts empty.
    void noExampleToSeedFrom() {
        QTemporaryDir root;
        ProgramFolderPlaces places;
        // The example folder is never made, so there is nothing to copy.
        places.executableFolder = root.filePath(u"bin"_s);
        places.userFolder = root.filePath(u"varmok"_s);
        places.exampleFolder = root.filePath(u"share/varmok/exam"_s);
        const ProgramFolder chosen = ChooseProgramFolder(places);
        QVERIFY(chosen.created);
        QCOMPARE(chosen.problem, QString());
        QCOMPARE(Entries(chosen.path), QStringList());
    }

    void caption_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        // Both rows use the same path; only the leading words change with the language.
        QTest::newRow("Turkish") << int(kLanguageTurkish)
                                 << u"Program klasörü: /home/ayse/.local/share/varmok"_s;
        QTest::newRow("English") << int(kLanguageEnglish)
                                 << u"Program folder: /home/ayse/.local/share/varmok"_s;
    }

    void caption() {
        QFETCH(int, language);
        QTEST(ProgramFolderCaption(language, u"/home/ayse/.local/share/varmok"_s), "caption");
    }

    // varmok-cli, without --home, works in the folder the window uses: made at the first start
    // under $XDG_DATA_HOME, or ~/.local/share without it.
    void commandLineUsesTheWindowsFolder_data() {
        QTest::addColumn<bool>("xdgDataHome");
        QTest::addColumn<QString>("folder");
        QTest::newRow("XDG_DATA_HOME") << true << u"xdg/varmok"_s;
        QTest::newRow("~/.local/share") << false << u"home/.local/share/varmok"_s;
    }

    void commandLineUsesTheWindowsFolder() {
        QFETCH(bool, xdgDataHome);
        QFETCH(QString, folder);
        QTemporaryDir root;
        const QString home = root.filePath(u"home"_s);
        QDir().mkpath(home);
        // Without the XDG row, data is empty, so RunCliAs removes XDG_DATA_HOME and the folder
        // falls under HOME.
        const QString data = xdgDataHome ? root.filePath(u"xdg"_s) : QString();
        const QString programFolder = root.filePath(folder);

        // The first run makes the folder and writes the setting. The second, a separate process,
        // reads it back, which shows both runs chose the same folder.
        const CliResult set = RunCliAs(home, data, {u"settings"_s, u"--set"_s, u"Language=1"_s});
        QCOMPARE(set.exitCode, 0);
        QCOMPARE(set.err, QByteArray());
        QVERIFY(QFileInfo(QDir(programFolder).filePath(u"sekonic.ini"_s)).isFile());
        const CliResult shown = RunCliAs(home, data, {u"settings"_s});
        QCOMPARE(shown.exitCode, 0);
        QVERIFY(shown.out.contains("\"Language\": 1"));
    }

    // A program folder that cannot be made stops the command with the reason, and nothing is
    // written anywhere else.
    void commandLineFolderCannotBeMade() {
        QTemporaryDir root;
        // XDG_DATA_HOME will name this file, so no folder can be made under it.
        QVERIFY(MakeFile(root.filePath(u"xdg"_s)));
        const CliResult r = RunCliAs(root.path(), root.filePath(u"xdg"_s),
                                     {u"settings"_s, u"--set"_s, u"Language=1"_s});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains("cannot create the program folder"), r.err.constData());
        // HOME is the same root, so a folder made under ~/.local/share instead would show up here
        // as a second entry.
        QCOMPARE(Entries(root.path()), QStringList{u"xdg"_s});
    }
};

QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "test_program_folder.moc"
