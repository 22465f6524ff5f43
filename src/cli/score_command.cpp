/*
 * Implements the `score` command. It checks the arguments and that none of the three result files
 * would overwrite an input. With an exam database as the source, it first exports that exam into a
 * data file in a temporary folder. ScoreFiles then scores the data file against the key, and
 * WriteScoreFiles writes the results. A scoring error is bad input, and a write error or a scoring
 * warning is a failure.
 */
#include "cli_output.h"
#include "commands.h"
#include "exam_database/exam_export.h"
#include "file_safety/safe_file.h"
#include "score_report/score_report.h"
#include "scoring/score_files.h"
#include "scoring/score_notes.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace varmok::cli {

using namespace Qt::Literals::StringLiterals;

// The fifth element of the --decimal entry, "comma", is its default value, so --decimal is never
// empty.
CommandHelp ScoreCommandHelp() {
    return {u"score"_s,
            u"--layout F.fmt (--data D | --exam-db URI --exam NAME) --key K.json --out DIR\n"
            "[--decimal comma|point] [--separator S]"_s,
            u"Scores the records of a data file against an answer key and writes DIR/results.csv, "
            "DIR/items.csv and DIR/report.pdf (exit 2 for a key that does not fit the layout)."_s,
            {
                {u"layout"_s, u"Layout file the data file was read with."_s, u"F.fmt"_s},
                {u"data"_s, u"Data file, one record a line."_s, u"file"_s},
                {u"exam-db"_s, u"Score the records of an exam database (a libpq URI) instead."_s,
                 u"uri"_s},
                {u"exam"_s, u"The exam in the database."_s, u"name"_s},
                {u"key"_s, u"Answer key: student fields, booklet keys, nets and weights (JSON)."_s,
                 u"K.json"_s},
                {u"out"_s, u"Folder for the results (made when missing)."_s, u"dir"_s},
                {u"decimal"_s, u"Decimal mark of the CSV files: comma or point."_s, u"mark"_s,
                 u"comma"_s},
                {u"separator"_s,
                 u"Separator between the field values of the records; by default the records' "
                 "first lines tell."_s,
                 u"text"_s},
            }};
}

int RunScoreCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    if (const auto done = ParseCommandLine(parser, arguments, ScoreCommandHelp())) return *done;
    // Setting either exam option selects the database source.
    const bool fromExam = parser.isSet(u"exam-db"_s) || parser.isSet(u"exam"_s);
    // With the database source, both --exam-db and --exam must be non-empty and --data must be
    // absent. Otherwise --data must be non-empty. The loop also checks that each of the three
    // required options is non-empty.
    for (const QString& required : {u"layout"_s, u"key"_s, u"out"_s}) {
        if (parser.value(required).isEmpty() ||
            (fromExam ? parser.value(u"exam-db"_s).isEmpty() || parser.value(u"exam"_s).isEmpty() ||
                            parser.isSet(u"data"_s)
                      : parser.value(u"data"_s).isEmpty())) {
            PrintError(
                u"score needs --layout, --key, --out and either --data or --exam-db with --exam "
                "(varmok-cli score --help)"_s);
            return kBadInput;
        }
    }
    // The mark is matched without regard to case, so "POINT" is accepted.
    const QString decimal = parser.value(u"decimal"_s).toLower();
    if (decimal != u"comma" && decimal != u"point") {
        PrintError(u"--decimal takes comma or point"_s);
        return kBadInput;
    }
    const DecimalMark mark = decimal == u"point" ? DecimalMark::Point : DecimalMark::Comma;
    std::optional<QString> separator;
    // When --separator is unset, the separator stays empty and ScoreFiles decides it.
    if (parser.isSet(u"separator"_s)) separator = parser.value(u"separator"_s);

    // Nothing is scored for results that could not be written.
    const QStringList inputs = {parser.value(u"layout"_s), parser.value(u"data"_s),
                                parser.value(u"key"_s)};
    // The three result names are checked against the inputs. With the database source, the data
    // name in `inputs` is empty.
    for (const QString& name : {u"results.csv"_s, u"items.csv"_s, u"report.pdf"_s}) {
        const QString why =
            OutputIsInputReason(QDir(parser.value(u"out"_s)).filePath(name), inputs, true);
        if (!why.isEmpty()) {
            PrintError(why);
            return kBadInput;
        }
    }

    // An exam is scored from its data file, written as `exam export` writes it.
    QTemporaryDir examFolder;
    // The temporary folder lives until the function returns, so the exported file stays on disk
    // through scoring and is then removed with the folder.
    QString dataPath = parser.value(u"data"_s);
    if (fromExam) {
        PgConnection conn;
        ExamStore store(conn);
        // The exported data file goes inside the temporary folder, with a ".hat" file beside it.
        dataPath = examFolder.filePath(u"exam.dat"_s);
        Message error =
            OpenExam(conn, store, parser.value(u"exam-db"_s), parser.value(u"exam"_s), false);
        // The export runs only after the exam was opened.
        if (error.isEmpty()) error = ExportExam(store, dataPath, dataPath + u".hat"_s).error;
        if (!error.isEmpty()) {
            PrintError(MessageText(error, kMessageEnglish));
            return kFailed;
        }
    }
    const ScoreFilesResult scored =
        ScoreFiles(parser.value(u"layout"_s), dataPath, parser.value(u"key"_s), separator, true);
    // A layout, data file or key that cannot be scored counts as bad input.
    if (!scored.ok()) {
        PrintError(scored.error);
        return kBadInput;
    }
    const ScoreResults& results = scored.results;
    // Notes are printed to the error output but do not stop the command.
    for (const ScoreNote& note : results.notes) PrintError(NoteText(note, kMessageEnglish));

    const QString out = parser.value(u"out"_s);
    // The inputs are passed again so the writer can check the real output paths against them.
    if (const QString error = WriteScoreFiles(results, out, mark, inputs); !error.isEmpty()) {
        PrintError(error);
        return kFailed;
    }
    // For example, 40 records with 37 scored gives 3 not scored.
    const int unscored = static_cast<int>(results.students.size()) - results.scored;
    PrintLine(u"%1 records, %2 scored, %3 not scored; written to %4"_s.arg(results.students.size())
                  .arg(results.scored)
                  .arg(unscored)
                  .arg(out));
    // Written, but most records not scored alike: most likely a wrong input, not a result.
    if (!scored.warning.isEmpty()) {
        // The files stay written, but the exit code is kFailed.
        PrintError(scored.warning);
        return kFailed;
    }
    return kOk;
}

}  // namespace varmok::cli
