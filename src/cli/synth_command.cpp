/*
 * Implements the `synth` command, which writes one marked sheet file per record of a values file.
 * It checks the required options and the seed, and SynthesizeStack does the work. A failure is a
 * write failure or bad input depending on the result's writeFailed flag.
 */
#include "cli_output.h"
#include "commands.h"
#include "test_sheets/sheet_synthesizer.h"

#include <QCommandLineParser>

namespace varmok::cli {

using namespace Qt::Literals::StringLiterals;

CommandHelp SynthCommandHelp() {
    return {
        u"synth"_s,
        u"--layout F.fmt --values FILE --out DIR [--seed N]"_s,
        u"Writes one sheet file per line of a values file, marked so that it decodes to that line."_s,
        {
            {u"layout"_s, u"Layout file (.fmt)."_s, u"file"_s},
            {u"values"_s, u"Values file: one fixed-width record per sheet, UTF-8."_s, u"file"_s},
            {u"out"_s, u"Folder for the sheet files."_s, u"dir"_s},
            {u"seed"_s, u"Seed of the light background marks."_s, u"n"_s, u"1"_s},
        }};
}

int RunSynthCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    if (const auto done = ParseCommandLine(parser, arguments, SynthCommandHelp())) return *done;
    if (!parser.isSet(u"layout"_s) || !parser.isSet(u"values"_s) || !parser.isSet(u"out"_s)) {
        PrintError(u"synth needs --layout, --values and --out"_s);
        return kBadInput;
    }
    bool ok = false;
    // The help gives --seed a default of "1". toUInt refuses signs, letters and anything above
    // 4294967295, so for example "-1" is refused.
    const uint seed = parser.value(u"seed"_s).toUInt(&ok);
    if (!ok) {
        PrintError(u"--seed takes a number 0..4294967295"_s);
        return kBadInput;
    }

    const SynthStackResult result = SynthesizeStack(
        parser.value(u"layout"_s), parser.value(u"values"_s), parser.value(u"out"_s), seed);
    if (!result.error.isEmpty()) {
        PrintError(result.error);
        // A failed write exits with kFailed, and any other error is bad input.
        return result.writeFailed ? kFailed : kBadInput;
    }
    // The number of sheet files written is reported with the folder.
    PrintLine(u"%1 sheet files written to %2"_s.arg(result.sheets).arg(parser.value(u"out"_s)));
    return kOk;
}

}  // namespace varmok::cli
