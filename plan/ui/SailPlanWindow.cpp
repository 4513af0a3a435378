/*
 * Joins the sail table, the remembered settings, the total labels and the drawing. An edit changes
 * the model, whose sailsChanged stores the rows, shows the results again and is passed on as the
 * window's own signal. A change in the main window arrives through refresh(), which sets the unit
 * and the mast's length without touching the rows. The exports and the printout take their figures
 * from the model and their drawing from the view, so they match the screen.
 */
#include "SailPlanWindow.h"

#include "SailPlanView.h"
#include "SailTableModel.h"

#include "plan/sails/SailPlanReport.h"
#include "platform/ui/ListCellDelegate.h"
#include "platform/ui/TableCopy.h"
#include "platform/ui/ValueLabel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace mastplan {

using namespace sails;

namespace {

// The one key under which the rows are both saved and read back; under another name the sails kept
// so far would not be found.
const QString KeptSails = QStringLiteral("sails");

// The metric flag is tested first, so the choice of metric length has no effect while inches are
// shown. With metric on, Millimetres gives millimetres and anything else centimetres.
LengthUnit lengthUnitOf(TextUnits units)
{
    if (!units.metric)
        return LengthUnit::Inch;
    return units.metricLength == MetricLength::Millimetres ? LengthUnit::Millimetre : LengthUnit::Centimetre;
}

QLabel* wrappedLine(const QString& text, QWidget* parent)
{
    // Wrapping lets a long fault or note take more lines instead of widening the window.
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

SailPlanWindow::SailPlanWindow(std::unique_ptr<StrengthSource> source, platform::Services& services)
        : PlanWindow(source->mainWindow(), services,
                     {QStringLiteral("frmSailPlan"), sails::windowTitle(), QStringLiteral("sail plan")}),
          source_(*source.release())
{
    // The base class is built before source_, so source->mainWindow() was read before release()
    // emptied the pointer. Parenting replaces the unique_ptr's ownership: Qt now deletes the
    // source with the window.
    source_.setParent(this);
    // Creates model_, the table and the labels, so it comes before every line that uses them.
    buildControls();
    model_->setUnit(lengthUnitOf(source_.units()));
    restoreSails();
    // A plan file's sails replace those typed, as at start.
    remembered_.whenReplaced(this, [this] { restoreSails(); });
    // Connected after the first restore, so rows just read from the settings are not written back
    // at start. A later replacement does pass through here: it is stored, shown and announced like
    // an edit.
    connect(model_, &SailTableModel::sailsChanged, this, [this] {
        remembered_.setRows(KeptSails, keptRows(model_->sailRows(), model_->unit()));
        showResults();
        emit sailsChanged();
    });
    follow(source_);
    // The restore above ran before the connection, so this call is what first fills the labels and
    // the drawing and fetches the mast's length.
    refresh();
}

SailPlanWindow::~SailPlanWindow() = default;

void SailPlanWindow::restoreSails()
{
    // With nothing kept the model gets an empty set rather than being left alone, so a replacement
    // without sails clears the rows typed before.
    const std::optional<QList<QStringList>> kept = remembered_.rows(KeptSails, MaxSails, InputColumns + 1);
    model_->setSailRows(kept ? rowsFromKept(*kept) : SailRows{});
}

QTableView* SailPlanWindow::buildTable()
{
    // The model is made here with the table, which is why buildControls calls this first.
    model_ = new SailTableModel(this);
    auto* table = new QTableView(this);
    table->setObjectName(QStringLiteral("tblSails"));
    table->setModel(model_);
    // The lists' cells open on a list of their items; what is chosen goes to
    // the model as its text, as a paste would.
    table->setItemDelegate(new platform::ListCellDelegate(
        {{int(SailColumn::Sail), {kindText(SailKind::Mainsail), kindText(SailKind::Topsail)}},
         {int(SailColumn::Shape), {shapeText(SailShape::Triangular), shapeText(SailShape::FourSided)}}},
        platform::ListCellDelegate::AnyLength, table));
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    // One stop of the tab order; the arrow keys move in the table.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Columns as wide as the wider of their headers in any unit and their texts.
    const QFontMetrics header(table->horizontalHeader()->font());
    const QFontMetrics cells(table->font());
    // Widths are set once, here. Measuring the headers of all three units now means a later switch
    // of units needs no resizing.
    for (int column = 0; column < SailColumns; ++column) {
        // Columns up to Shape hold words and are measured by the four-sided shape's text; the rest
        // hold numbers and are measured by a sample of five digits and two decimals.
        int width = cells.horizontalAdvance(column <= int(SailColumn::Shape) ? shapeText(SailShape::FourSided)
                                                                             : QStringLiteral("00000.00"));
        for (LengthUnit unit : {LengthUnit::Inch, LengthUnit::Centimetre, LengthUnit::Millimetre})
            width = std::max(width, header.horizontalAdvance(sailHeaderTexts(unit).value(column)));
        table->setColumnWidth(column, width + 20);
    }
    table->horizontalHeader()->setStretchLastSection(true);
    // Room for a full table without scrolling: MaxSails rows plus one more for the header, each as
    // high as the row height set above. A font 16 pixels high gives 24 for each.
    table->setMinimumHeight((MaxSails + 1) * (table->fontMetrics().height() + 8) + 8);
    return table;
}

void SailPlanWindow::buildControls()
{
    table_ = buildTable();
    view_ = new SailPlanView(this);

    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(commandButton("btnAddSail", QStringLiteral("&Add Sail"), [this] { addSail(); }));
    rowButtons->addWidget(commandButton("btnRemoveSail", QStringLiteral("&Remove Sail"), [this] { removeSail(); }));
    rowButtons->addStretch(1);

    auto* totals = new QFormLayout;
    totalArea_ = new platform::ValueLabel("lblTotalArea", QStringLiteral("000000.00 sq ft"), this);
    ceHeight_ = new platform::ValueLabel("lblCombinedCEHeight", QStringLiteral("0000000.0 mm"), this);
    ceAft_ = new platform::ValueLabel("lblCombinedCEAft", QStringLiteral("0000000.0 mm"), this);
    totals->addRow(QStringLiteral("Total area:"), totalArea_);
    totals->addRow(QStringLiteral("Combined CE above the mast's foot:"), ceHeight_);
    totals->addRow(QStringLiteral("Combined CE aft of the luff:"), ceAft_);

    faults_ = wrappedLine(QString(), this);
    faults_->setObjectName(QStringLiteral("lblSailFaults"));
    auto* outside = wrappedLine(outsideNote(), this);
    outside->setObjectName(QStringLiteral("lblOutsidePlan"));

    auto* left = new QVBoxLayout;
    left->addWidget(table_);
    left->addLayout(rowButtons);
    left->addLayout(totals);
    left->addWidget(faults_);
    left->addWidget(outside);
    left->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addWidget(view_, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    // The exports hand over functions, not bytes, so a file's contents are built only when
    // exportFile asks for them.
    layout->addLayout(buttonRow({
        commandButton(
            "btnExportCsv", QStringLiteral("Export &CSV..."),
            [this] { exportFile(QStringLiteral("csv"), QStringLiteral("sails.csv"), [this] { return csvBytes(); }); }),
        commandButton("btnExportPdf", QStringLiteral("Export P&DF..."),
                      [this] {
                          exportFile(QStringLiteral("pdf"), QStringLiteral("sailplan.pdf"),
                                     [this] { return report().pdfBytes(); });
                      }),
        commandButton("btnExportSvg", QStringLiteral("Export &SVG..."),
                      [this] {
                          exportFile(QStringLiteral("svg"), QStringLiteral("sailplan.svg"),
                                     [this] { return sailPlanSvg(view_->drawing(), model_->unit()); });
                      }),
        commandButton("btnPrint", QStringLiteral("&Print..."), [this] { print(); }),
    }));
    // The opening width follows the column widths set in buildTable, with 380 pixels added for
    // what stands beside the table.
    int tableWidth = 0;
    for (int column = 0; column < SailColumns; ++column)
        tableWidth += table_->columnWidth(column);
    resize(tableWidth + 380, 560);
}

const SailRows& SailPlanWindow::sailRows() const { return model_->sailRows(); }

// The model's signal does the rest: the rows are stored, shown and announced as if typed.
void SailPlanWindow::setSailRows(const SailRows& rows) { model_->setSailRows(rows); }

void SailPlanWindow::refresh()
{
    // A change of unit does not raise the model's sailsChanged, so nothing is saved and the
    // results have to be shown explicitly below.
    model_->setUnit(lengthUnitOf(source_.units()));
    mastLength_ = lengthOf(source_.masts());
    showResults();
}

void SailPlanWindow::showResults()
{
    const SailPlanResult& result = model_->result();
    const TotalTexts totals = totalTexts(result, model_->unit());
    for (auto [label, text] :
         {std::pair{totalArea_, totals.area}, {ceHeight_, totals.ceHeight}, {ceAft_, totals.ceAft}}) {
        // A label is touched only when its text differs, which spares needless repaints when most
        // figures stay the same.
        if (label->text() != text)
            label->setText(text);
    }
    // One fault to a line; with no faults the text is empty and clears what an earlier plan left.
    const QString faults = result.faults.join(QLatin1Char('\n'));
    if (faults_->text() != faults)
        faults_->setText(faults);
    view_->setDrawing(drawingOf(result, mastLength_));
}

void SailPlanWindow::addSail()
{
    // A full table adds nothing and leaves the current cell where it was. Otherwise typing can
    // start at once in the new row's luff: after a third sail that is row index 2.
    if (model_->appendSail())
        table_->setCurrentIndex(model_->index(model_->rowCount() - 1, int(SailColumn::Luff)));
}

// Removes the selected sail, or the last one when none is selected.
void SailPlanWindow::removeSail()
{
    if (model_->rowCount() == 0)
        return;
    // Qt keeps the current cell apart from the selection, so a current cell alone is not enough.
    // With three sails and none selected, row index 2 goes.
    const QModelIndex current = table_->currentIndex();
    const bool selected = current.isValid() && table_->selectionModel()->isSelected(current);
    model_->removeRows(selected ? current.row() : model_->rowCount() - 1, 1);
}

QByteArray SailPlanWindow::csvBytes() const
{
    // Headers and cells are both the displayed texts, so the file is in the unit on screen.
    return platform::report::csvBytes(sailHeaderTexts(model_->unit()), platform::shownRows(*model_));
}

platform::report::Report SailPlanWindow::report() const
{
    SailPlanPage page;
    page.unit = model_->unit();
    // The view holds the drawing last set by showResults, so the page shows the same one.
    page.drawing = view_->drawing();
    page.header = sailHeaderTexts(page.unit);
    page.rows = platform::shownRows(*model_);
    page.totals = totalTexts(model_->result(), page.unit);
    page.faults = model_->result().faults;
    return sailPlanReport(page);
}

void SailPlanWindow::print()
{
    // The lambda borrows this local report, so it has to be called before print() returns. A paint
    // result of zero is passed on as failure.
    const platform::report::Report document = report();
    printDocument([&document](QPagedPaintDevice& device) { return document.paint(device) > 0; });
}

} // namespace mastplan
