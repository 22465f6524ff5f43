/*
 * Shows the About dialog without blocking its opener. The host keeps at most one such window per
 * owner and fills it again on each request.
 */
#include "about_window.h"

#include "ui_about_window.h"

namespace varmok {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent), ui_(new Ui::AboutWindow) {
    ui_->setupUi(this);
    setModal(false);
    connect(ui_->Command1, &QPushButton::clicked, this, &QDialog::close);
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::ShowText(int language, const QString& programFolder) {
    const QString text = AboutText(language);
    // The text is replaced only when it differs, so showing the window again in the same language
    // leaves it as it was.
    if (ui_->Text1->toPlainText() != text) ui_->Text1->setPlainText(text);
    ui_->Label1->setText(AboutVersionLine(language, programFolder));
}

AboutWindowHost::AboutWindowHost(QWidget* owner) : QObject(owner), owner_(owner) {}

AboutWindow* AboutWindowHost::ShowAbout(int language) {
    // The QPointer clears itself when the window is deleted, so a new window is made on the next
    // request.
    if (!window_) window_ = new AboutWindow(owner_);
    window_->ShowText(language, programFolder_);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}

}  // namespace varmok
