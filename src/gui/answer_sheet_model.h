#pragma once

#include "scoring/answer_sheet.h"

#include <QAbstractTableModel>

namespace varmok::gui {

// A student's answer sheet as a table: the tests side by side, four columns each (question, key,
// answer, result); a row a question. The result is told in words and a mark as well as by the
// row's colour.
class AnswerSheetModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    static constexpr int kColumnsPerTest = 4;
    enum Column { QuestionColumn, KeyColumn, AnswerColumn, ResultColumn };

    using QAbstractTableModel::QAbstractTableModel;

    void SetSheet(AnswerSheet sheet, int language);
    const AnswerSheet& sheet() const { return sheet_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    const SheetAnswer* answer(const QModelIndex& index) const;

    AnswerSheet sheet_;
    int language_ = kMessageTurkish;
};

// The ground a result is shown on.
QColor OutcomeColour(AnswerOutcome outcome);

}  // namespace varmok::gui
