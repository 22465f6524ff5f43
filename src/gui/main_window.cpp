#include "gui/main_window.h"

#include "ui_main_window.h"

namespace varmok::gui {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::Var_Mok>()) {
    ui_->setupUi(this);
}

MainWindow::~MainWindow() = default;

}  // namespace varmok::gui
