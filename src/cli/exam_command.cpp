/*
 * Runs the exam subcommands status, export and send, chosen by RunExamCommand from the kSubs table
 * by the word after "exam". Each subcommand checks its required options through Parse, builds an
 * ExamStore on a PgConnection and opens the exam through Opened; send is the only one that opens
 * with create set true. status prints the store's per-station counts and its repeated unique
 * values as text or as one JSON object. export writes the data file and its ".hat" reject file
 * through ExportExam, and send pushes a data file and its ".hat" file through SendFileLines and
 * then reports the station. Failures end with kBadInput for wrong input and kFailed for everything
 * else.
 */
#include "cli_output.h"
#include "command_inputs.h"
#include "commands.h"
#include "exam_database/exam_export.h"
#include "exam_database/exam_station.h"
#include "exam_database/file_sending.h"
#include "layout/codepage.h"
#include "layout/layout_loader.h"
#include "reading/earlier_records.h"
#include "reading/read_command.h"
#include "run_settings_file.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace varmok::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// The --exam-db option shared by all three subcommands; Opened counts an ExamPasswordInUri error
// as bad input rather than as a failure.
QCommandLineOption UriOption() {
    return {u"exam-db"_s,
            u"The exam database as a libpq URI (postgresql://host/db); the password comes "
            "from ~/.pgpass, PGPASSFILE or PGSERVICE, never from here."_s,
            u"uri"_s};
}
QCommandLineOption ExamOption() { return {u"exam"_s, u"The exam's name."_s, u"name"_s}; }

CommandHelp StatusHelp() {
    return {u"exam status"_s,
            u"--exam-db URI --exam NAME [--json]"_s,
            u"Per station: sheets saved, rejected, the last sheet's time and what still waits "
            "to be sent; then the unique values saved at more than one station."_s,
            {UriOption(), ExamOption(), {u"json"_s, u"Print one JSON object."_s}}};
}

CommandHelp ExportHelp() {
    return {u"exam export"_s,
            u"--exam-db URI --exam NAME --out FILE"_s,
            u"Writes the exam's data file (stations in name order, each station's records in "
            "the order read, bytes as in the stations' files) and FILE.hat with the rejects."_s,
            {UriOption(), ExamOption(), {u"out"_s, u"The data file to write."_s, u"file"_s}}};
}

CommandHelp SendHelp() {
    return {u"exam send"_s,
            u"--exam-db URI --exam NAME --station NAME --data FILE\n"
            "[--home DIR --layout NAME]"_s,
            u"Sends what the exam lacks of a data file and its reject file FILE.hat; "
            "harmless to repeat."_s,
            {UriOption(),
             ExamOption(),
             {u"station"_s, u"The station that read the file (default: this host's name)."_s,
              u"name"_s},
             {u"data"_s, u"The data file."_s, u"file"_s},
             {u"home"_s, u"Program folder of the layout and its settings."_s, u"dir"_s},
             {u"layout"_s,
              u"The layout the file was read with, so that the exam knows its unique values."_s,
              u"name"_s}}};
}

// Every message of the exam command is rendered in English; unlike the layout command, there is no
// --language option here.
QString Text(const Message& message) { return MessageText(message, kMessageEnglish); }

// Parses a subcommand's options; nothing when it goes on.
std::optional<int> Parse(QCommandLineParser& parser, const QStringList& arguments,
                         const CommandHelp& help, const QStringList& required) {
    // A code from ParseCommandLine, such as one for a parse error, ends the subcommand unchanged.
    if (const auto done = ParseCommandLine(parser, arguments, help)) return done;
    for (const QString& name : required) {
        // An option that is left out or given empty stops the run. The message names every
        // required option, not only the missing one; for example, "exam export" prints "exam
        // export needs --exam-db, --exam, --out".
        if (parser.value(name).isEmpty()) {
            PrintError(help.name + u" needs --"_s + required.join(u", --"_s) + u" (varmok-cli "_s +
                       help.name + u" --help)"_s);
            return kBadInput;
        }
    }
    return std::nullopt;
}

// Gives kOk when OpenExam returns an empty message. Otherwise it prints the message and gives
// kBadInput for an invalid URI, an unknown exam or a password in the URI, and kFailed for anything
// else, such as a connection failure.
int Opened(PgConnection& conn, ExamStore& store, QCommandLineParser& parser, bool create) {
    const Message error =
        OpenExam(conn, store, parser.value(u"exam-db"_s), parser.value(u"exam"_s), create);
    if (error.isEmpty()) return kOk;
    PrintError(Text(error));
    return error.code == MessageCode::ExamUriInvalid || error.code == MessageCode::ExamNotFound ||
                   error.code == MessageCode::ExamPasswordInUri
               ? kBadInput
               : kFailed;
}

