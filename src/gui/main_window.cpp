#include "gui/main_window.h"

#include "gui/brand_picture.h"
#include "gui/file_manager.h"
#include "gui/layout_list.h"
#include "gui/message_box_operator.h"
#include "gui/reader_choice.h"
#include "gui/window_run_view.h"
#include "layout/codepage.h"
#include "layout/layout_loader.h"
#include "reading/read_command.h"
#include "reading/run_settings_from.h"
#include "settings/captions.h"
#include "settings/settings_file.h"
#include "ui_main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStringDecoder>

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

namespace {

constexpr int kTwipsPerPixel = 15;

// "Label2(0)" is the widget Label2_0.
QString ObjectNameOf(const QString& control) {
    QString name = control;
    name.replace(u'(', u'_');
    name.remove(u')');
    return name;
}

}  // namespace

MainWindow::MainWindow(WindowOptions options, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Var_Mok>()), home_(options.home) {
    ui_->setupUi(this);
    if (home_.isEmpty()) home_ = QCoreApplication::applicationDirPath();
    home_ = QDir(home_).absolutePath();

    if (options.api) {
        api_ = options.api;
    } else {
        const QString stack =
            options.stack.isEmpty() ? QDir(home_).filePath(u"hopper"_s) : options.stack;
        ChosenReader chosen = ChooseReader(stack);
        ownApi_ = std::move(chosen.api);
        api_ = ownApi_.get();
        readerProblem_ = chosen.problem;
    }
    if (options.op) {
        op_ = options.op;
    } else {
        ownOperator_ = std::make_unique<MessageBoxOperator>(this);
        op_ = ownOperator_.get();
    }
    device_ = std::make_unique<OmrDevice>(*api_, *op_);
    reconnect_ = std::make_unique<ReconnectTimer>(*device_);
    reconnect_->setReadEnabled = [this](bool enabled) {
        if (!running_) ui_->Command1->setEnabled(enabled);
    };
    reconnect_->isRunActive = [this] { return running_; };

    view_ = std::make_unique<WindowRunView>(*ui_);
    view_->setRunning = [this](bool running) { SetRunCommands(running); };
    view_->showLastSaved = [this](const QString& view) { ShowLastSaved(view); };

    ui_->Picture4->setPixmap(BrandPicture(ui_->Picture4->size()));
    ui_->Picture4->installEventFilter(this);
    ui_->Text13->installEventFilter(this);
    showInFileManager_ = &ShowInFileManager;

    connect(ui_->Command1, &QPushButton::clicked, this, &MainWindow::ReadCommand);
    connect(ui_->Command12, &QPushButton::clicked, this, &MainWindow::StopCommand);
    connect(ui_->Command2, &QPushButton::clicked, this, &MainWindow::ExitCommand);
    connect(ui_->Command3, &QPushButton::clicked, this, &MainWindow::SettingsCommand);
    connect(ui_->Command13, &QPushButton::clicked, this, &MainWindow::ToggleLanguageCommand);
    connect(ui_->Command15, &QPushButton::clicked, this, &MainWindow::GoToFolderCommand);
    connect(ui_->Check10, &QCheckBox::clicked, this, &MainWindow::ShowResultView);
    connect(ui_->Text13, &QLineEdit::textChanged, this,
            [this](const QString& text) { model_.stopAfter = text; });
    connect(ui_->Combo1, &QComboBox::editTextChanged, this,
            [this](const QString& text) { model_.lastLayout = text; });

    timer2_.setObjectName(u"Timer2"_s);
    timer2_.setInterval(ReconnectTimer::kIntervalMs);
    connect(&timer2_, &QTimer::timeout, this, &MainWindow::ReconnectTick);
    timer2_.start();

    LoadStep();
}

MainWindow::~MainWindow() = default;

void MainWindow::LoadStep() {
    QDir::setCurrent(home_);
    program_ = ProgramState{};
    LoadSettings(SettingsFilePath(home_), model_, settings_);
    ui_->Text13->setText(model_.stopAfter);
    ApplyLanguage();
    FillLayoutList();
    if (!settings_.LastLayout.isEmpty()) ui_->Combo1->setEditText(settings_.LastLayout);
    device_->SetSettings(ToDeviceSettings(settings_));
}

void MainWindow::FillLayoutList() {
    ui_->Combo1->clear();
    ui_->Combo1->addItems(LayoutListNames(home_));
    // Filling the list chooses nothing; the text stays as it was.
    ui_->Combo1->setCurrentIndex(-1);
    ui_->Combo1->setEditText(QString());
}

void MainWindow::ApplyLanguage() {
    ApplyCaptions(settings_.Language, [this](const QString& control, const QString& caption) {
        SetCaption(control, caption);
    });
    qtLanguage_.Apply(settings_.Language == kLanguageEnglish ? kLanguageEnglish : kLanguageTurkish);
}

void MainWindow::SetCaption(const QString& control, const QString& caption) {
    const QString name = ObjectNameOf(control);
    if (name == objectName()) {
        setWindowTitle(caption);
        return;
    }
    QWidget* widget = findChild<QWidget*>(name);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(caption);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(caption);
    else if (widget)
        widget->setWindowTitle(caption);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!activated_) {
        activated_ = true;
        QTimer::singleShot(0, this, &MainWindow::ActivationStep);
    }
}

