#include "gui/main_window.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char* argv[]) {
    // The web view's engine refuses to start as root with its sandbox on, and would take the
    // whole window down with it.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt WebEngine shares its drawing contexts with the window's.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"varmok"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Reads hand-marked sheets into data files."_s);
    parser.addHelpOption();
    parser.addOptions({
        {u"home"_s,
         u"Program folder: sekonic.ini and the layouts (default: the program's own folder)."_s,
         u"dir"_s},
        {u"stack"_s, u"Sheet files or scanned pages the reader feeds (default: DIR/hopper)."_s,
         u"dir"_s},
    });
    parser.process(app);

    varmok::gui::WindowOptions options;
    options.home = parser.value(u"home"_s);
    options.stack = parser.value(u"stack"_s);
    varmok::gui::MainWindow window(options);
    if (!window.readerProblem().isEmpty())
        std::fprintf(stderr, "varmok: simulated reader: %s\n", qPrintable(window.readerProblem()));
    QObject::connect(&window, &varmok::gui::MainWindow::programEndRequested, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    window.show();
    return QApplication::exec();
}
