#include "gui/main_window.h"
#include "settings/program_folder.h"
#include "settings/runtime_folder.h"
#include "varmok_version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLoggingCategory>

#include <cstdio>
#include <cstring>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(u"Reads hand-marked sheets into data files."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {u"home"_s,
         u"Program folder: sekonic.ini and the layouts (default: the program's own folder when "
         "it holds sekonic.ini, else ~/.local/share/varmok)."_s,
         u"dir"_s},
        {u"stack"_s, u"Sheet files or scanned pages the reader feeds (default: DIR/hopper)."_s,
         u"dir"_s},
    });
}

// The help and the version are text alone: they need no display.
bool AsksForTextOnly(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"--help", "-h", "-?", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0) return true;
    }
    return false;
}

void NameApplication() {
    QCoreApplication::setApplicationName(u"varmok"_s);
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
    varmok::PrepareRuntimeFolder();
    // The web view's engine refuses to start as root with its sandbox on, and would take the
    // whole window down with it.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt WebEngine shares its drawing contexts with the window's.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Qt WebEngine tells its whole set-up on every start; QT_LOGGING_RULES can bring it back.
    QLoggingCategory::setFilterRules(u"qt.webenginecontext.info=false"_s);
    QApplication app(argc, argv);
    NameApplication();
    // The desktop entry and the icon of an installed copy.
    QGuiApplication::setDesktopFileName(u"tr.com.varmok.Varmok"_s);
    QApplication::setWindowIcon(QIcon::fromTheme(u"tr.com.varmok.Varmok"_s));
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.process(app);

    const varmok::ProgramFolder home =
        varmok::ChooseProgramFolder(varmok::InstalledPlaces(parser.value(u"home"_s)));
    if (!home.problem.isEmpty()) std::fprintf(stderr, "varmok: %s\n", qPrintable(home.problem));
    varmok::gui::WindowOptions options;
    options.home = home.path;
    options.stack = parser.value(u"stack"_s);
    varmok::gui::MainWindow window(options);
    if (!window.readerProblem().isEmpty())
        std::fprintf(stderr, "varmok: simulated reader: %s\n", qPrintable(window.readerProblem()));
    QObject::connect(&window, &varmok::gui::MainWindow::programEndRequested, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    window.show();
    return QApplication::exec();
}
