/*
 * Implements the `settings` command, which prints the settings of a program folder as JSON. It can
 * first change fields the way the settings panel does and save them. A hand-written parser reads
 * --home and --set, with everything after --set taken as Field=Value. The settings file is loaded,
 * and if there are edits the panel is opened and each field is set in the order given. The file is
 * saved only when every field was accepted.
 */
#include "cli_output.h"
#include "command_inputs.h"
#include "commands.h"
#include "settings/settings_fields.h"
#include "settings/settings_file.h"

#include <QFileInfo>

namespace varmok::cli {

namespace {

using namespace Qt::Literals::StringLiterals;

// `set` turns true as soon as --set appears, even when no assignment follows, so that an empty
// --set can be refused.
struct SettingsArguments {
    QString home;
    bool set = false;
    QStringList assignments;  // "Field=Value", in the order given
};

// --home DIR, then --set followed by one or more Field=Value; "--opt=value" spellings too.
bool ParseArguments(const QStringList& arguments, SettingsArguments& out, QString& error) {
    // Bare words count as assignments only after --set, and --home ends that run.
    bool afterSet = false;
    bool homeGiven = false;
    // The first entry of `arguments` is skipped.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--home"_s || a.startsWith(u"--home="_s)) {
            afterSet = false;
            if (a == u"--home"_s) {
                if (++i >= arguments.size()) {
                    error = u"--home needs a folder"_s;
                    return false;
                }
                out.home = arguments[i];
            } else {
                // 7 is the length of "--home=", so "--home=/srv/x" gives "/srv/x".
                out.home = a.mid(7);
            }
            homeGiven = true;
        } else if (a == u"--set"_s) {
            out.set = afterSet = true;
        } else if (a.startsWith(u"--set="_s)) {
            out.set = afterSet = true;
            // 6 is the length of "--set=", so "--set=A=1" gives the assignment "A=1".
            out.assignments << a.mid(6);
        } else if (afterSet && !a.startsWith(u"--"_s)) {
            out.assignments << a;
        } else {
            error = u"unexpected argument: %1"_s.arg(a);
            return false;
        }
    }
    // "--home=" or "--home" followed by an empty folder is refused here.
    if (homeGiven && out.home.isEmpty()) {
        error = u"--home needs a folder"_s;
        return false;
    }
    if (out.set && out.assignments.isEmpty()) {
        error = u"--set needs Field=Value"_s;
        return false;
    }
    // Every assignment is checked for an '=' before any file is read.
    for (const QString& assignment : out.assignments) {
        if (!assignment.contains(u'=')) {
            error = u"--set takes Field=Value: %1"_s.arg(assignment);
            return false;
        }
    }
    return true;
}

}  // namespace

CommandHelp SettingsCommandHelp() {
    return {
        u"settings"_s,
        u"[--home DIR] [--set Field=Value...]"_s,
        u"Prints the settings as JSON; --set changes and saves them as the settings panel would."_s,
        {
            {u"home"_s,
             u"Program folder holding sekonic.ini (default: the window's, "
             "~/.local/share/varmok)."_s,
             u"dir"_s},
            {u"set"_s,
             u"Fields to change, each Field=Value: a choice by its number, a flag 0 or 1, "
             "a text as typed."_s,
             u"Field=Value..."_s},
        }};
}

int RunSettingsCommand(const QStringList& arguments) {
    // A help request ends the command with kOk before parsing.
    if (AnswerHelp(arguments, SettingsCommandHelp())) return kOk;
    SettingsArguments args;
    QString error;
    if (!ParseArguments(arguments, args, error)) {
        PrintError(error);
        return kBadInput;
    }
    // The given folder, which may be empty, is resolved by ProgramFolderArgument before the check
    // that it is a directory.
    args.home = ProgramFolderArgument(args.home);
    if (!QFileInfo(args.home).isDir()) {
        PrintError(u"no such folder: %1"_s.arg(args.home));
        return kBadInput;
    }

    const QString path = SettingsFilePath(args.home);
    SettingsModel panel;
    AppSettings settings;
    const SettingsLoad load = LoadSettings(path, panel, settings);
    // Only an unreadable file stops the command, and any other load state continues with what was
    // loaded.
    if (load.state == SettingsFileState::Unreadable) {
        PrintError(u"cannot read %1: %2"_s.arg(path, load.error));
        return kBadInput;
    }

    if (args.set) {
        // The panel is opened before any field is set.
        panel.OpenPanel();
        for (const QString& assignment : args.assignments) {
            // The split is at the first '=', so "Name=a=b" sets Name to "a=b".
            const qsizetype eq = assignment.indexOf(u'=');
            const QString problem =
                SetSettingsField(panel, assignment.left(eq), assignment.mid(eq + 1));
            if (!problem.isEmpty()) {
                // One rejected field stops the command before SaveSettings, so the file is left
                // unchanged.
                PrintError(problem + u"; nothing saved"_s);
                return kBadInput;
            }
        }
        if (const QString saveError = SaveSettings(path, panel, settings); !saveError.isEmpty()) {
            PrintError(saveError);
            return kFailed;
        }
    }
    // The settings are printed in every successful case, after saving when --set was given.
    PrintJson(SettingsToJson(settings));
    return kOk;
}

}  // namespace varmok::cli
