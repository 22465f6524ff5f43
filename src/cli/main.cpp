#include "cli_output.h"
#include "commands.h"

#include <QCoreApplication>

#include <functional>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

const char* const kUsage =
    "usage: varmok-cli COMMAND [OPTIONS]\n"
    "commands:\n"
    "  decode   --layout F.fmt --sheet F [--double-sided] [--back-unit] [--density-limit N]\n"
    "           [--barcode] [--fixed I=TEXT]... [--counter I=TEXT]...\n"
    "  synth    --layout F.fmt --values FILE --out DIR [--seed N]\n"
    "  settings --home DIR [--set Field=Value...]\n"
    "  read     --home DIR --layout NAME --data PATH --stack DIR [--answers FILE]\n"
    "           [--transcript FILE] [--journal FILE]\n"
    "  scan     --layout F.fmt --page P [--back P] [--geometry FILE] --out S.sheet\n"
    "  degrade  --in P --out P|DIR [--dpi N] [--bw] [--rotate DEG] [--shift-x MM] [--shift-y MM]\n"
    "           [--scale PCT] [--blur MM] [--noise N] [--quality N] [--upside-down] [--seed N]\n";

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"varmok-cli"_s);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const std::map<QString, std::function<int(const QStringList&)>> commands = {
        {u"decode"_s, varmok::cli::RunDecodeCommand},
        {u"synth"_s, varmok::cli::RunSynthCommand},
        {u"settings"_s, varmok::cli::RunSettingsCommand},
        {u"read"_s, varmok::cli::RunReadCommand},
        {u"scan"_s, varmok::cli::RunScanCommand},
        {u"degrade"_s, varmok::cli::RunDegradeCommand},
    };
    const auto command = arguments.isEmpty() ? commands.end() : commands.find(arguments[0]);
    if (command == commands.end()) {
        std::fputs(kUsage, stderr);
        return varmok::cli::kBadInput;
    }
    return command->second(arguments);
}
