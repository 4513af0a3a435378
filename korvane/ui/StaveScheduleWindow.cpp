#include "StaveScheduleWindow.h"

#include "CuttingListGroup.h"
#include "HollowMastsWindow.h"
#include "TaperModel.h"
#include "korvane/schedule/ScheduleTexts.h"
#include "korvane/schedule/SectionAtDiameter.h"
#include "platform/ui/TextCellDelegate.h"
#include "platform/ui/TextTableModel.h"
#include "platform/ui/ValueLabel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace korvane {

using namespace schedule;

namespace {

// The stations a new schedule starts with, inches.
constexpr double FirstStationHeight = 0;
constexpr double SecondStationHeight = 240;
// A station added above the top one goes this far higher.
constexpr double AddedStationStep = 12;
// The schedule's note column is words; the others are numbers.
constexpr int NoteColumn = 9;

int rowHeightOf(const QWidget* view) { return view->fontMetrics().height() + 8; }

} // namespace

StaveScheduleWindow::StaveScheduleWindow(HollowMastsWindow& sections, platform::Services& services)
        : PlanWindow(
            sections, services,
            {QStringLiteral("frmStaveSchedule"), QStringLiteral("Stave Schedule"), QStringLiteral("stave schedule")}),
          sections_(sections)
{
    inputs_ = sections_.designInputs();
    metric_ = inputs_.metric;
    buildControls();
    taper_->setMetric(metric_);
    const double diameter = 2.0 * double(sections_.calculation().MastRadius);
    setStations({{FirstStationHeight, diameter}, {SecondStationHeight, diameter}});
    rememberInputs();

    connect(taper_, &TaperModel::edited, this, &StaveScheduleWindow::taperChanged);
    connect(cuttingGroup_, &CuttingListGroup::changed, this, &StaveScheduleWindow::refresh);
    connect(thickness_, &QComboBox::currentIndexChanged, this, &StaveScheduleWindow::refresh);
    connect(wood_, &QComboBox::currentIndexChanged, this, &StaveScheduleWindow::refresh);
}

// The views go before the models they show, which are this window's
// children too; nothing they send on the way reaches this window.
StaveScheduleWindow::~StaveScheduleWindow() { taper_->disconnect(this); }

