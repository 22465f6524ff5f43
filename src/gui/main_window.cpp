#include "gui/main_window.h"

#include "exam_database/exam_ini.h"
#include "exam_database/pg_connection.h"
#include "gui/about_window.h"
#include "gui/brand_colours.h"
#include "gui/exam_dialog.h"
#include "gui/file_manager.h"
#include "gui/layout_list.h"
#include "gui/mark_view_window.h"
#include "gui/message_box_operator.h"
#include "gui/reader_choice.h"
#include "gui/results_window.h"
#include "gui/run_summary_text.h"
#include "gui/scanner_dialog.h"
#include "gui/settings_panel.h"
#include "gui/web_pages.h"
#include "gui/widget_captions.h"
#include "gui/window_run_view.h"
#include "layout/codepage.h"
#include "layout/layout_loader.h"
#include "messages/message.h"
#include "reading/read_command.h"
#include "reading/run_settings_from.h"
#include "scanner/scanner_omr_api.h"
#include "settings/captions.h"
#include "settings/program_folder.h"
#include "settings/settings_file.h"
#include "ui_main_window.h"
#include "ui_results_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

namespace {

constexpr int kTwipsPerPixel = 15;

PreviewGeometry GeometryOf(const QWidget* box) {
    PreviewGeometry geometry;
    geometry.widthTwips = box->width() * kTwipsPerPixel;
    geometry.heightTwips = box->height() * kTwipsPerPixel;
    geometry.twipsPerPixel = kTwipsPerPixel;
    return geometry;
}

// Field numbers as the silent checks list them: " 3 12".
QList<int> FieldNumbers(const QString& faultyWindows) {
    QList<int> numbers;
    for (const QString& part : faultyWindows.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (ok) numbers.append(n);
    }
    return numbers;
}

}  // namespace

