// Takes the README's pictures of the layout designer: the example layout with a field chosen,
// the same layout in "try it" with a few bubbles marked, and the wizard. Run under a display
// (scripts/designer-screenshots.sh uses Xvfb).
#include "designer/designer_window.h"
#include "designer/wizard_dialog.h"
#include "layout_design/designer_session.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

void Settle() {
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

bool Shot(QWidget& widget, const QString& path) {
    Settle();
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({u"layout"_s, u"The layout to show."_s, u"file"_s});
    parser.addOption({u"out"_s, u"Folder for the pictures."_s, u"dir"_s});
    parser.process(app);
    const QDir out(parser.value(u"out"_s));

    DesignerSession session;
    session.SetEnglish(true);
    DesignerWindow window(session);
    QString error;
    if (!session.Open(parser.value(u"layout"_s), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    window.resize(1600, 1000);
    session.SetZoom(10);  // both sides in view
    window.show();
    session.Select(6);
    bool ok = Shot(window, out.filePath(u"designer-window.png"_s));

    session.SetTryMode(true);
    // Student number 2019 and, in field 6, A, C, a double mark and E.
    const int number[][2] = {{3, 1}, {1, 2}, {2, 3}, {10, 4}};
    for (const auto& m : number) session.ToggleMark({SheetSide::Front, m[0], m[1]});
    const int answers[][2] = {{11, 22}, {12, 24}, {13, 23}, {13, 25}, {14, 26}};
    for (const auto& m : answers) session.ToggleMark({SheetSide::Front, m[0], m[1]});
    ok = Shot(window, out.filePath(u"designer-try-it.png"_s)) && ok;

    WizardDialog wizard(true, &window);
    wizard.show();
    ok = Shot(wizard, out.filePath(u"designer-wizard.png"_s)) && ok;
    return ok ? 0 : 1;
}
