/*
 * A dialog that scores a data file against a layout and an answer key. It shows the students, the
 * questions and a per-test histogram, opens one student's answer sheet, and writes the result
 * files. SetInputs fills in the paths. Score runs ScoreFiles, keeps the results in results_, and
 * fills both tables and the test list. ShowResults redraws from results_ in the current language,
 * so SetEnglish can call it again. WriteFiles asks for a folder through chooseFolder and writes
 * there with the decimal mark chosen. The dialogs go through the chooseFile and chooseFolder
 * members, which can be replaced.
 */
#include "gui/results_window.h"

#include "gui/answer_sheet_window.h"
#include "gui/score_table_model.h"
#include "score_report/score_report.h"
#include "scoring/answer_sheet.h"
#include "scoring/score_csv.h"
#include "scoring/score_files.h"
#include "scoring/score_notes.h"
#include "ui_results_window.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>

namespace varmok::gui {

using namespace Qt::Literals::StringLiterals;

namespace {

// On-screen figures always use a comma. DecimalChoice affects only the written files.
QString Number(double value, int decimals) {
    return FormatDecimal(value, decimals, DecimalMark::Comma);
}

// The notes the message shows at most, the rest left to the report.
constexpr qsizetype kNotesShown = 5;

}  // namespace

ResultsWindow::ResultsWindow(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ResultsWindow>()) {
    ui_->setupUi(this);
    setObjectName(u"ResultsWindow"_s);
    students_ = new ScoreTableModel(this);
    items_ = new ScoreTableModel(this);
    ui_->StudentTable->setModel(students_);
    ui_->ItemTable->setModel(items_);
    for (QTableView* table : {ui_->StudentTable, ui_->ItemTable}) {
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // A clicked header sorts; the tables come in their own order (ranks, questions) first.
        table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        table->setSortingEnabled(true);
    }
    // Two empty items are added and later named by SetEnglish: index 0 is comma and index 1 is
    // point.
    ui_->DecimalChoice->addItems({QString(), QString()});
    // Its words change with the language, and so does the room they need.
    ui_->DecimalChoice->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    chooseFile = [this](const QString& caption, const QString& start, const QString& filter) {
        return QFileDialog::getOpenFileName(this, caption, start, filter);
    };
    chooseFolder = [this](const QString& caption, const QString& start) {
        return QFileDialog::getExistingDirectory(this, caption, start);
    };
    // Each button's caption is its label's text at the time of the click, so it follows the
    // language.
    connect(ui_->ChooseLayout, &QPushButton::clicked, this,
            [this] { Choose(ui_->LayoutEdit, ui_->LayoutLabel->text(), u"*.fmt"_s); });
    connect(ui_->ChooseData, &QPushButton::clicked, this,
            [this] { Choose(ui_->DataEdit, ui_->DataLabel->text(), QString()); });
    connect(ui_->ChooseKey, &QPushButton::clicked, this,
            [this] { Choose(ui_->KeyEdit, ui_->KeyLabel->text(), u"*.json"_s); });
    connect(ui_->ScoreButton, &QPushButton::clicked, this, &ResultsWindow::Score);
    connect(ui_->WriteButton, &QPushButton::clicked, this, &ResultsWindow::WriteFiles);
    connect(ui_->CloseButton, &QPushButton::clicked, this, &QDialog::close);
    connect(ui_->TestChoice, &QComboBox::currentIndexChanged, this, &ResultsWindow::ShowTest);
    // A double click or Enter on a student.
    connect(ui_->StudentTable, &QAbstractItemView::activated, this, &ResultsWindow::OpenStudent);
    // The filter takes Enter on the student table; see eventFilter.
    ui_->StudentTable->installEventFilter(this);
    // This sets every text in Turkish. results_ is still empty, so nothing is redrawn.
    SetEnglish(false);
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::SetInputs(const ResultsInputs& inputs) {
    ui_->LayoutEdit->setText(inputs.layoutPath);
    ui_->DataEdit->setText(inputs.dataPath);
    // An empty key path keeps whatever key is already in the edit.
    if (!inputs.keyPath.isEmpty()) ui_->KeyEdit->setText(inputs.keyPath);
    separator_ = inputs.separator;
}

QString ResultsWindow::Say(MessageCode code, const QStringList& args) const {
    return MessageText({code, args}, MessageLanguage(english_));
}

void ResultsWindow::SetEnglish(bool english) {
    english_ = english;
    setWindowTitle(Say(MessageCode::ResultsTitle));
    ui_->LayoutLabel->setText(Say(MessageCode::ResultsLayoutFile));
    ui_->DataLabel->setText(Say(MessageCode::ResultsDataFile));
    ui_->KeyLabel->setText(Say(MessageCode::ResultsAnswerKey));
    for (QPushButton* b : {ui_->ChooseLayout, ui_->ChooseData, ui_->ChooseKey})
        b->setText(Say(MessageCode::ResultsChoose));
    ui_->ScoreButton->setText(Say(MessageCode::ResultsScore));
    ui_->DecimalLabel->setText(Say(MessageCode::ResultsDecimalMark));
    ui_->DecimalChoice->setItemText(0, Say(MessageCode::ResultsComma));
    ui_->DecimalChoice->setItemText(1, Say(MessageCode::ResultsPoint));
    ui_->WriteButton->setText(Say(MessageCode::ResultsWriteFiles));
    ui_->CloseButton->setText(Say(MessageCode::ResultsClose));
    ui_->Tabs->setTabText(0, Say(MessageCode::ResultsStudents));
    ui_->StudentTable->setToolTip(Say(MessageCode::SheetOpenHint));
    ui_->Tabs->setTabText(1, Say(MessageCode::ResultsQuestions));
    ui_->Tabs->setTabText(2, Say(MessageCode::ResultsDistribution));
    ui_->Histogram->SetLanguage(MessageLanguage(english));
    // Results already shown follow the language too.
    if (!results_.students.empty()) ShowResults();
    // The record number is one-based: record 5 shows student index 4. Records of 0 or less, and a
    // hidden sheet window, are left alone.
    if (sheet_ && sheet_->isVisible() && sheet_->sheet().student.record > 0)
        sheet_->ShowSheet(StudentAnswerSheet(results_, static_cast<std::size_t>(
                                                           sheet_->sheet().student.record - 1)),
                          MessageLanguage(english));
}

void ResultsWindow::Choose(QLineEdit* edit, const QString& caption, const QString& filter) {
    // The dialog starts in the folder of the path already in the edit. An empty edit starts it in
    // the dialog's default folder.
    const QString start = edit->text().isEmpty() ? QString() : QFileInfo(edit->text()).path();
    const QString chosen = chooseFile(caption, start, filter);
    if (!chosen.isEmpty()) edit->setText(chosen);
}

void ResultsWindow::Score() {
    // The histogram is cleared first, since the pointer it was given points into the
    // results_.tests being replaced.
    ui_->Histogram->SetTest(nullptr);
    // A sheet of the results before would not be of the results now.
    if (sheet_) sheet_->close();
    const ScoreFilesResult scored = ScoreFiles(ui_->LayoutEdit->text(), ui_->DataEdit->text(),
                                               ui_->KeyEdit->text(), separator_, english_);
    // A failed scoring clears the results, both tables and the test list. It turns off writing and
    // shows the error in red.
    if (!scored.ok()) {
        results_ = {};
        students_->SetRows({});
        items_->SetRows({});
        ui_->TestChoice->clear();
        ui_->WriteButton->setEnabled(false);
        ui_->Message->setStyleSheet(u"color: #b00000"_s);
        ui_->Message->setText(scored.error);
        return;
    }
    results_ = scored.results;
    ShowResults();
    // Signals are blocked so that clearing and refilling the list does not call ShowTest for each
    // change. ShowTest(0) then runs once and clears the histogram when there are no tests.
    ui_->TestChoice->blockSignals(true);
    ui_->TestChoice->clear();
    for (const TestResults& t : results_.tests) ui_->TestChoice->addItem(t.name);
    ui_->TestChoice->blockSignals(false);
    ShowTest(0);
    ui_->WriteButton->setEnabled(true);
    // Most records not scored for one reason: its likely cause, above the summary.
    if (!scored.warning.isEmpty()) {
        ui_->Message->setStyleSheet(u"color: #b00000"_s);
        // The warning goes below the summary that ShowResults has just set.
        ui_->Message->setText(ui_->Message->text() + u'\n' + scored.warning);
    }
}

void ResultsWindow::ShowResults() {
    const int language = MessageLanguage(english_);
    const DecimalMark mark = DecimalMark::Comma;
    QList<QStringList> students = ResultsRows(results_, mark, language);
    // The second argument is the index of the last column, taken from the first row's size.
    students_->SetRows(students, static_cast<int>(students.first().size()) - 1);
    QList<QStringList> items = ItemsRows(results_, mark, true, language);
    items_->SetRows(items, static_cast<int>(items.first().size()) - 1);
    ui_->StudentTable->resizeColumnsToContents();
    ui_->ItemTable->resizeColumnsToContents();

    // For example, 30 students with 27 scored give 3 unscored.
    const int unscored = static_cast<int>(results_.students.size()) - results_.scored;
    QString message = Say(MessageCode::ScoreSummary,
                          {QString::number(results_.students.size()),
                           QString::number(results_.scored), QString::number(unscored)});
    if (!results_.notes.isEmpty())
        message += u"\n"_s + NoteTexts(results_.notes.mid(0, kNotesShown), language).join(u"\n"_s);
    if (results_.notes.size() > kNotesShown) message += u"\n…"_s;
    ui_->Message->setStyleSheet(QString());
    ui_->Message->setText(message);
    ShowTest(ui_->TestChoice->currentIndex());
}

void ResultsWindow::ShowTest(int index) {
    // An empty test list gives index -1, which lands here.
    if (index < 0 || static_cast<std::size_t>(index) >= results_.tests.size()) {
        ui_->Histogram->SetTest(nullptr);
        ui_->TestSummary->clear();
        return;
    }
    const TestResults& t = results_.tests[static_cast<std::size_t>(index)];
    ui_->Histogram->SetTest(&t);
    ui_->TestSummary->setText(
        Say(MessageCode::ResultsTestFigures,
            {Number(t.mean, 2), Number(t.sd, 2), Number(t.median, 2), Number(t.kr20, 3)}));
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a student opens their answers; left to the table, it would go on to the
    // dialog's default button and score again.
    if (watched == ui_->StudentTable && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex current = ui_->StudentTable->currentIndex();
        // Both the main Return key and the keypad Enter open a student, but only when a cell is
        // current. Returning true stops the key from going further.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid()) {
            OpenStudent(current);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ResultsWindow::OpenStudent(const QModelIndex& index) {
    // sourceRow maps the view's row, which may be sorted, to the student's index in results_. A
    // negative value means there is no student.
    const int student = students_->sourceRow(index.row());
    if (student < 0) return;
    // The sheet window is made once, owned by this dialog, and reused for later students.
    if (!sheet_) sheet_ = new AnswerSheetWindow(this);
    sheet_->ShowSheet(StudentAnswerSheet(results_, static_cast<std::size_t>(student)),
                      MessageLanguage(english_));
}

void ResultsWindow::WriteFiles() {
    const QString start = QFileInfo(ui_->DataEdit->text()).path();
    const QString folder = chooseFolder(Say(MessageCode::ResultsFolder), start);
    if (folder.isEmpty()) return;
    const DecimalMark mark =
        ui_->DecimalChoice->currentIndex() == 1 ? DecimalMark::Point : DecimalMark::Comma;
    const int language = MessageLanguage(english_);
    const QString error = WriteScoreFiles(
        results_, folder, mark,
        {ui_->LayoutEdit->text(), ui_->DataEdit->text(), ui_->KeyEdit->text()}, language);
    if (!error.isEmpty()) {
        ui_->Message->setStyleSheet(u"color: #b00000"_s);
        ui_->Message->setText(error);
        return;
    }
    ui_->Message->setStyleSheet(QString());
    // filePath joins the folder to the list of names, so the message reads as the folder followed
    // by "results.csv, items.csv, report.pdf".
    ui_->Message->setText(Say(MessageCode::ResultsWritten,
                              {QDir(folder).filePath(u"results.csv, items.csv, report.pdf"_s)}));
}

}  // namespace varmok::gui