void StaveScheduleWindow::buildControls()
{
    thickness_ = new QComboBox(this);
    thickness_->setObjectName(QStringLiteral("cboThickness"));
    thickness_->addItems({QStringLiteral("Constant stave thickness"), QStringLiteral("Constant wall fraction")});
    cuttingGroup_ = new CuttingListGroup(metric_, this);

    auto* side = new QVBoxLayout;
    auto* thicknessRow = new QHBoxLayout;
    auto* thicknessLabel = new QLabel(QStringLiteral("Sta&ves:"), this);
    thicknessLabel->setBuddy(thickness_);
    thicknessRow->addWidget(thicknessLabel);
    thicknessRow->addWidget(thickness_, 1);
    side->addLayout(thicknessRow);
    side->addWidget(cuttingGroup_);
    side->addWidget(buildWeight());
    side->addStretch(1);

    // The taper and the inputs scroll, and a splitter shares the height with
    // the schedule, so the window fits a laptop's screen whatever they hold.
    auto* inputs = new QWidget;
    auto* top = new QHBoxLayout(inputs);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(buildTaper(), 1);
    top->addLayout(side, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrInputs"));
    scroll->setWidget(inputs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("splSchedule"));
    split->setChildrenCollapsible(false);
    split->addWidget(scroll);
    split->addWidget(buildSchedulePane());
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblScheduleStatus"));
    status_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addWidget(status_);
    layout->addLayout(buttonRow({
        commandButton("btnExportCsv", QStringLiteral("Export &CSV..."), [this] { exportCsv(); }),
        commandButton("btnExportPdf", QStringLiteral("Export P&DF..."),
                      [this] {
                          exportFile(QStringLiteral("pdf"), QStringLiteral("staves.pdf"),
                                     [this] { return report().pdfBytes(); });
                      }),
        commandButton("btnPrint", QStringLiteral("&Print..."), [this] { print(); }),
    }));
    resize(980, 680);
}

QWidget* StaveScheduleWindow::buildTaper()
{
    auto* group = new QGroupBox(QStringLiteral("Taper"), this);
    group->setObjectName(QStringLiteral("grpTaper"));
    taperUnits_ = new QLabel(group);
    taperUnits_->setObjectName(QStringLiteral("lblTaperUnits"));
    taper_ = new TaperModel(this);
    taperView_ = new QTableView(group);
    taperView_->setObjectName(QStringLiteral("tblTaper"));
    taperView_->setModel(taper_);
    taperView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    taperView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    taperView_->verticalHeader()->setDefaultSectionSize(rowHeightOf(taperView_));
    // Tab walks the cells, Height then Diameter, and leaves from the last one.
    taperView_->setTabKeyNavigation(true);
    auto* stationButtons = new QHBoxLayout;
    addStation_ = commandButton("btnAddStation", QStringLiteral("&Add Station"), [this] { addStation(); });
    stationButtons->addWidget(addStation_);
    // A full taper takes no more stations, and the button says why.
    auto fullness = [this] {
        const bool full = taper_->isFull();
        addStation_->setEnabled(!full);
        addStation_->setToolTip(
            full ? QStringLiteral("The taper holds at most %1 stations, as a taper file does.").arg(TaperModel::MaxRows)
                 : QString());
    };
    connect(taper_, &TaperModel::rowsInserted, addStation_, fullness);
    connect(taper_, &TaperModel::rowsRemoved, addStation_, fullness);
    connect(taper_, &TaperModel::modelReset, addStation_, fullness);
    stationButtons->addWidget(
        commandButton("btnRemoveStation", QStringLiteral("&Remove Station"), [this] { removeStation(); }));
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(commandButton("btnOpenTaper", QStringLiteral("&Open Taper..."), [this] { openTaper(); }));
    fileButtons->addWidget(commandButton("btnSaveTaper", QStringLiteral("Save Tap&er..."), [this] { saveTaper(); }));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(taperUnits_);
    layout->addWidget(taperView_);
    layout->addLayout(stationButtons);
    layout->addLayout(fileButtons);
    layout->addWidget(
        commandButton("btnImportMast", QStringLiteral("&Import Mast Design..."), [this] { importMast(); }));
    return group;
}

// The schedule under the saw's cut-out angle, which is the same at every
// station.
QWidget* StaveScheduleWindow::buildSchedulePane()
{
    auto* pane = new QWidget(this);
    sawAngle_ = new platform::ValueLabel("lblCutOutAngle", QStringLiteral("000.000 deg"), pane);
    auto* angle = new QHBoxLayout;
    angle->addWidget(new QLabel(QStringLiteral("Saw cut-out angle:"), pane));
    angle->addWidget(sawAngle_);
    angle->addStretch(1);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(angle);
    layout->addWidget(buildSchedule());
    return pane;
}

QTableView* StaveScheduleWindow::buildSchedule()
{
    schedule_ = new platform::TextTableModel(this);
    schedule_->setColumnAlignment(NoteColumn, Qt::AlignLeft | Qt::AlignVCenter);
    schedule_->setTexts(scheduleHeaderTexts(), {});
    schedule_->setHeaderToolTips(scheduleHeaderToolTips());
    auto* view = new QTableView(this);
    view->setObjectName(QStringLiteral("tblSchedule"));
    view->setModel(schedule_);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->setItemDelegate(new platform::TextCellDelegate(view));
    // Banded rows instead of a grid: filling a row is cheaper than stroking
    // its lines on every change.
    view->setShowGrid(false);
    view->setAlternatingRowColors(true);
    view->verticalHeader()->setVisible(false);
    const int rowHeight = rowHeightOf(view);
    view->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Columns sized once for their header and the widest text they take:
    // sizing them to their contents on every change would measure every
    // cell each time.
    const QFontMetrics metrics(view->font());
    const QStringList headers = scheduleHeaderTexts();
    for (int column = 0; column + 1 < headers.size(); ++column) {
        const int text =
            metrics.horizontalAdvance(column == 0 ? QStringLiteral("00000.0") : QStringLiteral("0000.000"));
        view->setColumnWidth(column, std::max(text, metrics.horizontalAdvance(headers[column])) + 24);
    }
    view->horizontalHeader()->setStretchLastSection(true);
    // A few rows at least; the splitter gives it the rest of the height.
    view->setMinimumHeight(6 * rowHeight);
    return view;
}

ThicknessRule StaveScheduleWindow::rule() const
{
    return thickness_->currentIndex() == 1 ? ThicknessRule::ConstantWallFraction : ThicknessRule::ConstantThickness;
}

const std::vector<Station>& StaveScheduleWindow::stations() const { return taper_->check().stations; }

int StaveScheduleWindow::woodIndex() const
{
    return std::clamp(wood_->currentIndex(), 0, static_cast<int>(woods().size()) - 1);
}

void StaveScheduleWindow::setStations(const std::vector<Station>& stations)
{
    taper_->setStations(stations);
    refresh();
}

void StaveScheduleWindow::refresh()
{
    inputs_ = sections_.designInputs();
    const bool unitChanged = inputs_.metric != metric_;
    if (unitChanged) {
        // Cells keep what was typed in them; those that read as numbers are
        // given in the new unit, as are the cutting list's inputs.
        metric_ = inputs_.metric;
        taper_->setMetric(metric_);
        cuttingGroup_->setMetric(metric_);
    }
    taperUnits_->setText(metric_ ? QStringLiteral("Heights and diameters in millimetres")
                                 : QStringLiteral("Heights and diameters in inches"));
    sawAngle_->setText(sawAngleText(inputs_));
    const TaperCheck& check = taper_->check();
    if (status_->text() != check.status)
        status_->setText(check.status);

    const std::vector<StaveRow> before = std::exchange(rows_, staveRows(check.stations, inputs_, rule()));
    cutting_ = schedule::cuttingList(rows_, inputs_.sections, cuttingGroup_->inputs());
    weight_ = weightAsBuilt(rows_, inputs_, rule(), woods()[static_cast<std::size_t>(woodIndex())].density);

    // A thousand stations are a thousand rows: only those shown are written.
    schedule_->setRows(
        scheduleHeaderTexts(), static_cast<int>(rows_.size()),
        [this](int r) { return scheduleRowTexts(rows_[static_cast<std::size_t>(r)], metric_); },
        [&](int r) {
            return unitChanged || before[static_cast<std::size_t>(r)] != rows_[static_cast<std::size_t>(r)];
        });
    cuttingGroup_->showList(cutting_, rows_.empty());
    showWeight();
    emit rowsChanged();
}

// A new station goes above the highest one that reads as a station, with
// its diameter; in an empty table at the foot, at the sections window's
// diameter.
void StaveScheduleWindow::addStation()
{
    const std::optional<Station> top = taper_->topStation();
    if (!taper_->appendStation(top ? Station{top->height + AddedStationStep, top->diameter}
                                   : Station{FirstStationHeight, 2.0 * double(sections_.calculation().MastRadius)}))
        return;
    taperView_->setCurrentIndex(taper_->index(taper_->rowCount() - 1, 0));
    taperChanged();
}

// Removes the selected station, or the last one when none is selected.
void StaveScheduleWindow::removeStation()
{
    if (taper_->rowCount() == 0)
        return;
    const QModelIndex current = taperView_->currentIndex();
    const bool selected =
        current.isValid() && taperView_->selectionModel()->isSelected(taper_->index(current.row(), 0));
    taper_->removeRows(selected ? current.row() : taper_->rowCount() - 1, 1);
    taperChanged();
}

} // namespace korvane
