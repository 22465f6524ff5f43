#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace varmok::cli {

// What varmok-cli tells about one command. Each command file builds its own, next to the code
// that reads the options, so that the help cannot drift from what the command takes.
struct CommandHelp {
    QString name;      // as typed after varmok-cli
    QString synopsis;  // the options in short, as on the usage line; "\n" starts another line
    QString summary;   // what the command does, one line
    QList<QCommandLineOption> options;
};

// The command's help: its usage, its summary and each option with a line of explanation.
QString CommandHelpText(const CommandHelp& help);

// True when the arguments (the command name first) ask for the command's help: --help or -h
// before a "--".
bool HelpAsked(const QStringList& arguments);

// Reads a command's arguments (the command name first) by its options. Gives the exit code when
// the command is done here: 0 once its help is printed (--help, -h), 2 once arguments that do
// not parse are told; nothing when the command goes on with `parser`.
std::optional<int> ParseCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                    const CommandHelp& help);

// For a command that reads its arguments itself: prints the help and gives true when it is
// asked for.
bool AnswerHelp(const QStringList& arguments, const CommandHelp& help);

}  // namespace varmok::cli
