#include "gui/layout_list.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

namespace {

void AddNames(const QDir& dir, const QString& extension, QStringList& names) {
    const QStringList files = dir.entryList({u"*"_s + extension}, QDir::Files, QDir::Unsorted);
    const QString upperExtension = extension.toUpper();
    for (const QString& file : files) {
        const QString upper = file.toUpper();
        const qsizetype cut = upper.indexOf(upperExtension);
        names.append(cut < 0 ? upper : upper.left(cut));
    }
}

}  // namespace

QStringList LayoutListNames(const QString& folder) {
    QDir dir(folder);
    QStringList names;
    AddNames(dir, u".fmt"_s, names);
    AddNames(dir, u".rtf"_s, names);
    return names;
}

}  // namespace varmok::gui
