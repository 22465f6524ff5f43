/*
 * Runs the layout subcommands check, show, save and new on layout files; RunLayoutCommand picks
 * one by name from a map. Each subcommand builds its own QCommandLineParser, adds its options and
 * goes through Parse, which adds --help, prints the help with a usage line for this subcommand, or
 * reports a parse error. check and show load the one named file through LoadNamedLayout. save
 * reads raw bytes, reports on stderr what is dropped and writes the layout through SaveLayout,
 * while new turns its options into WizardAnswers and writes the layout the wizard makes. Messages
 * follow --language where the subcommand offers it, and show always loads in English.
 */
#include "cli_output.h"
#include "commands.h"
#include "file_safety/safe_file.h"
#include "layout/layout_checks.h"
#include "layout/layout_loader.h"
#include "layout/layout_saver.h"
#include "layout/mark_matrix.h"
#include "layout/other_encoding.h"
#include "layout_design/layout_wizard.h"
#include "messages/message.h"
#include "reading/field_columns.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace varmok::cli {

namespace {

using namespace Qt::Literals::StringLiterals;

// Printed to stderr when the subcommand word is missing or unknown.
const char* const kLayoutUsage =
    "usage: varmok-cli layout SUBCOMMAND [OPTIONS]   (each answers --help)\n"
    "  check F.fmt [--language tr|en]      findings one a line; exit 0 without errors,\n"
    "                                      1 with errors, 2 when the file cannot be read\n"
    "  show F.fmt [--json]                 the header and the fields, with their record columns\n"
    "  save --in F.fmt --out G.fmt [--encoding ansi|utf8]\n"
    "                                      writes the layout again, in its own or another "
    "encoding\n"
    "  new --out F.fmt [--number DIGITS] [--name LETTERS] [--booklets LETTERS]\n"
    "      [--tests \"NAME:COUNT,...\"] [--choices LETTERS] [--timing-lines N] [--language tr|en]\n"
    "                                      makes a layout from a few answers\n";

// Defaults to "en", so English() sees "en" whenever the option is left out.
QCommandLineOption LanguageOption() {
    return {u"language"_s, u"Language of the messages (and of new titles): tr or en."_s, u"tr|en"_s,
            u"en"_s};
}

// Parses the subcommand's options; prints the help or why not, and gives the exit code to end
// with when it should not go on.
std::optional<int> Parse(QCommandLineParser& parser, const QStringList& arguments,
                         const QString& usage, const QString& explanation) {
    // Each parser gets its own --help, and it is answered before any required option is checked,
    // so "layout save --help" works without --in or --out.
    parser.addOption({u"help"_s, u"Shows this help."_s});
    parser.setApplicationDescription(explanation);
    // An unknown option or a missing option value ends the run as bad input, with the parser's
    // reason.
    if (!parser.parse(arguments)) {
        PrintError(parser.errorText());
        return kBadInput;
    }
    if (parser.isSet(u"help"_s)) {
        QString help = parser.helpText();
        // Replaces the start of Qt's help text, which holds the program's generic usage, with
        // "Usage: varmok-cli layout " followed by the given usage.
        help.replace(help.indexOf(u"Usage: "_s), help.indexOf(u'\n') + 1,
                     u"Usage: varmok-cli layout "_s + usage + u'\n');
        std::fputs(help.toUtf8().constData(), stdout);
        return kOk;
    }
    return std::nullopt;
}

// Whether the messages are English: --language en (the default) or tr; empty, after telling
// why, for anything else.
std::optional<bool> English(const QCommandLineParser& parser) {
    // Lowercased, so "EN" and "Tr" are accepted; the error message quotes the value as it was
    // typed.
    const QString language = parser.value(u"language"_s).toLower();
    if (language == u"en"_s || language == u"tr"_s) return language == u"en"_s;
    PrintError(u"--language takes tr or en, not \"%1\""_s.arg(parser.value(u"language"_s)));
    return std::nullopt;
}

// The one layout file named as the subcommand's argument.
std::optional<FormLayout> LoadNamedLayout(const QCommandLineParser& parser, const QString& what,
                                          bool english) {
    // The first positional argument is the subcommand word itself, since the program name "layout"
    // was taken by the parser. For example, "layout check a.fmt b.fmt" leaves two files and is
    // refused.
    const QStringList files = parser.positionalArguments().mid(1);
    if (files.size() != 1) {
        PrintError(u"layout %1 needs one layout file"_s.arg(what));
        return std::nullopt;
    }
    LayoutFile file = LoadLayoutFile(files[0], english);
    if (!file.error.isEmpty()) {
        PrintError(file.error);
        return std::nullopt;
    }
    return std::move(file.layout);
}

int RunCheck(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(LanguageOption());
    if (auto end = Parse(parser, arguments, u"check F.fmt [--language tr|en]"_s,
                         u"Checks a layout file: each finding on a line, \"error:\" for what "
                         u"makes a field or the layout unreadable, \"warning:\" for what is "
                         u"readable but likely not meant. Exit 0 without errors, 1 with errors, "
                         u"2 when the file cannot be read."_s))
        return *end;
    const std::optional<bool> language = English(parser);
    if (!language) return kBadInput;
    const bool english = *language;
    // A file that cannot be loaded is bad input, the exit code the help gives as 2.
    const std::optional<FormLayout> layout = LoadNamedLayout(parser, u"check"_s, english);
    if (!layout) return kBadInput;
    const std::vector<LayoutFinding> findings = CheckLayout(*layout);
    // Counts the UTF-8-without-mark error found below together with the error findings.
    int errors = 0;
    // UTF-8 without its mark is read as windows-1254: every Turkish text is two letters off.
    const QString path = parser.positionalArguments().value(1);
    // The file is read again as raw bytes only for this test. If it cannot be read, the test is
    // skipped quietly, and it only applies when the layout was not loaded as UTF-8.
    if (const FileBytes file = ReadPlainFile(path, kSmallFileLimit, english);
        !layout->isUtf8 && file.ok() && OtherEncodingOf(file.bytes, false) == OtherEncoding::Utf8) {
        PrintLine(u"error: "_s + MessageText({MessageCode::LayoutUtf8WithoutMark, {path}},
                                             MessageLanguage(english)));
        ++errors;
    }
    for (const LayoutFinding& finding : findings) {
        PrintLine(finding.Text(english));
        if (finding.isError()) ++errors;
    }
    // Warnings are the findings that are not errors; the encoding error above never appears in
    // findings.
    const int warnings = static_cast<int>(std::count_if(
        findings.begin(), findings.end(), [](const LayoutFinding& f) { return !f.isError(); }));
    // The counts go to stderr, so stdout holds only the findings, one per line.
    PrintError(MessageText(
        {MessageCode::LayoutCheckCounts, {QString::number(errors), QString::number(warnings)}},
        MessageLanguage(english)));
    return errors > 0 ? kFailed : kOk;
}

// An empty range becomes JSON null; any other range becomes a two-number array of first and last.
QJsonValue ColumnsJson(const FieldColumnRange& range) {
    if (range.empty()) return QJsonValue::Null;
    return QJsonArray{range.first, range.last};
}

// A null QChar becomes an empty string rather than a NUL character in the output.
QString CharText(QChar c) { return c.isNull() ? QString() : QString(c); }

QJsonObject LayoutJson(const FormLayout& layout) {
    const QJsonObject header{
        {u"lines"_s, layout.expectedLineCount},
        {u"channels"_s, layout.channelText},
        {u"threshold"_s, layout.densityThreshold},
        {u"reversed"_s, layout.reversedOrientation},
        {u"multiMark"_s, layout.multiMarkText},
        {u"blank"_s, layout.blankText},
        {u"encoding"_s, layout.isUtf8 ? u"utf8"_s : u"ansi"_s},
        {u"fieldCount"_s, layout.fieldCount},
        {u"firstBackField"_s, layout.firstBackField},
    };
    // The columns vector is indexed by field number, the same 1-based i that layout.field() takes.
    const std::vector<FieldColumnRange> columns = FieldColumns(layout);
    QJsonArray fields;
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& f = layout.field(i);
        // A firstBackField of 0 puts every field on the front. With 5 and eight fields, fields 5
        // to 8 are on the back.
        const bool back = layout.firstBackField > 0 && i >= layout.firstBackField;
        fields.append(QJsonObject{
            {u"index"_s, i},
            {u"side"_s, back ? u"back"_s : u"front"_s},
            {u"x1"_s, f.x1},
            {u"x2"_s, f.x2},
            {u"y1"_s, f.y1},
            {u"y2"_s, f.y2},
            {u"direction"_s, CharText(f.direction)},
            {u"spacing"_s, f.spacing},
            {u"kind"_s, CharText(f.kind)},
            {u"type"_s, f.typeCode},
            {u"alphabet"_s, f.alphabet},
            {u"label"_s, f.labelText},
            {u"title"_s, f.title},
            {u"columns"_s, ColumnsJson(columns[static_cast<std::size_t>(i)])},
        });
    }
    return QJsonObject{{u"header"_s, header}, {u"fields"_s, fields}};
}

