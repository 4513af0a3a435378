/*
 * Lets the user edit a table of spars and shows the stations of the chosen one beneath it. Edits
 * go into SparsModel, whose change signals lead back to rowsChanged, which brings the buttons, the
 * fault line and the stations up to date, while its edited signal writes the rows to the
 * remembered settings. Units and wood come the other way, from the mast window through refresh
 * into the model. buildControls has to run before all of this, as the other methods use the model,
 * table and labels it makes.
 */
#include "SparsWindow.h"

#include "DesignFields.h"
#include "MastsWindow.h"
#include "SparsModel.h"
#include "brastow/spars/SparTexts.h"
#include "platform/ui/ListCellDelegate.h"
#include "platform/ui/TextTableModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace brastow {

using namespace spars;

namespace {

// Rows are read and written under this one key, so changing it leaves rows remembered earlier
// unread.
const QString RowsKey = QStringLiteral("spars");
// Kind, length and unit, rule, construction, wall and unit.
constexpr int RememberedColumns = 7;

} // namespace

SparsWindow::SparsWindow(MastsWindow& masts, platform::Services& services)
        : PlanWindow(masts, services,
                     {QStringLiteral("frmSpars"), QStringLiteral("Spars"), QStringLiteral("spar report")}),
          masts_(masts)
{
    buildControls();
    const auto restore = [this] {
        if (const std::optional<QList<QStringList>> rows = remembered_.rows(RowsKey, MaxSparRows, RememberedColumns))
            model_->setInputs(sparInputsFrom(*rows));
    };
    // Runs before the model's signals are connected, so the rows put back here reach the buttons
    // and labels only through the calls that end the constructor.
    restore();
    remembered_.whenReplaced(this, restore);
    // Every change of the rows, typed or made by a command, is kept; a set
    // put back from the settings is kept as it is.
    connect(model_, &SparsModel::edited, this,
            [this] { remembered_.setRows(RowsKey, rememberedRows(model_->inputs())); });
    // rowsChanged reads everything anew from the model and the table, so one slot serves every
    // kind of change and may run twice for the same one.
    connect(model_, &SparsModel::modelReset, this, &SparsWindow::rowsChanged);
    connect(model_, &SparsModel::rowsInserted, this, &SparsWindow::rowsChanged);
    connect(model_, &SparsModel::rowsRemoved, this, &SparsWindow::rowsChanged);
    connect(model_, &SparsModel::dataChanged, this, &SparsWindow::rowsChanged);
    // setModel gives the view a new selection model, so this connection must come after
    // buildControls has set the model. Moving along a row does not send the signal, and the
    // stations stay the same then.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &SparsWindow::rowsChanged);
    // The model starts in inches with a density of 0, so the mast window's units and wood must be
    // handed over before the weights mean anything.
    refresh();
    rowsChanged();
}

// The views go before the models they show; nothing they send on the way
// reaches this window.
SparsWindow::~SparsWindow() { model_->disconnect(this); }

void SparsWindow::buildControls()
{
    model_ = new SparsModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("tblSpars"));
    table_->setModel(model_);
    // The view does not take ownership of its delegate; the table given as parent is what deletes
    // it. The list texts are the same ones the column widths below are measured from.
    table_->setItemDelegate(new platform::ListCellDelegate({{int(SparColumn::Kind), kindTexts()},
                                                            {int(SparColumn::Rule), ruleEndTexts()},
                                                            {int(SparColumn::Construction), constructionTexts()}},
                                                           int(MaxSparCellText), table_));
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves on to the next control instead of from cell to cell, so the keyboard can leave the
    // table.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Each column as wide as its widest header or list item, in either unit.
    const QFontMetrics header(table_->horizontalHeader()->font());
    const QFontMetrics cells(table_->font());
    const QStringList imperial = sparHeaderTexts(false), metric = sparHeaderTexts(true);
    for (int c = 0; c < SparColumnCount; ++c) {
        // Both units are measured now, so a switch of units needs no new widths.
        int width = std::max(header.horizontalAdvance(imperial[c]), header.horizontalAdvance(metric[c]));
        const QStringList items = c == int(SparColumn::Kind) ? kindTexts()
            : c == int(SparColumn::Rule)                     ? ruleEndTexts()
            : c == int(SparColumn::Construction)             ? constructionTexts()
                                                             : QStringList{QStringLiteral("0000.000")};
        // Columns without a list are measured by a sample number. With a header of 90 pixels and a
        // widest item of 70, the width becomes max(90, 70 + 28) = 98, and 114 with the margin
        // added below.
        for (const QString& item : items)
            width = std::max(width, cells.horizontalAdvance(item) + 28); // room for a list's arrow
        table_->setColumnWidth(c, width + 16);
    }

    add_ = commandButton("btnAddSpar", QStringLiteral("&Add Spar"), [this] { addSpar(); });
    remove_ = commandButton("btnRemoveSpar", QStringLiteral("&Remove Spar"), [this] { removeSpar(); });
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(add_);
    rowButtons->addWidget(remove_);
    rowButtons->addStretch(1);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("lblSparsProblem"));
    problem_->setWordWrap(true);

    stationsOf_ = new QLabel(this);
    stationsOf_->setObjectName(QStringLiteral("lblSparStationsOf"));
    stationsModel_ = new platform::TextTableModel(this);
    stationsModel_->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    stations_ = readOnlyTable("tblSparStations", stationsModel_);

    auto* caution = new QLabel(cautionLine(), this);
    caution->setObjectName(QStringLiteral("lblSparsCaution"));
    caution->setWordWrap(true);
    // Kept as a member, unlike the caution, because refresh rewrites its text when the wood
    // changes.
    source_ = new QLabel(this);
    source_->setObjectName(QStringLiteral("lblSparsSource"));
    source_->setWordWrap(true);
    // Left to itself a label guesses whether its text is rich text; as plain text the line breaks
    // that refresh puts in are kept.
    source_->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 2);
    layout->addLayout(rowButtons);
    layout->addWidget(problem_);
    layout->addWidget(stationsOf_);
    layout->addWidget(stations_, 3);
    layout->addWidget(caution);
    layout->addWidget(source_);
    layout->addLayout(buttonRow({
        commandButton(
            "btnExportCsv", QStringLiteral("Export &CSV..."),
            [this] { exportFile(QStringLiteral("csv"), QStringLiteral("spars.csv"), [this] { return csvBytes(); }); }),
        commandButton("btnExportPdf", QStringLiteral("Export P&DF..."),
                      [this] {
                          exportFile(QStringLiteral("pdf"), QStringLiteral("spars.pdf"),
                                     [this] { return report().pdfBytes(); });
                      }),
        commandButton("btnPrint", QStringLiteral("&Print..."), [this] { print(); }),
    }));

    int width = 0;
    for (int c = 0; c < SparColumnCount; ++c)
        width += table_->columnWidth(c);
    // Columns adding up to 900 pixels give a window 960 wide; with 600 the minimum of 760 applies.
    resize(std::max(760, width + 60), 720);
}

