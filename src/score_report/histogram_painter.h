#pragma once

#include "scoring/score_results.h"

#include <QPainter>
#include <QRectF>

namespace varmok {

// Draws the distribution of a test's nets into `area`: one bar a bin with its count, the bins'
// limits under them, the mean as a dashed line. The report and the window draw the same, their
// words in `language`.
void PaintNetHistogram(QPainter& painter, const QRectF& area, const TestResults& test,
                       int language);

}  // namespace varmok
