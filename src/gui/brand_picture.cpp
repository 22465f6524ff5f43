/*
 * Paints a fixed picture by hand: a dark ground, a light rounded sheet with rows of bubbles, and
 * the program name in the band above the sheet.
 */
#include "gui/brand_picture.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

QPixmap BrandPicture(QSize size) {
    QPixmap picture(size);
    picture.fill(QColor(0, 0, 96));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // Every size follows margin, a tenth of the width: the sheet starts three margins down and
    // stops two margins above the bottom. For 200×300, margin is 20 and the sheet is a 160×200
    // rectangle at (20, 60).
    const int margin = size.width() / 10;
    const QRect sheet(margin, margin * 3, size.width() - 2 * margin, size.height() - margin * 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 250, 235));
    painter.drawRoundedRect(sheet, 4, 4);

    // Rows of five bubbles, one marked in each.
    const int rows = 14;
    const int columns = 5;
    const double stepX = sheet.width() / double(columns + 1);
    const double stepY = (sheet.height() - margin) / double(rows + 1);
    const double radius = qMin(stepX, stepY) * 0.32;
    for (int row = 0; row < rows; ++row) {
        // (row * 7 + 3) % 5 scatters the filled bubble: rows 0, 1 and 2 fill columns 3, 0 and 2.
        const int marked = (row * 7 + 3) % columns;
        for (int column = 0; column < columns; ++column) {
            const QPointF centre(sheet.left() + stepX * (column + 1),
                                 sheet.top() + margin / 2.0 + stepY * (row + 1));
            painter.setPen(QPen(QColor(200, 40, 120), 1));
            painter.setBrush(column == marked ? QBrush(QColor(30, 30, 30)) : Qt::NoBrush);
            painter.drawEllipse(centre, radius, radius);
        }
    }
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(margin * 2);
    painter.setFont(font);
    // The name is centred in the band three margins tall above the sheet, in a bold font two
    // margins high.
    painter.drawText(QRect(0, 0, size.width(), margin * 3), Qt::AlignCenter, u"VARMOK"_s);
    return picture;
}

}  // namespace varmok::gui
