/*
 * Chooses the folder that holds the settings file and layouts, and gathers the candidate places
 * from the running installation. ChooseProgramFolder tries an explicitly given path first. Next it
 * tries the executable's folder when the settings file is there, and otherwise the user's data
 * folder, which it creates and seeds with example layouts when it is new. Failures become text in
 * the result instead of stopping the choice, so a path is returned in every case.
 * ProgramFolderCaption formats the chosen path for display.
 */
#include "settings/program_folder.h"

#include "file_safety/safe_file.h"
#include "messages/message.h"

#include "settings/settings_file.h"
#include "settings/settings_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace varmok {

namespace {

// Copies the example's layouts into a new program folder; gives what went wrong, if anything.
QString SeedWithExample(const QString& folder, const QString& example) {
    const QDir from(example);
    // A missing example folder is not an error; the new folder simply starts empty.
    if (example.isEmpty() || !from.exists()) return {};
    QStringList failed;
    // Only regular files matching *.fmt are copied, sorted by name; subfolders are ignored.
    for (const QString& name : from.entryList({u"*.fmt"_s}, QDir::Files, QDir::Name)) {
        const QString target = QDir(folder).filePath(name);
        // Another start at the same moment may have seeded it already.
        if (!QFile::exists(target) && !QFile::copy(from.filePath(name), target)) failed << name;
    }
    if (failed.isEmpty()) return {};
    // For example, a.fmt and b.fmt failing give "cannot copy the example layouts a.fmt, b.fmt
    // into" followed by the folder.
    return u"cannot copy the example layouts %1 into %2"_s.arg(failed.join(u", "_s), folder);
}

}  // namespace

ProgramFolder ChooseProgramFolder(const ProgramFolderPlaces& places) {
    ProgramFolder folder;
    // A given path wins even if it does not exist; it is neither checked nor created.
    if (!places.given.isEmpty()) {
        folder.path = QDir(places.given).absolutePath();
        folder.source = ProgramFolderSource::Given;
        return folder;
    }
    // The executable's folder counts as portable only when the settings file there is a regular
    // file.
    if (!places.executableFolder.isEmpty() &&
        QFileInfo(SettingsFilePath(places.executableFolder)).isFile()) {
        folder.path = QDir(places.executableFolder).absolutePath();
        folder.source = ProgramFolderSource::Portable;
        return folder;
    }
    folder.source = ProgramFolderSource::User;
    if (places.userFolder.isEmpty()) {
        // The source stays User while the path falls back to the executable's folder.
        folder.path = QDir(places.executableFolder).absolutePath();
        folder.problem =
            u"no folder for the user's data (is HOME set?); using %1"_s.arg(folder.path);
        return folder;
    }
    folder.path = QDir(places.userFolder).absolutePath();
    // An existing folder is used as it is, never re-seeded.
    if (QFileInfo(folder.path).isDir()) return folder;
    if (const QString why = MakeFolders(folder.path); !why.isEmpty()) {
        folder.problem = u"cannot create the program folder %1: %2"_s.arg(folder.path, why);
        return folder;
    }
    // Set before seeding, so a failed copy still reports the folder as newly made.
    folder.created = true;
    folder.problem = SeedWithExample(folder.path, places.exampleFolder);
    return folder;
}

ProgramFolderPlaces InstalledPlaces(const QString& given) {
    ProgramFolderPlaces places;
    places.given = given;
    places.executableFolder = QCoreApplication::applicationDirPath();
    // This location can come back empty, in which case userFolder stays empty and
    // ChooseProgramFolder falls back.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty()) places.userFolder = data + u"/varmok"_s;
    places.exampleFolder = QDir::cleanPath(places.executableFolder + u'/' +
                                           QString::fromUtf8(VARMOK_DATA_FROM_BIN) + u"/exam"_s);
    return places;
}

QString ProgramFolderCaption(int language, const QString& path) {
    // Language 1 gives English; any other value gives Turkish.
    return MessageText({MessageCode::ProgramFolderIs, {QDir::toNativeSeparators(path)}},
                       MessageLanguage(language == kLanguageEnglish));
}

}  // namespace varmok
