#include "designer_window.h"
#include "layout_design/designer_session.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("varmok-designer"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws, checks, tries and prints layout files (.fmt)."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("english"), QStringLiteral("English captions.")});
    parser.addPositionalArgument(QStringLiteral("layout"),
                                 QStringLiteral("The layout file to open (optional)."));
    parser.process(app);

    varmok::DesignerSession session;
    session.SetEnglish(parser.isSet(QStringLiteral("english")));
    varmok::DesignerWindow window(session);
    if (!parser.positionalArguments().isEmpty())
        window.OpenFile(parser.positionalArguments().first());
    window.show();
    return QApplication::exec();
}
