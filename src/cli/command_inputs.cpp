/*
 * Loads the layout, the sheet file and the program folder named on a command line. Each prints its
 * own reason to stderr when the input cannot be used, so the calling command only returns its exit
 * code.
 */
#include "command_inputs.h"

#include "cli_output.h"
#include "layout/layout_loader.h"
#include "settings/program_folder.h"

namespace varmok::cli {

using namespace Qt::Literals::StringLiterals;

std::optional<FormLayout> LoadLayoutArgument(const QString& path, QStringList* warnings) {
    LayoutFile layoutFile = LoadLayoutFile(path, true, warnings);
    if (!layoutFile.error.isEmpty()) {
        PrintError(u"cannot read the layout: "_s + layoutFile.error);
        return std::nullopt;
    }
    FormLayout layout = std::move(layoutFile.layout);
    // A layout that loads but has no fields is refused as well, since a decode would have nothing
    // to read.
    if (layout.fieldCount == 0) {
        PrintError(u"the layout %1 defines no fields"_s.arg(path));
        return std::nullopt;
    }
    return layout;
}

std::optional<SheetImage> LoadSheetArgument(const QString& path) {
    SheetFileResult sheet = LoadSheetFile(path);
    if (!sheet.ok()) {
        PrintError(sheet.error);
        return std::nullopt;
    }
    return std::move(sheet.sheet);
}

QString ProgramFolderArgument(const QString& given) {
    const ProgramFolder folder = ChooseProgramFolder(InstalledPlaces(given));
    // The problem is only printed and the path is returned anyway, leaving the caller to decide
    // whether to go on.
    if (!folder.problem.isEmpty()) PrintError(folder.problem);
    return folder.path;
}

}  // namespace varmok::cli
