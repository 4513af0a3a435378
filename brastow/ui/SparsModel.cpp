/*
 * Keeps the spar table as two parallel lists, the rows as typed and the outcome worked out for
 * each: faults, sizing result and result texts. An edit or a new row recomputes that row's
 * outcome, while a new unit, density or set of inputs recomputes all of them. The view then reads
 * texts, colours and tooltips from these stored outcomes, so painting a cell sizes nothing. The
 * two lists must have the same length and order whenever a signal goes out, because the reading
 * methods index both with one row number. The edited signal follows changes made through the
 * table, not those made by the setters.
 */
#include "SparsModel.h"

#include "brastow/spars/SparTexts.h"

#include "platform/ui/FaultCell.h"

#include <algorithm>

namespace brastow {

using namespace spars;

namespace {

// Columns whose cells hold a choice from a list; data() aligns these left and the rest right.
bool isListColumn(SparColumn column)
{
    return column == SparColumn::Kind || column == SparColumn::Rule || column == SparColumn::Construction;
}

// Relies on the enum's order: the columns up to Wall are typed in, and those after it are
// calculated.
bool isInputColumn(SparColumn column) { return int(column) <= int(SparColumn::Wall); }

// A list cell keeps its item's own text when the text names one; any other
// text as it came.
QString listText(SparColumn column, const QString& text)
{
    // The default branch serves Construction, the one remaining column that setData passes here.
    // Unrecognised text is kept, so that the check can judge it and the user still sees what was
    // entered.
    switch (column) {
    case SparColumn::Kind:
        if (const std::optional<SparKind> kind = kindOf(text))
            return kindText(*kind);
        break;
    case SparColumn::Rule:
        if (const std::optional<RuleEnd> end = ruleEndOf(text))
            return ruleEndText(*end);
        break;
    default:
        if (const std::optional<Construction> construction = constructionOf(text))
            return constructionText(*construction);
        break;
    }
    return text;
}

} // namespace

SparsModel::SparsModel(QObject* parent) : QAbstractTableModel(parent) {}

// Checks the row, then sizes it if the check produced a spec. Without a spec the result stays
// empty, and the texts are still made, from that empty result.
SparsModel::Outcome SparsModel::outcomeOf(const SparRowInput& row) const
{
    Outcome outcome;
    outcome.check = checkSparRow(row, metric_);
    if (outcome.check.spec)
        outcome.result = sizeSpar(*outcome.check.spec, density_);
    outcome.texts = sparResultTexts(outcome.result, metric_);
    return outcome;
}

// Emits nothing, so each caller has to tell the views what changed.
void SparsModel::recomputeAll()
{
    outcomes_.clear();
    for (const SparRowInput& row : inputs_)
        outcomes_.push_back(outcomeOf(row));
}

// Rows beyond MaxSparRows are dropped from the end. The reset makes views discard their old
// indexes, and edited is not emitted, so loading inputs does not count as a change by the user.
void SparsModel::setInputs(const SparInputs& inputs)
{
    beginResetModel();
    inputs_.assign(inputs.begin(), inputs.begin() + std::min<std::ptrdiff_t>(std::ssize(inputs), MaxSparRows));
    recomputeAll();
    endResetModel();
}

// The typed inputs are not converted: each length and wall carries the unit it was entered in, and
// the text functions take the unit to show. With no rows the last index would be row -1, hence the
// test before dataChanged.
void SparsModel::setMetric(bool metric)
{
    if (metric == metric_)
        return;
    metric_ = metric;
    recomputeAll();
    emit headerDataChanged(Qt::Horizontal, 0, SparColumnCount - 1);
    if (!inputs_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, SparColumnCount - 1));
}

void SparsModel::setDensity(double density)
{
    if (density == density_)
        return;
    density_ = density;
    recomputeAll();
    if (!inputs_.empty())
        emit dataChanged(index(0, int(SparColumn::Weight)), index(rowCount() - 1, int(SparColumn::Weight)));
}

// Returns false, with no signal, when the table is full. The input and its outcome are both added
// before endInsertRows, since views may read the new row from then on.
bool SparsModel::appendSpar()
{
    if (rowCount() >= MaxSparRows)
        return false;
    const int row = rowCount();
    beginInsertRows({}, row, row);
    inputs_.push_back(newSparRow());
    outcomes_.push_back(outcomeOf(inputs_.back()));
    endInsertRows();
    emit edited();
    return true;
}

// Returning a reference needs an object to refer to even for a row out of range, which is what the
// static empty value is for. Don't hold the reference across a change to the table, as outcomes
// are replaced.
const std::optional<SparResult>& SparsModel::result(int row) const
{
    static const std::optional<SparResult> none;
    return row >= 0 && row < rowCount() ? outcomes_[std::size_t(row)].result : none;
}

