/*
 * Implements the `scanners` command, which prints one line for each scanner device ListScanners
 * reports. A listing failure exits with kFailed. Finding no devices is reported on the error
 * output but still exits with kOk.
 */
#include "cli_output.h"
#include "commands.h"
#include "messages/english_text.h"
#include "scanner/sane_session.h"

#include <QCommandLineParser>

namespace varmok::cli {

using namespace Qt::Literals::StringLiterals;

CommandHelp ScannersCommandHelp() {
    return {u"scanners"_s,
            QString(),
            u"Lists the scanners SANE finds, one a line: the device name read --scanner takes, "
            "then the maker, the model and the kind."_s,
            {}};
}

int RunScannersCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    if (const auto done = ParseCommandLine(parser, arguments, ScannersCommandHelp())) return *done;
    // Any positional argument is refused.
    if (!parser.positionalArguments().isEmpty()) {
        PrintError(u"scanners takes no arguments"_s);
        return kBadInput;
    }
    QList<ScannerDevice> devices;
    QString error;
    if (!ListScanners(devices, error)) {
        PrintError(error);
        return kFailed;
    }
    // Each line is tab-separated, for example "name<TAB>vendor model (type)", so the device name
    // can be cut out for --scanner.
    for (const ScannerDevice& d : devices)
        PrintLine(u"%1\t%2 %3 (%4)"_s.arg(d.name, d.vendor, d.model, d.type));
    // Finding nothing is reported but is not a failure.
    if (devices.isEmpty()) PrintError(EnglishText(MessageCode::NoScannersFound));
    return kOk;
}

}  // namespace varmok::cli
