#pragma once

#include "scoring/score_results.h"

#include <QPainter>
#include <QRectF>
#include <QString>

#include <vector>

namespace varmok {

// Draws a distribution of nets into `area`: `title` above, one bar a bin with its count, the
// bins' limits under them and `axis` below, the mean as a dashed line.
void PaintHistogram(QPainter& painter, const QRectF& area, const std::vector<double>& nets,
                    double mean, const QString& title, const QString& axis, int language);

// The distribution of a test's nets. The report and the window draw the same, their words in
// `language`.
void PaintNetHistogram(QPainter& painter, const QRectF& area, const TestResults& test,
                       int language);

// The distribution of the scored students' total nets (Toplam Net).
void PaintTotalNetHistogram(QPainter& painter, const QRectF& area, const ScoreResults& results,
                            int language);

}  // namespace varmok
