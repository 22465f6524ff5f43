#pragma once

#include <QString>
#include <QStringView>

namespace varmok {

// The designer's captions in Turkish or English, by key.
QString DesignerCaption(QStringView key, bool english);

}  // namespace varmok
