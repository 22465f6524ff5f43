/*
 * Holds text rows for a table view: the first row given becomes the header, and a parallel list
 * records where each row stood among the rows as given. SetRows resets both lists. sort reorders
 * rows and sources together and moves the view's persistent indexes, so sourceRow can map a shown
 * row back to the order given, whatever sorting was done since.
 */
#include "gui/score_table_model.h"

#include "scoring/cell_order.h"

#include <QColor>

#include <algorithm>
#include <numeric>

namespace varmok::gui {

void ScoreTableModel::SetRows(QList<QStringList> rowsWithHeader, int markColumn) {
    beginResetModel();
    header_ = rowsWithHeader.isEmpty() ? QStringList() : rowsWithHeader.takeFirst();
    rows_ = std::move(rowsWithHeader);
    // Sources start as 0, 1, 2, …, so each row is its own source until a sort.
    sources_.resize(rows_.size());
    std::iota(sources_.begin(), sources_.end(), 0);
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
    // A row shorter than the header shows empty cells for its missing columns.
    if (role == Qt::DisplayRole)
        return index.column() < row.size() ? row[index.column()] : QString();
    // The tint needs the mark column to exist in that row and to hold text. A markColumn of -1
    // turns it off for every row.
    if (role == Qt::BackgroundRole && markColumn_ >= 0 && markColumn_ < row.size() &&
        !row[markColumn_].isEmpty())
        return QColor(250, 215, 210);
    return {};
}

QVariant ScoreTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Vertical headers number the rows from 1 by their shown place, also after a sort.
    if (orientation == Qt::Vertical) return section + 1;
    return section < header_.size() ? header_[section] : QVariant();
}

void ScoreTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= header_.size()) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const CellOrder cells;
    // value() gives an empty string when a row has no cell in this column, so such a row sorts
    // with the empty cells.
    auto cell = [&](int row) { return rows_[row].value(column); };
    QList<int> places(rows_.size());
    std::iota(places.begin(), places.end(), 0);
    std::stable_sort(places.begin(), places.end(), [&](int a, int b) {
        // Empty cells stay last either way.
        if (cell(a).trimmed().isEmpty() || cell(b).trimmed().isEmpty())
            return cells.Less(cell(a), cell(b));
        return order == Qt::AscendingOrder ? cells.Less(cell(a), cell(b))
                                           : cells.Less(cell(b), cell(a));
    });
    QList<QStringList> rows;
    QList<int> sources;
    rows.reserve(rows_.size());
    sources.reserve(rows_.size());
    for (const int p : places) {
        rows.append(std::move(rows_[p]));
        sources.append(sources_[p]);
    }
    rows_ = std::move(rows);
    sources_ = std::move(sources);
    // The chosen row stays chosen where it went.
    QList<int> placeOf(places.size());
    // placeOf inverts places: places 2, 0, 1 give placeOf 1, 2, 0, so old row 2 is now shown at 0.
    for (qsizetype i = 0; i < places.size(); ++i) placeOf[places[i]] = static_cast<int>(i);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    // The persistent indexes still hold the old rows, which placeOf maps to their new places.
    for (const QModelIndex& i : from) to.append(index(placeOf.value(i.row()), i.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace varmok::gui
