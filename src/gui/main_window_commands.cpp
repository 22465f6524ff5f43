/*
 * Holds the main window's commands: reading a data file with the chosen layout, stopping, saving
 * the settings, exiting, showing the folder and the support page, the results window, the language
 * switch and the settings panel. ReadCommand runs the whole reading run on the window's thread,
 * with SetRunCommands locking the buttons around it. When the run returns, it shows a summary,
 * joins an exam saved in the meantime, emits runFinished and may end the program or close the
 * window. SettingsCommand locks the same commands, and only SaveSettingsNow hands them back.
 */
#include "gui/main_window.h"

#include "gui/about_window.h"
#include "gui/message_box_operator.h"
#include "gui/results_window.h"
#include "gui/run_summary_text.h"
#include "gui/settings_panel.h"
#include "gui/web_pages.h"
#include "gui/widget_captions.h"
#include "gui/window_run_view.h"
#include "layout/layout_loader.h"
#include "reading/read_command.h"
#include "reading/run_settings_from.h"
#include "settings/captions.h"
#include "settings/program_folder.h"
#include "settings/settings_file.h"
#include "ui_main_window.h"
#include "ui_results_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

// Command12 is enabled exactly when the others are not: it is the one command usable during a run.
void MainWindow::SetRunCommands(bool running) {
    ui_->Command1->setEnabled(!running);
    ui_->Command2->setEnabled(!running);
    ui_->Command3->setEnabled(!running);
    ui_->Command12->setEnabled(running);
    ui_->Combo1->setEnabled(!running);
    if (!running) ui_->Combo1->setFocus();
}

void MainWindow::ReadCommand() {
    // A second Read does nothing while a run is going on, or while something else has disabled the
    // command, such as the settings panel or the reconnect timer.
    if (running_ || !ui_->Command1->isEnabled()) return;
    // The commands are locked before the file dialog opens, and every early return below unlocks
    // them again.
    SetRunCommands(true);
    const QString layoutPath = LayoutFilePath(home_, ui_->Combo1->currentText());
    if (!QFileInfo::exists(layoutPath)) {
        op_->ShowMessage(LayoutMissingText(settings_.english()), kProgramTitle, MessageIcon::None);
        SetRunCommands(false);
        return;
    }
    const QString chosen =
        openDialog_.ShowOpen(this, kOpenDialogTitle, QString(), DataFileFilters());
    if (chosen.isEmpty()) {
        SetRunCommands(false);
        return;
    }
    // currentDataFile_ is set before the run starts, so "Klasöre Git" and "Sonuçlar" use this file
    // whatever the run does.
    const QString dataPath = DataFilePathWithExtension(chosen, settings_.DataExtension);
    currentDataFile_ = dataPath;
    // Chooses which of the two result views ShowResultView makes visible.
    utf8View_ = LoadLayout(layoutPath).isUtf8;

    RunSettings runSettings = ToRunSettings(settings_);
    runSettings.showFieldLabels = ui_->Check6->isChecked();
    PrepareReaderForRun(*api_, layoutPath, runSettings.doubleSidedSheet);
    ReadingRun::Services services{*api_, *device_, *op_, *view_, program_, home_};
    // Serving events once per sheet is how Stop and Esc reach the window while Reader below
    // blocks.
    services.serveEvents = [] { QCoreApplication::processEvents(); };
    services.records = exam_.get();
    // The operator may switch the language while the run goes on.
    services.language = [this] { return int(settings_.Language); };
    // The mark view copies the layout only when the run number changes. Clearing the outlines
    // keeps those of an earlier run off this run's first sheet.
    ++runNumber_;
    sheetOutlines_.clear();
    ReadingRun run(std::move(services), std::move(runSettings));
    running_ = true;
    ShowNotice(QString(), QString());
    QElapsedTimer taken;
    taken.start();
    // Reader returns only when the run ends. running_ is true meanwhile, which StopCommand, the
    // reconnect timer and QuestionSheetNow rely on.
    lastRun_ = run.Reader(layoutPath, dataPath);
    running_ = false;
    ShowNotice(RunSummaryText(lastRun_, QFileInfo(dataPath).fileName(), taken.elapsed(),
                              settings_.Language),
               dataPath);
    // Clearing the sheet in question makes QuestionSheetNow answer none after the run.
    view_->SetSheetInQuestion(nullptr);
    SetRunCommands(false);
    ui_->Command1->setDefault(true);
    // std::exchange reads and clears the flag in one step, so an exam saved during the run is
    // joined once, now.
    if (std::exchange(joinExamAfterRun_, false)) JoinExam();
    emit runFinished();

    // An end asked for by the run or by the device ends the program. Otherwise a close asked for
    // during the run is carried out now.
    if (lastRun_.end == RunEnd::EndProgram || device_->ProgramEndRequested())
        EndProgram();
    else if (closeAfterRun_)
        close();
}