MainWindow::MainWindow(WindowOptions options, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Var_Mok>()), home_(options.home) {
    ui_->setupUi(this);
    painter_ = PreviewPainter(GeometryOf(ui_->Picture1));
    if (home_.isEmpty()) home_ = QCoreApplication::applicationDirPath();
    home_ = QDir(home_).absolutePath();

    if (options.api) {
        api_ = options.api;
    } else {
        const QString stack =
            options.stack.isEmpty() ? QDir(home_).filePath(u"hopper"_s) : options.stack;
        stackFolder_ = options.stack;
        UseReader(ChooseReader(home_, stack));
    }
    if (options.op) {
        op_ = options.op;
    } else {
        auto boxes = std::make_unique<MessageBoxOperator>(this);
        boxes->sheetInQuestion = [this] { return QuestionSheetNow(); };
        ownOperator_ = std::move(boxes);
        op_ = ownOperator_.get();
    }
    MakeDevice();

    view_ = std::make_unique<WindowRunView>(*ui_);
    view_->setRunning = [this](bool running) { SetRunCommands(running); };
    view_->showLastSaved = [this](const QString& view) { ShowLastSaved(view); };
    view_->markField = [this](int index, const FieldDef& field, Rgb colour) {
        MarkField(index, field, colour);
    };
    view_->showSheetMarks = [this](const SheetMarks& marks) { ShowSheetMarks(marks); };

    panel_ = new SettingsPanel(model_, settings_, this);
    panel_->setObjectName(u"Frame4"_s);
    panel_->hide();
    connect(panel_, &SettingsPanel::saveRequested, this, [this] { SaveSettingsNow(); });
    about_ = new AboutWindowHost(this);
    about_->SetProgramFolder(home_);
    connect(ui_->Command14, &QPushButton::clicked, this, &MainWindow::ShowAbout);
    if (options.webPages) {
        webPages_ = new WebPages(WebAddresses::FromEnvironment(), this);
        productView_ = new QWebEngineView(ui_->WebBrowser1);
        auto* slot = new QVBoxLayout(ui_->WebBrowser1);
        slot->setContentsMargins(0, 0, 0, 0);
        slot->addWidget(productView_);
        connect(webPages_, &WebPages::newVersionNotice, ui_->Label2_7, &QLabel::setText);
    }
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::FocusWindowChanged);

    ui_->Picture4->setPixmap(QPixmap(QString::fromLatin1(kAboutPicture)));
    ui_->Picture4->setScaledContents(true);
    ui_->Picture4->installEventFilter(this);
    ui_->Picture1->installEventFilter(this);
    ui_->Picture1->setToolTip(u"Son kağıtta okunan işaretler"_s);
    ui_->Text13->installEventFilter(this);
    // A click on the reader's model name chooses a scanner.
    ui_->Label12->installEventFilter(this);
    ui_->Text13->setValidator(new QRegularExpressionValidator(
        QRegularExpression(u"[0-9]{0,%1}"_s.arg(kStopAfterDigits)), ui_->Text13));
    showInFileManager_ = &ShowInFileManager;
    openInBrowser_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    supportAddress_ = WebAddresses::FromEnvironment().support;
    // A click on a counter or its captions opens the support page.
    for (QLabel* label : {ui_->Label2_0, ui_->Label2_1, ui_->Label2_2, ui_->Label2_3, ui_->Label2_4,
                          ui_->Label2_5, ui_->Label2_7}) {
        label->installEventFilter(this);
        label->setCursor(Qt::PointingHandCursor);
    }

    // The last record may be longer than its box: it scrolls.
    auto* lastRecord = new QScrollArea(this);
    lastRecord->setObjectName(u"Label8Scroll"_s);
    lastRecord->setGeometry(ui_->Label8->geometry());
    lastRecord->setFrameShape(QFrame::NoFrame);
    lastRecord->setWidget(ui_->Label8);
    lastRecord->setWidgetResizable(true);
    lastRecord->setAutoFillBackground(true);
    lastRecord->stackUnder(ui_->Label2_4);

    // Beside the stop-after box: the end of a run, or why a folder or page did not open.
    notice_ = new QLabel(this);
    notice_->setObjectName(u"RunNotice"_s);
    notice_->setGeometry(316, 362, 225, 38);
    notice_->setWordWrap(true);
    notice_->setTextFormat(Qt::PlainText);
    notice_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont small = notice_->font();
    small.setPointSize(8);
    notice_->setFont(small);
    notice_->setAutoFillBackground(true);
    notice_->hide();

    connect(ui_->Command1, &QPushButton::clicked, this, &MainWindow::ReadCommand);
    connect(ui_->Command12, &QPushButton::clicked, this, &MainWindow::StopCommand);
    connect(ui_->Command2, &QPushButton::clicked, this, &MainWindow::ExitCommand);
    connect(ui_->Command3, &QPushButton::clicked, this, &MainWindow::SettingsCommand);
    connect(ui_->Command13, &QPushButton::clicked, this, &MainWindow::ToggleLanguageCommand);
    connect(ui_->Command15, &QPushButton::clicked, this, &MainWindow::GoToFolderCommand);
    connect(ui_->ResultsButton, &QPushButton::clicked, this, &MainWindow::ResultsCommand);
    connect(ui_->ExamButton, &QPushButton::clicked, this, &MainWindow::ExamCommand);
    connect(ui_->Check10, &QCheckBox::clicked, this, &MainWindow::ShowResultView);
    connect(ui_->Text13, &QLineEdit::textChanged, this,
            [this](const QString& text) { model_.stopAfter = text; });
    connect(ui_->Combo1, &QComboBox::editTextChanged, this, [this](const QString& text) {
        model_.lastLayout = text;
        ShowPreview();
    });
    connect(ui_->Combo1, &QComboBox::activated, this, &MainWindow::ShowPreview);

    timer2_.setObjectName(u"Timer2"_s);
    timer2_.setInterval(ReconnectTimer::kIntervalMs);
    connect(&timer2_, &QTimer::timeout, this, &MainWindow::ReconnectTick);
    timer2_.start();

    LoadStep();
}

