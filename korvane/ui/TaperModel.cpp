/*
 * Holds a mast's taper as an editable two-column table of text, height and diameter, one station
 * to a row. Two lists run in step: cells_ has the text in the current unit, typed_ the text and
 * unit each cell was entered in. After any change of rows or unit the cells are checked again into
 * check_, which supplies the fault marks here and the valid stations to the window. Loading a
 * whole taper does this inside a model reset; smaller changes go through recheck, which signals
 * the marks. Only setData emits edited, so callers of the other methods must recalculate for
 * themselves.
 */
#include "TaperModel.h"

#include "korvane/schedule/ScheduleTexts.h"

#include "platform/ui/FaultCell.h"

#include <QLocale>

#include <algorithm>
#include <optional>

namespace korvane {

using namespace schedule;

// Checking the empty table at once gives check() a proper result before the first taper is loaded.
TaperModel::TaperModel(QObject* parent) : QAbstractTableModel(parent) { check_ = checkTaper(cells_, metric_); }

// Column 0 is the height and any other column the diameter. The row is not checked, so it must lie
// within cells_.
QString& TaperModel::cell(int row, int column)
{
    auto& pair = cells_[std::size_t(row)];
    return column == 0 ? pair.first : pair.second;
}

const QString& TaperModel::cell(int row, int column) const
{
    const auto& pair = cells_[std::size_t(row)];
    return column == 0 ? pair.first : pair.second;
}

// Takes heights and diameters in inches and writes them in the current unit; stations beyond
// MaxRows are dropped.
void TaperModel::setStations(const std::vector<Station>& stations)
{
    beginResetModel();
    cells_.clear();
    for (const Station& station : stations) {
        if (int(cells_.size()) >= MaxRows)
            break;
        cells_.emplace_back(stationCellText(station.height, metric_), stationCellText(station.diameter, metric_));
    }
    // typed_ and check_ must both be complete before endResetModel, because the window's
    // modelReset handler calls typedRows at once and views read the marks again.
    keepTyped();
    check_ = checkTaper(cells_, metric_);
    endResetModel();
}

// What a cell shows in the unit of `metric`: the text as typed in that unit,
// a number typed in the other converted, any other text as typed.
QString TaperModel::shownText(const Typed& typed, bool metric)
{
    double inches = 0;
    // A cell typed as 254 in millimetres reads as 10 inches and is converted for the inch table.
    // Back in millimetres the first test returns the typed 254 itself, so switching units adds no
    // rounding.
    if (typed.metric == metric || !readStationCell(typed.text, typed.metric, &inches))
        return typed.text;
    return stationCellText(inches, metric);
}

void TaperModel::setMetric(bool metric)
{
    if (metric == metric_)
        return;
    // Works from typed_, not from the text now shown, and leaves typed_ alone.
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < 2; ++column)
            cell(row, column) = shownText(typed_[std::size_t(row)][std::size_t(column)], metric);
    }
    // Changed before the signal, since data() formats numbers by metric_ when the views ask again,
    // and before recheck, which reads the cells in that unit.
    metric_ = metric;
    if (!cells_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 1), {Qt::DisplayRole, Qt::EditRole});
    recheck();
}

// Counts everything in cells_ as typed in the current unit, so it is right only after the whole
// table has been filled in that unit.
void TaperModel::keepTyped()
{
    typed_.clear();
    for (const auto& [height, diameter] : cells_)
        typed_.push_back({Typed{height, metric_}, Typed{diameter, metric_}});
}

namespace {

QString unitText(bool metric) { return metric ? QStringLiteral("mm") : QStringLiteral("in"); }

// The reverse of unitText. The match is exact, so "MM" gives nothing and setTypedRows skips its
// row.
std::optional<bool> unitOf(const QString& text)
{
    if (text == QLatin1String("mm"))
        return true;
    if (text == QLatin1String("in"))
        return false;
    return std::nullopt;
}

} // namespace

QList<QStringList> TaperModel::typedRows() const
{
    QList<QStringList> rows;
    rows.reserve(qsizetype(typed_.size()));
    for (const auto& [height, diameter] : typed_) {
        // One unit serves for both cells when they agree. A height typed as 6000 in millimetres
        // and a diameter later typed as 4 in inches give the four fields 6000, 4, mm, in.
        if (height.metric == diameter.metric)
            rows.append({height.text, diameter.text, unitText(height.metric)});
        else
            rows.append({height.text, diameter.text, unitText(height.metric), unitText(diameter.metric)});
    }
    return rows;
}

void TaperModel::setTypedRows(const QList<QStringList>& rows)
{
    beginResetModel();
    cells_.clear();
    typed_.clear();
    for (const QStringList& row : rows) {
        if (int(typed_.size()) >= MaxRows)
            break;
        // The third field is the height's unit and, in a row of three, the diameter's too. A row
        // of another length or with an unknown unit is left out, and the rest still load.
        const std::optional<bool> heightUnit = row.size() >= 3 ? unitOf(row[2]) : std::nullopt;
        const std::optional<bool> diameterUnit = row.size() == 4 ? unitOf(row[3]) : heightUnit;
        if ((row.size() != 3 && row.size() != 4) || !heightUnit || !diameterUnit)
            continue;
        typed_.push_back({Typed{row[0], *heightUnit}, Typed{row[1], *diameterUnit}});
        cells_.emplace_back(shownText(typed_.back()[0], metric_), shownText(typed_.back()[1], metric_));
    }
    check_ = checkTaper(cells_, metric_);
    endResetModel();
}

