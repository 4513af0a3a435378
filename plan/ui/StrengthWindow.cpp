/*
 * Shows the strength check of a source's masts and runs it anew at each change. A refresh takes
 * the units and masts from the source, gathers the inputs from the boxes, the rig loads and the
 * sail plan, and hands the texts of the check to showTexts. That compares them with what was last
 * shown, held in texts_, bendingStations_ and bendingUnits_. The report is made from the same
 * state, so these members must change together with the widgets.
 */
#include "StrengthWindow.h"

#include "RigLoadsGroup.h"
#include "SailPlanWindow.h"
#include "StrengthInputBoxes.h"
#include "StrengthObjectNames.h"

#include "plan/sails/SailLuffLoad.h"
#include "plan/strength/StrengthReport.h"
#include "platform/ui/TextTableModel.h"
#include "platform/ui/ValueLabel.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace mastplan {

namespace {

// Columns as wide as their headers and cells, and the table at least as wide
// as its columns with room for a vertical scroll bar, so the layout never
// cuts a column off.
void fitColumns(QTableView* table)
{
    // The stretched last column keeps as its least the width it had when
    // stretching began: fit it unstretched first.
    QHeaderView* header = table->horizontalHeader();
    header->setStretchLastSection(false);
    table->resizeColumnsToContents();
    header->setStretchLastSection(true);
    // QTableView makes sizeHintForColumn protected, while its base class has it public; hence the
    // pointer to the base.
    const QAbstractItemView* view = table;
    // The frame counts once on each side, and the scroll bar has its room even while it is hidden.
    int width = 2 * table->frameWidth() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    for (int c = 0; c < header->count(); ++c)
        width += std::max(header->sectionSizeHint(c), view->sizeHintForColumn(c));
    table->setMinimumWidth(width);
}

QLabel* wrappedLine(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The base class is built first and asks the source for its main window, so the pointer is
// released only afterwards, for source_. From there until setParent nothing owns the source, which
// is why that call opens the body.
StrengthWindow::StrengthWindow(std::unique_ptr<StrengthSource> source, platform::Services& services)
        : PlanWindow(source->mainWindow(), services,
                     {QStringLiteral("frmStrength"), mastplan::windowTitle(), QStringLiteral("strength check")}),
          source_(*source.release())
{
    source_.setParent(this);
    buildControls();
    // Restored before edited is connected, so filling the boxes here does not run a check for each
    // of them.
    inputs_->restore(loadStrengthInputs());
    // The boxes are shown again by hand, because refresh does so only when the units or the mast's
    // length differ, and a replaced set of inputs changes neither.
    whenStrengthInputsReplaced(this, [this] {
        inputs_->restore(loadStrengthInputs());
        inputs_->show(units_, mastLength_);
        refresh();
    });
    connect(inputs_, &StrengthInputBoxes::edited, this, &StrengthWindow::refresh);
    // The shape's number serves as the index in the luff load list, so the list must keep the
    // order of LuffShape.
    connect(&source_, &StrengthSource::luffShapeSuggested, this,
            [this](LuffShape shape) { inputs_->choose(StrengthChoice::LuffLoad, int(shape)); });
    follow(source_);
    // The first check; until it has run, texts_ is empty and the result rows do not exist.
    refresh();
}

StrengthWindow::~StrengthWindow() = default;

// Makes every widget that the constructor and refresh use without a null test, so it must run
// before both the restoring and the first refresh. The result form stays empty here: resultLabel
// adds its rows as results come.
void StrengthWindow::buildControls()
{
    auto* boatGroup = new QGroupBox(QStringLiteral("Boat and rig"), this);
    auto* boatForm = new QFormLayout(boatGroup);
    // Whether the mast type can be chosen is asked once, here; a source that changes its answer
    // later does not change the boxes.
    inputs_ = new StrengthInputBoxes(boatGroup, *boatForm, source_.mastTypeChosen());

    auto* resultsGroup = new QGroupBox(QStringLiteral("Results"), this);
    results_ = new QFormLayout(resultsGroup);
    results_->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Sixteen results in brastow: close together, so the window fits a laptop's screen.
    results_->setVerticalSpacing(2);
    auto* resultsColumn = new QVBoxLayout;
    resultsColumn->addWidget(resultsGroup);
    auto* foreAndAft = wrappedLine(foreAndAftNote(), this);
    foreAndAft->setObjectName(QStringLiteral("lblForeAndAft"));
    resultsColumn->addWidget(foreAndAft);
    auto* rigModel = new platform::TextTableModel(this);
    rigLoads_ = new RigLoadsGroup(readOnlyTable("tblRigLoads", rigModel), rigModel, this);
    connect(rigLoads_, &RigLoadsGroup::edited, this, &StrengthWindow::refresh);
    resultsColumn->addWidget(rigLoads_);
    // Takes up the spare height, so the results and rig loads stay together at the top.
    resultsColumn->addStretch(1);

    woodValues_ = wrappedLine(QString(), this);
    woodValues_->setObjectName(QStringLiteral("lblWoodValues"));

    // The two halves share the width equally, and the boat group keeps its own height instead of
    // growing with the results.
    auto* top = new QHBoxLayout;
    top->addWidget(boatGroup, 1, Qt::AlignTop);
    top->addLayout(resultsColumn, 1);

    bendingModel_ = new platform::TextTableModel(this);
    bucklingModel_ = new platform::TextTableModel(this);
    // The mast's name.
    bucklingModel_->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    bending_ = readOnlyTable("tblBending", bendingModel_);
    buckling_ = readOnlyTable("tblBuckling", bucklingModel_);
    for (QTableView* table : {bending_, buckling_}) {
        // Columns as wide as their headers, sized again only when the headers
        // change (with the units): sizing them at every change would measure
        // every cell each time.
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        table->horizontalHeader()->setStretchLastSection(true);
        // Room for about six lines of text, so a low window cannot squeeze the tables away.
        table->setMinimumHeight(table->fontMetrics().height() * 6);
    }

    warnings_ = new QListWidget(this);
    warnings_->setObjectName(QStringLiteral("lstStrengthWarnings"));
    warnings_->setSelectionMode(QAbstractItemView::NoSelection);
    // Each warning whole, on as many lines as it needs.
    warnings_->setWordWrap(true);
    warnings_->setResizeMode(QListView::Adjust);
    warnings_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    warnings_->setMinimumHeight(warnings_->fontMetrics().height() * 5);

    auto* bendingColumn = new QVBoxLayout;
    bendingColumn->addWidget(new QLabel(QStringLiteral("Bending along the unstayed mast"), this));
    bendingColumn->addWidget(bending_, 1);
    bendingColumn->addWidget(wrappedLine(heldNote(), this));
    auto* stayedColumn = new QVBoxLayout;
    stayedColumn->addWidget(new QLabel(QStringLiteral("Buckling of the stayed panels"), this));
    stayedColumn->addWidget(buckling_, 1);
    stayedColumn->addWidget(wrappedLine(staysNote(), this));
    stayedColumn->addWidget(new QLabel(QStringLiteral("Warnings"), this));
    stayedColumn->addWidget(warnings_, 1);
    // Of five parts of the width the bending table's column gets three and the buckling column
    // two.
    auto* tables = new QHBoxLayout;
    tables->addLayout(bendingColumn, 3);
    tables->addLayout(stayedColumn, 2);

    auto* fixed = wrappedLine(fixedLine(), this);
    fixed->setObjectName(QStringLiteral("lblFixedLine"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(woodValues_);
    layout->addLayout(tables, 1);
    layout->addWidget(fixed);
    layout->addLayout(buttonRow({
        commandButton("btnExportPdf", QStringLiteral("Export PDF..."),
                      [this] {
                          // The report is made when the export asks for its bytes, not when the
                          // button is built.
                          exportFile(QStringLiteral("pdf"), QStringLiteral("strength.pdf"),
                                     [this] { return report().pdfBytes(); });
                      }),
        commandButton("btnPrint", QStringLiteral("Print..."), [this] { print(); }),
    }));
    // The inputs and results at their full height, the tables taking what
    // is left; wide enough for the bending table's columns, and short enough
    // for a laptop's screen (the frame cuts it to the screen).
    resize(1180, 720);
}

// Runs at every edit and every change of the source, so it must stay cheap and may be called at
// any time after buildControls.
void StrengthWindow::refresh()
{
    const TextUnits units = source_.units();
    const MastSet set = source_.masts();
    const double length = lengthOf(set);
    // Setting up the boxes again is needed only when their units or ranges change.
    if (units != units_ || length != mastLength_ || texts_.results.isEmpty()) {
        // Empty results mark the first run, when the source's units and length could happen to
        // equal the members' initial values and the boxes would otherwise never be set up.
        units_ = units;
        mastLength_ = length;
        inputs_->show(units_, mastLength_);
    }
    // Offered only while a sail plan is open and has a mainsail; both can change between two
    // refreshes, so it is asked each time.
    inputs_->offerSailPlan(sailPlan_ && sails::mainsailOf(sailPlan_->sailRows()));
    StrengthResult result = checkStrength(set, inputs());
    showTexts(strengthTexts(set, result, units_, false), std::move(result.bending));
}

// Later steps overwrite earlier ones: first the boxes, then the rig loads, and last the sail plan
// if the luff load is to come from it.
StrengthInputs StrengthWindow::inputs() const
{
    StrengthInputs inputs = inputs_->inputs();
    rigLoads_->apply(inputs);
    if (inputs.luff != LuffShape::FromSailPlan)
        return inputs;
    // sailPlan_ turns null by itself when the plan's window is destroyed; the check then goes on
    // with neither a load nor a list of what is missing.
    const sails::MainsailLoad mainsail =
        sailPlan_ ? sails::mainsailLuffLoad(sailPlan_->sailRows()) : sails::MainsailLoad{std::nullopt, {}};
    inputs.sailPlanLoad = mainsail.load;
    inputs.noSailPlanLoad = mainsail.missing;
    // With a load from the sail plan, its tack and head replace the typed heights, so load and
    // heights describe the same sail. Without one the typed heights stay.
    if (mainsail.load) {
        inputs.tack = mainsail.load->tack();
        inputs.head = mainsail.load->head();
    }
    return inputs;
}

void StrengthWindow::followSailPlan(SailPlanWindow& plan)
{
    // Set before the refresh, which reads it both to offer the plan and to take its load.
    sailPlan_ = &plan;
    connect(&plan, &SailPlanWindow::sailsChanged, this, &StrengthWindow::refresh);
    refresh();
}

// Finds a result's label by name, or adds a row for it at first use. The rows therefore stand in
// the order in which results first appeared, and caption and label are always entered together, so
// showTexts can take the caption without a test.
QLabel* StrengthWindow::resultLabel(const QString& name)
{
    if (QLabel* label = resultLabels_.value(name))
        return label;
    QWidget* group = results_->parentWidget();
    auto* caption = new QLabel(group);
    auto* label = new platform::ValueLabel(qPrintable(name), QStringLiteral("0000000.00"), group);
    results_->addRow(caption, label);
    resultLabels_.insert(name, label);
    resultCaptions_.insert(name, caption);
    return label;
}

void StrengthWindow::showTexts(const StrengthTexts& texts, std::vector<BendingStation> bending)
{
    for (const ResultText& result : texts.results) {
        const QString name = objectNameOf(result);
        QLabel* label = resultLabel(name);
        // Written only when it differs, so a refresh leaves unchanged labels alone.
        if (label->text() != result.text)
            label->setText(result.text);
        QLabel* caption = resultCaptions_.value(name);
        if (caption->text() != result.caption)
            caption->setText(result.caption);
    }
    if (woodValues_->text() != texts.woodValues)
        woodValues_->setText(texts.woodValues);
    // Both headers are compared before the models take the new texts; afterwards there would be no
    // difference left to see and the columns would not be fitted.
    const bool bendingHeader = texts.bendingHeader != bendingModel_->header();
    const bool bucklingHeader =
        texts.bucklingHeader != bucklingModel_->header() || texts.bucklingRows.size() != bucklingModel_->rowCount();
    // A hundred stations are a hundred rows: only those shown are written.
    const bool unitChanged = units_ != bendingUnits_;
    // The new stations go into the member first because the model writes rows later, as they are
    // shown, and reads them from there. The old ones stay in a local for the comparison.
    const std::vector<BendingStation> before = std::exchange(bendingStations_, std::move(bending));
    bendingUnits_ = units_;
    // The first function may be called long after this one returns, so it captures only this. The
    // second refers to locals and is good only during the call; it may be asked only about rows
    // that both the old and the new stations have.
    bendingModel_->setRows(
        texts.bendingHeader, static_cast<int>(bendingStations_.size()),
        [this](int r) { return bendingRowTexts(bendingStations_[static_cast<std::size_t>(r)], bendingUnits_); },
        [&](int r) {
            // A change of units alters the text of every row, even where the stations are equal.
            return unitChanged || before[static_cast<std::size_t>(r)] != bendingStations_[static_cast<std::size_t>(r)];
        });
    bucklingModel_->setTexts(texts.bucklingHeader, texts.bucklingRows);
    if (bendingHeader)
        fitColumns(bending_);
    if (bucklingHeader)
        fitColumns(buckling_);
    rigLoads_->showTexts(texts);
    // An unchanged list is left as it is, which keeps the user's place in it.
    if (texts.warnings != texts_.warnings || warnings_->count() != texts.warnings.size()) {
        warnings_->clear();
        warnings_->addItems(texts.warnings);
    }
    // Last, since the warnings above are compared with the texts shown before.
    texts_ = texts;
}

platform::report::Report StrengthWindow::report() const
{
    // A copy, because texts_ holds no bending rows; the model supplies them all here, also those
    // never scrolled into view.
    StrengthTexts texts = texts_;
    texts.bendingRows = bendingModel_->rows();
    return strengthReport(source_.designFields(), inputs(), units_, texts);
}

void StrengthWindow::print()
{
    // Built once before printing, so each call of the function paints the same report. A paint
    // that returns zero counts as failed.
    const platform::report::Report document = report();
    printDocument([&document](QPagedPaintDevice& device) { return document.paint(device) > 0; });
}

} // namespace mastplan