// An invalid time becomes JSON null instead of an empty string; a valid one is converted to UTC
// before it is written in ISO form.
QJsonValue Time(const QDateTime& time) {
    return time.isValid() ? QJsonValue(time.toUTC().toString(Qt::ISODate)) : QJsonValue();
}

int RunStatus(const QStringList& arguments) {
    QCommandLineParser parser;
    if (auto done = Parse(parser, arguments, StatusHelp(), {u"exam-db"_s, u"exam"_s})) return *done;
    PgConnection conn;
    ExamStore store(conn);
    if (const int code = Opened(conn, store, parser, false); code != kOk) return code;
    Message error;
    // On failure Status returns nothing and leaves its reason in error.
    const auto status = store.Status(error);
    if (!status) {
        PrintError(Text(error));
        return kFailed;
    }
    // With --json, the whole report is one object on stdout and the text lines below are skipped.
    if (parser.isSet(u"json"_s)) {
        QJsonArray stations;
        for (const StationStatus& s : status->stations) {
            // An unknown waiting count becomes JSON null here and prints as "unknown" in the text
            // form.
            stations.append(QJsonObject{
                {u"station"_s, s.station},
                {u"sheets"_s, s.sheets},
                {u"rejected"_s, s.rejected},
                {u"lastRead"_s, Time(s.lastRead)},
                {u"waiting"_s, s.waiting ? QJsonValue(*s.waiting) : QJsonValue()},
                {u"reportedAt"_s, Time(s.reportedAt)},
            });
        }
        QJsonArray repeated;
        for (const RepeatedValue& r : status->repeated)
            repeated.append(QJsonObject{{u"value"_s, r.value},
                                        {u"stations"_s, QJsonArray::fromStringList(r.stations)}});
        PrintJson({{u"exam"_s, parser.value(u"exam"_s)},
                   {u"stations"_s, stations},
                   {u"repeated"_s, repeated}});
        return kOk;
    }
    // The text form adds up the sheets of all stations in a qint64 for the closing summary line.
    qint64 sheets = 0;
    for (const StationStatus& s : status->stations) {
        sheets += s.sheets;
        // Unlike the JSON form, lastRead is printed in its own time zone, without conversion to
        // UTC.
        PrintLine(u"%1: %2 saved, %3 rejected, last read %4, waiting %5"_s.arg(
            s.station, QString::number(s.sheets), QString::number(s.rejected),
            s.lastRead.isValid() ? s.lastRead.toString(Qt::ISODate) : u"-"_s,
            s.waiting ? QString::number(*s.waiting) : u"unknown"_s));
    }
    // For example: "exam final: 120 sheets saved at 3 stations".
    PrintLine(u"exam %1: %2 sheets saved at %3 stations"_s.arg(
        parser.value(u"exam"_s), QString::number(sheets),
        QString::number(status->stations.size())));
    for (const RepeatedValue& r : status->repeated)
        PrintLine(
            u"saved at more than one station: %1 (%2)"_s.arg(r.value, r.stations.join(u", "_s)));
    return kOk;
}

int RunExport(const QStringList& arguments) {
    QCommandLineParser parser;
    if (auto done = Parse(parser, arguments, ExportHelp(), {u"exam-db"_s, u"exam"_s, u"out"_s}))
        return *done;
    PgConnection conn;
    ExamStore store(conn);
    if (const int code = Opened(conn, store, parser, false); code != kOk) return code;
    const QString out = parser.value(u"out"_s);
    // The reject file is named after --out with ".hat" appended; for example, --out results.txt
    // also writes results.txt.hat.
    const ExamExported exported = ExportExam(store, out, out + u".hat"_s);
    if (!exported.error.isEmpty()) {
        PrintError(Text(exported.error));
        return kFailed;
    }
    PrintLine(u"%1 records written to %2, %3 rejected"_s.arg(QString::number(exported.records), out,
                                                             QString::number(exported.rejected)));
    return kOk;
}

