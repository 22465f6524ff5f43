/*
 * Builds and drives the main window. The constructor sets up the designed form, picks the reader
 * and the operator that answers questions, creates the device, and wires the command buttons, the
 * layout list and the stop-after box to their handlers before LoadStep reads the settings and
 * refreshes captions, colours and the layout list. Connecting to the reader waits for the first
 * show, through ActivationStep, and a repeating timer retries it between runs. The flags running_,
 * activating_ and closing_ keep these paths off the reader while a run owns it or the window is
 * going. Event filters turn clicks on pictures and labels into commands.
 */
#include "gui/main_window.h"

#include "gui/about_window.h"
#include "gui/brand_colours.h"
#include "gui/file_manager.h"
#include "gui/layout_list.h"
#include "gui/mark_view_window.h"
#include "gui/message_box_operator.h"
#include "gui/reader_choice.h"
#include "gui/results_window.h"
#include "gui/settings_panel.h"
#include "gui/web_pages.h"
#include "gui/widget_captions.h"
#include "gui/window_run_view.h"
#include "messages/message.h"
#include "reading/read_command.h"
#include "reading/run_settings_from.h"
#include "settings/captions.h"
#include "settings/program_folder.h"
#include "settings/settings_file.h"
#include "ui_main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWebEngineView>

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

namespace {

// Preview sizes are kept in twips at fifteen to a pixel, so a box 400 pixels wide is 6000 twips.
constexpr int kTwipsPerPixel = 15;

// The constructor calls this right after setupUi, so the painter gets the preview box's designed
// size.
PreviewGeometry GeometryOf(const QWidget* box) {
    PreviewGeometry geometry;
    geometry.widthTwips = box->width() * kTwipsPerPixel;
    geometry.heightTwips = box->height() * kTwipsPerPixel;
    geometry.twipsPerPixel = kTwipsPerPixel;
    return geometry;
}

}  // namespace