MainWindow::~MainWindow() {
    // Nothing may reach the window's state while its members go.
    disconnect(qApp, nullptr, this, nullptr);
    // Closing takes the focus from the layout list, which would choose its text once more.
    disconnect(ui_->Combo1, nullptr, this, nullptr);
    ui_->Text13->removeEventFilter(this);
    for (QLabel* label : {ui_->Label2_0, ui_->Label2_1, ui_->Label2_2, ui_->Label2_3, ui_->Label2_4,
                          ui_->Label2_5, ui_->Label2_7})
        label->removeEventFilter(this);
    ui_->Picture1->removeEventFilter(this);
    ui_->Picture4->removeEventFilter(this);
    timer2_.stop();
}

void MainWindow::LoadStep() {
    QDir::setCurrent(home_);
    program_ = ProgramState{};
    LoadSettings(SettingsFilePath(home_), model_, settings_);
    ui_->Text13->setText(model_.stopAfter);
    ApplyLanguage();
    FillLayoutList();
    if (!settings_.LastLayout.isEmpty()) ui_->Combo1->setEditText(settings_.LastLayout);
    device_->SetSettings(ToDeviceSettings(settings_));
    JoinExam();
}

void MainWindow::JoinExam() {
    const ExamIni ini = LoadExamIni(home_);
    exam_.reset();
    if (!ini.enabled || ini.join.uri.isEmpty() || ini.join.exam.isEmpty()) return;
    // Told on the sending thread; shown on the window's, once, in the language of the moment.
    exam_ = std::make_unique<ExamStation>(ini.join, [this](const Message& notice) {
        QMetaObject::invokeMethod(
            this,
            [this, notice] {
                const int language = settings_.Language;
                ShowNotice(MessageText(notice, language) + u' ' +
                               MessageText({MessageCode::ExamGoesOnWithFile, {}}, language),
                           QString());
            },
            Qt::QueuedConnection);
    });
}

void MainWindow::ExamCommand() {
    // Not modal: it shows the progress while a run goes on beside it.
    if (examDialog_) {
        examDialog_->raise();
        examDialog_->activateWindow();
        return;
    }
    examDialog_ = new ExamDialog(
        LoadExamIni(home_), settings_.Language,
        [this]() -> std::optional<StationProgress> {
            if (!exam_) return std::nullopt;
            return exam_->progress();
        },
        this);
    examDialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(examDialog_, &QDialog::accepted, this, [this] { KeepExam(examDialog_->ini()); });
    examDialog_->show();
}

void MainWindow::KeepExam(const ExamIni& ini) {
    if (UriHoldsPassword(ini.join.uri)) {
        ShowNotice(MessageText({MessageCode::ExamPasswordInUri, {}}, settings_.Language), {});
        return;
    }
    if (const QString error = SaveExamIni(home_, ini, settings_.Language); !error.isEmpty()) {
        ShowNotice(error, ExamIniPath(home_));
        return;
    }
    // A run under way keeps the station it started with; the new one follows the run.
    if (running_)
        joinExamAfterRun_ = true;
    else
        JoinExam();
}

void MainWindow::FillLayoutList() {
    ui_->Combo1->clear();
    ui_->Combo1->addItems(LayoutListNames(home_));
    // Filling the list chooses nothing; the text stays as it was.
    ui_->Combo1->setCurrentIndex(-1);
    ui_->Combo1->setEditText(QString());
}

void MainWindow::FollowLanguage() {
    qtLanguage_.Apply(settings_.Language == kLanguageEnglish ? kLanguageEnglish : kLanguageTurkish);
    ui_->Combo1->setToolTip(ProgramFolderCaption(settings_.Language, home_));
    if (markView_) markView_->SetLanguage(settings_.Language);
    ui_->ResultsButton->setText(MessageText({MessageCode::ResultsTitle, {}}, settings_.Language));
    ui_->ExamButton->setText(MessageText({MessageCode::ExamButton, {}}, settings_.Language));
    ui_->Label12->setToolTip(MessageText({MessageCode::ScannerTitle, {}}, settings_.Language));
    if (webPages_) webPages_->SetLanguage(settings_.Language);
    if (results_) results_->SetEnglish(settings_.english());
}

