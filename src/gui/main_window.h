#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class Var_Mok;
}

namespace varmok::gui {

// The main window: the operator's commands, the result views and the layout preview.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

  private:
    std::unique_ptr<Ui::Var_Mok> ui_;
};

}  // namespace varmok::gui
