/*
 * Pulls one section out of the README built into the resources, so that F1 shows only the designer
 * part.
 */
#include "designer_help.h"

#include <QFile>
#include <QStringList>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

QString MarkdownSection(const QString& markdown, QStringView heading) {
    QStringList kept;
    bool inside = false;
    bool code = false;
    for (const QString& line : markdown.split(u'\n')) {
        // The fence test runs before the heading test, so a "## " inside code is never a heading;
        // fence lines themselves are kept.
        if (line.startsWith(u"```"_s)) code = !code;
        if (!code && line.startsWith(u"## "_s)) {
            // The next real heading after the match ends the section.
            if (inside) break;
            inside = QStringView(line).mid(3).startsWith(heading);
        }
        if (inside && !(!code && line.startsWith(u"!["_s))) kept << line;
    }
    while (!kept.isEmpty() && kept.last().trimmed().isEmpty()) kept.removeLast();
    return kept.join(u'\n');
}

QString DesignerHelpMarkdown() {
    QFile readme(u":/varmok/help/README.md"_s);
    if (!readme.open(QIODevice::ReadOnly)) return {};
    return MarkdownSection(QString::fromUtf8(readme.readAll()).remove(u'\r'),
                           u"The layout designer");
}

}  // namespace varmok
