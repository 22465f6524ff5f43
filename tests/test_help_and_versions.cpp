/*
 * Runs the built command-line and window programs as child processes and checks what they print
 * for help, version and error cases. Run starts a program with an adjusted environment and
 * collects its exit code and both output streams. ListedCommands and OptionLines parse the
 * "commands:" and "options:" sections of help text so that the tests can walk every command the
 * overview lists. Each test slot takes its rows from the matching _data slot. Some cases also
 * check that asking for help writes no files, and that a run without a runtime folder or display
 * prints nothing on standard error.
 */
#include "varmok_version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// One finished run. The exit code stays -1 only when Run's QProcess reports it so.
struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program with the test's environment, less and plus what a case asks for.
Result Run(const QString& program, const QStringList& arguments, const QStringList& unset = {},
           const QList<std::pair<QString, QString>>& set = {}) {
    // The test's own environment is copied first. Names in unset are removed before those in set
    // are inserted, so a name given in both ends up set.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset) env.remove(name);
    for (const auto& [name, value] : set) env.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // Waits up to two minutes. Both streams are read and decoded as UTF-8 only after this wait.
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The command-line program named by VARMOK_CLI, run with the environment unchanged.
Result RunCli(const QStringList& arguments) { return Run(QStringLiteral(VARMOK_CLI), arguments); }

// The command names of the overview's "commands:" section.
QStringList ListedCommands(const QString& overview) {
    QStringList names;
    const qsizetype start = overview.indexOf(u"\ncommands:\n"_s);
    if (start < 0) return names;
    // start + 11 skips the whole "\ncommands:\n" marker (1 + 9 + 1 characters). Scanning goes on
    // to the end of the text, not just to the next heading.
    for (const QString& line : overview.mid(start + 11).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList words = line.simplified().split(u' ');
        // Only lines indented by two spaces with at least two words count, and the first word is
        // taken as the name. For example, "  read  Reads answers" gives "read", while a lone "
        // read" is dropped.
        if (line.startsWith(u"  "_s) && words.size() > 1) names << words.first();
    }
    return names;
}

// Each option line of a command's help: the option's spellings, then what it does.
QMap<QString, QString> OptionLines(const QString& help) {
    QMap<QString, QString> options;
    const qsizetype start = help.indexOf(u"\noptions:\n"_s);
    if (start < 0) return options;
    // Matches a two-space indent, an optional short spelling such as "-h, ", a long spelling, an
    // optional "<value>" placeholder, then spacing and an explanation that starts with a non-space
    // character.
    static const QRegularExpression line(u"^  ((?:-\\w, )?--[\\w-]+)(?: <[^>]+>)?\\s+(\\S.*)$"_s);
    // start + 10 skips "\noptions:\n" (1 + 8 + 1 characters).
    for (const QString& text : help.mid(start + 10).split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = line.match(text);
        // The key is the last ", "-separated spelling, so "  -h, --help  Shows this" is stored as
        // "--help" with the value "Shows this". A line that has no explanation does not match and
        // is not stored.
        if (m.hasMatch()) options.insert(m.captured(1).section(u", "_s, -1), m.captured(2));
    }
    return options;
}

// The folder of example files from VARMOK_EXAMPLES. Some rows build layout and sheet paths under
// it.
const QString kExamples = QStringLiteral(VARMOK_EXAMPLES);

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name.
class HelpAndVersionsTest : public QObject {
    Q_OBJECT

  private slots:
    void overviewAndVersion_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");  // the start of standard output
        QTest::addColumn<QString>("err");  // the start of standard error
        const QString usage = u"usage: varmok-cli COMMAND [OPTIONS]\n"_s;
        QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << usage << QString();
        QTest::newRow("-h") << QStringList{u"-h"_s} << 0 << usage << QString();
        QTest::newRow("help") << QStringList{u"help"_s} << 0 << usage << QString();
        QTest::newRow("--version") << QStringList{u"--version"_s} << 0
                                   << u"varmok-cli " VARMOK_VERSION "\n"_s << QString();
        // Asked for nothing: the overview, as an error.
        QTest::newRow("no command") << QStringList{} << 2 << QString() << usage;
        // An unknown command fails even when --help follows it.
        QTest::newRow("unknown command")
            << QStringList{u"reed"_s, u"--help"_s} << 2 << QString()
            << u"varmok-cli: unknown command: reed (varmok-cli --help lists them)\n"_s;
        // Only the start of the message is fixed here, so more text may follow it on standard
        // error.
        QTest::newRow("help for an unknown command")
            << QStringList{u"help"_s, u"reed"_s} << 2 << QString()
            << u"varmok-cli: unknown command: reed"_s;
    }

    void overviewAndVersion() {
        QFETCH(QStringList, arguments);
        const Result r = RunCli(arguments);
        // QTEST compares the value against this row's "exitCode" column.
        QTEST(r.exitCode, "exitCode");
        QFETCH(QString, out);
        QFETCH(QString, err);
        QVERIFY2(r.out.startsWith(out), qPrintable(r.out));
        QVERIFY2(r.err.startsWith(err), qPrintable(r.err));
        // A prefix check against an empty string always passes, so an empty column instead
        // requires the stream to be empty as a whole.
        if (out.isEmpty()) QCOMPARE(r.out, QString());
        if (err.isEmpty()) QCOMPARE(r.err, QString());
    }

    // Every command the overview lists answers --help with its own usage, its summary and an
    // explained line for each option: a command that joins without help fails here.
    void everyListedCommandExplainsItself() {
        const Result overview = RunCli({u"--help"_s});
        const QStringList commands = ListedCommands(overview.out);
        // These commands must appear in the overview, but the loop below checks every listed
        // command, including any not named here.
        for (const QString& known : {u"read"_s, u"settings"_s, u"decode"_s, u"render"_s, u"synth"_s,
                                     u"print"_s, u"scan"_s, u"degrade"_s})
            QVERIFY2(commands.contains(known), qPrintable(known));
        for (const QString& command : commands) {
            const Result r = RunCli({command, u"--help"_s});
            QCOMPARE(r.exitCode, 0);
            QCOMPARE(r.err, QString());
            QVERIFY2(r.out.startsWith(u"usage: varmok-cli "_s + command + u' '), qPrintable(r.out));
            const QMap<QString, QString> options = OptionLines(r.out);
            // Every option but --help, when the command takes any; a command of subcommands
            // lists them instead, each with its own --help.
            const bool ownOptions = command != u"scanners"_s && command != u"exam"_s;
            // A command with its own options needs --help plus at least one more. The commands
            // "scanners" and "exam" need only --help.
            QVERIFY2(options.size() >= (ownOptions ? 2 : 1), qPrintable(r.out));
            QVERIFY(options.contains(u"--help"_s));
            // No option line without its explanation: a name alone on a line is caught by the
            // line count below.
            const qsizetype optionLines =
                r.out.mid(r.out.indexOf(u"\noptions:\n"_s) + 10).count(u"\n  -"_s) + 1;
            // A line that OptionLines rejected, such as a name with no explanation, is still
            // counted above, so the totals differ and the test fails.
            QCOMPARE(optionLines, options.size());
        }
    }

    // Each command's options, in its own help, whichever way the help is asked for.
    void commandOptions_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("read") << u"read"_s
                              << QStringList{u"--home"_s,   u"--layout"_s,  u"--data"_s,
                                             u"--stack"_s,  u"--answers"_s, u"--transcript"_s,
                                             u"--journal"_s};
        QTest::newRow("settings") << u"settings"_s << QStringList{u"--home"_s, u"--set"_s};
        QTest::newRow("decode") << u"decode"_s
                                << QStringList{u"--layout"_s,        u"--sheet"_s,
                                               u"--double-sided"_s,  u"--back-unit"_s,
                                               u"--density-limit"_s, u"--barcode"_s,
                                               u"--fixed"_s,         u"--counter"_s};
        QTest::newRow("render") << u"render"_s
                                << QStringList{u"--layout"_s,  u"--sheet"_s, u"--out"_s,
                                               u"--preview"_s, u"--cell"_s,  u"--scale"_s};
        QTest::newRow("synth") << u"synth"_s
                               << QStringList{u"--layout"_s, u"--values"_s, u"--out"_s,
                                              u"--seed"_s};
        QTest::newRow("print") << u"print"_s
                               << QStringList{u"--layout"_s, u"--out"_s,     u"--png"_s,
                                              u"--dpi"_s,    u"--values"_s,  u"--pencil"_s,
                                              u"--page"_s,   u"--geometry"_s};
        QTest::newRow("scan") << u"scan"_s
                              << QStringList{u"--layout"_s, u"--page"_s, u"--back"_s,
                                             u"--geometry"_s, u"--out"_s};
        QTest::newRow("degrade") << u"degrade"_s
                                 << QStringList{u"--in"_s,      u"--out"_s,    u"--dpi"_s,
                                                u"--bw"_s,      u"--rotate"_s, u"--noise"_s,
                                                u"--quality"_s, u"--format"_s};
    }

    void commandOptions() {
        QFETCH(QString, command);
        QFETCH(QStringList, options);
        const Result help = RunCli({command, u"--help"_s});
        QCOMPARE(help.exitCode, 0);
        const QMap<QString, QString> lines = OptionLines(help.out);
        for (const QString& option : options)
            QVERIFY2(lines.value(option).size() > 3, qPrintable(option + u'\n' + help.out));
        for (const QStringList& other :
             {QStringList{command, u"-h"_s}, QStringList{u"help"_s, command}}) {
            const Result again = RunCli(other);
            QCOMPARE(again.exitCode, 0);
            QCOMPARE(again.out, help.out);
        }
    }

    // Asked for help, a command does nothing else, whatever else its arguments say.
    void helpDoesNothingElse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{u"decode"_s, u"--bogus"_s, u"--help"_s};
        QTest::newRow("help as an option's value")
            << QStringList{u"read"_s, u"--layout"_s, u"--help"_s};
        // "HOME" is replaced with a fresh temporary folder before the run.
        QTest::newRow("settings to change") << QStringList{
            u"settings"_s, u"--home"_s, u"HOME"_s, u"--set"_s, u"Language=1"_s, u"-h"_s};
        QTest::newRow("a file to write")
            << QStringList{u"render"_s,    u"--layout"_s, kExamples + u"/exam/SINAV.fmt"_s,
                           u"--preview"_s, u"--out"_s,    u"HOME/preview.png"_s,
                           u"--help"_s};
    }

    void helpDoesNothingElse() {
        QFETCH(QStringList, arguments);
        QTemporaryDir home;
        // Replaces the text wherever it occurs inside an argument, so "HOME/preview.png" becomes a
        // path inside the temporary folder. The match is case-sensitive, so "--home" is left as it
        // is.
        arguments.replaceInStrings(u"HOME"_s, home.path());
        const Result r = RunCli(arguments);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QString());
        // The first argument is always the command, so the usage must name it.
        QVERIFY(r.out.startsWith(u"usage: varmok-cli "_s + arguments.first()));
        // The temporary folder must still be empty, which shows that nothing was written or
        // changed.
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // Started by a service or a root shell without XDG_RUNTIME_DIR, the commands say nothing on
    // standard error; the runtime folder Qt wants is made private to the user.
    void quietWithoutRuntimeFolder_data() {
        QTest::addColumn<QStringList>("arguments");
        const QString layout = kExamples + u"/exam/SINAV.fmt"_s;
        QTest::newRow("decode") << QStringList{u"decode"_s, u"--layout"_s, layout, u"--sheet"_s,
                                               kExamples + u"/exam/sheets/001-ayse-yilmaz.sheet"_s};
        QTest::newRow("print, which draws text")
            << QStringList{u"print"_s, u"--layout"_s, layout, u"--out"_s, u"TMP/forms.pdf"_s};
        QTest::newRow("render") << QStringList{u"render"_s,    u"--layout"_s, layout,
                                               u"--preview"_s, u"--out"_s,    u"TMP/preview.png"_s};
    }

    void quietWithoutRuntimeFolder() {
        QFETCH(QStringList, arguments);
        QTemporaryDir tmp;
        arguments.replaceInStrings(u"TMP"_s, tmp.path());
        // Removes XDG_RUNTIME_DIR and QT_QPA_PLATFORM and points TMPDIR at a fresh folder. Any
        // fallback runtime folder Qt makes under the temporary path then lands where it can be
        // inspected.
        const Result r =
            Run(QStringLiteral(VARMOK_CLI), arguments, {u"XDG_RUNTIME_DIR"_s, u"QT_QPA_PLATFORM"_s},
                {{u"TMPDIR"_s, tmp.path()}});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QString());
        const QStringList made = QDir(tmp.path()).entryList({u"runtime-*"_s}, QDir::Dirs);
        // When no "runtime-*" folder was made, only the quiet standard error is checked.
        if (!made.isEmpty()) {
            const QFileInfo folder(QDir(tmp.path()).filePath(made.first()));
            // The folder must grant no read, write or execute permission to the group or to
            // others.
            QCOMPARE(
                folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                QFileDevice::Permissions());
        }
    }

    // The windows' version and help are text alone: they need no display.
    void windowVersionWithoutDisplay_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QStringList>("options");  // the help lists them
        const QString gui = QStringLiteral(VARMOK_GUI);
        const QString designer = QStringLiteral(VARMOK_DESIGNER);
        // The window's help must contain these texts, placeholders included.
        const QStringList guiOptions = {u"--home <dir>"_s, u"--stack <dir>"_s, u"--version"_s};
        // Version rows list no options, so the loop in the test slot checks nothing for them.
        QTest::newRow("--version")
            << gui << u"--version"_s << u"varmok " VARMOK_VERSION "\n"_s << QStringList();
        QTest::newRow("-v") << gui << u"-v"_s << u"varmok " VARMOK_VERSION "\n"_s << QStringList();
        QTest::newRow("--help") << gui << u"--help"_s << u"Usage: "_s << guiOptions;
        QTest::newRow("designer --version")
            << designer << u"--version"_s << u"varmok-designer " VARMOK_VERSION "\n"_s
            << QStringList();
        QTest::newRow("designer --help")
            << designer << u"--help"_s << u"Usage: "_s
            << QStringList{u"--english"_s, u"--version"_s, u"layout"_s};
    }

    void windowVersionWithoutDisplay() {
        QFETCH(QString, program);
        QFETCH(QString, option);
        // With DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM removed, there is no display to
        // connect to, so the options must be answered as text alone.
        const Result r =
            Run(program, {option}, {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s});
        QCOMPARE(r.exitCode, 0);
        QFETCH(QString, out);
        // The failure message includes standard error, which helps explain output that starts
        // wrongly.
        QVERIFY2(r.out.startsWith(out), qPrintable(r.out + r.err));
        QFETCH(QStringList, options);
        for (const QString& listed : options) QVERIFY2(r.out.contains(listed), qPrintable(listed));
        QCOMPARE(r.err, QString());
    }
};

// Builds a main function with a QCoreApplication and no GUI application. The moc include supplies
// the Q_OBJECT code for the class defined in this source file.
QTEST_GUILESS_MAIN(HelpAndVersionsTest)
#include "test_help_and_versions.moc"
