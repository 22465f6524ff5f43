/*
 * Starts the designer. It reads the command line, makes one session in the chosen language and one
 * window on it, opens a layout if one is named, and runs the event loop. Help and version requests
 * use a plain QCoreApplication, so they work without a display.
 */
#include "designer_window.h"
#include "layout_design/designer_session.h"
#include "varmok_version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include <cstring>

namespace {

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Draws, checks, tries and prints layout files (.fmt)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("english"), QStringLiteral("English captions.")});
    parser.addPositionalArgument(QStringLiteral("layout"),
                                 QStringLiteral("The layout file to open (optional)."));
}

// The help and the version are text alone: they need no display.
bool AsksForTextOnly(int argc, char** argv) {
    // Only whole arguments that match exactly count, anywhere on the line; "--help=x" or a
    // combined "-hv" does not.
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"--help", "-h", "-?", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0) return true;
    }
    return false;
}

void NameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("varmok-designer"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(VARMOK_VERSION));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (AsksForTextOnly(argc, argv)) {
        QCoreApplication app(argc, argv);
        NameApplication();
        QCommandLineParser parser;
        DescribeOptions(parser);
        parser.process(app);  // prints the help or the version and ends the program
        return 0;
    }
    QApplication app(argc, argv);
    NameApplication();
    // The same options are described again, so --english and the layout argument are parsed the
    // same way in the full application.
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.process(app);

    varmok::DesignerSession session;
    // The language is set before the window exists, so its first captions are already in that
    // language.
    session.SetEnglish(parser.isSet(QStringLiteral("english")));
    varmok::DesignerWindow window(session);
    // Only the first positional argument is opened. If opening fails, a warning is shown and the
    // window still opens.
    if (!parser.positionalArguments().isEmpty())
        window.OpenFile(parser.positionalArguments().first());
    window.show();
    return QApplication::exec();
}
