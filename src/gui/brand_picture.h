#pragma once

#include <QPixmap>
#include <QSize>

namespace varmok::gui {

// The picture beside the preview: a marked answer sheet under the program's name.
QPixmap BrandPicture(QSize size);

}  // namespace varmok::gui
