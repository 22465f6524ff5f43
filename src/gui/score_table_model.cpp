#include "gui/score_table_model.h"

#include "scoring/cell_order.h"

#include <QColor>

#include <algorithm>

namespace varmok::gui {

void ScoreTableModel::SetRows(QList<QStringList> rowsWithHeader, int markColumn) {
    beginResetModel();
    header_ = rowsWithHeader.isEmpty() ? QStringList() : rowsWithHeader.takeFirst();
    rows_ = std::move(rowsWithHeader);
    markColumn_ = markColumn;
    endResetModel();
}

int ScoreTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ScoreTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(header_.size());
}

QVariant ScoreTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const QStringList& row = rows_[index.row()];
    if (role == Qt::DisplayRole)
        return index.column() < row.size() ? row[index.column()] : QString();
    if (role == Qt::BackgroundRole && markColumn_ >= 0 && markColumn_ < row.size() &&
        !row[markColumn_].isEmpty())
        return QColor(250, 215, 210);
    return {};
}

QVariant ScoreTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section < header_.size() ? header_[section] : QVariant();
}

void ScoreTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= header_.size()) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const CellOrder cells;
    auto cell = [column](const QStringList& row) { return row.value(column); };
    std::stable_sort(rows_.begin(), rows_.end(), [&](const QStringList& a, const QStringList& b) {
        // Empty cells stay last either way.
        if (cell(a).trimmed().isEmpty() || cell(b).trimmed().isEmpty())
            return cells.Less(cell(a), cell(b));
        return order == Qt::AscendingOrder ? cells.Less(cell(a), cell(b))
                                           : cells.Less(cell(b), cell(a));
    });
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace varmok::gui