void PrintLayoutText(const FormLayout& layout) {
    PrintLine(u"%1 timing lines, threshold %2, %3orientation, multi-mark \"%4\", blank \"%5\", %6"_s
                  .arg(layout.expectedLineCount)
                  .arg(layout.densityThreshold)
                  .arg(layout.reversedOrientation ? u"reversed "_s : u"normal "_s,
                       layout.multiMarkText, layout.blankText,
                       layout.isUtf8 ? u"UTF-8"_s : u"windows-1254"_s));
    const std::vector<FieldColumnRange> columns = FieldColumns(layout);
    PrintLine(u"  #  side   lines    channels dir kind type columns  title"_s);
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& f = layout.field(i);
        const FieldColumnRange& range = columns[static_cast<std::size_t>(i)];
        const bool back = layout.firstBackField > 0 && i >= layout.firstBackField;
        const QString direction =
            CharText(f.direction) + (f.spacing != 0 ? QString::number(f.spacing - 1) : QString());
        // Each arg fills the lowest remaining marker. A positive width pads on the left and a
        // negative one on the right, which keeps the columns under the header line.
        PrintLine(u"%1  %2  %3-%4  %5-%6  %7 %8 %9 %10  %11"_s.arg(i, 3)
                      .arg(back ? u"back "_s : u"front"_s)
                      .arg(f.x1, 3)
                      .arg(f.x2, -3)
                      .arg(f.y1, 3)
                      .arg(f.y2, -3)
                      .arg(direction, -3)
                      .arg(CharText(f.kind), -4)
                      .arg(f.typeCode, -4)
                      .arg(range.empty() ? u"-"_s : u"%1-%2"_s.arg(range.first).arg(range.last), -7)
                      .arg(f.title));
    }
}

