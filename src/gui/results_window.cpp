#include "gui/results_window.h"

#include "gui/score_table_model.h"
#include "score_report/score_report.h"
#include "scoring/score_csv.h"
#include "scoring/score_files.h"
#include "ui_results_window.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>

namespace varmok::gui {

using namespace Qt::Literals::StringLiterals;

namespace {

QString Number(double value, int decimals) {
    return FormatDecimal(value, decimals, DecimalMark::Comma);
}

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
    }
    ui_->DecimalChoice->addItems({u"virgül"_s, u"nokta"_s});

    chooseFile = [this](const QString& caption, const QString& start, const QString& filter) {
        return QFileDialog::getOpenFileName(this, caption, start, filter);
    };
    chooseFolder = [this](const QString& caption, const QString& start) {
        return QFileDialog::getExistingDirectory(this, caption, start);
    };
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
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::SetInputs(const ResultsInputs& inputs) {
    ui_->LayoutEdit->setText(inputs.layoutPath);
    ui_->DataEdit->setText(inputs.dataPath);
    if (!inputs.keyPath.isEmpty()) ui_->KeyEdit->setText(inputs.keyPath);
    separator_ = inputs.separator;
}

void ResultsWindow::SetEnglish(bool english) {
    english_ = english;
    setWindowTitle(english ? u"Results"_s : u"Sonuçlar"_s);
    ui_->LayoutLabel->setText(english ? u"Layout file"_s : u"Form dosyası"_s);
    ui_->DataLabel->setText(english ? u"Data file"_s : u"Veri dosyası"_s);
    ui_->KeyLabel->setText(english ? u"Answer key"_s : u"Cevap anahtarı"_s);
    for (QPushButton* b : {ui_->ChooseLayout, ui_->ChooseData, ui_->ChooseKey})
        b->setText(english ? u"Choose…"_s : u"Seç…"_s);
    ui_->ScoreButton->setText(english ? u"&Score"_s : u"&Puanla"_s);
    ui_->DecimalLabel->setText(english ? u"Decimal mark"_s : u"Ondalık ayırıcı"_s);
    ui_->DecimalChoice->setItemText(0, english ? u"comma"_s : u"virgül"_s);
    ui_->DecimalChoice->setItemText(1, english ? u"point"_s : u"nokta"_s);
    ui_->WriteButton->setText(english ? u"&Write Files…"_s : u"&Dosyalara Yaz…"_s);
    ui_->CloseButton->setText(english ? u"&Close"_s : u"&Kapat"_s);
    ui_->Tabs->setTabText(0, english ? u"Students"_s : u"Öğrenciler"_s);
    ui_->Tabs->setTabText(1, english ? u"Questions"_s : u"Sorular"_s);
    ui_->Tabs->setTabText(2, english ? u"Distribution"_s : u"Dağılım"_s);
}

void ResultsWindow::Choose(QLineEdit* edit, const QString& caption, const QString& filter) {
    const QString start = edit->text().isEmpty() ? QString() : QFileInfo(edit->text()).path();
    const QString chosen = chooseFile(caption, start, filter);
    if (!chosen.isEmpty()) edit->setText(chosen);
}

void ResultsWindow::Score() {
    ui_->Histogram->SetTest(nullptr);
    const ScoreFilesResult scored = ScoreFiles(ui_->LayoutEdit->text(), ui_->DataEdit->text(),
                                               ui_->KeyEdit->text(), separator_, english_);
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
    const DecimalMark mark = DecimalMark::Comma;
    QList<QStringList> students = ResultsRows(results_, mark);
    students_->SetRows(students, static_cast<int>(students.first().size()) - 1);
    QList<QStringList> items = ItemsRows(results_, mark, true);
    items_->SetRows(items, static_cast<int>(items.first().size()) - 1);
    ui_->StudentTable->resizeColumnsToContents();
    ui_->ItemTable->resizeColumnsToContents();

    const int unscored = static_cast<int>(results_.students.size()) - results_.scored;
    QString message = english_ ? u"%1 records, %2 scored, %3 not scored."_s
                               : u"%1 kayıt, %2 öğrenci puanlandı, %3 kayıt puanlanmadı."_s;
    message = message.arg(results_.students.size()).arg(results_.scored).arg(unscored);
    if (!results_.notes.isEmpty()) message += u"\n"_s + results_.notes.mid(0, 5).join(u"\n"_s);
    if (results_.notes.size() > 5) message += u"\n…"_s;
    ui_->Message->setStyleSheet(QString());
    ui_->Message->setText(message);

    ui_->TestChoice->blockSignals(true);
    ui_->TestChoice->clear();
    for (const TestResults& t : results_.tests) ui_->TestChoice->addItem(t.name);
    ui_->TestChoice->blockSignals(false);
    ShowTest(0);
    ui_->WriteButton->setEnabled(true);
}

void ResultsWindow::ShowTest(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= results_.tests.size()) {
        ui_->Histogram->SetTest(nullptr);
        ui_->TestSummary->clear();
        return;
    }
    const TestResults& t = results_.tests[static_cast<std::size_t>(index)];
    ui_->Histogram->SetTest(&t);
    ui_->TestSummary->setText(u"Ortalama %1   Standart sapma %2   Medyan %3   KR-20 %4"_s.arg(
        Number(t.mean, 2), Number(t.sd, 2), Number(t.median, 2), Number(t.kr20, 3)));
}

void ResultsWindow::WriteFiles() {
    const QString start = QFileInfo(ui_->DataEdit->text()).path();
    const QString folder =
        chooseFolder(english_ ? u"Folder for the results"_s : u"Sonuçların klasörü"_s, start);
    if (folder.isEmpty()) return;
    const DecimalMark mark =
        ui_->DecimalChoice->currentIndex() == 1 ? DecimalMark::Point : DecimalMark::Comma;
    QString error = WriteScoreCsvFiles(results_, folder, mark);
    if (error.isEmpty()) error = WriteScoreReport(results_, QDir(folder).filePath(u"report.pdf"_s));
    if (!error.isEmpty()) {
        ui_->Message->setStyleSheet(u"color: #b00000"_s);
        ui_->Message->setText(error);
        return;
    }
    ui_->Message->setStyleSheet(QString());
    ui_->Message->setText((english_ ? u"Written: %1"_s : u"Yazıldı: %1"_s)
                              .arg(QDir(folder).filePath(u"results.csv, items.csv, report.pdf"_s)));
}

}  // namespace varmok::gui
