#include "StrengthWindow.h"

#include "StrengthInputBoxes.h"

#include "plan/strength/StrengthReport.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace mastplan {

namespace {

// Stand-in until the plan windows' read-only text model is in platform/ui:
// gives the model the texts, touching only the cells that differ.
void setTableTexts(QStandardItemModel& model, const QStringList& header, const QList<QStringList>& rows)
{
    if (model.columnCount() != header.size())
        model.setColumnCount(int(header.size()));
    for (int c = 0; c < header.size(); ++c) {
        if (model.headerData(c, Qt::Horizontal).toString() != header[c])
            model.setHeaderData(c, Qt::Horizontal, header[c]);
    }
    if (model.rowCount() != rows.size())
        model.setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < header.size(); ++c) {
            const QString text = rows[r].value(c);
            QStandardItem* item = model.item(r, c);
            if (!item) {
                item = new QStandardItem;
                item->setEditable(false);
                // Names on the left, numbers on the right.
                item->setTextAlignment((!text.isEmpty() && text[0].isLetter() ? Qt::AlignLeft : Qt::AlignRight)
                                       | Qt::AlignVCenter);
                model.setItem(r, c, item);
            }
            if (item->text() != text)
                item->setText(text);
        }
    }
}

QTableView* resultTable(const char* name, QStandardItemModel* model, QWidget* parent)
{
    auto* table = new QTableView(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One stop in the tab order: Tab leaves the table.
    table->setTabKeyNavigation(false);
    table->setAlternatingRowColors(true);
    table->setShowGrid(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setMinimumHeight(table->fontMetrics().height() * 7);
    return table;
}

QLabel* wrappedLine(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

StrengthWindow::StrengthWindow(std::unique_ptr<StrengthSource> source, platform::Services& services)
    : PlanWindow(source->mainWindow(), services,
                 {QStringLiteral("frmStrength"), mastplan::windowTitle(), QStringLiteral("strength check")}),
      source_(*source.release())
{
    source_.setParent(this);
    buildControls();
    if (const std::optional<StrengthInputState> kept = loadStrengthInputs())
        inputs_->restore(*kept);
    connect(inputs_, &StrengthInputBoxes::edited, this, &StrengthWindow::inputsEdited);
    follow(source_);
    refresh();
}

StrengthWindow::~StrengthWindow() = default;

void StrengthWindow::buildControls()
{
    auto* boatGroup = new QGroupBox(QStringLiteral("Boat and rig"), this);
    auto* boatForm = new QFormLayout(boatGroup);
    inputs_ = new StrengthInputBoxes(boatGroup, *boatForm);

    auto* resultsGroup = new QGroupBox(QStringLiteral("Results"), this);
    results_ = new QFormLayout(resultsGroup);

    auto* top = new QHBoxLayout;
    top->addWidget(boatGroup, 1);
    top->addWidget(resultsGroup, 1);

    woodValues_ = wrappedLine(QString(), this);
    woodValues_->setObjectName(QStringLiteral("lblWoodValues"));

    bendingModel_ = new QStandardItemModel(this);
    bucklingModel_ = new QStandardItemModel(this);
    bending_ = resultTable("tblBending", bendingModel_, this);
    buckling_ = resultTable("tblBuckling", bucklingModel_, this);

    warnings_ = new QListWidget(this);
    warnings_->setObjectName(QStringLiteral("lstStrengthWarnings"));
    warnings_->setSelectionMode(QAbstractItemView::NoSelection);
    warnings_->setMinimumHeight(warnings_->fontMetrics().height() * 5);

    auto* bendingColumn = new QVBoxLayout;
    bendingColumn->addWidget(new QLabel(QStringLiteral("Bending along the unstayed mast"), this));
    bendingColumn->addWidget(bending_, 1);
    bendingColumn->addWidget(wrappedLine(heldNote(), this));
    auto* stayedColumn = new QVBoxLayout;
    stayedColumn->addWidget(new QLabel(QStringLiteral("Buckling of the stayed panels"), this));
    stayedColumn->addWidget(buckling_, 1);
    stayedColumn->addWidget(new QLabel(QStringLiteral("Warnings"), this));
    stayedColumn->addWidget(warnings_, 1);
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
                      [this] { exportFile(QStringLiteral("pdf"), QStringLiteral("strength.pdf"), [this] { return report().pdfBytes(); }); }),
        commandButton("btnPrint", QStringLiteral("Print..."), [this] { print(); }),
    }));
    resize(1040, 700);
}

void StrengthWindow::refresh()
{
    const TextUnits units = source_.units();
    const MastSet set = source_.masts();
    const double length = set.masts.empty() ? 0 : set.masts.front().profile.length();
    // Setting up the boxes again is needed only when their units or ranges change.
    if (units.metric != units_.metric || units.program != units_.program || length != mastLength_ || texts_.results.isEmpty()) {
        units_ = units;
        mastLength_ = length;
        inputs_->show(units_, mastLength_);
    }
    showTexts(strengthTexts(set, checkStrength(set, inputs_->inputs()), units_));
}

QLabel* StrengthWindow::resultLabel(const ResultText& result)
{
    if (QLabel* label = resultLabels_.value(result.objectName))
        return label;
    auto* caption = new QLabel(this);
    auto* label = new QLabel(this);
    label->setObjectName(result.objectName);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    results_->addRow(caption, label);
    resultLabels_.insert(result.objectName, label);
    resultCaptions_.insert(result.objectName, caption);
    return label;
}

void StrengthWindow::showTexts(const StrengthTexts& texts)
{
    for (const ResultText& result : texts.results) {
        QLabel* label = resultLabel(result);
        if (label->text() != result.text)
            label->setText(result.text);
        QLabel* caption = resultCaptions_.value(result.objectName);
        if (caption->text() != result.caption)
            caption->setText(result.caption);
    }
    if (woodValues_->text() != texts.woodValues)
        woodValues_->setText(texts.woodValues);
    setTableTexts(*bendingModel_, texts.bendingHeader, texts.bendingRows);
    setTableTexts(*bucklingModel_, texts.bucklingHeader, texts.bucklingRows);
    if (texts.warnings != texts_.warnings || warnings_->count() != texts.warnings.size()) {
        warnings_->clear();
        warnings_->addItems(texts.warnings);
    }
    texts_ = texts;
}

void StrengthWindow::inputsEdited()
{
    saveStrengthInputs(inputs_->state());
    refresh();
}

platform::report::Report StrengthWindow::report() const
{
    return strengthReport(source_.designFields(), inputs_->inputs(), mastLength_, units_, texts_);
}

void StrengthWindow::print()
{
    const platform::report::Report document = report();
    printDocument([&document](QPagedPaintDevice& device) { return document.paint(device) > 0; });
}

} // namespace mastplan
