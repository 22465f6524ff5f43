#pragma once

#include "layout_design/edited_layout.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace varmok {

// The wizard's few questions; OK makes the layout through the wizard and stays open with the
// reason when the answers give none.
class WizardDialog : public QDialog {
    Q_OBJECT
  public:
    explicit WizardDialog(bool english, QWidget* parent = nullptr);
    const EditedLayout& layout() const { return result_; }

    QSpinBox* numberBox = nullptr;
    QSpinBox* nameBox = nullptr;
    QLineEdit* bookletsEdit = nullptr;
    QLineEdit* testsEdit = nullptr;
    QLineEdit* choicesEdit = nullptr;
    QSpinBox* linesBox = nullptr;
    QLabel* errorLabel = nullptr;

  public slots:
    void accept() override;

  private:
    bool english_;
    EditedLayout result_;
};

}  // namespace varmok
