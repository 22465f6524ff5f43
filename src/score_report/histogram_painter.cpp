/*
 * Draws a bar chart of net scores into a rectangle. It puts a title line at the top and a count
 * axis with a round tick step at the left. Each bin from NetHistogram gets a bar with its count
 * above it, and thinned bin-edge labels run below, with a dashed line at the mean and the axis
 * name at the bottom. PaintNetHistogram and PaintTotalNetHistogram only gather the values, mean
 * and title, for one test or for students' total nets, and hand them to PaintHistogram, which
 * saves and restores the painter's state around all its drawing.
 */
#include "score_report/histogram_painter.h"

#include "scoring/score_csv.h"
#include "scoring/test_statistics.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// Bin edges are shown as whole numbers with a comma decimal mark.
QString Label(double value) { return FormatDecimal(value, 0, DecimalMark::Comma); }

}  // namespace

void PaintNetHistogram(QPainter& painter, const QRectF& area, const TestResults& test,
                       int language) {
    PaintHistogram(
        painter, area, test.nets, test.mean,
        MessageText({MessageCode::HistogramTitle, {QString::number(test.students)}}, language),
        u"Net"_s, language);
}

void PaintTotalNetHistogram(QPainter& painter, const QRectF& area, const ScoreResults& results,
                            int language) {
    std::vector<double> totals;
    // Only scored students count, and the mean and the count in the title both come from this same
    // filtered list.
    for (const StudentRow& s : results.students)
        if (s.scored) totals.push_back(s.totalNet);
    PaintHistogram(painter, area, totals, SummarizeNets(totals).mean,
                   MessageText({MessageCode::HistogramTotalTitle,
                                {QString::number(static_cast<qsizetype>(totals.size()))}},
                               language),
                   u"Toplam Net"_s, language);
}

void PaintHistogram(QPainter& painter, const QRectF& area, const std::vector<double>& nets,
                    double mean, const QString& title, const QString& axis, int language) {
    painter.save();
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignLeft, title);

    const std::vector<HistogramBin> bins = NetHistogram(nets);
    // The left margin fits five digits of count labels. The plot starts 1.6 lines down to clear
    // the title and leaves 1.6 lines below for the bin labels and the axis name.
    const QRectF plot(area.left() + metrics.horizontalAdvance(u"00000"_s), area.top() + 1.6 * line,
                      area.width() - metrics.horizontalAdvance(u"00000"_s) - 4,
                      area.height() - 3.2 * line);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    // With no bins the empty axes get a message, and restore is called here too because the
    // function returns early.
    if (bins.empty()) {
        painter.drawText(plot, Qt::AlignCenter,
                         MessageText({MessageCode::HistogramEmpty, {}}, language));
        painter.restore();
        return;
    }
    // Starting at 1 keeps `top` above zero when every bin is empty, so yOf never divides by zero.
    int most = 1;
    for (const HistogramBin& b : bins) most = std::max(most, b.count);
    // Count ticks at a round step, at most about five of them.
    int step = 1;
    // The first step giving at most five ticks by integer division wins. For a tallest bar of 23,
    // steps 1 and 2 give 23 and 11 and step 5 gives 4, so the step is 5 and the axis tops out at
    // 25.
    for (const int s : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000}) {
        step = s;
        if (most / s <= 5) break;
    }
    const double top = std::ceil(double(most) / step) * step;
    // Maps a count to a y position, with 0 on the plot's bottom edge and `top` on its top edge.
    auto yOf = [&](double count) { return plot.bottom() - plot.height() * count / top; };
    painter.setPen(QPen(QColor(200, 200, 200), 0));
    for (int c = step; c <= top; c += step) {
        painter.drawLine(QPointF(plot.left(), yOf(c)), QPointF(plot.right(), yOf(c)));
    }
    painter.setPen(Qt::black);
    for (int c = 0; c <= top; c += step)
        painter.drawText(
            QRectF(area.left(), yOf(c) - line / 2, plot.left() - area.left() - 3, line),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(c));

    const double width = plot.width() / static_cast<double>(bins.size());
    // Bin labels are thinned so that each has about 1.3 times the width of "-000". If that text is
    // 20 wide and a bin is 10, every third bin is labelled.
    const int labelEvery = std::max(
        1, static_cast<int>(std::ceil(metrics.horizontalAdvance(u"-000"_s) * 1.3 / width)));
    for (std::size_t k = 0; k < bins.size(); ++k) {
        const HistogramBin& b = bins[k];
        const double x = plot.left() + width * static_cast<double>(k);
        // The bar fills the middle 84% of its bin, leaving an 8% gap on each side.
        const QRectF bar(x + width * 0.08, yOf(b.count), width * 0.84,
                         plot.bottom() - yOf(b.count));
        painter.fillRect(bar, QColor(70, 110, 170));
        if (b.count > 0)
            painter.drawText(QRectF(x, bar.top() - line, width, line),
                             Qt::AlignHCenter | Qt::AlignBottom, QString::number(b.count));
        // Each label sits centred on its bin's left edge, the lower bound it names.
        if (k % static_cast<std::size_t>(labelEvery) == 0)
            painter.drawText(QRectF(x - width, plot.bottom() + 2, 2 * width, line),
                             Qt::AlignHCenter | Qt::AlignTop, Label(b.from));
    }
    // The last bin's upper edge closes the scale at the plot's right end.
    painter.drawText(QRectF(plot.right() - 2 * width, plot.bottom() + 2, 2 * width, line),
                     Qt::AlignRight | Qt::AlignTop, Label(bins.back().to));

    // A NaN mean draws no line and no label.
    if (!std::isnan(mean)) {
        const double span = bins.back().to - bins.front().from;
        // The mean is placed in proportion between the first bin's lower edge and the last bin's
        // upper edge.
        const double x = plot.left() + plot.width() * (mean - bins.front().from) / span;
        painter.setPen(QPen(QColor(200, 40, 40), 0, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.drawText(
            QRectF(x + 3, plot.top(), plot.width(), line), Qt::AlignLeft,
            MessageText({MessageCode::HistogramMean, {FormatDecimal(mean, 2, DecimalMark::Comma)}},
                        language));
    }
    painter.setPen(Qt::black);
    // The files' name for the figure drawn.
    painter.drawText(QRectF(plot.left(), plot.bottom() + line + 2, plot.width(), line),
                     Qt::AlignHCenter, axis);
    painter.restore();
}

}  // namespace varmok
