/*
 * Implements the read command: it checks the options, loads the run settings and layout, guards
 * every file the run writes against failing the plain-file check or being one of its inputs, then
 * builds the reader, operator, recording layer, device and view that a ReadingRun uses. The reader
 * is either a SANE scanner or a stack folder, and either one can write the journal, while every
 * reader call can go to the transcript. Ctrl+C during the run sets a flag that the run's stop
 * check and the scanner wait hook poll, and the previous handler is put back afterwards. The run's
 * end maps to a line of text and an exit code.
 */
#include "reading/read_command.h"
#include "cli_operator.h"
#include "cli_output.h"
#include "cli_run_view.h"
#include "command_inputs.h"
#include "commands.h"
#include "device/omr_device.h"
#include "device/recording_omr_api.h"
#include "device/simulated_reader.h"
#include "exam_database/exam_station.h"
#include "exam_database/pg_connection.h"
#include "file_safety/safe_file.h"
#include "forms/form_identity.h"
#include "layout/codepage.h"
#include "layout/layout_loader.h"
#include "messages/english_text.h"
#include "page_pictures.h"
#include "page_reading/scanned_page_reader.h"
#include "page_reading/stack_reader.h"
#include "reading/reading_run.h"
#include "reading/torn_record.h"
#include "reading/utf8_copy_file.h"
#include "run_settings_file.h"
#include "scanner_reader.h"
#include "settings/settings_file.h"
#include "transcript.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <unistd.h>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>

