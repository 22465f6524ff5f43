#pragma once

#include <QString>
#include <QStringList>

namespace varmok::gui {

// The names the layout list offers for `folder`: the layout files (*.fmt) first, then the
// *.rtf files, each group sorted as Turkish sorts (numbers by their value), each name cut at
// its extension and in upper case.
QStringList LayoutListNames(const QString& folder);

}  // namespace varmok::gui
