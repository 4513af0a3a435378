#include "StationWindow.h"

#include "MastsWindow.h"
#include "StationCellDelegate.h"
#include "StationProfileView.h"
#include "StationTableModel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace brastow {

namespace {

constexpr double CentimetresPerInch = 2.54;
constexpr double LongestIntervalInches = 1000;

} // namespace

StationWindow::StationWindow(MastsWindow& masts, platform::Services& services)
    : QWidget(&masts, Qt::Window), masts_(masts), services_(services)
{
    setObjectName(QStringLiteral("frmStations"));
    setWindowTitle(QStringLiteral("Station Table"));
    buildControls();
    metric_ = masts_.calculation().UnitsFlag == 1;
    showInterval();
    // Direct, so the table follows an input change within the same event.
    connect(&masts_, &MastsWindow::designChanged, this, &StationWindow::refresh);
    refresh();
}

StationWindow::~StationWindow() = default;

void StationWindow::buildControls()
{
    mode_ = new QComboBox(this);
    mode_->setObjectName(QStringLiteral("cboStationMode"));
    mode_->addItems({QStringLiteral("Equal divisions of the length"), QStringLiteral("Fixed interval from the foot")});

    divisions_ = new QSpinBox(this);
    divisions_->setObjectName(QStringLiteral("spnDivisions"));
    divisions_->setRange(1, 100);
    divisions_->setValue(10);

    interval_ = new QDoubleSpinBox(this);
    interval_->setObjectName(QStringLiteral("spnInterval"));
    // The same full stop as every other number of the program.
    interval_->setLocale(QLocale::c());
    interval_->setDecimals(2);
    interval_->setEnabled(false);

    auto* divisionsLabel = new QLabel(QStringLiteral("Divisions:"), this);
    divisionsLabel->setBuddy(divisions_);
    auto* intervalLabel = new QLabel(QStringLiteral("Interval:"), this);
    intervalLabel->setBuddy(interval_);
    auto* modeLabel = new QLabel(QStringLiteral("Stations:"), this);
    modeLabel->setBuddy(mode_);

    auto* choices = new QHBoxLayout;
    choices->addWidget(modeLabel);
    choices->addWidget(mode_);
    choices->addSpacing(12);
    choices->addWidget(divisionsLabel);
    choices->addWidget(divisions_);
    choices->addSpacing(12);
    choices->addWidget(intervalLabel);
    choices->addWidget(interval_);
    choices->addStretch(1);

    profile_ = new StationProfileView(this);

    model_ = new StationTableModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("tblStations"));
    table_->setModel(model_);
    table_->setItemDelegate(new StationCellDelegate(table_));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Banded rows and no grid: easier to follow across, and quicker to paint.
    table_->setAlternatingRowColors(true);
    table_->setShowGrid(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Rows as tight as a list's, so a tenths table shows whole.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto button = [this](const char* name, const char* caption, void (StationWindow::*command)()) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, command);
        return b;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(button("btnExportCsv", "Export CSV...", &StationWindow::exportCsv));
    buttons->addWidget(button("btnExportPdf", "Export PDF...", &StationWindow::exportPdf));
    buttons->addWidget(button("btnPrint", "Print...", &StationWindow::print));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(profile_, 2);
    layout->addWidget(table_, 3);
    layout->addLayout(buttons);

    connect(mode_, &QComboBox::currentIndexChanged, this, &StationWindow::modeChanged);
    connect(divisions_, &QSpinBox::valueChanged, this, &StationWindow::refresh);
    connect(interval_, &QDoubleSpinBox::valueChanged, this, &StationWindow::intervalEdited);

    // Wide enough for every column header in either unit.
    int headerWidth = 0;
    const QFontMetrics header(table_->horizontalHeader()->font());
    for (const QString& title : plan::stationHeaderTexts(true) + plan::stationHeaderTexts(false))
        headerWidth = std::max(headerWidth, header.horizontalAdvance(title) + 16);
    resize(std::max(720, headerWidth * 6 + 40), 640);
}

plan::StationRule StationWindow::rule() const
{
    plan::StationRule rule;
    rule.mode = mode_->currentIndex() == 1 ? plan::StationMode::FixedInterval : plan::StationMode::EqualDivisions;
    rule.divisions = divisions_->value();
    rule.interval = intervalInches_;
    return rule;
}

const QStringList& StationWindow::headerTexts() const { return model_->header(); }
const QList<QStringList>& StationWindow::rowTexts() const { return model_->rows(); }

void StationWindow::modeChanged()
{
    const bool interval = mode_->currentIndex() == 1;
    divisions_->setEnabled(!interval);
    interval_->setEnabled(interval);
    refresh();
}

void StationWindow::showInterval()
{
    const double perInch = metric_ ? CentimetresPerInch : 1.0;
    showingInterval_ = true;
    interval_->setSuffix(metric_ ? QStringLiteral(" cm") : QStringLiteral(" in"));
    interval_->setRange(1, LongestIntervalInches * perInch);
    interval_->setValue(intervalInches_ * perInch);
    showingInterval_ = false;
    // Rounding to the box's two decimals keeps the value; a value the new
    // unit's range cuts off (below 1 in) becomes the value shown.
    const double shown = interval_->value() / perInch;
    if (std::abs(shown - intervalInches_) * perInch > 0.005 + 1e-9)
        intervalInches_ = shown;
}

void StationWindow::intervalEdited(double value)
{
    if (showingInterval_)
        return;
    intervalInches_ = metric_ ? value / CentimetresPerInch : value;
    refresh();
}

void StationWindow::refresh()
{
    const bool metric = masts_.calculation().UnitsFlag == 1;
    if (metric != metric_) {
        metric_ = metric;
        showInterval();
    }
    outlines_ = plan::outlinesOf(masts_.calculation(), masts_.controls());
    const std::vector<plan::StationRow> rows = plan::stationRows(outlines_, rule());
    QList<QStringList> texts;
    texts.reserve(qsizetype(rows.size()));
    stations_.clear();
    for (const plan::StationRow& row : rows) {
        texts.append(plan::stationRowTexts(row, metric_));
        stations_.push_back(row.height);
    }
    model_->setTexts(plan::stationHeaderTexts(metric_), texts);
    profile_->setProfile(outlines_, stations_);
}

} // namespace brastow