void MainWindow::ActivationStep() {
    // A run owns the reader until its end; connecting in between would reset it under a sheet.
    if (running_ || activating_ || device_->IsConfiguring()) return;
    activating_ = true;
    const int pictureHeight = 6015 / kTwipsPerPixel;
    ui_->Frame23->resize(ui_->Frame23->width(), pictureHeight);
    ui_->Picture4->resize(ui_->Picture4->width(), pictureHeight - 2 * ui_->Picture4->y());
    ui_->WebBrowser1->setVisible(true);
    ui_->Combo1->setFocus();
    device_->SetSettings(ToDeviceSettings(settings_));
    const ConnectResult result = reconnect_->ConnectOnActivation();
    ui_->Label12->setText(device_->MachineName());
    activating_ = false;
    if (result == ConnectResult::EndProgram) EndProgram();
}

void MainWindow::ReconnectTick() {
    if (running_ || closing_) return;
    const ReconnectTimer::TickResult result = reconnect_->Tick();
    if (result == ReconnectTimer::TickResult::Connected ||
        result == ReconnectTimer::TickResult::EndProgram)
        ui_->Label12->setText(device_->MachineName());
    if (result == ReconnectTimer::TickResult::EndProgram) EndProgram();
}

void MainWindow::SetRunCommands(bool running) {
    ui_->Command1->setEnabled(!running);
    ui_->Command2->setEnabled(!running);
    ui_->Command3->setEnabled(!running);
    ui_->Command12->setEnabled(running);
    ui_->Combo1->setEnabled(!running);
    if (!running) ui_->Combo1->setFocus();
}

void MainWindow::ReadCommand() {
    if (running_ || !ui_->Command1->isEnabled()) return;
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
    const QString dataPath = DataFilePathWithExtension(chosen, settings_.DataExtension);
    currentDataFile_ = dataPath;
    utf8View_ = LoadLayout(layoutPath).isUtf8;

    RunSettings runSettings = ToRunSettings(settings_);
    runSettings.showFieldLabels = ui_->Check6->isChecked();
    ReadingRun::Services services{*api_, *device_, *op_, *view_, program_, home_};
    services.serveEvents = [] { QCoreApplication::processEvents(); };
    ReadingRun run(std::move(services), std::move(runSettings));
    running_ = true;
    lastRun_ = run.Reader(layoutPath, dataPath);
    running_ = false;
    SetRunCommands(false);
    ui_->Command1->setDefault(true);
    emit runFinished();

    if (lastRun_.end == RunEnd::EndProgram || device_->ProgramEndRequested())
        EndProgram();
    else if (closeAfterRun_)
        close();
}

void MainWindow::StopCommand() {
    if (running_) program_.stopRequested = true;
}

bool MainWindow::SaveSettingsNow() {
    model_.stopAfter = ui_->Text13->text();
    model_.lastLayout = ui_->Combo1->currentText();
    const QString error = SaveSettings(SettingsFilePath(home_), model_, settings_);
    if (ui_->Text13->text() != model_.stopAfter) ui_->Text13->setText(model_.stopAfter);
    ApplyLanguage();
    device_->SetSettings(ToDeviceSettings(settings_));
    if (!error.isEmpty()) op_->ShowMessage(error, kProgramTitle, MessageIcon::Critical);
    return error.isEmpty();
}

void MainWindow::ExitCommand() {
    if (running_) return;
    SaveSettingsNow();
    EndProgram();
}

void MainWindow::EndProgram() {
    closing_ = true;
    timer2_.stop();
    close();
    emit programEndRequested();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (running_) {
        // The sheet in hand is finished and the files closed before the window goes.
        closeAfterRun_ = true;
        program_.stopRequested = true;
        event->ignore();
        return;
    }
    closing_ = true;
    timer2_.stop();
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            if (ui_->Command12->isEnabled()) ui_->Command12->click();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (ui_->Command1->isEnabled()) ui_->Command1->click();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Text13 && event->type() == QEvent::FocusOut) {
        // Leaving the box for another control of the window, not the window itself.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !closing_)
            SaveSettingsNow();
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::GoToFolderCommand() {
    const QString path =
        currentDataFile_.isEmpty() ? QCoreApplication::applicationFilePath() : currentDataFile_;
    if (showInFileManager_) showInFileManager_(path);
}

void MainWindow::ToggleLanguageCommand() {
    ToggleLanguage(
        ui_->Command13->text(), settings_, model_,
        [this](const QString& control, const QString& caption) { SetCaption(control, caption); });
    qtLanguage_.Apply(settings_.Language == kLanguageEnglish ? kLanguageEnglish : kLanguageTurkish);
    SettingsCommand();
}

void MainWindow::SettingsCommand() { model_.OpenPanel(); }

void MainWindow::ShowLastSaved(const QString& view) {
    lastView_ = ShownText(view);
    ShowResultView();
}

void MainWindow::ShowResultView() {
    // The sheet's text stays as it was read; the Cyrillic view shows its bytes in the Cyrillic
    // code page, as a Cyrillic font on the system code page would.
    QString shown = lastView_;
    if (ui_->Check10->isChecked()) {
        QStringDecoder cyrillic("windows-1251");
        shown = cyrillic.decode(TextToAnsi(lastView_));
    }
    QFont font = ui_->Text14->font();
    font.setFamily(u"Courier New"_s);
    ui_->Text14->setFont(font);
    ui_->Text14->setPlainText(shown);
    ui_->InkEdit1->setPlainText(lastView_);
    ui_->InkEdit1->setGeometry(ui_->Text14->geometry());
    ui_->InkEdit1->setVisible(utf8View_);
    ui_->Text14->setVisible(!utf8View_);
}

}  // namespace varmok::gui
