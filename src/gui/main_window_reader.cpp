#include "gui/main_window.h"

#include "gui/message_box_operator.h"
#include "gui/reader_choice.h"
#include "gui/scanner_dialog.h"
#include "scanner/scanner_omr_api.h"
#include "settings/program_folder.h"
#include "ui_main_window.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

void MainWindow::MakeDevice() {
    device_ = std::make_unique<OmrDevice>(*api_, *op_);
    reconnect_ = std::make_unique<ReconnectTimer>(*device_);
    reconnect_->setReadEnabled = [this](bool enabled) {
        if (!running_) ui_->Command1->setEnabled(enabled);
    };
    reconnect_->isRunActive = [this] { return running_; };
}

void MainWindow::UseReader(ChosenReader chosen) {
    // The window serves its events while a scanner scans, so that Stop reaches the page.
    if (chosen.scanner) {
        chosen.scanner->SetWaitHook([this] {
            QCoreApplication::processEvents();
            return program_.stopRequested;
        });
    }
    ownApi_ = std::move(chosen.api);
    api_ = ownApi_.get();
    readerProblem_ = chosen.problem;
}

void MainWindow::ScannerCommand() {
    // The reader is replaced only between runs, and only one the window chose itself.
    if (running_ || !ownApi_) return;
    QList<ScannerDevice> devices;
    QString error;
    ListScanners(devices, error);
    const QString path = ScannerChoicePath(home_);
    // The scanner in use cannot be opened a second time; it tells what it offers itself.
    auto* inUse = dynamic_cast<ScannerOmrApi*>(api_);
    auto describe = [inUse](const QString& device, ScannerOffer& offer, QString& why,
                            int language) {
        if (inUse && inUse->isOpen() && inUse->setup().device == device)
            return inUse->Describe(offer);
        return DescribeScanner(device, offer, why, language);
    };
    ScannerDialog dialog(devices, LoadScannerChoice(path).choice, settings_.english(), describe,
                         this);
    if (dialog.exec() != QDialog::Accepted) return;
    error = SaveScannerChoice(path, dialog.choice());
    if (!error.isEmpty()) op_->ShowMessage(error, kProgramTitle, MessageIcon::Critical);
    const QString stack = stackFolder_.isEmpty() ? QDir(home_).filePath(u"hopper"_s) : stackFolder_;
    reconnect_.reset();
    device_.reset();
    UseReader(ChooseReader(home_, stack));
    MakeDevice();
    ActivationStep();
}

}  // namespace varmok::gui
