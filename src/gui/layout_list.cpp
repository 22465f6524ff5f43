/*
 * Lists the layout names a folder offers and explains why a layout file would be refused, using
 * the layout loader and its checks.
 */
#include "gui/layout_list.h"

#include "layout/layout_checks.h"
#include "layout/layout_loader.h"
#include "reading/read_command.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

namespace {

// Layouts are named in Turkish: Ç after C, İ after I, Ö after O, whatever the machine's locale.
void AddNames(const QDir& dir, const QString& extension, QStringList& names) {
    // Names are upper-cased and cut at the first match of the extension, found in upper case, so
    // form.Fmt becomes FORM.
    const QStringList files = dir.entryList({u"*"_s + extension}, QDir::Files, QDir::Unsorted);
    const QString upperExtension = extension.toUpper();
    QStringList group;
    for (const QString& file : files) {
        const QString upper = file.toUpper();
        const qsizetype cut = upper.indexOf(upperExtension);
        group.append(cut < 0 ? upper : upper.left(cut));
    }
    // Numeric mode puts FORM2 before FORM10; stable_sort keeps names the collator ranks equal in
    // the order the folder gave.
    QCollator turkish{QLocale(QLocale::Turkish, QLocale::Turkey)};
    turkish.setNumericMode(true);
    std::stable_sort(group.begin(), group.end(), turkish);
    names += group;
}

}  // namespace

QStringList LayoutListNames(const QString& folder) {
    QDir dir(folder);
    QStringList names;
    // The .fmt group goes first, then the .rtf group; each group is sorted on its own and the two
    // are never merged.
    AddNames(dir, u".fmt"_s, names);
    AddNames(dir, u".rtf"_s, names);
    return names;
}

QString LayoutFileFaults(const QString& path, bool english) {
    // A path that is not a file is no fault: the empty string means there is nothing to report.
    if (!QFileInfo(path).isFile()) return {};
    const LayoutFile file = LoadLayoutFile(path, english);
    if (!file.error.isEmpty()) return file.error;
    // A load error wins over the checks, and a layout that loads with no fields is refused before
    // CheckLayout runs.
    if (file.layout.fieldCount == 0) return LayoutWithoutFieldsText(english, path);
    return LayoutFaultsText(english, path, CheckLayout(file.layout));
}

}  // namespace varmok::gui
