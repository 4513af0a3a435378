/*
 * Keeps a table's texts as rows of strings and tells views of changes as narrowly as it can. Rows
 * come ready-made through setTexts or from a function through setRows; with a function, an empty
 * row means one not yet formatted, and rowAt fills it on demand. A different number of columns
 * resets the model, while other changes go out as header, row and cell signals. Rows are added and
 * removed between the matching begin and end calls, which views rely on to keep their indexes
 * right.
 */
#include "TextTableModel.h"

#include <algorithm>

namespace platform {

void TextTableModel::setHeader(const QStringList& header, int count)
{
    if (header.size() != header_.size()) {
        beginResetModel();
        header_ = header;
        // All rows start empty, which marks them as still to be made by the source.
        rows_ = QList<QStringList>(count);
        endResetModel();
        return;
    }
    if (header != header_) {
        header_ = header;
        emit headerDataChanged(Qt::Horizontal, 0, int(header_.size()) - 1);
    }
}

// Adds or drops rows at the end only, with inclusive ranges: going from 10 rows to 7 removes 7 to
// 9, going from 5 to 8 inserts 5 to 7. Added rows are empty until asked for.
void TextTableModel::resizeRows(int count)
{
    const int before = int(rows_.size());
    if (count < before) {
        beginRemoveRows({}, count, before - 1);
        rows_.resize(count);
        endRemoveRows();
    } else if (count > before) {
        beginInsertRows({}, before, count - 1);
        rows_.resize(count);
        endInsertRows();
    }
}

void TextTableModel::setRows(const QStringList& header, int count, RowTexts texts,
                             const std::function<bool(int row)>& changed)
{
    // Worked out before setHeader replaces the old header. After a reset no old row remains to
    // compare, hence none is kept.
    const bool reset = header.size() != header_.size();
    const int kept = reset ? 0 : std::min(int(rows_.size()), count);
    // The source is in place before setHeader, because a reset there can make views ask for rows
    // at once.
    source_ = std::move(texts);
    setHeader(header, count);
    // A row never asked for is made when it is; nothing shows it yet, so it
    // needs no telling. Rows asked for before (those a view shows) are made
    // again now and told cell by cell, so that the view repaints only the
    // cells whose text changed; past a screenful of them they are made when
    // asked for again and told as one range.
    constexpr int MostRowsRemadeAtOnce = 64;
    QList<int> shownChanged;
    for (int r = 0; r < kept; ++r) {
        // The emptiness test comes first, so changed is asked only about rows that have been made.
        if (!rows_[r].isEmpty() && changed(r))
            shownChanged.append(r);
    }
    QList<QModelIndex> cells;
    if (shownChanged.size() <= MostRowsRemadeAtOnce) {
        for (int r : shownChanged) {
            // Calls the stored source, since the parameter of the same name was moved from above.
            QStringList texts = source_(r);
            appendChangedCells(r, rows_[r], texts, cells);
            rows_[r] = std::move(texts);
        }
        // Emptying the list switches off the range path below, so a call tells either single cells
        // or one range, not both.
        shownChanged.clear();
    }
    // Cleared rows are formatted again by rowAt when the view reacts to the range signal.
    for (int r : shownChanged)
        rows_[r].clear();
    // Data changes are told only after the resize, when the row count is final. The collected
    // indexes stay valid because they lie in rows that are kept.
    resizeRows(count);
    if (!shownChanged.isEmpty())
        emit dataChanged(index(shownChanged.first(), 0), index(shownChanged.last(), int(header_.size()) - 1),
                         {Qt::DisplayRole});
    for (const QModelIndex& cell : cells)
        emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void TextTableModel::setTexts(const QStringList& header, const QList<QStringList>& rows)
{
    // Must come before the source is dropped, as without it the unmade rows could no longer be
    // filled.
    this->rows(); // a row source's rows made whole, to compare with
    source_ = nullptr;
    // Reset here and not in setHeader, whose reset would put empty rows in place of the given
    // ones.
    if (header.size() != header_.size()) {
        beginResetModel();
        header_ = header;
        rows_ = rows;
        endResetModel();
        return;
    }
    setHeader(header, int(rows.size()));
    const int before = int(rows_.size());
    const int after = int(rows.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        rows_.resize(after);
        endRemoveRows();
    }
    // Cell by cell, so the view repaints only the cells whose text changed
    // (a range of several cells would repaint its whole viewport); past a
    // screenful of cells one range is told instead.
    constexpr int MostCellsToldOneByOne = 600;
    QList<QModelIndex> changed;
    int firstChanged = -1, lastChanged = -1;
    for (int r = 0; r < std::min(before, after); ++r) {
        if (rows_[r] == rows[r])
            continue;
        // The limit is tested before each row, so the list may overshoot: 598 cells plus 5 make
        // 603, after which collecting stops and the range signal is chosen. The first and last
        // changed rows are still tracked.
        if (changed.size() <= MostCellsToldOneByOne)
            appendChangedCells(r, rows_[r], rows[r], changed);
        rows_[r] = rows[r];
        if (firstChanged < 0)
            firstChanged = r;
        lastChanged = r;
    }
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        rows_.append(rows.mid(before));
        endInsertRows();
    }
    if (changed.size() > MostCellsToldOneByOne) {
        emit dataChanged(index(firstChanged, 0), index(lastChanged, int(header_.size()) - 1), {Qt::DisplayRole});
        return;
    }
    for (const QModelIndex& cell : changed)
        emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void TextTableModel::appendChangedCells(int row, const QStringList& before, const QStringList& after,
                                        QList<QModelIndex>& cells) const
{
    // Goes by the header's columns, and a cell missing from either list counts as changed: with
    // three columns, "a, b" against "a, c, d" gives columns 1 and 2.
    for (int c = 0; c < int(header_.size()); ++c) {
        if (c >= before.size() || c >= after.size() || before[c] != after[c])
            cells.append(index(row, c));
    }
}

void TextTableModel::setColumnAlignment(int column, Qt::Alignment alignment)
{
    // Kept by column number apart from the texts, so it survives a reset.
    alignments_.insert(column, alignment);
    if (!rows_.isEmpty())
        emit dataChanged(index(0, column), index(int(rows_.size()) - 1, column), {Qt::TextAlignmentRole});
}

int TextTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int TextTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(header_.size()); }

// Fills an unmade row in place, which is why the rows are mutable. A row outside the table gives a
// shared empty list. A source that returns no texts for a row is asked again each time.
const QStringList& TextTableModel::rowAt(int row) const
{
    if (source_ && row >= 0 && row < rows_.size() && rows_[row].isEmpty())
        rows_[row] = source_(row);
    static const QStringList none;
    return row >= 0 && row < rows_.size() ? rows_[row] : none;
}

const QList<QStringList>& TextTableModel::rows() const
{
    for (int r = 0; source_ && r < rows_.size(); ++r)
        rowAt(r);
    return rows_;
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const QStringList& row = rowAt(index.row());
    // A row shorter than the header shows empty cells at its end.
    if (role == Qt::DisplayRole)
        return index.column() < row.size() ? row[index.column()] : QString();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignments_.value(index.column(), Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

void TextTableModel::setHeaderToolTips(const QStringList& tips)
{
    headerTips_ = tips;
    if (!header_.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(header_.size()) - 1);
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal && section >= 0 && section < headerTips_.size())
        return headerTips_[section];
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < header_.size() ? header_[section] : QVariant();
    // Row headers count from 1.
    return section + 1;
}

} // namespace platform
