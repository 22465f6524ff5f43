/*
 * Opens a stack folder as a reader. It lists the folder's names and picks the scanned-page reader
 * when page images are among them, the simulated reader otherwise. For page images it first loads
 * and checks any form description in the folder, then loads the stack.
 */
#include "stack_reader.h"

#include "forms/form_geometry.h"
#include "layout/folder_names.h"
#include "messages/english_text.h"
#include "page_files/page_images.h"
#include "page_reading/scanned_page_reader.h"

#include <QDir>
#include <QFileInfo>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

StackReader OpenStackReader(const QString& folder) {
    StackReader result;
    bool sheets = false;
    bool pages = false;
    // Entries of every kind: one that is no readable file is still a sheet or a page, told to
    // the operator when it is fed. "._" files are what other systems leave beside each file.
    QStringList names;
    QString error;
    ListFolderNames(folder, names, error);
    for (const QString& name : names) {
        if (name.startsWith(u"._"_s)) continue;
        if (name.endsWith(u".sheet"_s)) sheets = true;
        if (IsPageImageName(name)) pages = true;
    }
    // A folder with both kinds gets an empty simulated reader along with the error, so the caller
    // always has a reader.
    if (sheets && pages) {
        result.reader = std::make_unique<SimulatedReader>();
        result.error = EnglishText(MessageCode::StackOfBothKinds, {folder});
        return result;
    }
    if (pages) {
        std::optional<FormGeometry> geometry;
        const QString formPath = QDir(folder).filePath(QString::fromLatin1(kFormFileName));
        if (QFileInfo::exists(formPath)) {
            FormGeometryResult form = LoadFormGeometry(formPath);
            // A description that loads but fails its own check becomes an error naming the file,
            // so both failures take one path.
            if (form.ok() && !form.geometry.Check().isEmpty())
                form.error = formPath + u": "_s + form.geometry.Check();
            // A bad form description returns before Load, leaving a scanned reader with nothing to
            // feed.
            if (!form.ok()) {
                result.reader = std::make_unique<ScannedPageReader>();
                result.scanned = true;
                result.error = form.error;
                return result;
            }
            geometry = form.geometry;
        }
        result.reader = std::make_unique<ScannedPageReader>(std::move(geometry));
        result.scanned = true;
    } else {
        result.reader = std::make_unique<SimulatedReader>();
    }
    // Load's own message becomes the error; an empty error means the stack loaded.
    if (!result.reader->Load(folder)) result.error = result.reader->errorString();
    return result;
}

}  // namespace varmok
