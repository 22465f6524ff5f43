/*
 * Implements the print command: it validates the options into a PrintJob, then hands the job to
 * the PDF writer, the PNG writer or both in that order, reporting each result through one shared
 * lambda. A PDF failure ends the command before any PNG is written, and the exit code tells a
 * failed write apart from bad input.
 */
#include "cli_output.h"
#include "commands.h"
#include "file_safety/safe_file.h"
#include "form_printing/form_output.h"

#include <QCommandLineParser>

namespace varmok::cli {

using namespace Qt::Literals::StringLiterals;

CommandHelp PrintCommandHelp() {
    return {u"print"_s,
            u"--layout F.fmt (--out F.pdf | --png DIR [--dpi N]) [--values FILE]\n"
            "[--pencil SEED] [--page a4|letter | --geometry FILE]"_s,
            u"Prints the forms of a layout to PDF or PNG, empty or filled with values."_s,
            {
                {u"layout"_s, u"Layout file (.fmt)."_s, u"file"_s},
                {u"out"_s, u"PDF file to write."_s, u"file"_s},
                {u"values"_s, u"Values file: one filled form per line, as synth reads it."_s,
                 u"file"_s},
                {u"pencil"_s, u"Draw the marks as a hand with a pencil would, from this seed."_s,
                 u"seed"_s},
                {u"page"_s, u"Page size: a4 or letter."_s, u"size"_s, u"a4"_s},
                {u"geometry"_s, u"Form geometry file instead of the page's own."_s, u"file"_s},
                {u"png"_s, u"Folder for the pages as PNG images."_s, u"dir"_s},
                {u"dpi"_s, u"Resolution of the PNG images."_s, u"n"_s, u"200"_s},
            }};
}

int RunPrintCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    // A value here means parsing already ended the command, and it carries the exit code.
    if (const auto done = ParseCommandLine(parser, arguments, PrintCommandHelp())) return *done;
    if (!parser.isSet(u"layout"_s) || (!parser.isSet(u"out"_s) && !parser.isSet(u"png"_s))) {
        PrintError(u"print needs --layout and --out or --png"_s);
        return kBadInput;
    }
    PrintJob job;
    job.layoutPath = parser.value(u"layout"_s);
    job.valuesPath = parser.value(u"values"_s);
    if (parser.isSet(u"pencil"_s)) {
        bool ok = false;
        // toUInt accepts the full unsigned 32-bit range, which the error text states as
        // 0..4294967295.
        job.pencilSeed = parser.value(u"pencil"_s).toUInt(&ok);
        if (!ok) {
            PrintError(u"--pencil takes a seed 0..4294967295"_s);
            return kBadInput;
        }
        // Checked only after the seed parsed, so a bad seed is reported first.
        if (job.valuesPath.isEmpty()) {
            PrintError(u"--pencil needs --values: an empty form has no marks"_s);
            return kBadInput;
        }
    }
    if (parser.isSet(u"geometry"_s)) {
        if (parser.isSet(u"page"_s)) {
            PrintError(u"--geometry gives the page size; leave out --page"_s);
            return kBadInput;
        }
        const FormGeometryResult read = LoadFormGeometry(parser.value(u"geometry"_s));
        if (!read.ok()) {
            PrintError(read.error);
            return kBadInput;
        }
        job.geometry = read.geometry;
    } else {
        // The help gives a4 as the default, and case is ignored, so "A4" and "LETTER" pass; a4
        // leaves the job's own geometry unchanged.
        const QString page = parser.value(u"page"_s).toLower();
        if (page == u"letter")
            job.geometry = FormGeometry::Letter();
        else if (page != u"a4") {
            PrintError(u"--page takes a4 or letter"_s);
            return kBadInput;
        }
    }
    bool ok = false;
    // The default of 200 makes this check pass even for a PDF-only run, but an explicit
    // out-of-range --dpi is refused either way.
    const int dpi = parser.value(u"dpi"_s).toInt(&ok);
    if (!ok || dpi < 50 || dpi > 1200) {
        PrintError(u"--dpi takes a number 50..1200"_s);
        return kBadInput;
    }
    // Makes a progress callback that names its output and reports to standard error at each
    // multiple of 500 sheets, such as 500 and 1000.
    auto progressTo = [](const QString& where) {
        return [where](int sheets) {
            if (sheets % 500 == 0) PrintError(u"%1: %2 sheets"_s.arg(where).arg(sheets));
        };
    };

    bool warned = false;  // both outputs meet the same warnings
    // Warnings are printed for the first output that has any; warned stays true from then on, so
    // the second output does not repeat them.
    auto report = [&warned](const PrintResult& result, const QString& where) -> int {
        if (!warned) {
            for (const QString& warning : result.warnings) PrintError(u"warning: "_s + warning);
        }
        warned = warned || !result.warnings.isEmpty();
        if (!result.ok()) {
            PrintError(result.error);
            return result.writeFailed ? kFailed : kBadInput;
        }
        const QString what =
            result.sheets > 0 ? u"%1 filled forms"_s.arg(result.sheets) : u"the empty form"_s;
        PrintLine(u"%1, %2 pages, written to %3"_s.arg(what).arg(result.pages).arg(where));
        return kOk;
    };
    // The output PDF may be neither the layout, the values nor the geometry file.
    const QStringList inputs = {job.layoutPath, job.valuesPath, parser.value(u"geometry"_s)};
    if (const QString why = OutputIsInputReason(parser.value(u"out"_s), inputs, true);
        !why.isEmpty()) {
        PrintError(why);
        return kBadInput;
    }
    if (parser.isSet(u"out"_s)) {
        const QString pdf = parser.value(u"out"_s);
        job.progress = progressTo(pdf);
        // progress is reassigned before each output so that its reports name the file or folder
        // being written.
        if (const int code = report(PrintFormsToPdf(job, pdf), pdf); code != kOk) return code;
    }
    if (parser.isSet(u"png"_s)) {
        const QString dir = parser.value(u"png"_s);
        job.progress = progressTo(dir);
        return report(PrintFormsToPngs(job, dir, dpi), dir);
    }
    return kOk;
}

}  // namespace varmok::cli
