#include "cell_order.h"

#include <QLocale>

namespace varmok {

namespace {

// The cell's number, with a decimal comma or point; false when it is not one.
bool NumberOf(const QString& cell, double& value) {
    QString text = cell.trimmed();
    text.replace(u',', u'.');
    bool ok = false;
    value = text.toDouble(&ok);
    return ok;
}

}  // namespace

CellOrder::CellOrder() : collator_(QLocale(QLocale::Turkish, QLocale::Turkey)) {
    collator_.setNumericMode(true);
}

bool CellOrder::Less(const QString& a, const QString& b) const {
    const bool emptyA = a.trimmed().isEmpty(), emptyB = b.trimmed().isEmpty();
    if (emptyA || emptyB) return !emptyA && emptyB;
    double x = 0, y = 0;
    const bool numberA = NumberOf(a, x), numberB = NumberOf(b, y);
    if (numberA && numberB) return x < y;
    if (numberA != numberB) return numberA;
    return collator_.compare(a, b) < 0;
}

}  // namespace varmok
