#pragma once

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
    double width;  // share of the page's width
    Qt::Alignment align = Qt::AlignRight;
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
    void table(const QList<ReportColumn>& columns, const std::vector<ReportRow>& rows);
    // The area of `height` at the current place (on a new page when it does not fit).
    QRectF take(double height);
    void newPage();
    void gap(double height) { y_ += height; }

  private:
    void header(const QList<ReportColumn>& columns);
    void cell(const QRectF& area, Qt::Alignment align, const QString& text);

    QPagedPaintDevice& device_;
    QPainter& painter_;
    QRectF page_;
    double y_ = 0;
    QFont body_;
    QFont bold_;
    QFont large_;
};

}  // namespace varmok
