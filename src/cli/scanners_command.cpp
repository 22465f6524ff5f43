#include "cli_output.h"
#include "commands.h"
#include "scanner/sane_session.h"

#include <QCommandLineParser>

namespace varmok::cli {

using namespace Qt::Literals::StringLiterals;

int RunScannersCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Lists the scanners SANE finds, one a line: the device name read --scanner takes, "
        u"then the maker, the model and the kind."_s);
    parser.addHelpOption();
    if (!parser.parse(arguments)) {
        PrintError(parser.errorText());
        return kBadInput;
    }
    if (parser.isSet(u"help"_s)) {
        PrintLine(u"usage: varmok-cli scanners\n"_s + parser.applicationDescription() +
                  u"\n  -h, --help  Shows this help."_s);
        return kOk;
    }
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
    for (const ScannerDevice& d : devices)
        PrintLine(u"%1\t%2 %3 (%4)"_s.arg(d.name, d.vendor, d.model, d.type));
    if (devices.isEmpty()) PrintError(u"no scanners found"_s);
    return kOk;
}

}  // namespace varmok::cli
