#include "command_inputs.h"

#include "cli_output.h"
#include "layout/layout_loader.h"

#include <QFile>

namespace varmok::cli {

using namespace Qt::Literals::StringLiterals;

std::optional<FormLayout> LoadLayoutArgument(const QString& path, QStringList* warnings) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        PrintError(u"cannot open the layout %1: %2"_s.arg(path, file.errorString()));
        return std::nullopt;
    }
    FormLayout layout = ParseLayoutBytes(file.readAll(), warnings);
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

}  // namespace varmok::cli