MainWindow::MainWindow(WindowOptions options, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Var_Mok>()), home_(options.home) {
    ui_->setupUi(this);
    painter_ = PreviewPainter(GeometryOf(ui_->Picture1));
    // With no home given, the program's own folder is used; either way it is made absolute before
    // any path is built from it.
    if (home_.isEmpty()) home_ = QCoreApplication::applicationDirPath();
    home_ = QDir(home_).absolutePath();

    // A supplied api replaces the choice of reader. Otherwise the stack defaults to the hopper
    // folder under home, while stackFolder_ keeps only what was asked for, which may be empty.
    if (options.api) {
        api_ = options.api;
    } else {
        const QString stack =
            options.stack.isEmpty() ? QDir(home_).filePath(u"hopper"_s) : options.stack;
        stackFolder_ = options.stack;
        UseReader(ChooseReader(home_, stack));
    }
    // A supplied operator is used as given; otherwise the window builds message boxes it owns in
    // ownOperator_ and hands out a plain pointer to them.
    if (options.op) {
        op_ = options.op;
    } else {
        auto boxes = std::make_unique<MessageBoxOperator>(this);
        boxes->sheetInQuestion = [this] { return QuestionSheetNow(); };
        ownOperator_ = std::move(boxes);
        op_ = ownOperator_.get();
    }
    MakeDevice();

    // The run view reports back only through these callbacks; view_ belongs to the window, so the
    // captured this outlives every call.
    view_ = std::make_unique<WindowRunView>(*ui_);
    view_->setRunning = [this](bool running) { SetRunCommands(running); };
    view_->showLastSaved = [this](const QString& view) { ShowLastSaved(view); };
    view_->markField = [this](int index, const FieldDef& field, Rgb colour) {
        MarkField(index, field, colour);
    };
    view_->showSheetMarks = [this](const SheetMarks& marks) { ShowSheetMarks(marks); };

    // The panel edits model_ and settings_ in place and starts hidden; its save request goes
    // through the same SaveSettingsNow as leaving the stop-after box.
    panel_ = new SettingsPanel(model_, settings_, this);
    panel_->setObjectName(u"Frame4"_s);
    panel_->hide();
    connect(panel_, &SettingsPanel::saveRequested, this, [this] { SaveSettingsNow(); });
    about_ = new AboutWindowHost(this);
    about_->SetProgramFolder(home_);
    connect(ui_->Command14, &QPushButton::clicked, this, &MainWindow::ShowAbout);
    // The web pages and their view exist only when the options ask for them, which is why later
    // code tests webPages_ before using it.
    if (options.webPages) {
        webPages_ = new WebPages(WebAddresses::FromEnvironment(), this);
        productView_ = new QWebEngineView(ui_->WebBrowser1);
        auto* slot = new QVBoxLayout(ui_->WebBrowser1);
        slot->setContentsMargins(0, 0, 0, 0);
        slot->addWidget(productView_);
        connect(webPages_, &WebPages::newVersionNotice, ui_->Label2_7, &QLabel::setText);
    }
    // Focus moving between top-level windows lets a return from About repeat the activation; the
    // destructor drops this link first.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::FocusWindowChanged);

    ui_->Picture4->setPixmap(QPixmap(QString::fromLatin1(kAboutPicture)));
    ui_->Picture4->setScaledContents(true);
    ui_->Picture4->installEventFilter(this);
    ui_->Picture1->installEventFilter(this);
    ui_->Picture1->setToolTip(u"Son kağıtta okunan işaretler"_s);
    ui_->Text13->installEventFilter(this);
    // A click on the reader's model name chooses a scanner.
    ui_->Label12->installEventFilter(this);
    // The stop-after box takes digits only, at most kStopAfterDigits of them; an empty box is
    // accepted as well.
    ui_->Text13->setValidator(new QRegularExpressionValidator(
        QRegularExpression(u"[0-9]{0,%1}"_s.arg(kStopAfterDigits)), ui_->Text13));
    showInFileManager_ = &ShowInFileManager;
    openInBrowser_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    supportAddress_ = WebAddresses::FromEnvironment().support;
    // A click on a counter or its captions opens the support page.
    for (QLabel* label : {ui_->Label2_0, ui_->Label2_1, ui_->Label2_2, ui_->Label2_3, ui_->Label2_4,
                          ui_->Label2_5, ui_->Label2_7}) {
        // Every one of these labels starts with Label2_, which is how eventFilter sends their
        // clicks to the support page.
        label->installEventFilter(this);
        label->setCursor(Qt::PointingHandCursor);
    }

    // The last record may be longer than its box: it scrolls.
    auto* lastRecord = new QScrollArea(this);
    lastRecord->setObjectName(u"Label8Scroll"_s);
    // The scroll area takes Label8's place and size; setWidget moves the label inside it, and
    // stackUnder keeps Label2_4 drawn on top.
    lastRecord->setGeometry(ui_->Label8->geometry());
    lastRecord->setFrameShape(QFrame::NoFrame);
    lastRecord->setWidget(ui_->Label8);
    lastRecord->setWidgetResizable(true);
    lastRecord->setAutoFillBackground(true);
    lastRecord->stackUnder(ui_->Label2_4);

    // Beside the stop-after box: the end of a run, or why a folder or page did not open.
    notice_ = new QLabel(this);
    notice_->setObjectName(u"RunNotice"_s);
    // The notice uses the same fixed pixel coordinates as the designed controls and starts hidden.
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
    // Typing updates the model at once; writing it to the file is a separate step.
    connect(ui_->Text13, &QLineEdit::textChanged, this,
            [this](const QString& text) { model_.stopAfter = text; });
    // Typing a name records it as the last layout and redraws the preview; choosing one from the
    // list redraws it too.
    connect(ui_->Combo1, &QComboBox::editTextChanged, this, [this](const QString& text) {
        model_.lastLayout = text;
        ShowPreview();
    });
    connect(ui_->Combo1, &QComboBox::activated, this, &MainWindow::ShowPreview);

    // The reconnect timer runs for the window's whole life; ReconnectTick itself skips runs and
    // closing.
    timer2_.setObjectName(u"Timer2"_s);
    timer2_.setInterval(ReconnectTimer::kIntervalMs);
    connect(&timer2_, &QTimer::timeout, this, &MainWindow::ReconnectTick);
    timer2_.start();

    // Loading comes last, once every handler above is connected, so the stop-after text and layout
    // name it sets flow through those handlers into the model.
    LoadStep();
}

