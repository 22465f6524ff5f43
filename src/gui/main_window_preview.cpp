#include "gui/main_window.h"

#include "gui/brand_colours.h"
#include "gui/layout_list.h"
#include "gui/mark_view_window.h"
#include "gui/message_box_operator.h"
#include "gui/window_run_view.h"
#include "layout/codepage.h"
#include "reading/read_command.h"
#include "settings/program_folder.h"
#include "ui_main_window.h"

#include <QApplication>
#include <QStringDecoder>

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

namespace {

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
