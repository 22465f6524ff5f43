#include "score_report/report_pages.h"

#include <QFontMetricsF>

#include <algorithm>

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
    ++pageNumber_;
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

double ReportPages::paragraphHeight(const QString& text) const {
    const QRectF bounds = QFontMetricsF(body_, painter_.device())
                              .boundingRect(QRectF(0, 0, page_.width(), 1e6),
                                            Qt::TextWordWrap | Qt::AlignLeft, text);
    return bounds.height() * 1.2;
}

void ReportPages::paragraph(const QString& text) {
    painter_.setFont(body_);
    painter_.drawText(take(paragraphHeight(text)), Qt::TextWordWrap | Qt::AlignLeft, text);
}

void ReportPages::cell(const QRectF& area, Qt::Alignment align, const QString& text) {
    // Room on both sides keeps a right-aligned number off the text of the next column.
    const QRectF inner = area.adjusted(4, 0, -4, 0);
    const QString shown = QFontMetricsF(painter_.font(), painter_.device())
                              .elidedText(text, Qt::ElideRight, inner.width());
    painter_.drawText(inner, align | Qt::AlignVCenter, shown);
}

ColumnFit ReportPages::fit(const QList<ReportColumn>& columns,
                          const std::vector<ReportRow>& rows) const {
    const QFontMetricsF body(body_, painter_.device());
    const QFontMetricsF bold(bold_, painter_.device());
    std::vector<double> preferred;
    std::vector<double> text;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const ReportColumn& column = columns[c];
        preferred.push_back(column.width * page_.width());
        double widest = 0;
        for (const ReportRow& row : rows)
            if (c < row.cells.size())
                widest = std::max(widest, body.horizontalAdvance(row.cells[c]));
        if (column.cuttable) widest = std::min(widest, preferred.back() - 2 * kCellPadding - 1);
        text.push_back(std::max(widest, bold.horizontalAdvance(column.title)));
    }
    // A point more than the text, so that rounding never cuts it.
    return FitColumns(preferred, text, 2 * kCellPadding + 1, page_.width(), kSmallestScale);
}

void ReportPages::header(const QList<ReportColumn>& columns, const std::vector<double>& widths,
                         const QFont& font) {
    painter_.setFont(font);
    const double h = QFontMetricsF(font, painter_.device()).height() * 1.4;
    const QRectF row = take(h);
    double x = row.left();
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const double w = widths[static_cast<std::size_t>(c)];
        cell(QRectF(x, row.top(), w, h), columns[c].align, columns[c].title);
        x += w;
    }
    painter_.setPen(QPen(Qt::black, 0));
    painter_.drawLine(row.bottomLeft(), QPointF(x, row.bottom()));
}

ColumnFit ReportPages::table(const QList<ReportColumn>& columns,
                             const std::vector<ReportRow>& rows) {
    const ColumnFit fitted = fit(columns, rows);
    QFont body = body_;
    QFont bold = bold_;
    if (fitted.scale < 1) {
        body.setPointSizeF(body_.pointSizeF() * fitted.scale);
        bold.setPointSizeF(bold_.pointSizeF() * fitted.scale);
    }
    const double h = QFontMetricsF(body, painter_.device()).height() * 1.3;
    if (y_ + 3 * h > page_.bottom()) newPage();
    header(columns, fitted.widths, bold);
    painter_.setFont(body);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (y_ + h > page_.bottom()) {
            newPage();
            header(columns, fitted.widths, bold);
            painter_.setFont(body);
        }
        const QRectF row = take(h);
        if (rows[r].marked)
            painter_.fillRect(row, QColor(250, 215, 210));
        else if (r % 2 == 1)
            painter_.fillRect(row, QColor(242, 242, 242));
        double x = row.left();
        for (qsizetype c = 0; c < columns.size() && c < rows[r].cells.size(); ++c) {
            const double w = fitted.widths[static_cast<std::size_t>(c)];
            cell(QRectF(x, row.top(), w, h), columns[c].align, rows[r].cells[c]);
            x += w;
        }
    }
    painter_.setFont(body_);
    y_ += h;
    return fitted;
}

}  // namespace varmok
