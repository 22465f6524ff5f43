#pragma once

#include <QSpinBox>

namespace varmok {

// A spin box that lets a number outside its range be typed and shows it as such (red, the
// reason as its tooltip) instead of dropping the keystroke, which would silently turn "60"
// into "6". Such a number is never taken: `committed` comes only for a number in range, on
// Return or when the box loses focus; `rejected` otherwise, so the owner shows the value
// that still holds.
class RangeSpinBox : public QSpinBox {
    Q_OBJECT
  public:
    explicit RangeSpinBox(QWidget* parent = nullptr);

    bool outOfRange() const;
    // The tooltip for a number out of range; "%1" and "%2" are the range's ends.
    void SetOutOfRangeText(const QString& text);

  signals:
    void committed();
    void rejected();

  protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool OutOfRange(const QString& text) const;
    void ShowRange();

    QString outOfRangeText_;
};

}  // namespace varmok