namespace varmok::cli {

namespace {

using namespace Qt::Literals::StringLiterals;

// Exit code of a run the operator could not answer to the end.
constexpr int kOperatorGaveUp = 3;

// Set only by the SIGINT handler and read by the run's stop check and the scanner wait hook;
// sig_atomic_t keeps the write from the handler well defined.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int) { interrupted = 1; }

// Turns one reader call into a transcript line: byte arrays are converted from the ANSI code page,
// strings are kept, and every other argument is written as a 64-bit integer.
QJsonObject CallEvent(const OmrCall& call) {
    QJsonArray args;
    for (const QVariant& arg : call.args) {
        if (arg.typeId() == QMetaType::QByteArray)
            args.append(AnsiToText(arg.toByteArray()));
        else if (arg.typeId() == QMetaType::QString)
            args.append(arg.toString());
        else
            args.append(arg.toLongLong());
    }
    return {{u"call"_s, call.name}, {u"args"_s, args}, {u"result"_s, call.result}};
}

// How each end of a run is told and which exit code it gives.
struct EndReport {
    QString text;
    int exitCode;
};

// Stops by request, by the limit, at a reader status or at a timing fault exit with kOk; a refusal
// exits with kBadInput; a reader not ready, a failed write or an ended program with kFailed; a
// give-up with kOperatorGaveUp.
EndReport ReportOf(RunEnd end) {
    switch (end) {
        case RunEnd::Refused:
            return {u"refused"_s, kBadInput};
        case RunEnd::DeviceNotReady:
            return {u"reader not ready"_s, kFailed};
        case RunEnd::Stopped:
            return {u"stopped"_s, kOk};
        case RunEnd::LimitReached:
            return {u"stop-after limit reached"_s, kOk};
        case RunEnd::DeviceStopped:
            return {u"stopped at a reader status"_s, kOk};
        case RunEnd::TimingRefused:
            return {u"stopped at a timing-line fault"_s, kOk};
        case RunEnd::WriteFailed:
            return {u"stopped after a failed write"_s, kFailed};
        case RunEnd::EndProgram:
            return {u"program ended"_s, kFailed};
        case RunEnd::OperatorGaveUp:
            return {u"operator gave up"_s, kOperatorGaveUp};
    }
    // Reached only for a value outside the listed cases, which then reports as a failure.
    return {u"ended"_s, kFailed};
}

}  // namespace

CommandHelp ReadCommandHelp() {
    return {
        u"read"_s,
        u"[--home DIR] --layout NAME --data PATH --stack DIR [--answers FILE]\n"
        "[--transcript FILE] [--journal FILE] [--page-pictures DIR]\n"
        "[--exam-db URI --exam NAME [--station NAME]]"_s,
        u"Runs one whole reading run on the simulated reader or a folder of scanned pages."_s,
        {
            {u"home"_s,
             u"Program folder: sekonic.ini and the layouts (default: the window's, "
             "~/.local/share/varmok)."_s,
             u"dir"_s},
            {u"layout"_s, u"Layout name (the file NAME.fmt in the program folder)."_s, u"name"_s},
            {u"data"_s, u"Data file."_s, u"path"_s},
            {u"stack"_s, u"Folder of sheet files or of scanned pages the reader feeds."_s,
             u"dir"_s},
            {u"answers"_s, u"The operator's answers, one per line."_s, u"file"_s},
            {u"transcript"_s, u"Questions and reader calls, one JSON line each."_s, u"file"_s},
            {u"journal"_s, u"Where each sheet went and what was imprinted on it."_s, u"file"_s},
            {u"page-pictures"_s,
             u"Write the picture of every scanned page that cannot be read here (what was "
             "found on it, where the form was expected); its question names the file."_s,
             u"dir"_s},
            {u"scanner"_s, u"Read from this SANE scanner instead of a stack folder."_s,
             u"device"_s},
            {u"scanner-option"_s,
             u"A scanner option by its SANE name; repeatable, applied in order."_s,
             u"name=value"_s},
            {u"geometry"_s, u"The form the scanner's pages are printed on (default A4)."_s,
             u"file"_s},
            {u"exam-db"_s,
             u"Also send every record to this exam database (a libpq URI; the password from "
             "~/.pgpass, PGPASSFILE or PGSERVICE)."_s,
             u"uri"_s},
            {u"exam"_s, u"The exam the records belong to (with --exam-db)."_s, u"name"_s},
            {u"station"_s, u"This station's name in the exam (default: the host name)."_s,
             u"name"_s},
        }};
}

int RunReadCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    if (const auto done = ParseCommandLine(parser, arguments, ReadCommandHelp())) return *done;
    for (const QString& needed : {u"layout"_s, u"data"_s}) {
        // Exactly one of --stack and --scanner must be given, checked alongside each required
        // option.
        if (!parser.isSet(needed) || parser.isSet(u"stack"_s) == parser.isSet(u"scanner"_s)) {
            PrintError(u"read needs --layout, --data and either --stack or --scanner"_s);
            return kBadInput;
        }
    }
    if (!parser.isSet(u"scanner"_s) &&
        (parser.isSet(u"scanner-option"_s) || parser.isSet(u"geometry"_s))) {
        PrintError(u"--scanner-option and --geometry go with --scanner"_s);
        return kBadInput;
    }
    // Passes when none of the three is given, or when --exam and --exam-db both are; --station
    // alone, --exam alone or --exam-db without --exam are refused.
    if ((parser.isSet(u"exam-db"_s) || parser.isSet(u"station"_s)) != parser.isSet(u"exam"_s) ||
        (parser.isSet(u"station"_s) && !parser.isSet(u"exam-db"_s))) {
        PrintError(u"--exam-db and --exam go together (--station with them)"_s);
        return kBadInput;
    }
    // A password written into the URI is refused before anything is opened; the help points to the
    // password file instead.
    if (UriHoldsPassword(parser.value(u"exam-db"_s))) {
        PrintError(MessageText({MessageCode::ExamPasswordInUri, {}}, kMessageEnglish));
        return kBadInput;
    }
    const QString home = ProgramFolderArgument(parser.value(u"home"_s));

