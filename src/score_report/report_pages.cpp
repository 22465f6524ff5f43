#include "score_report/report_pages.h"

#include <QFontMetricsF>

namespace varmok {

ReportPages::ReportPages(QPagedPaintDevice& device, QPainter& painter)
    : device_(device), painter_(painter) {
    page_ = QRectF(0, 0, painter.device()->width(), painter.device()->height());
    y_ = page_.top();
    body_ = QFont(QStringLiteral("DejaVu Sans"));
    body_.setPointSizeF(8);
    bold_ = body_;
    bold_.setBold(true);
    large_ = bold_;
    large_.setPointSizeF(14);
    painter_.setFont(body_);
}

void ReportPages::newPage() {
    device_.newPage();
    y_ = page_.top();
}

QRectF ReportPages::take(double height) {
    if (y_ + height > page_.bottom() && y_ > page_.top()) newPage();
    const QRectF area(page_.left(), y_, page_.width(), height);
    y_ += height;
    return area;
}

void ReportPages::heading(const QString& text) {
    painter_.setFont(large_);
    const double h = QFontMetricsF(large_, painter_.device()).height() * 1.5;
    // A heading never stands alone at the foot of a page.
    if (y_ + h * 4 > page_.bottom()) newPage();
    painter_.drawText(take(h), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter_.setFont(body_);
}

void ReportPages::paragraph(const QString& text) {
    painter_.setFont(body_);
    const QRectF bounds = painter_.boundingRect(QRectF(0, 0, page_.width(), 1e6),
                                                Qt::TextWordWrap | Qt::AlignLeft, text);
    painter_.drawText(take(bounds.height() * 1.2), Qt::TextWordWrap | Qt::AlignLeft, text);
}

void ReportPages::cell(const QRectF& area, Qt::Alignment align, const QString& text) {
    // Room on both sides keeps a right-aligned number off the text of the next column.
    const QRectF inner = area.adjusted(4, 0, -4, 0);
    const QString shown = QFontMetricsF(painter_.font(), painter_.device())
                              .elidedText(text, Qt::ElideRight, inner.width());
    painter_.drawText(inner, align | Qt::AlignVCenter, shown);
}

void ReportPages::header(const QList<ReportColumn>& columns) {
    painter_.setFont(bold_);
    const double h = QFontMetricsF(bold_, painter_.device()).height() * 1.4;
    const QRectF row = take(h);
    double x = row.left();
    for (const ReportColumn& c : columns) {
        const double w = c.width * page_.width();
        cell(QRectF(x, row.top(), w, h), c.align, c.title);
        x += w;
    }
    painter_.setPen(QPen(Qt::black, 0));
    painter_.drawLine(row.bottomLeft(), row.bottomRight());
    painter_.setFont(body_);
}

void ReportPages::table(const QList<ReportColumn>& columns, const std::vector<ReportRow>& rows) {
    const double h = QFontMetricsF(body_, painter_.device()).height() * 1.3;
    if (y_ + 3 * h > page_.bottom()) newPage();
    header(columns);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (y_ + h > page_.bottom()) {
            newPage();
            header(columns);
        }
        const QRectF row = take(h);
        if (rows[r].marked)
            painter_.fillRect(row, QColor(250, 215, 210));
        else if (r % 2 == 1)
            painter_.fillRect(row, QColor(242, 242, 242));
        double x = row.left();
        for (qsizetype c = 0; c < columns.size() && c < rows[r].cells.size(); ++c) {
            const double w = columns[c].width * page_.width();
            cell(QRectF(x, row.top(), w, h), columns[c].align, rows[r].cells[c]);
            x += w;
        }
    }
    y_ += h;
}

}  // namespace varmok
