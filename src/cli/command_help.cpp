/*
 * Builds a command's help text from its CommandHelp and reads its arguments, checking for a help
 * request first. CommandHelpText writes the usage lines, the summary and an aligned options table,
 * always adding -h/--help as the last entry. ParseCommandLine prints the help or a parse error and
 * returns an exit code, or returns nothing and leaves the parsed options in the parser for the
 * command.
 */
#include "command_help.h"

#include "cli_output.h"
#include "commands.h"

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace varmok::cli {

namespace {

const QCommandLineOption& HelpOption() {
    // The static instance is built once and shared by every help text.
    static const QCommandLineOption option({u"h"_s, u"help"_s}, u"Show this help and exit."_s);
    return option;
}

QString OptionNames(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? u"-"_s : u"--"_s) + name;
    QString text = names.join(u", "_s);
    if (!option.valueName().isEmpty()) text += u" <"_s + option.valueName() + u'>';
    return text;
}

QString OptionExplanation(const QCommandLineOption& option) {
    QString text = option.description();
    const QStringList defaults = option.defaultValues();
    // Defaults come from the option itself, so a change to them shows up in the help text with no
    // further edit.
    if (!defaults.isEmpty()) text += u" Default: "_s + defaults.join(u", "_s) + u'.';
    return text;
}

}  // namespace

QString CommandHelpText(const CommandHelp& help) {
    const QString head = u"usage: varmok-cli "_s + help.name + u' ';
    QString text = head;
    const QStringList synopsis = help.synopsis.split(u'\n');
    for (qsizetype i = 0; i < synopsis.size(); ++i) {
        // Later synopsis lines are indented by the width of "usage: varmok-cli NAME ", which lines
        // them up under the first line.
        if (i > 0) text += QString(head.size(), u' ');
        text += synopsis[i] + u'\n';
    }
    text += u'\n' + help.summary + u"\n\noptions:\n"_s;

    QList<QCommandLineOption> options = help.options;
    options << HelpOption();
    qsizetype width = 0;
    for (const QCommandLineOption& option : options)
        width = std::max(width, OptionNames(option).size());
    // Long option names would push every explanation off the line.
    width = std::min<qsizetype>(width, 28);
    for (const QCommandLineOption& option : options) {
        const QString names = OptionNames(option);
        text += u"  "_s + names;
        // A names column of width w puts every explanation at column w + 4: 2 spaces of indent,
        // the names padded to w, then 2 spaces. Names longer than the cap therefore start their
        // explanation on the next line at that same column.
        if (names.size() > width)
            text += u'\n' + QString(width + 4, u' ');
        else
            text += QString(width - names.size() + 2, u' ');
        text += OptionExplanation(option) + u'\n';
    }
    return text;
}

bool HelpAsked(const QStringList& arguments) {
    // Starts at 1 to skip the command name. A "--" ends the options, so "-h" after it is an
    // argument and not a help request.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--"_s) return false;
        if (a == u"--help"_s || a == u"-h"_s) return true;
    }
    return false;
}

bool AnswerHelp(const QStringList& arguments, const CommandHelp& help) {
    if (!HelpAsked(arguments)) return false;
    std::fputs(CommandHelpText(help).toUtf8().constData(), stdout);
    return true;
}

std::optional<int> ParseCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                    const CommandHelp& help) {
    // Asked for help, the command's other arguments do not matter, even wrong ones.
    if (AnswerHelp(arguments, help)) return kOk;
    parser.addOptions(help.options);
    // parse, unlike process, does not exit by itself, so the error is printed here with a pointer
    // to --help and the command exits with kBadInput.
    if (!parser.parse(arguments)) {
        PrintError(parser.errorText() + u" (varmok-cli "_s + help.name + u" --help lists them)"_s);
        return kBadInput;
    }
    return std::nullopt;
}

}  // namespace varmok::cli
