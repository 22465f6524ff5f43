#pragma once

#include <QString>
#include <QStringList>

namespace varmok::gui {

// The names the layout list offers for `folder`: the layout files (*.fmt) first, then the
// *.rtf files, each group sorted as Turkish sorts (numbers by their value), each name cut at
// its extension and in upper case.
QStringList LayoutListNames(const QString& folder);

// Why the layout file at `path` cannot be read with, as the run would refuse it: no field, or
// the errors the checks find. Empty for a usable layout and for a file that is not there.
QString LayoutFileFaults(const QString& path, bool english);

}  // namespace varmok::gui
