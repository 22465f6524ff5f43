#pragma once

#include <QDialog>

class QComboBox;
class QSpinBox;

namespace varmok {

class DesignerSession;

// "Repeat block": how many more copies of the chosen fields, and how far apart, down or to
// the right. The step proposed follows the direction: the block's own size.
class RepeatDialog : public QDialog {
    Q_OBJECT
  public:
    RepeatDialog(const DesignerSession& session, QWidget* parent = nullptr);

    int copies() const;
    int step() const;
    bool down() const;

    QSpinBox* copiesBox = nullptr;
    QSpinBox* stepBox = nullptr;
    QComboBox* directionBox = nullptr;
};

}  // namespace varmok