int RunSend(const QStringList& arguments) {
    QCommandLineParser parser;
    if (auto done = Parse(parser, arguments, SendHelp(), {u"exam-db"_s, u"exam"_s, u"data"_s}))
        return *done;
    const QString data = parser.value(u"data"_s);
    // The data file is checked before any layout is loaded or any database connection is made, so
    // a wrong path fails fast as bad input.
    if (!QFileInfo(data).isFile()) {
        PrintError(Text({MessageCode::FileMissing, {data}}));
        return kBadInput;
    }
    // Stays empty unless --layout is given; it is passed to SendFileLines either way.
    RecordSink::LineValues uniqueValuesOf;
    if (parser.isSet(u"layout"_s)) {
        const QString home = ProgramFolderArgument(parser.value(u"home"_s));
        QString error;
        const std::optional<RunSettingsFile> settings = LoadRunSettingsFile(home, error);
        if (!settings) {
            PrintError(error);
            return kBadInput;
        }
        const LayoutFile layout =
            LoadLayoutFile(LayoutFilePath(home, parser.value(u"layout"_s)), false);
        if (!layout.error.isEmpty()) {
            PrintError(layout.error);
            return kBadInput;
        }
        // The separator is passed only while it is enabled in the run settings; the separator
        // characters are passed in either case.
        const QString separator =
            settings->run.separatorEnabled ? settings->run.separator : QString();
        // The lambda keeps copies of the layout and both separator strings, so it stays usable
        // after this block ends. It decodes each line as UTF-8 or through AnsiToText, following
        // the layout's encoding.
        uniqueValuesOf = [layout = layout.layout, separator,
                          characters = settings->run.separator](const QByteArray& line) {
            const QString text = layout.isUtf8 ? QString::fromUtf8(line) : AnsiToText(line);
            return UniqueValuesOfLine(layout, text, separator, characters);
        };
    }
    PgConnection conn;
    ExamStore store(conn);
    // send is the only subcommand that opens the exam with create set true.
    if (const int code = Opened(conn, store, parser, true); code != kOk) return code;
    const QString station =
        parser.isSet(u"station"_s) ? parser.value(u"station"_s) : DefaultStationName();
    qint64 sent = 0;
    qint64 lines = 0;
    // The data file is sent first and its ".hat" file second. A missing data file was refused
    // above, while a missing ".hat" file is simply skipped.
    for (const bool rejected : {false, true}) {
        const QString path = rejected ? data + u".hat"_s : data;
        if (rejected && !QFileInfo(path).isFile()) continue;
        const FileSent result = SendFileLines(store, station, path, rejected, 0, uniqueValuesOf);
        // A differing file is reported but does not stop the run by itself; only a result that is
        // not ok ends the command with kFailed, before the station is reported.
        if (result.differs)
            PrintError(Text(
                {MessageCode::ExamFileDiffers,
                 {result.differs->dataFile, station, QString::number(result.differs->position)}}));
        if (!result.ok) {
            PrintError(Text(result.error));
            return kFailed;
        }
        sent += result.sent;
        lines += result.lines;
    }
    Message error;
    store.Report(station, 0, error);
    // sent and lines are summed over both files; for example, a repeated send of a 10-line file
    // might print "0 of 10 records sent".
    PrintLine(u"%1 of %2 records sent to exam %3 as station %4"_s.arg(
        QString::number(sent), QString::number(lines), parser.value(u"exam"_s), station));
    return kOk;
}

// One subcommand word with its run function and its help function.
struct Sub {
    const char* name;
    int (*run)(const QStringList&);
    CommandHelp (*help)();
};
// This order is the order of the subcommand lines in "exam --help".
constexpr Sub kSubs[] = {
    {"status", RunStatus, StatusHelp},
    {"export", RunExport, ExportHelp},
    {"send", RunSend, SendHelp},
};

}  // namespace

CommandHelp ExamCommandHelp() {
    return {u"exam"_s,
            u"status|export|send ... (varmok-cli exam SUBCOMMAND --help)"_s,
            u"The exam database of many stations: its status, its data file, sending a file."_s,
            {}};
}

int RunExamCommand(const QStringList& arguments) {
    // arguments[0] is "exam"; value(1) gives an empty string when no subcommand follows, and an
    // empty string matches no entry.
    const QString sub = arguments.value(1);
    for (const Sub& s : kSubs)
        if (sub == QLatin1StringView(s.name)) return s.run(arguments.mid(1));
    // A help request prints the general help and then one line per subcommand: its name padded to
    // 8 columns, followed by its help summary.
    if (AnswerHelp(arguments, ExamCommandHelp())) {
        for (const Sub& s : kSubs)
            PrintLine(u"  exam "_s + QLatin1StringView(s.name).toString().leftJustified(8) +
                      s.help().summary);
        return kOk;
    }
    PrintError(u"exam needs a subcommand: status, export or send (varmok-cli exam --help)"_s);
    return kBadInput;
}

}  // namespace varmok::cli