void MainWindow::ApplyLanguage() {
    ApplyCaptionsTo(this, settings_.Language);
    FollowLanguage();
    ApplyBrandColours(this, model_);
    // Controls outside the brand colours keep their own background, so that dark text stays
    // readable on the brand colour.
    for (QWidget* plain : std::initializer_list<QWidget*>{ui_->Label9, ui_->Label8, ui_->Label2_4,
                                                          ui_->Label2_5, notice_}) {
        // Roles set one by one: a palette without set roles would take the parent's colours.
        const QPalette app = QApplication::palette();
        QPalette own = plain->palette();
        own.setColor(QPalette::Window, app.color(QPalette::Window));
        own.setColor(QPalette::WindowText, app.color(QPalette::WindowText));
        plain->setPalette(own);
        plain->setAutoFillBackground(true);
    }
    // The update notice stands on the window's own colour.
    QPalette notice = ui_->Label2_7->palette();
    notice.setColor(QPalette::WindowText, Qt::white);
    ui_->Label2_7->setPalette(notice);
    panel_->SyncFromModel();
}

void MainWindow::SetCaption(const QString& control, const QString& caption) {
    if (QWidget* widget = FindControl(this, control)) SetWidgetCaption(widget, caption);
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
    if (model_.SekonicSelected()) {
        for (const QString& group : {u"Frame17"_s, u"Frame18"_s, u"Frame19"_s, u"Frame20"_s})
            model_.groupShown[group] = false;
        panel_->SyncFromModel();
    }
    if (webPages_) webPages_->NavigateInfoPages(productView_, settings_.Language);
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
    PrepareReaderForRun(*api_, layoutPath, runSettings.doubleSidedSheet);
    ReadingRun::Services services{*api_, *device_, *op_, *view_, program_, home_};
    services.serveEvents = [] { QCoreApplication::processEvents(); };
    services.records = exam_.get();
    // The operator may switch the language while the run goes on.
    services.language = [this] { return int(settings_.Language); };
    ++runNumber_;
    sheetOutlines_.clear();
    ReadingRun run(std::move(services), std::move(runSettings));
    running_ = true;
    ShowNotice(QString(), QString());
    QElapsedTimer taken;
    taken.start();
    lastRun_ = run.Reader(layoutPath, dataPath);
    running_ = false;
    ShowNotice(RunSummaryText(lastRun_, QFileInfo(dataPath).fileName(), taken.elapsed(),
                              settings_.Language),
               dataPath);
    view_->SetSheetInQuestion(nullptr);
    SetRunCommands(false);
    ui_->Command1->setDefault(true);
    if (std::exchange(joinExamAfterRun_, false)) JoinExam();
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
    // Handing the focus back leaves the stop-after box, which would save once more.
    if (saving_) return true;
    const QScopedValueRollback<bool> saving(saving_, true);
    model_.stopAfter = ui_->Text13->text();
    model_.lastLayout = ui_->Combo1->currentText();
    const QString error = SaveSettings(SettingsFilePath(home_), model_, settings_);
    if (ui_->Text13->text() != model_.stopAfter) ui_->Text13->setText(model_.stopAfter);
    ApplyLanguage();
    device_->SetSettings(ToDeviceSettings(settings_));
    panel_->Close();
    // Saving always hands the window back, whoever asked for it and whether or not it wrote.
    ui_->Text13->setEnabled(true);
    SetRunCommands(running_);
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
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui_->Picture4) ShowAbout();
        if (watched == ui_->Label12) ScannerCommand();
        if (watched->objectName().startsWith(u"Label2_"_s)) OpenSupportPage();
        if (watched == ui_->Picture1) {
            markView().show();
            markView().raise();
        }
    }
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
    if (showInFileManager_ && !showInFileManager_(path))
        ShowNotice(NoFileManagerText(path, settings_.Language), path);
}

