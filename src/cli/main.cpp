#include "cli_output.h"
#include "commands.h"
#include "layout/safe_file.h"

#include <QGuiApplication>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>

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
    "  read     ... --scanner DEVICE [--scanner-option NAME=VALUE]... [--geometry G.txt]\n"
    "           in place of --stack: pages straight from a SANE scanner\n"
    "  scanners (the SANE devices read --scanner takes)\n"
    "  render   --layout F.fmt --out F.png (--sheet F [--double-sided] [--back-unit]\n"
    "           [--density-limit N] [--cell N] | --preview [--scale N])\n"
    "  scan     --layout F.fmt --page P [--back P] [--geometry FILE] --out S.sheet\n"
    "  degrade  --in P --out P|DIR [--dpi N] [--bw] [--rotate DEG] [--shift-x MM] [--shift-y MM]\n"
    "           [--scale PCT] [--blur MM] [--noise N] [--quality N] [--upside-down] [--seed N]\n"
    "  print    --layout F.fmt (--out F.pdf | --png DIR [--dpi N]) [--values FILE]\n"
    "           [--pencil SEED] [--page a4|letter | --geometry G.txt]\n"
    "  layout   check|show|save|new ...   (varmok-cli layout --help)\n"
    "  score    --layout F.fmt --data D --key K.json --out DIR [--decimal comma|point]\n"
    "           [--separator S]\n";

}  // namespace

int main(int argc, char** argv) {
    // Past the file-size limit a write fails and is told, instead of ending the program.
    varmok::IgnoreFileSizeSignal();
    // Commands that draw text need the fonts of a GUI application; the offscreen platform opens
    // no window. The others keep the plain one.
    const std::set<std::string_view> drawingCommands = {"print", "score"};
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && drawingCommands.count(argv[1]) > 0) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(u"varmok-cli"_s);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const std::map<QString, std::function<int(const QStringList&)>> commands = {
        {u"decode"_s, varmok::cli::RunDecodeCommand},
        {u"synth"_s, varmok::cli::RunSynthCommand},
        {u"settings"_s, varmok::cli::RunSettingsCommand},
        {u"read"_s, varmok::cli::RunReadCommand},
        {u"render"_s, varmok::cli::RunRenderCommand},
        {u"scan"_s, varmok::cli::RunScanCommand},
        {u"degrade"_s, varmok::cli::RunDegradeCommand},
        {u"print"_s, varmok::cli::RunPrintCommand},
        {u"layout"_s, varmok::cli::RunLayoutCommand},
        {u"score"_s, varmok::cli::RunScoreCommand},
        {u"scanners"_s, varmok::cli::RunScannersCommand},
    };
    const auto command = arguments.isEmpty() ? commands.end() : commands.find(arguments[0]);
    if (command == commands.end()) {
        std::fputs(kUsage, stderr);
        return varmok::cli::kBadInput;
    }
    return command->second(arguments);
}
