/*
 * Lets a spin box hold a typed number outside its range and marks it instead of refusing the
 * keystroke. validate turns such text from Invalid into Intermediate. OutOfRange strips prefix and
 * suffix and compares the number with minimum and maximum. ShowRange turns that into red text and
 * a tooltip. Return and focus loss end an edit with committed when the text is in range and
 * rejected otherwise, then call ShowRange again.
 */
#include "range_spin_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

namespace varmok {

RangeSpinBox::RangeSpinBox(QWidget* parent) : QSpinBox(parent) {
    // The edit's own signal comes while typing; the box's when a value is set (the edit's
    // signals are blocked then).
    connect(lineEdit(), &QLineEdit::textChanged, this, &RangeSpinBox::ShowRange);
    connect(this, &QSpinBox::textChanged, this, &RangeSpinBox::ShowRange);
}

bool RangeSpinBox::OutOfRange(const QString& text) const {
    QString bare = text;
    if (bare.startsWith(prefix())) bare.remove(0, prefix().size());
    if (bare.endsWith(suffix())) bare.chop(suffix().size());
    bool number = false;
    const int n = bare.trimmed().toInt(&number);
    // Text that is not a whole number counts as in range, so a half-typed "-" is left to the base
    // validator and keeps the normal colour.
    return number && (n < minimum() || n > maximum());
}

bool RangeSpinBox::outOfRange() const { return OutOfRange(lineEdit()->text()); }

void RangeSpinBox::SetOutOfRangeText(const QString& text) {
    outOfRangeText_ = text;
    ShowRange();
}

QValidator::State RangeSpinBox::validate(QString& text, int& pos) const {
    const QValidator::State state = QSpinBox::validate(text, pos);
    if (state == QValidator::Invalid && OutOfRange(text)) return QValidator::Intermediate;
    return state;
}

void RangeSpinBox::ShowRange() {
    const bool out = outOfRange();
    QPalette palette = lineEdit()->palette();
    palette.setColor(QPalette::Text, out ? QColor(200, 0, 0) : QPalette().color(QPalette::Text));
    lineEdit()->setPalette(palette);
    setToolTip(out ? QString(outOfRangeText_).arg(minimum()).arg(maximum()) : QString());
}

void RangeSpinBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QSpinBox::keyPressEvent(event);
        return;
    }
    if (outOfRange()) {
        event->accept();
        emit rejected();
        ShowRange();
        return;
    }
    QSpinBox::keyPressEvent(event);
    emit committed();
}

void RangeSpinBox::focusOutEvent(QFocusEvent* event) {
    // Read before the base handler runs, because on focus loss the base class may replace text it
    // cannot accept and the answer would then change.
    const bool out = outOfRange();
    QSpinBox::focusOutEvent(event);
    if (out)
        emit rejected();
    else
        emit committed();
    ShowRange();
}

}  // namespace varmok