void MainWindow::ShowNotice(const QString& text, const QString& detail) {
    notice_->setText(text);
    notice_->setToolTip(detail);
    notice_->setVisible(!text.isEmpty());
}

void MainWindow::OpenSupportPage() {
    if (openInBrowser_ && !openInBrowser_(supportAddress_))
        ShowNotice(NoBrowserText(supportAddress_.toString(), settings_.Language),
                   supportAddress_.toString());
}

void MainWindow::ResultsCommand() {
    if (!results_) {
        results_ = new ResultsWindow(this);
        results_->setWindowFlag(Qt::Window);
    }
    ResultsInputs inputs;
    const QString layoutPath = LayoutFilePath(home_, ui_->Combo1->currentText());
    if (!ui_->Combo1->currentText().isEmpty() && QFileInfo::exists(layoutPath))
        inputs.layoutPath = layoutPath;
    inputs.dataPath = currentDataFile_;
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

void MainWindow::ShowPreview() {
    const QString path = LayoutFilePath(home_, ui_->Combo1->currentText());
    painter_.ShowLayout(preview_, path);
    ui_->Picture1->setPixmap(QPixmap::fromImage(painter_.Image()));
    // A layout the run would refuse is shown as faulty as soon as it is chosen.
    const QString faults = LayoutFileFaults(path, settings_.english());
    ui_->Combo1->setProperty("layoutFaulty", !faults.isEmpty());
    ui_->Combo1->setToolTip(QString(faults).replace(u'\r', u'\n'));
    QPalette palette = ui_->Combo1->palette();
    palette.setColor(QPalette::Text, faults.isEmpty()
                                         ? QApplication::palette().color(QPalette::Text)
                                         : QColor(Qt::red));
    ui_->Combo1->setPalette(palette);
}

void MainWindow::MarkField(int index, const FieldDef& field, Rgb colour) {
    painter_.MarkField(preview_, index, field, colour);
    ui_->Picture1->setPixmap(QPixmap::fromImage(painter_.Image()));
    if (colour == colours::kFaultyField || colour == colours::kCorrectedField) {
        // The last colour a field was given is the one it is outlined in.
        sheetOutlines_.removeIf([index](const FieldOutline& o) { return o.index == index; });
        sheetOutlines_.append({index, colour});
    }
}

void MainWindow::ShowSheetMarks(const SheetMarks& marks) {
    for (int index : FieldNumbers(marks.faultyWindows)) {
        sheetOutlines_.removeIf([index](const FieldOutline& o) { return o.index == index; });
        sheetOutlines_.append({index, colours::kFaultyField});
    }
    markView().SetSheet(runNumber_, marks.layout, marks.front, marks.back, marks.inputs,
                        sheetOutlines_);
    sheetOutlines_.clear();
}

std::optional<QuestionSheet> MainWindow::QuestionSheetNow() const {
    const SheetInQuestion* sheet = view_->sheetInQuestion();
    if (!running_ || !sheet) return std::nullopt;
    return DescribeSheet(*sheet, settings_.Language);
}

MarkViewWindow& MainWindow::markView() {
    if (!markView_) {
        markView_ = new MarkViewWindow(this);
        markView_->SetLanguage(settings_.Language);
    }
    return *markView_;
}

void MainWindow::ShowAbout() { about_->ShowAbout(settings_.Language); }

void MainWindow::FocusWindowChanged(QWindow* now) {
    // Coming back from the About window repeats the activation step; message boxes and the
    // file dialog do not count.
    const AboutWindow* about = about_->window();
    const bool fromAbout = about && lastFocusWindow_ && about->windowHandle() == lastFocusWindow_;
    if (now) lastFocusWindow_ = now;
    if (fromAbout && now && now == windowHandle()) ActivationStep();
}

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
