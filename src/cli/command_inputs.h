#pragma once

#include "layout/form_layout.h"
#include "layout/sheet_file.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace varmok::cli {

// The layout named on the command line; prints why and gives nothing when it cannot be used.
std::optional<FormLayout> LoadLayoutArgument(const QString& path, QStringList* warnings);
// The program folder: --home when given, else the one the window uses (a portable copy's own
// folder, or ~/.local/share/varmok, made at the first start); a problem making it is told.
QString ProgramFolderArgument(const QString& given);
// The sheet file named on the command line; prints why and gives nothing when it cannot be read.
std::optional<SheetImage> LoadSheetArgument(const QString& path);

}  // namespace varmok::cli
