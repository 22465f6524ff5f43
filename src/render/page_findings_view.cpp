#include "render/page_findings_view.h"

#include "render/preview_geometry.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace varmok {

namespace {

// The legend's swatch and the gaps about it, in text heights.
constexpr double kSwatch = 0.8;

// One legend entry at `x` on the middle line `y`.
void DrawLegendEntry(QPainter& painter, int x, int y, int textHeight, Rgb colour, bool filled,
                     const QString& text) {
    const int side = int(kSwatch * textHeight);
    const QRect swatch(x, y - side / 2, side, side);
    painter.setPen(QPen(ToQColor(colour), 2));
    painter.setBrush(filled ? QBrush(ToQColor(colour)) : Qt::NoBrush);
    painter.drawRect(swatch);
    painter.setPen(Qt::black);
    const int textX = swatch.right() + textHeight / 2;
    painter.drawText(QRect(textX, y - textHeight, 10000, 2 * textHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
}

}  // namespace

QImage RenderPageFindings(const PageFindings& findings, const QString& found,
                          const QString& expected) {
    if (findings.isNull() ||
        findings.grey.size() < qsizetype(findings.width) * qsizetype(findings.height))
        return {};
    const QImage page(reinterpret_cast<const uchar*>(findings.grey.constData()), findings.width,
                      findings.height, findings.width, QImage::Format_Grayscale8);
    const bool legend = !found.isEmpty() && !expected.isEmpty();
    // Text about a fortieth of the page's height, readable when the picture is shown smaller.
    const int textHeight = std::max(11, findings.height / 40);
    const int band = legend ? 3 * textHeight : 0;
    QImage picture(findings.width, findings.height + band, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, page);

    // What was found, filled so that it shows against the print it lies on.
    const QColor foundColour = ToQColor(colours::kFoundOnPage);
    QColor fill = foundColour;
    fill.setAlpha(110);
    painter.setPen(QPen(foundColour, 2));
    painter.setBrush(fill);
    for (const QRectF& r : findings.found) painter.drawRect(r.adjusted(-1, -1, 1, 1));
    // Where the form was expected: outlines, so that a mark found in place shows inside one.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToQColor(colours::kExpectedOnPage), 1.5));
    painter.setBrush(Qt::NoBrush);
    for (const PageFindings::Quad& q : findings.expected)
        painter.drawPolygon(QPolygonF({q[0], q[1], q[2], q[3]}));

    if (legend) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(0, findings.height, findings.width, band, Qt::white);
        QFont font = painter.font();
        font.setPixelSize(textHeight);
        painter.setFont(font);
        // One entry a line: either may be long in Turkish.
        const int x = textHeight / 2;
        DrawLegendEntry(painter, x, findings.height + textHeight * 9 / 10, textHeight,
                        colours::kFoundOnPage, true, found);
        DrawLegendEntry(painter, x, findings.height + textHeight * 21 / 10, textHeight,
                        colours::kExpectedOnPage, false, expected);
    }
    return picture;
}

}  // namespace varmok
