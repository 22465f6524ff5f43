/*
 * Lays the report out down a paged device with one running place, y_, that each heading,
 * paragraph, table row or taken area moves down, and that a new page sets back to the top while
 * counting pages. Each table is fitted once, before any row is drawn: fit measures every cell and
 * title and asks FitColumns for widths and a font scale, trying headers broken over two lines when
 * one line needed a smaller font. header and the rows then draw every cell through cell at that
 * scale, and the header comes again on each page the table runs onto. heading, paragraph and table
 * each leave the painter at the body font.
 */
#include "score_report/report_pages.h"

#include <QFontMetricsF>

#include <algorithm>

namespace varmok {

ReportPages::ReportPages(QPagedPaintDevice& device, QPainter& painter)
    : device_(device), painter_(painter) {
    // The page is the device's paintable size at construction, so the page layout and resolution
    // must be set first; with the PDF writer at 72 dots an inch these are points.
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
    // A page is opened only when the area would cross the foot and the place is not already at the
    // top, so an area taller than a page goes onto a fresh page and runs past its foot instead of
    // opening pages without end. Example: at y 700 with the foot at 800, 150 points open a page
    // and the area starts at its top.
    if (y_ + height > page_.bottom() && y_ > page_.top()) newPage();
    const QRectF area(page_.left(), y_, page_.width(), height);
    y_ += height;
    return area;
}

void ReportPages::heading(const QString& text) {
    painter_.setFont(large_);
    // One and a half lines of the large font; the check below wants four such heights, the heading
    // and about three lines under it.
    const double h = QFontMetricsF(large_, painter_.device()).height() * 1.5;
    // A heading never stands alone at the foot of a page.
    if (y_ + h * 4 > page_.bottom()) newPage();
    painter_.drawText(take(h), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter_.setFont(body_);
}

double ReportPages::paragraphHeight(const QString& text) const {
    // Wrapped at the page's width with an unbounded height, so only the wrapping sets the height;
    // the 1.2 leaves space between paragraphs, and paragraph takes exactly this height.
    const QRectF bounds =
        QFontMetricsF(body_, painter_.device())
            .boundingRect(QRectF(0, 0, page_.width(), 1e6), Qt::TextWordWrap | Qt::AlignLeft, text);
    return bounds.height() * 1.2;
}

void ReportPages::paragraph(const QString& text) {
    painter_.setFont(body_);
    painter_.drawText(take(paragraphHeight(text)), Qt::TextWordWrap | Qt::AlignLeft, text);
}

void ReportPages::cell(const QRectF& area, Qt::Alignment align, const QString& text, double scale) {
    // Room on both sides keeps a right-aligned number off the text of the next column.
    const QRectF inner = area.adjusted(kCellPadding, 0, -kCellPadding, 0);
    // A smaller table is drawn at the font's own size, made smaller as a whole, so that its
    // text measures exactly as it was fitted.
    painter_.save();
    painter_.scale(scale, scale);
    // Coordinates are divided by the scale because the painter is scaled: at 0.8 a cell 100 wide
    // is laid out 125 wide at the full font and comes out 100 wide.
    const QRectF drawn(inner.topLeft() / scale, inner.size() / scale);
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    // Line by line, so that the PDF's text reads as it is printed.
    const QStringList lines = text.split(u'\n');
    const double line = metrics.height();
    // Starts half the block's height above the middle so the lines sit centred: two lines of 10 in
    // a row 30 high from 0 start at 5.
    double y = drawn.center().y() - line * static_cast<double>(lines.size()) / 2;
    for (const QString& part : lines) {
        painter_.drawText(QRectF(drawn.left(), y, drawn.width(), line), align | Qt::AlignVCenter,
                          metrics.elidedText(part, Qt::ElideRight, drawn.width()));
        y += line;
    }
    painter_.restore();
}

namespace {

// `title` broken at the space that leaves its longer line shortest; itself when it has none.
QString TwoLines(const QString& title, const QFontMetricsF& metrics, double* width) {
    // Tries each space and keeps the break whose wider half is narrowest; a tie keeps the earlier
    // break, and *width ends as the width the chosen form needs.
    QString best = title;
    *width = metrics.horizontalAdvance(title);
    for (qsizetype at = title.indexOf(u' '); at >= 0; at = title.indexOf(u' ', at + 1)) {
        const double w = std::max(metrics.horizontalAdvance(title.left(at)),
                                  metrics.horizontalAdvance(title.mid(at + 1)));
        if (w < *width) {
            *width = w;
            best = title.left(at) + u'\n' + title.mid(at + 1);
        }
    }
    return best;
}

}  // namespace

TableFit ReportPages::fit(const QList<ReportColumn>& columns,
                          const std::vector<ReportRow>& rows) const {
    const QFontMetricsF body(body_, painter_.device());
    const QFontMetricsF bold(bold_, painter_.device());
    std::vector<double> preferred;
    std::vector<double> oneLine;
    std::vector<double> twoLines;
    QStringList broken;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const ReportColumn& column = columns[c];
        preferred.push_back(column.width * page_.width());
        double widest = 0;
        for (const ReportRow& row : rows)
            if (c < row.cells.size())
                widest = std::max(widest, body.horizontalAdvance(row.cells[c]));
        // A cuttable column never asks for more than its preferred width for its cells, which cell
        // then elides; its title still counts in oneLine below.
        if (column.cuttable) widest = std::min(widest, preferred.back() - 2 * kCellPadding - 1);
        double split = 0;
        broken << TwoLines(column.title, bold, &split);
        oneLine.push_back(std::max(widest, bold.horizontalAdvance(column.title)));
        twoLines.push_back(std::max(widest, split));
    }
    // A point more than the text, so that rounding never cuts it.
    constexpr double padding = 2 * kCellPadding + 1;
    TableFit fitted;
    static_cast<ColumnFit&>(fitted) =
        FitColumns(preferred, oneLine, padding, page_.width(), kSmallestScale);
    fitted.titles.reserve(columns.size());
    for (const ReportColumn& column : columns) fitted.titles << column.title;
    // One-line headers are kept when they fit at full size or when breaking titles changes no
    // column's need; otherwise the two-line fit is used, whatever scale it reaches.
    if (fitted.scale == 1 || oneLine == twoLines) return fitted;
    // Headers over two lines before a smaller font.
    static_cast<ColumnFit&>(fitted) =
        FitColumns(preferred, twoLines, padding, page_.width(), kSmallestScale);
    fitted.titles = broken;
    fitted.headerLines = 2;
    return fitted;
}

void ReportPages::header(const QList<ReportColumn>& columns, const TableFit& fit) {
    painter_.setFont(bold_);
    const double line = QFontMetricsF(bold_, painter_.device()).height() * fit.scale;
    // The header's lines plus four tenths of a line: a 10-point line at full scale over two lines
    // makes a row 24 high.
    const double h = line * (fit.headerLines + 0.4);
    const QRectF row = take(h);
    double x = row.left();
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const double w = fit.widths[static_cast<std::size_t>(c)];
        cell(QRectF(x, row.top(), w, h), columns[c].align, fit.titles[c], fit.scale);
        x += w;
    }
    painter_.setPen(QPen(Qt::black, 0));
    painter_.drawLine(row.bottomLeft(), QPointF(x, row.bottom()));
}