MainWindow::~MainWindow() {
    // Nothing may reach the window's state while its members go.
    disconnect(qApp, nullptr, this, nullptr);
    // Closing takes the focus from the layout list, which would choose its text once more.
    disconnect(ui_->Combo1, nullptr, this, nullptr);
    // The filters go before the widgets they watch, so no late event reaches eventFilter on a
    // window being torn down.
    ui_->Text13->removeEventFilter(this);
    for (QLabel* label : {ui_->Label2_0, ui_->Label2_1, ui_->Label2_2, ui_->Label2_3, ui_->Label2_4,
                          ui_->Label2_5, ui_->Label2_7})
        label->removeEventFilter(this);
    ui_->Picture1->removeEventFilter(this);
    ui_->Picture4->removeEventFilter(this);
    timer2_.stop();
}

// The current folder is set to home first so that relative paths resolve there; program state
// starts fresh on each load.
void MainWindow::LoadStep() {
    QDir::setCurrent(home_);
    program_ = ProgramState{};
    LoadSettings(SettingsFilePath(home_), model_, settings_);
    ui_->Text13->setText(model_.stopAfter);
    ApplyLanguage();
    FillLayoutList();
    // The remembered layout name is put back after the list is filled, since FillLayoutList clears
    // the edit text.
    if (!settings_.LastLayout.isEmpty()) ui_->Combo1->setEditText(settings_.LastLayout);
    device_->SetSettings(ToDeviceSettings(settings_));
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
    // Any language other than English gets the Turkish Qt translations.
    qtLanguage_.Apply(settings_.Language == kLanguageEnglish ? kLanguageEnglish : kLanguageTurkish);
    ui_->Combo1->setToolTip(ProgramFolderCaption(settings_.Language, home_));
    // The mark view, web pages and results window follow the language only once they exist.
    if (markView_) markView_->SetLanguage(settings_.Language);
    ui_->ResultsButton->setText(MessageText({MessageCode::ResultsTitle, {}}, settings_.Language));
    ui_->ExamButton->setText(MessageText({MessageCode::ExamButton, {}}, settings_.Language));
    ui_->Label12->setToolTip(MessageText({MessageCode::ScannerTitle, {}}, settings_.Language));
    if (webPages_) webPages_->SetLanguage(settings_.Language);
    if (results_) results_->SetEnglish(settings_.english());
}

void MainWindow::ApplyLanguage() {
    // Order matters: captions, then the texts that follow the language, then the brand colours,
    // which the loop below takes back off the plain controls.
    ApplyCaptionsTo(this, settings_.Language);
    FollowLanguage();
    ApplyBrandColours(this, model_);
    // Controls outside the brand colours keep their own background, so that dark text stays
    // readable on the brand colour.
    for (QWidget* plain : std::initializer_list<QWidget*>{ui_->Label9, ui_->Label8, ui_->Label2_4,
                                                          ui_->Label2_5, notice_}) {
        // Roles set one by one: a palette without set roles would take the parent's colours.
        const QPalette app = QApplication::palette();
        // Window and WindowText come from the application palette, so these controls show normal
        // text on a normal ground inside the brand-coloured window.
        QPalette own = plain->palette();
        own.setColor(QPalette::Window, app.color(QPalette::Window));
        own.setColor(QPalette::WindowText, app.color(QPalette::WindowText));
        plain->setPalette(own);
        plain->setAutoFillBackground(true);
    }
    // The update notice stands on the window's own colour.
    QPalette notice = ui_->Label2_7->palette();
    // Label2_7 is not among the brand controls, so ApplyBrandColours leaves its text dark; it is
    // made white here by hand.
    notice.setColor(QPalette::WindowText, Qt::white);
    ui_->Label2_7->setPalette(notice);
    // The panel is resynced last so that it shows the model as just loaded.
    panel_->SyncFromModel();
}

void MainWindow::SetCaption(const QString& control, const QString& caption) {
    // A name with no matching control is passed over.
    if (QWidget* widget = FindControl(this, control)) SetWidgetCaption(widget, caption);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Activation runs once, on the first show, through a zero-delay timer, so it starts after the
    // show event has been handled.
    if (!activated_) {
        activated_ = true;
        QTimer::singleShot(0, this, &MainWindow::ActivationStep);
    }
}