int RunShow(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption({u"json"_s, u"Prints the header and the fields as one JSON object."_s});
    if (auto end = Parse(parser, arguments, u"show F.fmt [--json]"_s,
                         u"Shows a layout file: its header and every field with its place on the "
                         u"sheet, its kind and type, and the columns it fills in a record "
                         u"without separators."_s))
        return *end;
    // show always loads with English messages, since it has no --language option.
    const std::optional<FormLayout> layout = LoadNamedLayout(parser, u"show"_s, true);
    if (!layout) return kBadInput;
    if (parser.isSet(u"json"_s))
        PrintJson(LayoutJson(*layout));
    else
        PrintLayoutText(*layout);
    return kOk;
}

// Has three outcomes: nothing with ok true when --encoding is absent (keep the file's own
// encoding), an encoding, or nothing with ok false after printing why. Both "utf8" and "utf-8" are
// accepted.
std::optional<LayoutEncoding> EncodingArgument(const QCommandLineParser& parser, bool& ok) {
    ok = true;
    if (!parser.isSet(u"encoding"_s)) return std::nullopt;
    const QString value = parser.value(u"encoding"_s).toLower();
    if (value == u"ansi"_s) return LayoutEncoding::Ansi;
    if (value == u"utf8"_s || value == u"utf-8"_s) return LayoutEncoding::Utf8;
    ok = false;
    PrintError(u"--encoding takes ansi or utf8"_s);
    return std::nullopt;
}

