/*
 * Holds the typed rows together with the results worked out from them, and serves both to the
 * table. Each change of rows follows the same path: alter rows_, run workOut(), tell the views,
 * then emit sailsChanged. data() looks up a row's result by the row's own index, so the two must
 * be in step before a view reads again. The unit affects only how cells are shown and which unit
 * newly typed numbers are stored with.
 */
#include "SailTableModel.h"

#include "plan/sails/SailPlanTexts.h"

namespace mastplan {

using namespace sails;

namespace {

// Longer than any number, so a paste of a page of text is not kept whole.
constexpr qsizetype LongestCellText = 64;

SailColumn columnOf(const QModelIndex& index) { return SailColumn(index.column()); }

// Guards the direct indexing of rows_ and result_ in data() and flags(), so a stale or foreign
// index gives an empty answer.
bool isCell(const QModelIndex& index, int rows)
{
    return index.isValid() && !index.parent().isValid() && index.row() < rows && index.column() < SailColumns;
}

} // namespace

SailTableModel::SailTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// Works out the whole plan, not one row, since a fault can name a row's number and totals span the
// sails.
void SailTableModel::workOut() { result_ = sails::workOut(rows_); }

void SailTableModel::setSailRows(const SailRows& rows)
{
    beginResetModel();
    rows_ = rows;
    // Rows past the limit are dropped from the end, keeping the first MaxSails.
    if (rows_.size() > std::size_t(MaxSails))
        rows_.resize(std::size_t(MaxSails));
    workOut();
    endResetModel();
    emit sailsChanged();
}

void SailTableModel::setUnit(LengthUnit unit)
{
    if (unit == unit_)
        return;
    // The cells keep their own units, so the results stand and sailsChanged is not emitted; only
    // headers and texts are read again.
    unit_ = unit;
    emit headerDataChanged(Qt::Horizontal, 0, SailColumns - 1);
    // An empty table has no last cell to name: rowCount() - 1 would be -1.
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, SailColumns - 1), {Qt::DisplayRole, Qt::EditRole});
}

bool SailTableModel::appendSail()
{
    if (rowCount() >= MaxSails)
        return false;
    SailRow row;
    row.kind = mainsailOf(rows_) ? SailKind::Topsail : SailKind::Mainsail;
    // Gives the preset texts below, and cells still blank, the unit on display.
    for (TypedCell& cell : row.numbers)
        cell.unit = unit_;
    // A mainsail's tack is commonly near the foot of what it is set on; a
    // four-sided sail is most often cut square at the tack.
    if (row.kind == SailKind::Mainsail)
        row.numbers[std::size_t(numberIndex(SailColumn::TackHeight))].text = QStringLiteral("0");
    row.numbers[std::size_t(numberIndex(SailColumn::Angle))].text = QStringLiteral("90");
    // First and last are both the old row count: with two rows, 2 and 2. The results are worked
    // out before endInsertRows, when views may ask for the new row.
    beginInsertRows({}, rowCount(), rowCount());
    rows_.push_back(row);
    workOut();
    endInsertRows();
    emit sailsChanged();
    return true;
}

int SailTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int SailTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : SailColumns; }

QVariant SailTableModel::data(const QModelIndex& index, int role) const
{
    if (!isCell(index, rowCount()))
        return {};
    const SailRow& row = rows_[std::size_t(index.row())];
    const SailResult& result = result_.sails[std::size_t(index.row())];
    const SailColumn column = columnOf(index);
    switch (role) {
    case Qt::DisplayRole:
        // Result columns start at Area, so Area itself takes text 0; value() gives an empty text
        // past the list's end.
        if (column >= SailColumn::Area)
            return resultTexts(result, unit_).value(index.column() - int(SailColumn::Area));
        return shownCellText(row, column, unit_);
    case Qt::EditRole:
        // Result cells have no separate editing text and answer with what they show.
        return column >= SailColumn::Area ? data(index, Qt::DisplayRole) : QVariant(editCellText(row, column, unit_));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column <= SailColumn::Shape ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                                               : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::ToolTipRole: return result.fault.isEmpty() ? QVariant() : QVariant(result.fault);
    default: return {};
    }
}

QVariant SailTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return sailHeaderTexts(unit_).value(section);
    return section + 1;
}

Qt::ItemFlags SailTableModel::flags(const QModelIndex& index) const
{
    if (!isCell(index, rowCount()))
        return Qt::NoItemFlags;
    const SailColumn column = columnOf(index);
    // A cell the row's shape does not use is locked too, and setData relies on this to refuse a
    // paste into it.
    const bool typed = column < SailColumn::Area && appliesTo(column, rows_[std::size_t(index.row())].shape);
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | (typed ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool SailTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString().left(LongestCellText);
    // Changes go to a copy, so a refused text leaves the row as it was.
    SailRow changed = rows_[std::size_t(index.row())];
    const SailColumn column = columnOf(index);
    if (column == SailColumn::Sail) {
        const std::optional<SailKind> kind = kindNamed(text);
        const SailRow* mainsail = mainsailOf(rows_);
        // Comparing addresses lets the row that already is the mainsail accept that text again,
        // while another row is refused.
        if (!kind || (*kind == SailKind::Mainsail && mainsail && mainsail != &rows_[std::size_t(index.row())]))
            return false;
        changed.kind = *kind;
    } else if (column == SailColumn::Shape) {
        const std::optional<SailShape> shape = shapeNamed(text);
        if (!shape)
            return false;
        changed.shape = *shape;
    } else {
        // Kept as typed, number or not, with the unit shown at this moment.
        changed.numbers[std::size_t(numberIndex(column))] = {text, unit_};
    }
    SailRow& row = rows_[std::size_t(index.row())];
    // An unchanged cell counts as accepted but sends no signals, so nothing is saved or redrawn.
    if (changed == row)
        return true;
    row = changed;
    workOut();
    // The shape shows or hides Head and Angle; any cell moves the results.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), SailColumns - 1));
    emit sailsChanged();
    return true;
}

bool SailTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    // Qt wants the last row inclusive: removing two rows from row 1 announces 1 to 2.
    beginRemoveRows({}, row, row + count - 1);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    workOut();
    endRemoveRows();
    // Later rows' faults name their new numbers.
    if (row < rowCount())
        emit dataChanged(index(row, 0), index(rowCount() - 1, SailColumns - 1));
    emit sailsChanged();
    return true;
}

} // namespace mastplan