namespace {

// The fewest digits that read back as the same number, as plain decimals:
// a cell never holds an exponent, which would not read as a number.
QString valueText(double value) { return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest); }

} // namespace

// The numbers are already in the current unit and are not converted.
void TaperModel::setValues(const std::vector<std::pair<double, double>>& rows)
{
    beginResetModel();
    cells_.clear();
    for (const auto& [height, diameter] : rows) {
        if (int(cells_.size()) >= MaxRows)
            break;
        cells_.emplace_back(valueText(height), valueText(diameter));
    }
    keepTyped();
    check_ = checkTaper(cells_, metric_);
    endResetModel();
}

// Gives numbers in the current unit, from the full cell text and not the rounded display. A row is
// left out unless both cells are plain decimals, but one the check faults for another reason still
// goes in.
std::vector<std::pair<double, double>> TaperModel::values() const
{
    std::vector<std::pair<double, double>> rows;
    for (const auto& [height, diameter] : cells_) {
        const std::optional<double> h = plainDecimal(height), d = plainDecimal(diameter);
        if (h && d)
            rows.emplace_back(*h, *d);
    }
    return rows;
}

bool TaperModel::appendStation(const Station& station)
{
    if (isFull())
        return false;
    const int row = rowCount();
    beginInsertRows({}, row, row);
    cells_.emplace_back(stationCellText(station.height, metric_), stationCellText(station.diameter, metric_));
    // Added before endInsertRows, as the window's rowsInserted handler reads typed_ straight away.
    typed_.push_back({Typed{cells_.back().first, metric_}, Typed{cells_.back().second, metric_}});
    endInsertRows();
    recheck();
    return true;
}

std::optional<Station> TaperModel::topStation() const
{
    std::optional<Station> top;
    for (const auto& [height, diameter] : cells_) {
        Station station;
        // Both cells must read as a station's. The comparison is strict, so of heights 0, 240 and
        // 240 the second row is taken, with its diameter.
        if (readStationCell(height, metric_, &station.height) && readStationCell(diameter, metric_, &station.diameter)
            && (!top || station.height > top->height))
            top = station;
    }
    return top;
}

int TaperModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(cells_.size()); }

int TaperModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

// The pointer leads into check_ and is good only until the next check replaces it. Comparing the
// column as a number relies on the fault's column values matching the table's 0 and 1.
const CellFault* TaperModel::faultAt(int row, int column) const
{
    const auto found = std::find_if(check_.faults.begin(), check_.faults.end(), [&](const CellFault& fault) {
        return fault.row == row && int(fault.column) == column;
    });
    return found == check_.faults.end() ? nullptr : &*found;
}

QVariant TaperModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        // A number is shown at the schedule's decimals; the editor opens on
        // the full value, and what is kept, saved and computed is that.
        const QString& text = cell(index.row(), index.column());
        // Text that is no plain number is shown just as typed.
        const std::optional<double> value = plainDecimal(text);
        return value ? taperCellText(*value, TaperColumn(index.column()), metric_) : text;
    }
    case Qt::EditRole: return cell(index.row(), index.column());
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: return faultAt(index.row(), index.column()) ? platform::faultCellData(role) : QVariant();
    case Qt::ToolTipRole: {
        const CellFault* fault = faultAt(index.row(), index.column());
        return fault ? QVariant(fault->reason) : QVariant();
    }
    default: return {};
    }
}

QVariant TaperModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return section == 0 ? QStringLiteral("Height") : section == 1 ? QStringLiteral("Diameter") : QVariant();
    return section + 1;
}

Qt::ItemFlags TaperModel::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool TaperModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    const QString text = value.toString();
    QString& stored = cell(index.row(), index.column());
    // Closing an editor without a change must not count as an edit: it would mark the taper
    // unsaved and replace text typed in the other unit with its converted form.
    if (stored == text)
        return true;
    stored = text;
    // Only this cell takes the current unit, so a row may come to hold two.
    typed_[std::size_t(index.row())][std::size_t(index.column())] = {text, metric_};
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    // The check comes before edited, because the window answers that signal with a refresh that
    // reads check().
    recheck();
    emit edited();
    return true;
}

bool TaperModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // A range that reaches past the end is refused whole, not shortened.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    beginRemoveRows({}, row, row + count - 1);
    cells_.erase(cells_.begin() + row, cells_.begin() + row + count);
    typed_.erase(typed_.begin() + row, typed_.begin() + row + count);
    endRemoveRows();
    recheck();
    return true;
}

void TaperModel::recheck()
{
    // The new check is in place before any signal, as views answer by calling faultAt.
    const TaperCheck before = std::exchange(check_, checkTaper(cells_, metric_));
    auto marked = [](const TaperCheck& check, int row, int column) {
        return std::any_of(check.faults.begin(), check.faults.end(),
                           [&](const CellFault& f) { return f.row == row && int(f.column) == column; });
    };
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            // A cell's reason may change while it stays marked.
            const CellFault* now = faultAt(row, column);
            const bool was = marked(before, row, column);
            // Signals cells that gained, lost or kept a mark. After a removal the old check still
            // has the old row numbers: with row 0 gone, a fault in row 2 moves to row 1, so row 1
            // is signalled as marked and row 2, if there is one, as cleared. Leaving out the edit
            // role keeps the window from storing the taper again.
            if (was != bool(now) || now)
                emit dataChanged(index(row, column), index(row, column),
                                 {Qt::BackgroundRole, Qt::ForegroundRole, Qt::ToolTipRole});
        }
    }
}

} // namespace korvane