int RunSave(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({
        {u"in"_s, u"Layout file to read."_s, u"file"_s},
        {u"out"_s, u"Layout file to write (may be the same file)."_s, u"file"_s},
        {u"encoding"_s,
         u"ansi (windows-1254) or utf8 (with its byte-order mark); the file's own "
         u"when not given."_s,
         u"ansi|utf8"_s},
        LanguageOption(),
    });
    if (auto end = Parse(parser, arguments, u"save --in F.fmt --out G.fmt [--encoding ansi|utf8]"_s,
                         u"Loads a layout file and writes it again. What the file holds that is "
                         u"never read (value 5, lines after an empty line, ...) is told on "
                         u"standard error as it is left out; the copy decodes every sheet as the "
                         u"original does. Exit 1 when it cannot be written."_s))
        return *end;
    // Checked after Parse, so --help still answers without these options.
    if (!parser.isSet(u"in"_s) || !parser.isSet(u"out"_s)) {
        PrintError(u"layout save needs --in and --out"_s);
        return kBadInput;
    }
    bool ok = true;
    const std::optional<LayoutEncoding> encoding = EncodingArgument(parser, ok);
    if (!ok) return kBadInput;
    const std::optional<bool> language = English(parser);
    if (!language) return kBadInput;
    const bool english = *language;
    // The whole file is read into memory before anything is written, which is why --out may name
    // the same file as --in.
    const FileBytes original = ReadPlainFile(parser.value(u"in"_s), kSmallFileLimit, english);
    if (!original.ok()) {
        PrintError(original.error);
        return kBadInput;
    }
    const FormLayout layout = ParseLayoutBytes(original.bytes);
    // Every change is told on stderr before writing, so the changes are shown even when the write
    // then fails.
    for (const LayoutChange& change : ChangesOnSave(original.bytes, encoding))
        PrintError(change.Text(english));
    // A nullopt encoding keeps the encoding the layout file already has.
    if (const QString error = SaveLayout(layout, parser.value(u"out"_s), encoding, english);
        !error.isEmpty()) {
        PrintError(error);
        return kFailed;
    }
    return kOk;
}

int RunNew(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({
        {u"out"_s, u"Layout file to write."_s, u"file"_s},
        {u"number"_s, u"Digits of the student number (0 for none)."_s, u"digits"_s, u"0"_s},
        {u"name"_s, u"Letters of the name (0 for none)."_s, u"letters"_s, u"0"_s},
        {u"booklets"_s, u"Booklet types, one letter each (e.g. AB); none when not given."_s,
         u"letters"_s},
        {u"tests"_s, u"Tests with their question counts: \"NAME:COUNT,NAME:COUNT\"."_s, u"list"_s},
        {u"choices"_s, u"Choices of every question (default ABCDE)."_s, u"letters"_s, u"ABCDE"_s},
        {u"timing-lines"_s, u"Timing lines of the sheet; the fewest that fit when not given."_s,
         u"n"_s, u"0"_s},
        LanguageOption(),
    });
    if (auto end =
            Parse(parser, arguments,
                  u"new --out F.fmt [--number DIGITS] [--name LETTERS] [--booklets LETTERS] "
                  u"[--tests \"NAME:COUNT,...\"] [--choices LETTERS] [--timing-lines N] "
                  u"[--language tr|en]"_s,
                  u"Makes a layout from a few answers: the student number, the name, the "
                  u"booklet type and the tests, placed on the sheet's grid in this order, a "
                  u"test longer than the sheet in several columns. Refuses what does not fit, "
                  u"with the reason."_s))
        return *end;
    if (!parser.isSet(u"out"_s)) {
        PrintError(u"layout new needs --out"_s);
        return kBadInput;
    }
    const std::optional<bool> language = English(parser);
    if (!language) return kBadInput;
    const bool english = *language;
    WizardAnswers answers;
    bool ok = true;
    // A bad value prints its reason and clears ok, but the parsing goes on, so every bad number is
    // reported before the single return below.
    auto number = [&](const QString& name) {
        bool good = false;
        const int value = parser.value(name).toInt(&good);
        if (!good) {
            PrintError(u"--%1 takes a whole number"_s.arg(name));
            ok = false;
        }
        return value;
    };
    answers.numberDigits = number(u"number"_s);
    answers.nameLetters = number(u"name"_s);
    answers.timingLines = number(u"timing-lines"_s);
    if (!ok) return kBadInput;
    // Left out, the sheet gets the fewest lines its fields fit in; given, it is a sheet's count.
    if (parser.isSet(u"timing-lines"_s) &&
        (answers.timingLines < 1 || answers.timingLines > MarkMatrix::kLines)) {
        PrintError(
            u"--timing-lines takes 1 to %1 (leave it out for the fewest the fields fit in)"_s.arg(
                MarkMatrix::kLines));
        return kBadInput;
    }
    // Empty when --booklets is left out, which means no booklet type field.
    answers.bookletTypes = parser.value(u"booklets"_s);
    answers.choices = parser.value(u"choices"_s);
    QString error;
    // A malformed --tests list is bad input, with the reason ParseWizardTests gives.
    if (!ParseWizardTests(parser.value(u"tests"_s), answers.tests, error, english)) {
        PrintError(error);
        return kBadInput;
    }
    const WizardResult made = MakeWizardLayout(answers, english);
    // A set of answers the wizard cannot place on the sheet is treated as bad input, not as a
    // failure.
    if (!made.ok()) {
        PrintError(made.error);
        return kBadInput;
    }
    // A layout no file can carry is a bad answer; a file that cannot be written, a failure.
    const LayoutBytes bytes = LayoutFileBytes(made.layout, std::nullopt, english);
    if (!bytes.ok()) {
        PrintError(bytes.error);
        return kBadInput;
    }
    if (const QString why = SavePlainFile(parser.value(u"out"_s), bytes.bytes, english);
        !why.isEmpty()) {
        PrintError(why);
        return kFailed;
    }
    // The finished layout is printed in the same form as "layout show" only after the file has
    // been written.
    PrintLayoutText(made.layout);
    return kOk;
}

}  // namespace