// Gives the first fault in full and a count if there are more. If row index 1 holds the table's
// two faults, the text is "Row 2: reason. (2 cells marked)"; with no faults it is empty.
QString SparsModel::problem() const
{
    int marked = 0;
    QString first;
    for (std::size_t row = 0; row < outcomes_.size(); ++row) {
        for (const SparFault& fault : outcomes_[row].check.faults) {
            if (first.isEmpty())
                first = QStringLiteral("Row %1: %2.").arg(row + 1).arg(fault.reason);
            ++marked;
        }
    }
    if (marked > 1)
        first += QStringLiteral(" (%1 cells marked)").arg(marked);
    return first;
}

int SparsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(inputs_.size()); }

int SparsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : SparColumnCount; }

// The row must exist; it is not checked here. The pointer leads into the stored outcome and is
// good until that row is recomputed; null means the cell has no fault.
const SparFault* SparsModel::faultAt(int row, int column) const
{
    const std::vector<SparFault>& faults = outcomes_[std::size_t(row)].check.faults;
    const auto found =
        std::find_if(faults.begin(), faults.end(), [column](const SparFault& f) { return int(f.column) == column; });
    return found == faults.end() ? nullptr : &*found;
}

QString SparsModel::displayText(int row, int column) const
{
    const SparRowInput& input = inputs_[std::size_t(row)];
    switch (SparColumn(column)) {
    case SparColumn::Kind: return input.kind;
    case SparColumn::Length: return lengthCellText(input.length, metric_);
    // A rule that does not apply is hidden but stays in the input, so it shows again if the kind
    // is changed back.
    case SparColumn::Rule: return ruleApplies(input) ? input.rule : QString();
    case SparColumn::Construction: return input.construction;
    case SparColumn::Wall: return wallCellText(input.wall, metric_);
    default: break;
    }
    // Result texts are counted from the Diameter column, so Diameter itself reads entry 0.
    return outcomes_[std::size_t(row)].texts.value(column - int(SparColumn::Diameter));
}

// Length and wall have a text of their own for editing; other cells are edited as displayed.
// setData compares against this text to recognise an untouched cell.
QString SparsModel::editText(int row, int column) const
{
    const SparRowInput& input = inputs_[std::size_t(row)];
    switch (SparColumn(column)) {
    case SparColumn::Length: return lengthEditText(input.length, metric_);
    case SparColumn::Wall: return wallEditText(input.wall, metric_);
    default: break;
    }
    return displayText(row, column);
}

QVariant SparsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const auto column = SparColumn(index.column());
    switch (role) {
    case Qt::DisplayRole: return displayText(index.row(), index.column());
    case Qt::EditRole: return editText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::Alignment((isListColumn(column) ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: return faultAt(index.row(), index.column()) ? platform::faultCellData(role) : QVariant();
    case Qt::ToolTipRole: {
        const SparFault* fault = faultAt(index.row(), index.column());
        return fault ? QVariant(fault->reason) : QVariant();
    }
    default: return {};
    }
}

QVariant SparsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return sparHeaderTexts(metric_).value(section);
    // Rows are numbered from 1, as in the text of problem().
    return section + 1;
}

Qt::ItemFlags SparsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const auto column = SparColumn(index.column());
    // The rule of a kind without a range is not there to edit.
    if (!isInputColumn(column) || (column == SparColumn::Rule && !ruleApplies(inputs_[std::size_t(index.row())])))
        return shown;
    return shown | Qt::ItemIsEditable;
}

// False means the text was refused, because the cell is read-only or the text is longer than
// MaxSparCellText. Faulty text is accepted and stored; its fault then shows in the cell.
bool SparsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid)
        || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    if (text.size() > MaxSparCellText)
        return false;
    // The editor's own text given back unchanged keeps the cell as it was
    // typed, in the unit it was typed in.
    if (text == editText(index.row(), index.column()))
        return true;
    SparRowInput& row = inputs_[std::size_t(index.row())];
    const auto column = SparColumn(index.column());
    switch (column) {
    case SparColumn::Kind: row.kind = listText(column, text); break;
    // The unit in force is stored with the text, so a 300 typed while metric_ is true still counts
    // as metric after a switch to imperial.
    case SparColumn::Length: row.length = {text, metric_}; break;
    case SparColumn::Rule: row.rule = listText(column, text); break;
    case SparColumn::Construction: row.construction = listText(column, text); break;
    case SparColumn::Wall: row.wall = {text, metric_}; break;
    default: return false;
    }
    outcomes_[std::size_t(index.row())] = outcomeOf(row);
    // A kind or construction changes what the row's other cells mean.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), SparColumnCount - 1));
    emit edited();
    return true;
}

// A range that runs past the end is refused whole, not shortened.
bool SparsModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    // Qt wants the last row included, while erase stops before its end: row 2 with count 3
    // announces rows 2 to 4 and erases up to, but not including, 5.
    beginRemoveRows({}, row, row + count - 1);
    inputs_.erase(inputs_.begin() + row, inputs_.begin() + row + count);
    outcomes_.erase(outcomes_.begin() + row, outcomes_.begin() + row + count);
    endRemoveRows();
    emit edited();
    return true;
}

} // namespace brastow