void MainWindow::StopCommand() {
    // Stop only raises the flag; a scanner's wait hook returns it each time it serves events.
    if (running_) program_.stopRequested = true;
}

bool MainWindow::SaveSettingsNow() {
    // Handing the focus back leaves the stop-after box, which would save once more.
    if (saving_) return true;
    // The rollback clears saving_ on every way out of this method.
    const QScopedValueRollback<bool> saving(saving_, true);
    model_.stopAfter = ui_->Text13->text();
    model_.lastLayout = ui_->Combo1->currentText();
    const QString error = SaveSettings(SettingsFilePath(home_), model_, settings_);
    // When the save changed the stop-after text, the box shows the value that was stored.
    if (ui_->Text13->text() != model_.stopAfter) ui_->Text13->setText(model_.stopAfter);
    ApplyLanguage();
    device_->SetSettings(ToDeviceSettings(settings_));
    panel_->Close();
    // Saving always hands the window back, whoever asked for it and whether or not it wrote.
    ui_->Text13->setEnabled(true);
    // Undoes SettingsCommand's lock, following whether a run is going on.
    SetRunCommands(running_);
    if (!error.isEmpty()) op_->ShowMessage(error, kProgramTitle, MessageIcon::Critical);
    return error.isEmpty();
}

void MainWindow::ExitCommand() {
    if (running_) return;
    // Exit is ignored during a run. A failed save is shown, but the program ends anyway.
    SaveSettingsNow();
    EndProgram();
}

void MainWindow::EndProgram() {
    closing_ = true;
    timer2_.stop();
    close();
    emit programEndRequested();
}

void MainWindow::GoToFolderCommand() {
    // With no data file read yet, the folder of the program itself is shown.
    const QString path =
        currentDataFile_.isEmpty() ? QCoreApplication::applicationFilePath() : currentDataFile_;
    // With no opener set nothing happens; an opener that fails leaves a notice, with the path as
    // its tooltip.
    if (showInFileManager_ && !showInFileManager_(path))
        ShowNotice(NoFileManagerText(path, settings_.Language), path);
}

void MainWindow::ShowNotice(const QString& text, const QString& detail) {
    notice_->setText(text);
    notice_->setToolTip(detail);
    // Empty text hides the line, so ShowNotice with empty text clears it.
    notice_->setVisible(!text.isEmpty());
}

void MainWindow::OpenSupportPage() {
    if (openInBrowser_ && !openInBrowser_(supportAddress_))
        ShowNotice(NoBrowserText(supportAddress_.toString(), settings_.Language),
                   supportAddress_.toString());
}

void MainWindow::ResultsCommand() {
    // Created on first use as a separate top-level window owned by the main window, then reused so
    // its boxes keep what was typed.
    if (!results_) {
        results_ = new ResultsWindow(this);
        results_->setWindowFlag(Qt::Window);
    }
    ResultsInputs inputs;
    const QString layoutPath = LayoutFilePath(home_, ui_->Combo1->currentText());
    // A layout is passed only when one is chosen and its file exists.
    if (!ui_->Combo1->currentText().isEmpty() && QFileInfo::exists(layoutPath))
        inputs.layoutPath = layoutPath;
    inputs.dataPath = currentDataFile_;
    // Without the separator setting, the ResultsInputs default stands.
    if (settings_.SeparatorEnabled != 0) inputs.separator = settings_.Separator;
    // Boxes the operator filled stay as they are when there is nothing newer.
    if (inputs.layoutPath.isEmpty()) inputs.layoutPath = results_->ui().LayoutEdit->text();
    if (inputs.dataPath.isEmpty()) inputs.dataPath = results_->ui().DataEdit->text();
    results_->SetInputs(inputs);
    results_->SetEnglish(settings_.english());
    results_->show();
    results_->raise();
    results_->activateWindow();
}

void MainWindow::ToggleLanguageCommand() {
    ToggleLanguage(
        ui_->Command13->text(), settings_, model_,
        [this](const QString& control, const QString& caption) { SetCaption(control, caption); });
    FollowLanguage();
    // After the switch the settings panel opens, exactly as the Settings command opens it.
    SettingsCommand();
}

void MainWindow::SettingsCommand() {
    // Leaving the stop-after box saves; it happens here, before the panel takes the focus.
    if (ui_->Text13->hasFocus()) SaveSettingsNow();
    // The panel locks the commands until it is confirmed, and covers the stop-after box.
    ui_->Text13->setEnabled(false);
    ui_->Command1->setEnabled(false);
    ui_->Command2->setEnabled(false);
    ui_->Command3->setEnabled(false);
    ui_->Command12->setEnabled(false);
    ui_->Combo1->setEnabled(false);
    panel_->Open();
    panel_->FocusFirstControl();
}

void MainWindow::ShowAbout() { about_->ShowAbout(settings_.Language); }

}  // namespace varmok::gui
