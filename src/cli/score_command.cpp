#include "cli_output.h"
#include "commands.h"
#include "score_report/score_report.h"
#include "scoring/score_files.h"

#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

namespace varmok::cli {

namespace {

using namespace Qt::Literals::StringLiterals;

const char* const kScoreHelp =
    "usage: varmok-cli score --layout F.fmt --data D --key K.json --out DIR\n"
    "                        [--decimal comma|point] [--separator S]\n"
    "Scores the records of a data file against an answer key and writes DIR/results.csv,\n"
    "DIR/items.csv and DIR/report.pdf.\n"
    "  --layout F.fmt   layout file the data file was read with\n"
    "  --data D         data file, one record a line\n"
    "  --key K.json     answer key: student fields, booklet keys, nets and weights\n"
    "  --out DIR        folder for the results (made when missing)\n"
    "  --decimal MARK   decimal mark of the CSV files: comma (default) or point\n"
    "  --separator S    separator between the field values of the records; by default the\n"
    "                   records' first lines tell\n"
    "  --help           this text\n"
    "Exit codes: 0 written; 1 a file could not be written; 2 bad input (arguments, layout,\n"
    "data file, a key that does not fit the layout).\n";

}  // namespace

int RunScoreCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({
        {u"layout"_s, u"Layout file (.fmt)."_s, u"file"_s},
        {u"data"_s, u"Data file."_s, u"file"_s},
        {u"key"_s, u"Answer key (JSON)."_s, u"file"_s},
        {u"out"_s, u"Folder for the results."_s, u"dir"_s},
        {u"decimal"_s, u"comma or point."_s, u"mark"_s, u"comma"_s},
        {u"separator"_s, u"Separator of the records."_s, u"text"_s},
        {{u"help"_s, u"h"_s}, u"Usage."_s},
    });
    if (!parser.parse(arguments)) {
        PrintError(parser.errorText());
        std::fputs(kScoreHelp, stderr);
        return kBadInput;
    }
    if (parser.isSet(u"help"_s)) {
        std::fputs(kScoreHelp, stdout);
        return kOk;
    }
    for (const QString& required : {u"layout"_s, u"data"_s, u"key"_s, u"out"_s}) {
        if (parser.value(required).isEmpty()) {
            PrintError(u"score needs --layout, --data, --key and --out"_s);
            std::fputs(kScoreHelp, stderr);
            return kBadInput;
        }
    }
    const QString decimal = parser.value(u"decimal"_s).toLower();
    if (decimal != u"comma" && decimal != u"point") {
        PrintError(u"--decimal takes comma or point"_s);
        return kBadInput;
    }
    const DecimalMark mark = decimal == u"point" ? DecimalMark::Point : DecimalMark::Comma;
    std::optional<QString> separator;
    if (parser.isSet(u"separator"_s)) separator = parser.value(u"separator"_s);

    const ScoreFilesResult scored = ScoreFiles(parser.value(u"layout"_s), parser.value(u"data"_s),
                                               parser.value(u"key"_s), separator, true);
    if (!scored.ok()) {
        PrintError(scored.error);
        return kBadInput;
    }
    const ScoreResults& results = scored.results;
    for (const QString& note : results.notes) PrintError(note);

    const QString out = parser.value(u"out"_s);
    if (const QString error = WriteScoreCsvFiles(results, out, mark); !error.isEmpty()) {
        PrintError(error);
        return kFailed;
    }
    if (const QString error = WriteScoreReport(results, QDir(out).filePath(u"report.pdf"_s));
        !error.isEmpty()) {
        PrintError(error);
        return kFailed;
    }
    const int unscored = static_cast<int>(results.students.size()) - results.scored;
    PrintLine(u"%1 records, %2 scored, %3 not scored; written to %4"_s.arg(results.students.size())
                  .arg(results.scored)
                  .arg(unscored)
                  .arg(out));
    return kOk;
}

}  // namespace varmok::cli
