#pragma once

#include "score_report/column_fit.h"

#include <QFont>
#include <QList>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <vector>

namespace varmok {

struct ReportColumn {
    QString title;
    double width;  // the share of the page's width it would like
    Qt::Alignment align = Qt::AlignRight;
    // Free text (names, reasons) that may be cut beyond the width it would like, rather than
    // make the table's font smaller; its title is never cut while the page has room.
    bool cuttable = false;
};

// How a table was fitted to the page: its columns' widths and font size, and its headers,
// broken over two lines where one line would have needed a smaller font.
struct TableFit : ColumnFit {
    QStringList titles;
    int headerLines = 1;
};

struct ReportRow {
    QStringList cells;
    bool marked = false;  // drawn on a tinted ground
};

// Writes the report top to bottom, opening pages as they fill; tables go on over pages with
// their header repeated.
class ReportPages {
  public:
    ReportPages(QPagedPaintDevice& device, QPainter& painter);

    void heading(const QString& text);
    void paragraph(const QString& text);
    // The height `paragraph` would take for `text`.
    double paragraphHeight(const QString& text) const;
    // Draws the table, each column as wide as its header and cells need (ColumnFit); returns
    // how it was fitted.
    TableFit table(const QList<ReportColumn>& columns, const std::vector<ReportRow>& rows);
    // The area of `height` at the current place (on a new page when it does not fit).
    QRectF take(double height);
    void newPage();
    void gap(double height) { y_ += height; }
    // What is left of the page below the current place.
    double room() const { return page_.bottom() - y_; }
    double width() const { return page_.width(); }
    int page() const { return pageNumber_; }

    // Room a cell keeps on each side, and the smallest share of the font a table is drawn at.
    static constexpr double kCellPadding = 4;
    static constexpr double kSmallestScale = 0.6;

  private:
    TableFit fit(const QList<ReportColumn>& columns, const std::vector<ReportRow>& rows) const;
    void header(const QList<ReportColumn>& columns, const TableFit& fit);
    void cell(const QRectF& area, Qt::Alignment align, const QString& text, double scale);

    QPagedPaintDevice& device_;
    QPainter& painter_;
    QRectF page_;
    double y_ = 0;
    QFont body_;
    QFont bold_;
    QFont large_;
    int pageNumber_ = 1;
};

}  // namespace varmok