TableFit ReportPages::table(const QList<ReportColumn>& columns,
                            const std::vector<ReportRow>& rows) {
    const TableFit fitted = fit(columns, rows);
    const double h = QFontMetricsF(body_, painter_.device()).height() * 1.3 * fitted.scale;
    // Starts on a new page unless three row heights fit, so a header is not left at the foot with
    // no rows under it.
    if (y_ + 3 * h > page_.bottom()) newPage();
    header(columns, fitted);
    painter_.setFont(body_);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Before a row that would cross the foot, a new page and the header again; the font goes
        // back to body because header leaves it bold.
        if (y_ + h > page_.bottom()) {
            newPage();
            header(columns, fitted);
            painter_.setFont(body_);
        }
        const QRectF row = take(h);
        // Marked rows are tinted wherever they fall; of the rest, every second row is grey.
        if (rows[r].marked)
            painter_.fillRect(row, QColor(250, 215, 210));
        else if (r % 2 == 1)
            painter_.fillRect(row, QColor(242, 242, 242));
        double x = row.left();
        for (qsizetype c = 0; c < columns.size() && c < rows[r].cells.size(); ++c) {
            const double w = fitted.widths[static_cast<std::size_t>(c)];
            cell(QRectF(x, row.top(), w, h), columns[c].align, rows[r].cells[c], fitted.scale);
            x += w;
        }
    }
    painter_.setFont(body_);
    y_ += h;
    return fitted;
}

}  // namespace varmok
