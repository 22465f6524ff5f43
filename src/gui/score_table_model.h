#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace varmok::gui {

// A read-only table of text rows, the first row its header; rows whose `markColumn` cell is
// not empty are tinted. A view sorts it by a clicked column. Holds a hundred thousand rows without
// an item per cell.
class ScoreTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(QList<QStringList> rowsWithHeader, int markColumn = -1);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Rows in the order of a column's cells (CellOrder); rows with equal cells keep theirs.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // The place the row shown at `row` had in the rows given, whatever the sorting since.
    int sourceRow(int row) const { return row >= 0 && row < sources_.size() ? sources_[row] : -1; }

  private:
    QStringList header_;
    QList<QStringList> rows_;
    QList<int> sources_;
    int markColumn_ = -1;
};

}  // namespace varmok::gui
