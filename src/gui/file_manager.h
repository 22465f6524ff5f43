#pragma once

#include <QString>

namespace varmok::gui {

// Shows `path` selected in the desktop's file manager, or at least opens its folder. The path
// is handed over as data (a D-Bus argument, an argument list), never through a shell. False
// when nothing on the machine could take it.
bool ShowInFileManager(const QString& path);

}  // namespace varmok::gui
