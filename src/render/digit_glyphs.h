#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>

class QPainter;

namespace varmok {

// Numbers drawn from built-in 3 x 5 pixel digits: no font needed, so the command line (which
// has no GUI application object) and the window draw the same picture.
QSize NumberSize(int number, int scale);
void DrawNumber(QPainter& painter, int number, QPoint topLeft, int scale, const QColor& colour);

}  // namespace varmok
