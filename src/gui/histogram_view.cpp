/*
 * Fills the widget white and, when a test is set, draws its net histogram ten pixels in from each
 * edge; each setter asks for a repaint.
 */
#include "gui/histogram_view.h"

#include "score_report/histogram_painter.h"

#include <QPainter>

namespace varmok::gui {

void HistogramView::SetTest(const TestResults* test) {
    test_ = test;
    update();
}

void HistogramView::SetLanguage(int language) {
    language_ = language;
    update();
}

void HistogramView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!test_) return;
    painter.setRenderHint(QPainter::Antialiasing);
    PaintNetHistogram(painter, QRectF(rect()).adjusted(10, 10, -10, -10), *test_, language_);
}

}  // namespace varmok::gui