// The command's help, printed by "layout --help", "layout -h" or "layout help".
CommandHelp LayoutCommandHelp() {
    return {
        u"layout"_s,
        u"check F.fmt [--language tr|en]\n"
        "show F.fmt [--json]\n"
        "save --in F.fmt --out G.fmt [--encoding ansi|utf8]\n"
        "new --out F.fmt [--number DIGITS] [--name LETTERS] [--booklets LETTERS]\n"
        "    [--tests \"NAME:COUNT,...\"] [--choices LETTERS] [--timing-lines N]"_s,
        u"Checks, shows, saves and makes layout files; each subcommand answers --help. check "
        "exits 0 without errors, 1 with errors, 2 when the file cannot be read."_s,
        {
            {u"json"_s, u"show: the header and the fields as one JSON object."_s},
            {u"in"_s, u"save: the layout file to read."_s, u"F.fmt"_s},
            {u"out"_s, u"save, new: the layout file to write."_s, u"G.fmt"_s},
            {u"encoding"_s,
             u"save: windows-1254 (ansi) or UTF-8 (utf8); the file's own by default."_s,
             u"ansi|utf8"_s},
            {u"number"_s, u"new: digits of the student number."_s, u"digits"_s},
            {u"name"_s, u"new: letters of the name."_s, u"letters"_s},
            {u"booklets"_s, u"new: booklet types, one letter each."_s, u"letters"_s},
            {u"tests"_s, u"new: tests with their question counts."_s, u"NAME:COUNT,..."_s},
            {u"choices"_s, u"new: choices of every question."_s, u"letters"_s},
            {u"timing-lines"_s, u"new: timing lines of the sheet."_s, u"N"_s},
            {u"language"_s, u"check, new: language of the messages and new titles."_s, u"tr|en"_s},
        }};
}

int RunLayoutCommand(const QStringList& arguments) {
    // Maps each subcommand word to its run function; each of them receives the full argument list.
    const std::map<QString, std::function<int(const QStringList&)>> subcommands = {
        {u"check"_s, RunCheck},
        {u"show"_s, RunShow},
        {u"save"_s, RunSave},
        {u"new"_s, RunNew},
    };
    const QString name = arguments.value(1);
    // The help words are checked before the map lookup, so they never reach the subcommands.
    if (name == u"--help"_s || name == u"-h"_s || name == u"help"_s) {
        std::fputs(CommandHelpText(LayoutCommandHelp()).toUtf8().constData(), stdout);
        return kOk;
    }
    const auto sub = subcommands.find(name);
    // A missing subcommand is an empty name, which the map does not hold, so it also ends here
    // with the usage text.
    if (sub == subcommands.end()) {
        std::fputs(kLayoutUsage, stderr);
        return kBadInput;
    }
    // QCommandLineParser takes the first argument as the program's name.
    return sub->second(arguments);
}

}  // namespace varmok::cli
