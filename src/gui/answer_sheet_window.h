#pragma once

#include "scoring/answer_sheet.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace varmok::gui {

class AnswerSheetModel;
class ScoreTableModel;

// One student's answers beside the key of their booklet, and their totals; the sheet is the
// scoring core's, the window only shows it.
class AnswerSheetWindow : public QDialog {
    Q_OBJECT

  public:
    explicit AnswerSheetWindow(QWidget* parent = nullptr);

    void ShowSheet(AnswerSheet sheet, int language);
    const AnswerSheet& sheet() const;

  private:
    QLabel* heading_;
    QLabel* note_;
    QTableView* totalsView_;
    QTableView* answersView_;
    QPushButton* close_;
    ScoreTableModel* totals_;
    AnswerSheetModel* answers_;
};

}  // namespace varmok::gui