const SparInputs& SparsWindow::inputs() const { return model_->inputs(); }

// The rows are read back from the model before they are remembered, because it leaves out those
// past MaxSparRows. They are written here directly, as edited stands for single cells and for rows
// added or removed, not for a whole new set.
void SparsWindow::setInputs(const SparInputs& inputs)
{
    model_->setInputs(inputs);
    remembered_.setRows(RowsKey, rememberedRows(model_->inputs()));
}

void SparsWindow::refresh()
{
    model_->setMetric(masts_.calculation().UnitsFlag == 1);
    const WoodInEffect wood = woodInEffect(masts_.calculation());
    // A cubic foot has 12 x 12 x 12 = 1728 cubic inches, and the model wants pounds per cubic
    // inch: 34.56 lb per cubic foot becomes 0.02.
    model_->setDensity(wood.poundsPerCubicFoot / 1728.0);
    const QString woodLine = QStringLiteral("Weights for the mast window's wood: %1, %2 lb per cubic foot "
                                            "(brastow's wood table).")
                                 .arg(wood.name)
                                 .arg(wood.poundsPerCubicFoot);
    // The label is set only when the wood's name or density differs from the last time. woodLine_
    // starts empty, so the first call fills the label.
    if (woodLine != woodLine_) {
        woodLine_ = woodLine;
        source_->setText(sourceLines().join(QLatin1Char('\n')) + QLatin1Char('\n') + woodLine_);
    }
    // The stations' headers and figures and the length in their caption depend on the unit, so
    // they are written again even when no row changed.
    showStations();
}

void SparsWindow::addSpar()
{
    if (!model_->appendSpar())
        return;
    // The new spar is the last row. Its length cell becomes current and the table takes the focus
    // from the button, so typing starts the edit at once.
    const QModelIndex length = model_->index(model_->rowCount() - 1, int(SparColumn::Length));
    table_->setCurrentIndex(length);
    table_->setFocus();
}

void SparsWindow::removeSpar()
{
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid())
        return;
    model_->removeRows(current.row(), 1);
    // The old index now serves only for its row and column numbers. Removing row 1 of four leaves
    // row 1 current, the spar that followed; removing row 3, the last, gives min(3, 2) = 2. Remove
    // can thus be pressed again without choosing a row.
    if (model_->rowCount() > 0)
        table_->setCurrentIndex(model_->index(std::min(current.row(), model_->rowCount() - 1), current.column()));
}

void SparsWindow::rowsChanged()
{
    add_->setEnabled(model_->rowCount() < MaxSparRows);
    remove_->setEnabled(table_->currentIndex().isValid() && model_->rowCount() > 0);
    problem_->setText(model_->problem());
    showStations();
}

QString SparsWindow::sparName(int row) const
{
    // The row is not checked here, so the caller must pass one that exists; showStations asks for
    // a name only when the row has a result.
    const SparRowInput& input = model_->inputs()[std::size_t(row)];
    return QStringLiteral("Row %1: %2, %3 %4")
        .arg(row + 1)
        .arg(input.kind, lengthCellText(input.length, model_->metric()),
             model_->metric() ? QStringLiteral("cm") : QStringLiteral("in"));
}

void SparsWindow::showStations()
{
    // Without a current cell the row is -1, and the model is asked for its result before that case
    // is told apart below, so result must accept -1.
    const int row = table_->currentIndex().row();
    const std::optional<SparResult>& result = model_->result(row);
    const bool metric = model_->metric();
    stationsModel_->setTexts(stationHeaderTexts(metric),
                             result ? stationRowTexts(*result, metric) : QList<QStringList>());
    // sparName begins with "Row", and its first letter is replaced to read on in the sentence, as
    // in "Stations of row 2: ...". Another opening word there would be spoilt by this.
    stationsOf_->setText(row < 0 ? QStringLiteral("Stations: choose a spar in the table.")
                             : result
                             ? QStringLiteral("Stations of %1").arg(sparName(row).replace(0, 1, QLatin1Char('r')))
                             : QStringLiteral("Stations of row %1: none until the row can be sized.").arg(row + 1));
}

} // namespace brastow