    QString error;
    // Loads the run settings from the program folder; on failure, error holds the text to print.
    const std::optional<RunSettingsFile> settings = LoadRunSettingsFile(home, error);
    if (!settings) {
        PrintError(error);
        return kBadInput;
    }
    const bool english = settings->run.english();
    const QString layoutPath = LayoutFilePath(home, parser.value(u"layout"_s));
    const LayoutFile layout = LoadLayoutFile(layoutPath, english);
    if (!layout.error.isEmpty()) {
        // A layout that cannot be read is as good as none.
        PrintError(LayoutMissingText(english) + u" ("_s + layout.error + u")"_s);
        return kBadInput;
    }
    // A layout that loads but defines no fields would have nothing to read into.
    if (layout.layout.fieldCount == 0) {
        PrintError(LayoutWithoutFieldsText(english, layoutPath));
        return kBadInput;
    }
    // No name is what a cancelled file dialog gives: nothing to write to.
    if (parser.value(u"data"_s).isEmpty()) {
        PrintError(u"no data file given; nothing was read or written"_s);
        return kBadInput;
    }
    const QString dataPath =
        DataFilePathWithExtension(parser.value(u"data"_s), settings->dataExtension);
    // The data file gets its extension from the settings; the .hat file and the torn-record files
    // of both sit beside it, and each must pass the plain-file check before anything is written.
    QStringList runPaths{dataPath, dataPath + u".hat"_s, TornRecordPath(dataPath),
                         TornRecordPath(dataPath + u".hat"_s)};
    // The UTF-8 copy lives in the program folder and is checked only when the settings ask for it.
    if (settings->run.utf8Output)
        runPaths << QDir(home).filePath(QString::fromUtf16(kUtf8CopyFileName));
    for (const QString& path : runPaths) {
        if (const QString reason = NotPlainFileReason(path, english); !reason.isEmpty()) {
            PrintError(reason);
            return kBadInput;
        }
    }
    // What the run writes is never what it reads: records appended to the layout, or a
    // transcript over the answers, would lose the user's file.
    const QStringList inputs = {layoutPath, parser.value(u"answers"_s), parser.value(u"geometry"_s),
                                SettingsFilePath(home)};
    QStringList outputs = runPaths;
    outputs << parser.value(u"transcript"_s) << parser.value(u"journal"_s);
    for (int i = 0; i < outputs.size(); ++i) {
        // The transcript and the journal are no more the data file than they are an input.
        const QStringList others = i >= runPaths.size() ? inputs + runPaths : inputs;
        if (const QString why = OutputIsInputReason(outputs[i], others, english); !why.isEmpty()) {
            PrintError(why);
            return kBadInput;
        }
    }

    // The reader: a scanner, opened and set up before any file is written, or a stack folder.
    StackReader stack;
    std::unique_ptr<ScannerOmrApi> scanner;
    OmrApi* reader = nullptr;
    const SheetJournal* journal = nullptr;
    if (parser.isSet(u"scanner"_s)) {
        scanner = OpenScannerReader(
            parser.value(u"scanner"_s), parser.values(u"scanner-option"_s),
            parser.value(u"geometry"_s),
            settings->run.doubleSidedSheet && layout.layout.firstBackField > 0, error);
        if (!scanner) {
            PrintError(error);
            return kBadInput;
        }
        scanner->SetKeepJournal(false);
        if (parser.isSet(u"journal"_s)) error = scanner->SetJournalFile(parser.value(u"journal"_s));
        reader = scanner.get();
        journal = &scanner->journal();
    } else {
        stack = OpenStackReader(parser.value(u"stack"_s));
        if (!stack.error.isEmpty()) {
            PrintError(stack.error);
            return kBadInput;
        }
        // Pages printed for another layout are refused rather than read as this one.
        if (auto* scanned = dynamic_cast<ScannedPageReader*>(stack.reader.get()))
            scanned->ExpectLayout(LayoutIdentity(layout.layout));
        stack.reader->SetKeepJournal(false);
        if (parser.isSet(u"journal"_s))
            error = stack.reader->SetJournalFile(parser.value(u"journal"_s));
        reader = stack.reader.get();
        journal = &stack.reader->journal();
    }
    // One check serves both branches, since each leaves the journal file's error in error and an
    // empty text on success.
    if (!error.isEmpty()) {
        PrintError(u"cannot write the journal: "_s + error);
        return kBadInput;
    }
    Transcript transcript;
    if (parser.isSet(u"transcript"_s)) {
        error = transcript.Open(parser.value(u"transcript"_s));
        if (!error.isEmpty()) {
            PrintError(u"cannot write the transcript: "_s + error);
            return kBadInput;
        }
    }
    // Standard input is handed to the operator only when it is a terminal; piped input is passed
    // as null.
    CliOperator op(transcript, isatty(STDIN_FILENO) ? stdin : nullptr);
    if (parser.isSet(u"answers"_s)) {
        error = op.LoadAnswers(parser.value(u"answers"_s));
        if (!error.isEmpty()) {
            PrintError(u"cannot read the answers: "_s + error);
            return kBadInput;
        }
    }

