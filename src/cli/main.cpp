/*
 * Entry point of the command-line tool: picks a Qt application kind from the raw arguments,
 * answers --version and --help itself, and passes every other run to the command whose help name
 * matches the first argument. Each Commands entry pairs a run function with a help function, so
 * one line serves both the lookup by name and the usage listing.
 */
#include "cli_output.h"
#include "commands.h"
#include "file_safety/safe_file.h"
#include "settings/runtime_folder.h"
#include "varmok_version.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A run function receives the whole argument list, the command's name first; help is called each
// time a name is matched or listed.
struct Command {
    int (*run)(const QStringList&);
    varmok::cli::CommandHelp (*help)();
};

// Every command, in the order the help lists them. A new command adds its line here.
const std::vector<Command>& Commands() {
    using namespace varmok::cli;
    static const std::vector<Command> commands = {
        {RunReadCommand, ReadCommandHelp},         {RunSettingsCommand, SettingsCommandHelp},
        {RunDecodeCommand, DecodeCommandHelp},     {RunRenderCommand, RenderCommandHelp},
        {RunSynthCommand, SynthCommandHelp},       {RunPrintCommand, PrintCommandHelp},
        {RunScanCommand, ScanCommandHelp},         {RunDegradeCommand, DegradeCommandHelp},
        {RunLayoutCommand, LayoutCommandHelp},     {RunScoreCommand, ScoreCommandHelp},
        {RunScannersCommand, ScannersCommandHelp}, {RunExamCommand, ExamCommandHelp},
    };
    return commands;
}

// Compares the name exactly, case included, against each command's help name in table order; the
// pointer points into the static table and stays valid, and null means no command has that name.
const Command* FindCommand(const QString& name) {
    for (const Command& command : Commands())
        if (command.help().name == name) return &command;
    return nullptr;
}

QString Usage() {
    QString text =
        u"usage: varmok-cli COMMAND [OPTIONS]\n"
        "       varmok-cli COMMAND --help     the command's options, a line each\n"
        "       varmok-cli --version\n\n"
        "Reads hand-marked sheets into data files without a window.\n\ncommands:\n"_s;
    for (const Command& command : Commands()) {
        const varmok::cli::CommandHelp help = command.help();
        // leftJustified pads a name to ten characters and cuts nothing, so "read" gets six spaces
        // before its summary and a longer name simply pushes the summary right.
        text += u"  "_s + help.name.leftJustified(10) + help.summary + u'\n';
    }
    return text;
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

}  // namespace

int main(int argc, char** argv) {
    // Past the file-size limit a write fails and is told, instead of ending the program.
    varmok::IgnoreFileSizeSignal();
    varmok::PrepareRuntimeFolder();
    // Commands that draw text need the fonts of a GUI application; the offscreen platform opens
    // no window. The others keep the plain one.
    const std::set<std::string_view> drawingCommands = {"print", "score"};
    std::unique_ptr<QCoreApplication> app;
    // A run that writes pictures of the pages it cannot read draws their legends.
    const bool drawingRun = argc > 1 && std::string_view(argv[1]) == "read" &&
                            std::any_of(argv + 2, argv + argc, [](const char* a) {
                                return std::string_view(a).starts_with("--page-pictures");
                            });
    if (argc > 1 && (drawingCommands.count(argv[1]) > 0 || drawingRun)) {
        // A platform already named in the environment is kept.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(u"varmok-cli"_s);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(VARMOK_VERSION));
    // mid(1) drops the program name, so arguments[0] is the command name that the run function
    // also gets.
    QStringList arguments = QCoreApplication::arguments().mid(1);

    const QString first = arguments.value(0);
    if (first == u"--version"_s || first == u"-v"_s) {
        Print(stdout, u"varmok-cli "_s + QCoreApplication::applicationVersion() + u'\n');
        return varmok::cli::kOk;
    }
    if (first == u"--help"_s || first == u"-h"_s || (first == u"help"_s && arguments.size() == 1)) {
        Print(stdout, Usage());
        return varmok::cli::kOk;
    }
    // "help COMMAND" is "COMMAND --help".
    if (first == u"help"_s) arguments = {arguments[1], u"--help"_s};
    if (arguments.isEmpty()) {
        Print(stderr, Usage());
        return varmok::cli::kBadInput;
    }
    const Command* command = FindCommand(arguments[0]);
    if (!command) {
        varmok::cli::PrintError(
            u"unknown command: %1 (varmok-cli --help lists them)"_s.arg(arguments[0]));
        return varmok::cli::kBadInput;
    }
    return command->run(arguments);
}
