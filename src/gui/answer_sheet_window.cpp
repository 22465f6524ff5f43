/*
 * Builds a dialog that shows one answer sheet: a bold heading, a totals table, an optional note
 * and a per-question answers table above a close button. The constructor creates the widgets and
 * both models once, binds each view to its model and lays them out. ShowSheet then fills every
 * part from an AnswerSheet, moves the sheet into the answers model and brings the dialog forward.
 * sheet() reads back through that model, so it returns the last sheet shown.
 */
#include "gui/answer_sheet_window.h"

#include "gui/answer_sheet_model.h"
#include "gui/score_table_model.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace varmok::gui {

using namespace Qt::Literals::StringLiterals;

AnswerSheetWindow::AnswerSheetWindow(QWidget* parent)
    : QDialog(parent),
      heading_(new QLabel(this)),
      note_(new QLabel(this)),
      totalsView_(new QTableView(this)),
      answersView_(new QTableView(this)),
      close_(new QPushButton(this)),
      totals_(new ScoreTableModel(this)),
      answers_(new AnswerSheetModel(this)) {
    setObjectName(u"AnswerSheetWindow"_s);
    heading_->setObjectName(u"SheetHeading"_s);
    note_->setObjectName(u"SheetNote"_s);
    totalsView_->setObjectName(u"SheetTotals"_s);
    answersView_->setObjectName(u"SheetAnswers"_s);
    close_->setObjectName(u"SheetClose"_s);
    heading_->setWordWrap(true);
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    note_->setWordWrap(true);

    totalsView_->setModel(totals_);
    answersView_->setModel(answers_);
    for (QTableView* table : {totalsView_, answersView_}) {
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->verticalHeader()->hide();
        // Each row is the font's height plus six pixels, so one line of text fits with a small gap
        // in both tables.
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    }
    // The totals table sizes itself to its contents and never scrolls, selects or takes focus, so
    // it sits as a fixed block; only the answers view, given stretch 1 in the layout, grows with
    // the dialog.
    totalsView_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    totalsView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totalsView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totalsView_->setSelectionMode(QAbstractItemView::NoSelection);
    totalsView_->setFocusPolicy(Qt::NoFocus);
    totalsView_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    answersView_->setSelectionMode(QAbstractItemView::NoSelection);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(totalsView_);
    layout->addWidget(note_);
    layout->addWidget(answersView_, 1);
    layout->addLayout(buttons);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    resize(960, 720);
}

const AnswerSheet& AnswerSheetWindow::sheet() const { return answers_->sheet(); }

void AnswerSheetWindow::ShowSheet(AnswerSheet sheet, int language) {
    const StudentRow& s = sheet.student;
    // The title holds the student number, followed by a space and the name only when a name is
    // set.
    setWindowTitle(MessageText(
        {MessageCode::SheetTitle, {s.name.isEmpty() ? s.number : s.number + u' ' + s.name}},
        language));
    heading_->setText(SheetHeading(sheet, language));
    // A sheet that is not ok tints the heading; the empty style sheet puts the default back for
    // the next sheet shown.
    heading_->setStyleSheet(sheet.ok() ? QString() : u"color: #b00000"_s);
    QString note;
    // If any test was reordered, the note names the booklet; the text is the same whichever test
    // sets it, and an empty note hides the label.
    for (const SheetTest& t : sheet.tests)
        if (t.reordered)
            note = MessageText({MessageCode::SheetReordered, {sheet.booklet}}, language);
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
    close_->setText(MessageText({MessageCode::ResultsClose, {}}, language));

    // Totals and both tables appear only for an ok sheet; otherwise the totals model is emptied so
    // rows from an earlier sheet do not linger.
    totals_->SetRows(sheet.ok() ? SheetTotalsRows(sheet) : QList<QStringList>());
    totalsView_->setVisible(sheet.ok());
    answersView_->setVisible(sheet.ok());
    // The sheet is moved in only after every read of it above, and the columns are sized once the
    // model holds the new rows.
    answers_->SetSheet(std::move(sheet), language);
    totalsView_->resizeColumnsToContents();
    answersView_->resizeColumnsToContents();
    answersView_->scrollToTop();
    // Together these open a hidden dialog and bring an already open one to the front.
    show();
    raise();
    activateWindow();
}

}  // namespace varmok::gui