void MainWindow::ActivationStep() {
    // A run owns the reader until its end; connecting in between would reset it under a sheet.
    if (running_ || activating_ || device_->IsConfiguring()) return;
    // activating_ stops a second call from starting while this one is still under way.
    activating_ = true;
    // For this reader choice, groups Frame17 to Frame20 are marked hidden and the panel redrawn to
    // match.
    if (model_.SekonicSelected()) {
        for (const QString& group : {u"Frame17"_s, u"Frame18"_s, u"Frame19"_s, u"Frame20"_s})
            model_.groupShown[group] = false;
        panel_->SyncFromModel();
    }
    if (webPages_) webPages_->NavigateInfoPages(productView_, settings_.Language);
    // 6015 twips is 401 pixels at fifteen a pixel; the frame takes that height and the picture
    // fills it, less its top offset at both top and bottom.
    const int pictureHeight = 6015 / kTwipsPerPixel;
    ui_->Frame23->resize(ui_->Frame23->width(), pictureHeight);
    ui_->Picture4->resize(ui_->Picture4->width(), pictureHeight - 2 * ui_->Picture4->y());
    ui_->WebBrowser1->setVisible(true);
    ui_->Combo1->setFocus();
    // The device gets the current settings again right before connecting, so changes made since
    // loading are used.
    device_->SetSettings(ToDeviceSettings(settings_));
    const ConnectResult result = reconnect_->ConnectOnActivation();
    // The reader's name is shown whatever the result, and activating_ is cleared before a possible
    // EndProgram.
    ui_->Label12->setText(device_->MachineName());
    activating_ = false;
    if (result == ConnectResult::EndProgram) EndProgram();
}

void MainWindow::ReconnectTick() {
    if (running_ || closing_) return;
    // The reader's name is refreshed on a new connection and also when the program is about to
    // end.
    const ReconnectTimer::TickResult result = reconnect_->Tick();
    if (result == ReconnectTimer::TickResult::Connected ||
        result == ReconnectTimer::TickResult::EndProgram)
        ui_->Label12->setText(device_->MachineName());
    if (result == ReconnectTimer::TickResult::EndProgram) EndProgram();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (running_) {
        // The sheet in hand is finished and the files closed before the window goes.
        closeAfterRun_ = true;
        // The close is refused for now: the run is asked to stop, and closeAfterRun_ marks the
        // window to close afterwards.
        program_.stopRequested = true;
        event->ignore();
        return;
    }
    // closing_ keeps the reconnect tick and the save on leaving the stop-after box from acting
    // during teardown.
    closing_ = true;
    timer2_.stop();
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Escape and Enter act as the Stop and Read buttons only while those are enabled, so keys keep
    // the same rules as clicks; any other key takes the default path.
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
    // Clicks are taken on mouse release; each watched object is a different widget, so at most one
    // branch acts.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui_->Picture4) ShowAbout();
        if (watched == ui_->Label12) ScannerCommand();
        if (watched->objectName().startsWith(u"Label2_"_s)) OpenSupportPage();
        // A click on the last sheet's marks opens the mark view and brings it forward.
        if (watched == ui_->Picture1) {
            markView().show();
            markView().raise();
        }
    }
    if (watched == ui_->Text13 && event->type() == QEvent::FocusOut) {
        // Leaving the box for another control of the window, not the window itself.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost to another window, to a popup, or during closing saves nothing.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !closing_)
            SaveSettingsNow();
    }
    // The events go on to their widgets; nothing is consumed here.
    return QWidget::eventFilter(watched, event);
}

void MainWindow::FocusWindowChanged(QWindow* now) {
    // Coming back from the About window repeats the activation step; message boxes and the
    // file dialog do not count.
    const AboutWindow* about = about_->window();
    // lastFocusWindow_ keeps the window that held focus before; a null window never replaces it.
    // So About, then outside the program, then this window still counts as a return from About and
    // repeats the activation.
    const bool fromAbout = about && lastFocusWindow_ && about->windowHandle() == lastFocusWindow_;
    if (now) lastFocusWindow_ = now;
    if (fromAbout && now && now == windowHandle()) ActivationStep();
}

}  // namespace varmok::gui
