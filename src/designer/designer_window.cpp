/*
 * Builds the designer's main window around one DesignerSession: the sheet in the centre, with
 * docks for the properties, the field list with its move buttons and record columns, and the
 * findings and try result sharing one tabbed area. The window keeps no layout state of its own.
 * Commands go to the session, and the session's layoutChanged, selectionChanged and
 * languageChanged signals drive RefreshPanels and ApplyCaptions, which rebuild what is shown from
 * the session. Each action and menu is stored with its caption key in actions_ and menus_, so a
 * language switch can re-caption them all. Questions and file choices go through the ask,
 * askUnsaved, chooseFile and askRepeat members, which are set to dialogs here and called by Save,
 * Open, Repeat, PrintForm and closeEvent.
 */
#include "designer_window.h"

#include "designer_captions.h"
#include "layout_design/designer_help.h"
#include "layout_design/designer_session.h"
#include "layout_design/test_form.h"
#include "property_panel.h"
#include "repeat_dialog.h"
#include "sheet_view.h"
#include "wizard_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// This filter also tells chooseFile that a test form is being asked for, so PrintForm must pass
// this same string.
const QString kPdfFilter = u"PDF (*.pdf)"_s;

// Wraps content in a dock that can be moved and floated but has no close feature, so the dock
// cannot be closed. The dock is given a fixed object name.
QDockWidget* Dock(QMainWindow* window, const QString& name, QWidget* content,
                  Qt::DockWidgetArea area) {
    auto* dock = new QDockWidget(window);
    dock->setObjectName(name);
    dock->setWidget(content);
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    window->addDockWidget(area, dock);
    return dock;
}

}  // namespace