    // api wraps the chosen reader; with keepCalls off, each call reaches the transcript through
    // onCall.
    RecordingOmrApi api(reader);
    api.keepCalls = false;
    api.onCall = [&transcript](const OmrCall& call) { transcript.Write(CallEvent(call)); };
    OmrDevice device(api, op);
    CliRunView view;
    std::optional<PagePictures> pictures;
    if (parser.isSet(u"page-pictures"_s)) {
        pictures.emplace(parser.value(u"page-pictures"_s), MessageLanguage(english));
        // Called when the operator is asked about a sheet: the picture is written on the first
        // question about that sheet, the returned text names its path, and an empty path gives an
        // empty text.
        op.sheetLine = [&pictures, &view, english] {
            const QString path = pictures->For(view.sheetInQuestion());
            return path.isEmpty() ? QString()
                                  : MessageText({MessageCode::PagePictureAt, {path}},
                                                MessageLanguage(english));
        };
    }
    ProgramState program;
    ReadingRun::Services services{api, device, op, view, program, home};
    // The run polls this to see whether Ctrl+C arrived.
    services.stopPending = [] { return interrupted != 0; };
    // The exam database: told of every durable record, never in the run's way.
    std::unique_ptr<ExamStation> exam;
    if (parser.isSet(u"exam"_s)) {
        const int language = MessageLanguage(english);
        exam = std::make_unique<ExamStation>(
            ExamJoin{parser.value(u"exam-db"_s), parser.value(u"exam"_s),
                     parser.value(u"station"_s)},
            [language](const Message& notice) {
                PrintError(MessageText(notice, language) + u' ' +
                           MessageText({MessageCode::ExamGoesOnWithFile, {}}, language));
            });
        // Records go to the exam station as well as the data file; notices from it go to standard
        // error, followed by a note that the run goes on with the file.
        services.records = exam.get();
    }
    ReadingRun run(std::move(services), settings->run);
    // Ctrl+C reaches a page being scanned.
    if (scanner) {
        // While the scanner waits for a page, an interrupt becomes a stop request on the shared
        // program state, and the hook's result reports whether a stop is pending.
        scanner->SetWaitHook([&program] {
            if (interrupted) program.stopRequested = true;
            return program.stopRequested;
        });
    }

    // The flag is reset and SIGINT caught only for the duration of Reader, then the previous
    // handler is restored so that a later Ctrl+C behaves as before.
    interrupted = 0;
    const auto previous = std::signal(SIGINT, OnInterrupt);
    const RunSummary summary = run.Reader(layoutPath, dataPath);
    std::signal(SIGINT, previous);

    // Stream errors from the transcript and journal are reported after the run but do not change
    // the exit code.
    if (!transcript.error().isEmpty())
        PrintError(u"cannot write the transcript: "_s + transcript.error());
    if (!journal->streamError().isEmpty())
        PrintError(u"cannot write the journal: "_s + journal->streamError());
    if (scanner) scanner->StopFeeding();
    // Reported only for a scanner run with at least one page not read.
    if (scanner && scanner->pagesNotRead() > 0)
        PrintLine(EnglishText(MessageCode::PagesLeftInScanner,
                              {QString::number(scanner->pagesNotRead())}));
    const EndReport report = ReportOf(summary.end);
    PrintLine(u"run ended: %1; sheets saved: %2, rejected: %3, dropped: %4; data file: %5"_s.arg(
        report.text, QString::number(summary.saved), QString::number(summary.rejected),
        QString::number(summary.dropped), dataPath));
    // A give-up message goes to standard error, and any other end's message to standard output.
    if (!summary.message.isEmpty()) {
        if (summary.end == RunEnd::OperatorGaveUp)
            PrintError(summary.message);
        else
            PrintLine(summary.message);
    }
    if (!summary.reason.isEmpty()) PrintLine(MessageText(summary.reason, kMessageEnglish));
    if (exam) {
        // The end of a run waits a little for the last records, never for a server gone.
        exam->Flush(5000);
        const StationProgress progress = exam->progress();
        PrintLine(u"exam %1: %2 records sent as station %3"_s.arg(
            exam->join().exam, QString::number(progress.sent), exam->join().station));
        // Records still unsent after the flush are counted as waiting and reported on standard
        // error; they do not change the exit code.
        if (progress.waiting > 0)
            PrintError(
                MessageText({MessageCode::ExamRecordsWaiting, {QString::number(progress.waiting)}},
                            MessageLanguage(english)));
    }
    return report.exitCode;
}

}  // namespace varmok::cli