DesignerWindow::DesignerWindow(DesignerSession& session, QWidget* parent)
    : QMainWindow(parent), session_(session) {
    setObjectName(u"designerWindow"_s);
    // Default hooks: each shows a dialog owned by this window and uses its current title. A test
    // may assign other ones after construction.
    ask = [this](const QString& text) {
        return QMessageBox::question(this, windowTitle(), text) == QMessageBox::Yes;
    };
    // Save is the default button. Any answer other than Save or Discard, such as closing the box,
    // falls to Cancel, so nothing is discarded unless Discard is pressed.
    askUnsaved = [this](const QString& text) {
        switch (QMessageBox::question(
            this, windowTitle(), text,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
            case QMessageBox::Save:
                return Unsaved::Save;
            case QMessageBox::Discard:
                return Unsaved::Discard;
            default:
                return Unsaved::Cancel;
        }
    };
    chooseFile = [this](bool save, const QString& filter) {
        // A test form is proposed as NAME.pdf beside the layout, never as the layout itself.
        const QString start =
            filter == kPdfFilter ? TestFormPathFor(session_.path()) : session_.path();
        // Opening always starts at the layout's own path; only saving a PDF starts from the test
        // form's name.
        return save ? QFileDialog::getSaveFileName(this, windowTitle(), start, filter)
                    : QFileDialog::getOpenFileName(this, windowTitle(), session_.path(), filter);
    };
    // copies, step and down are written only when the dialog is accepted. On cancel the caller's
    // values stay untouched and false is returned.
    askRepeat = [this](int& copies, int& step, bool& down) {
        RepeatDialog dialog(session_, this);
        if (dialog.exec() != QDialog::Accepted) return false;
        copies = dialog.copies();
        step = dialog.step();
        down = dialog.down();
        return true;
    };

    // The scroll area is not set to resize its widget, so the sheet keeps its own size, centred
    // when it is smaller than the view.
    sheet_ = new SheetView(session_);
    auto* scroll = new QScrollArea;
    scroll->setWidget(sheet_);
    scroll->setAlignment(Qt::AlignCenter);
    setCentralWidget(scroll);

    panel_ = new PropertyPanel(session_);
    auto* panelScroll = new QScrollArea;
    panelScroll->setWidget(panel_);
    panelScroll->setWidgetResizable(true);
    // The panel fits the dock's width; it scrolls down only.
    panelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    propertiesDock_ = Dock(this, u"propertiesDock"_s, panelScroll, Qt::RightDockWidgetArea);

    auto* fieldBox = new QWidget;
    auto* fieldLayout = new QVBoxLayout(fieldBox);
    fields_ = new QListWidget;
    fields_->setObjectName(u"fieldList"_s);
    // Several fields may be chosen at once, and the session receives all of them.
    fields_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fieldLayout->addWidget(fields_);
    auto* buttons = new QHBoxLayout;
    up_ = new QPushButton;
    up_->setObjectName(u"moveUp"_s);
    down_ = new QPushButton;
    down_->setObjectName(u"moveDown"_s);
    buttons->addWidget(up_);
    buttons->addWidget(down_);
    fieldLayout->addLayout(buttons);
    record_ = new QLabel;
    record_->setObjectName(u"recordColumns"_s);
    record_->setWordWrap(true);
    fieldLayout->addWidget(record_);
    fieldsDock_ = Dock(this, u"fieldsDock"_s, fieldBox, Qt::LeftDockWidgetArea);

    findings_ = new QListWidget;
    findings_->setObjectName(u"findings"_s);
    findingsDock_ = Dock(this, u"findingsDock"_s, findings_, Qt::BottomDockWidgetArea);
    try_ = new QPlainTextEdit;
    try_->setObjectName(u"tryResult"_s);
    try_->setReadOnly(true);
    try_->setLineWrapMode(QPlainTextEdit::NoWrap);
    try_->setFont(QFont(u"Monospace"_s));
    tryDock_ = Dock(this, u"tryDock"_s, try_, Qt::BottomDockWidgetArea);
    // The findings and the try result share one tabbed area, with findings in front at start.
    tabifyDockWidget(findingsDock_, tryDock_);
    findingsDock_->raise();
    connect(&session_, &DesignerSession::layoutChanged, this, [this] {
        // The result of a try comes forward while trying.
        if (session_.tryMode()) tryDock_->raise();
    });

    // List rows count from 0 but the session's field numbers count from 1, hence the +1;
    // RefreshPanels undoes it with i - 1. Example: choosing the first and third rows sends {1, 3}.
    connect(fields_, &QListWidget::itemSelectionChanged, this, [this] {
        QList<int> chosen;
        for (const QModelIndex& index : fields_->selectionModel()->selectedRows())
            chosen << index.row() + 1;
        session_.SetSelection(chosen);
    });
    // Why a command did nothing, where it stays in sight without a question to answer.
    connect(&session_, &DesignerSession::told, this,
            [this](const QString& text) { statusBar()->showMessage(text, 15000); });
    // ... until the next change, which the message is no longer about.
    connect(&session_, &DesignerSession::layoutChanged, statusBar(), &QStatusBar::clearMessage);
    // The buttons move the chosen fields one place earlier (-1) or later (+1) in record order.
    connect(up_, &QPushButton::clicked, this, [this] { session_.MoveSelected(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { session_.MoveSelected(1); });
    // A layout change and a selection change both rebuild every panel from the session.
    connect(&session_, &DesignerSession::layoutChanged, this, &DesignerWindow::RefreshPanels);
    connect(&session_, &DesignerSession::selectionChanged, this, &DesignerWindow::RefreshPanels);
    connect(&session_, &DesignerSession::languageChanged, this, &DesignerWindow::ApplyCaptions);

    // BuildActions must come before ApplyCaptions, which captions whatever actions_ and menus_
    // hold at that moment.
    BuildActions();
    ApplyCaptions();
    RefreshPanels();
    resize(1400, 900);
    // The properties dock as wide as its panel asks, beside its scroll bar.
    const int panelWidth = panel_->minimumSizeHint().width() +
                           panelScroll->verticalScrollBar()->sizeHint().width() +
                           2 * panelScroll->frameWidth();
    // The field list gets 330 pixels. The properties dock gets at least 430. Example: a panel hint
    // of 400 plus a 16 pixel scroll bar and two 2 pixel frames gives 420, so it gets 430; a hint
    // of 460 gives 480.
    resizeDocks({fieldsDock_, propertiesDock_}, {330, std::max(430, panelWidth)}, Qt::Horizontal);
    // Only the tabbed findings and try area is given a height, 170 pixels; the central sheet takes
    // the rest.
    resizeDocks({findingsDock_}, {170}, Qt::Vertical);
}

// Builds four menus and one toolbar. `in` names the menu the next action goes into, and `onBar`
// says whether it also goes on the toolbar, so the order of add calls and of these switches
// decides where each action appears. No text is set here; ApplyCaptions captions everything from
// the stored keys.
void DesignerWindow::BuildActions() {
    QToolBar* bar = addToolBar(u"main"_s);
    bar->setObjectName(u"mainToolBar"_s);
    // Menus start with an empty title. The key becomes their object name and, through menus_,
    // their caption.
    const auto menu = [&](const QString& key) {
        QMenu* m = menuBar()->addMenu(QString());
        m->setObjectName(key);
        menus_.append({m, key});
        return m;
    };
    QMenu* file = menu(u"menuFile"_s);
    QMenu* edit = menu(u"menuEdit"_s);
    QMenu* view = menu(u"menuView"_s);
    QMenu* help = menu(u"menuHelp"_s);
    QMenu* in = file;
    bool onBar = true;
    // The slot may take no argument or the triggered checked flag; the try action takes the flag.
    const auto add = [&](const QString& key, QKeySequence shortcut, auto slot) {
        auto* action = new QAction(this);
        action->setObjectName(key);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, slot);
        in->addAction(action);
        if (onBar) bar->addAction(action);
        actions_.append({action, key});
        return action;
    };
    // A new layout replaces the current one only once unsaved changes are saved or given up.
    add(u"new"_s, QKeySequence::New, [this] {
        if (MayDiscard()) session_.New();
    });
    add(u"open"_s, QKeySequence::Open, [this] { Open(); });
    add(u"save"_s, QKeySequence::Save, [this] { Save(); });
    // Keys every platform's theme agrees on: some give "Save As" and "Quit" none.
    add(u"saveAs"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SaveAs(); });
    file->addSeparator();
    bar->addSeparator();
    in = edit;
    undo_ = add(u"undo"_s, QKeySequence::Undo, [this] { session_.document().undoStack().undo(); });
    // Redo gets both Ctrl+Shift+Z and Ctrl+Y, set by hand rather than left to the platform's Redo
    // key.
    redo_ = add(u"redo"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                [this] { session_.document().undoStack().redo(); });
    redo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The enabled state follows the undo stack. Its signals fire only on a change, so both actions
    // are disabled by hand below as their starting state.
    connect(&session_.document().undoStack(), &QUndoStack::canUndoChanged, undo_,
            &QAction::setEnabled);
    connect(&session_.document().undoStack(), &QUndoStack::canRedoChanged, redo_,
            &QAction::setEnabled);
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    edit->addSeparator();
    add(u"copy"_s, QKeySequence::Copy, [this] { Copy(); });
    add(u"paste"_s, QKeySequence::Paste, [this] { Paste(); });
    add(u"duplicate"_s, QKeySequence(Qt::CTRL | Qt::Key_D), [this] { session_.Duplicate(); });
    add(u"repeat"_s, QKeySequence(Qt::CTRL | Qt::Key_R), [this] { Repeat(); });
    add(u"delete"_s, QKeySequence::Delete, [this] { session_.DeleteSelected(); });
    // Select All goes into the Edit menu only. onBar is switched back on after the toolbar
    // separator.
    onBar = false;
    edit->addSeparator();
    add(u"selectAll"_s, QKeySequence::SelectAll, [this] { session_.SelectAll(); });
    bar->addSeparator();
    onBar = true;
    in = view;
    add(u"zoomIn"_s, QKeySequence::ZoomIn, [this] { session_.ZoomIn(); });
    add(u"zoomOut"_s, QKeySequence::ZoomOut, [this] { session_.ZoomOut(); });
    view->addSeparator();
    bar->addSeparator();
    // Checkable, so triggered passes the new checked state to SetTryMode. RefreshPanels sets the
    // check from the session with setChecked, which does not emit triggered, so it does not call
    // back into the session.
    tryAction_ = add(u"try"_s, QKeySequence(), [this](bool on) { session_.SetTryMode(on); });
    tryAction_->setCheckable(true);
    add(u"clearMarks"_s, QKeySequence(), [this] { session_.ClearMarks(); });
    bar->addSeparator();
    in = file;
    add(u"wizard"_s, QKeySequence(), [this] { RunWizard(); });
    add(u"print"_s, QKeySequence::Print, [this] { PrintForm(); });
    bar->addSeparator();
    in = view;
    view->addSeparator();
    // Flips the session's language. The session's languageChanged signal then re-captions this
    // window through ApplyCaptions.
    add(u"language"_s, QKeySequence(), [this] { session_.SetEnglish(!session_.english()); });
    onBar = false;
    in = file;
    file->addSeparator();
    // Quit closes the window, which passes through closeEvent and its unsaved-changes question.
    add(u"quit"_s, QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    in = help;
    add(u"help"_s, QKeySequence::HelpContents, [this] { ShowHelp(); });
    add(u"about"_s, QKeySequence(), [this] { ShowAbout(); });
}

void DesignerWindow::Copy() {
    const QString text = session_.CopyText();
    // An empty copy text leaves the clipboard alone, so a copy with nothing chosen does not wipe
    // what was there.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

// The clipboard's plain text is handed to the session as it is.
void DesignerWindow::Paste() { session_.Paste(QApplication::clipboard()->text()); }

void DesignerWindow::Repeat() {
    if (session_.selection().isEmpty()) {
        session_.Duplicate();  // tells the user to choose fields first
        return;
    }
    // Starting values for the dialog: one copy, the step RepeatStepFor(false) gives, and down
    // false. They are used only if the dialog is accepted.
    int copies = 1;
    int step = session_.RepeatStepFor(false);
    bool down = false;
    if (askRepeat(copies, step, down)) session_.RepeatSelected(copies, step, down);
}

void DesignerWindow::ShowHelp() {
    // The help dialog is made at the first call and owned by this window. Later calls find it
    // again through helpText_->window().
    if (!helpText_) {
        auto* dialog = new QDialog(this);
        dialog->setObjectName(u"helpDialog"_s);
        auto* layout = new QVBoxLayout(dialog);
        helpText_ = new QTextBrowser;
        helpText_->setObjectName(u"helpText"_s);
        helpText_->setOpenExternalLinks(true);
        layout->addWidget(helpText_);
        dialog->resize(820, 760);
    }
    // Text and title are set on every call, so a language switch since the last call shows up.
    helpText_->setMarkdown(DesignerHelpMarkdown());
    auto* dialog = helpText_->window();
    dialog->setWindowTitle(DesignerCaption(u"help", session_.english()));
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void DesignerWindow::ShowAbout() {
    const bool en = session_.english();
    // The application version set in main fills the about text's %1.
    QMessageBox::about(this, DesignerCaption(u"about", en),
                       DesignerCaption(u"aboutText", en, {QCoreApplication::applicationVersion()}));
}

// Captions every registered action and menu, the four dock titles and the move buttons from their
// keys in the session's language. It then calls RefreshPanels, whose window title and
// empty-findings line also depend on the language.
void DesignerWindow::ApplyCaptions() {
    const bool en = session_.english();
    // Qt's own buttons and dialogs speak the designer's language too.
    qtLanguage_.Apply(en ? 1 : 0);
    for (const auto& [action, key] : actions_) action->setText(DesignerCaption(key, en));
    for (const auto& [menu, key] : menus_) menu->setTitle(DesignerCaption(key, en));
    propertiesDock_->setWindowTitle(DesignerCaption(u"properties", en));
    fieldsDock_->setWindowTitle(DesignerCaption(u"fields", en));
    findingsDock_->setWindowTitle(DesignerCaption(u"findings", en));
    tryDock_->setWindowTitle(DesignerCaption(u"tryResult", en));
    up_->setText(DesignerCaption(u"up", en));
    down_->setText(DesignerCaption(u"down", en));
    RefreshPanels();
}

// Rebuilds every panel from the session, so it may run any number of times. The title names the
// file, or a dash while there is no path, and ends in " *" while modified. Example: a modified
// /forms/exam.fmt gives the "window" caption with exam.fmt, then " *".
void DesignerWindow::RefreshPanels() {
    const bool en = session_.english();
    const QString name = session_.path().isEmpty() ? u"—"_s : QFileInfo(session_.path()).fileName();
    setWindowTitle(DesignerCaption(u"window", en, {name}) +
                   (session_.modified() ? u" *"_s : QString()));
    {
        // Signals are blocked during the rebuild. Otherwise clearing and reselecting would fire
        // itemSelectionChanged and send a half-built selection back to the session.
        const QSignalBlocker block(fields_);
        fields_->clear();
        fields_->addItems(session_.FieldListItems());
        // Field numbers start at 1 and rows at 0, so field 3 selects row 2.
        for (int i : session_.selection()) fields_->item(i - 1)->setSelected(true);
        // The first chosen field becomes the current row without changing the selection.
        if (!session_.selection().isEmpty())
            fields_->setCurrentRow(session_.selection().first() - 1, QItemSelectionModel::NoUpdate);
    }
    findings_->clear();
    const QStringList findings = session_.Findings();
    // An empty findings list shows one "none" line instead of a blank box.
    findings_->addItems(findings.isEmpty() ? QStringList{DesignerCaption(u"none", en)} : findings);
    record_->setText(session_.RecordColumnsText());
    try_->setPlainText(session_.TryText());
    tryAction_->setChecked(session_.tryMode());
}

// True when the current layout may be replaced or closed: it is unmodified, the user discards it,
// or the user chooses Save and the save leaves it unmodified. Cancel gives false.
bool DesignerWindow::MayDiscard() {
    if (!session_.modified()) return true;
    switch (askUnsaved(DesignerCaption(u"discard", session_.english()))) {
        case Unsaved::Discard:
            return true;
        case Unsaved::Cancel:
            return false;
        case Unsaved::Save:
            break;
    }
    // Saving may be cancelled in the file dialog or fail; then nothing is lost either.
    Save();
    return !session_.modified();
}

bool DesignerWindow::OpenFile(const QString& path) {
    QString error;
    // On failure the session's error text is shown and false is returned; main uses this for a
    // file named on the command line.
    if (!session_.Open(path, error)) {
        QMessageBox::warning(this, windowTitle(), error);
        return false;
    }
    RefreshPanels();
    return true;
}

void DesignerWindow::Open() {
    if (!MayDiscard()) return;
    const QString path = chooseFile(false, DesignerCaption(u"layoutFiles", session_.english()));
    // An empty path means the dialog was cancelled and the current layout stays. MayDiscard may
    // already have saved it by then.
    if (!path.isEmpty()) OpenFile(path);
}

bool DesignerWindow::SaveTo(const QString& path) {
    const bool en = session_.english();
    // Tell what saving changes in the opened file beyond the edits, before it does.
    if (QFileInfo(path) == QFileInfo(session_.path())) {
        const QStringList changes = session_.ChangesBeyondEdits();
        // Each change is one line of the question. Answering no cancels the save and returns
        // false, so MayDiscard sees the layout still modified.
        if (!changes.isEmpty() && !ask(DesignerCaption(u"saveChanges", en, {changes.join(u'\n')})))
            return false;
    }
    QString error;
    if (!session_.Save(path, error)) {
        QMessageBox::warning(this, windowTitle(), error);
        return false;
    }
    RefreshPanels();
    return true;
}

void DesignerWindow::Save() {
    // A layout never saved has no path, so Save goes through Save As.
    if (session_.path().isEmpty())
        SaveAs();
    else
        SaveTo(session_.path());
}

void DesignerWindow::SaveAs() {
    QString path = chooseFile(true, DesignerCaption(u"layoutFiles", session_.english()));
    if (path.isEmpty()) return;
    // The .fmt ending is added unless it is already there in any case. Example: "exam" becomes
    // "exam.fmt", and "EXAM.FMT" stays as it is.
    if (!path.endsWith(u".fmt"_s, Qt::CaseInsensitive)) path += u".fmt"_s;
    SaveTo(path);
}

void DesignerWindow::PrintForm() {
    const bool en = session_.english();
    // The test form is printed from the file on disk, so printing is refused while there is no
    // file or the editor holds unsaved changes.
    if (session_.path().isEmpty() || session_.modified()) {
        QMessageBox::information(this, windowTitle(), DesignerCaption(u"printSaveFirst", en));
        return;
    }
    bool ok = false;
    // Fixed choices with A4 first. Cancelling the dialog leaves ok false and ends the print here.
    const QString page = QInputDialog::getItem(this, windowTitle(), DesignerCaption(u"page", en),
                                               {u"A4"_s, u"Letter"_s}, 0, false, &ok);
    if (!ok) return;
    // TestFormPathFrom turns the chosen save name into the PDF path; an empty result ends the
    // print.
    const QString pdf = TestFormPathFrom(chooseFile(true, kPdfFilter));
    if (pdf.isEmpty()) return;
    // Letter is passed as true and A4 as false. An empty error string means the PDF was written,
    // and its path is shown.
    const QString error = PrintTestForm(session_.path(), pdf, page == u"Letter"_s);
    if (!error.isEmpty())
        QMessageBox::warning(this, windowTitle(), error);
    else
        QMessageBox::information(this, windowTitle(), DesignerCaption(u"printed", en, {pdf}));
}

void DesignerWindow::RunWizard() {
    // Unsaved changes are dealt with before the wizard opens. A cancelled wizard leaves the old
    // layout in place; an accepted one has its layout replace a fresh New document.
    if (!MayDiscard()) return;
    WizardDialog dialog(session_.english(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    session_.New();
    session_.document().Replace(dialog.layout());
}

void DesignerWindow::closeEvent(QCloseEvent* event) {
    // Closing, whether by Quit or the title bar, is refused when the user cancels the unsaved
    // question or the save does not complete.
    if (MayDiscard())
        event->accept();
    else
        event->ignore();
}

}  // namespace varmok
