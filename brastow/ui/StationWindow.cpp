/*
 * Works out the stations of the mast window's design, by equal divisions or at a fixed interval,
 * and shows them as a drawing and a table. Each change of a choice, of the remembered settings or
 * of the design ends in refresh, which builds the rule, the outlines and the rows again and hands
 * them to both views. The interval is held in inches and converted only for its box, so that box
 * alone needs care when the unit changes. The exports use what the last refresh left.
 */
#include "StationWindow.h"

#include "MastsWindow.h"
#include "StationProfileView.h"
#include "platform/ui/TextTableModel.h"

#include "platform/ui/RememberedInputs.h"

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
#include <utility>

namespace brastow {

namespace {

constexpr double CentimetresPerInch = 2.54;
constexpr double LongestIntervalInches = 1000;
constexpr double DefaultIntervalInches = 12;

} // namespace

StationWindow::StationWindow(MastsWindow& masts, platform::Services& services)
        : PlanWindow(masts, services,
                     {QStringLiteral("frmStations"), QStringLiteral("Station Table"), QStringLiteral("station table")}),
          masts_(masts)
{
    buildControls();
    // The unit must be known before restoreInterval, which sets the box's suffix, range and value
    // by it.
    metric_ = masts_.calculation().UnitsFlag == 1;
    restoreInterval();
    // Putting the interval back sends nothing on to refresh, because showInterval silences the
    // box, so the table is brought up to date explicitly.
    remembered_.whenReplaced(this, [this] {
        restoreInterval();
        refresh();
    });
    platform::rememberChoice(mode_, remembered_, QStringLiteral("mode"));
    platform::rememberValue(divisions_, remembered_, QStringLiteral("divisions"));
    refresh();
}

StationWindow::~StationWindow() = default;

// The interval as kept, in inches, or the window's own when none is.
void StationWindow::restoreInterval()
{
    // The lower limit is 1 cm in inches, about 0.394, the smallest value the box takes in metric.
    // In inches showInterval raises such a value to 1.
    intervalInches_ =
        remembered_.number(QStringLiteral("intervalInches"), 1 / CentimetresPerInch, LongestIntervalInches)
            .value_or(DefaultIntervalInches);
    showInterval();
}

void StationWindow::buildControls()
{
    mode_ = new QComboBox(this);
    mode_->setObjectName(QStringLiteral("cboStationMode"));
    // The order counts: rule and modeChanged take index 1 for the fixed interval.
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
    // Matches the first mode, since modeChanged runs only once the choice changes.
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

    model_ = new platform::TextTableModel(this);
    table_ = readOnlyTable("tblStations", model_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(profile_, 2);
    layout->addWidget(table_, 3);
    layout->addLayout(buttonRow({
        commandButton("btnExportCsv", QStringLiteral("Export CSV..."),
                      [this] {
                          exportFile(QStringLiteral("csv"), QStringLiteral("stations.csv"),
                                     [this] { return csvBytes(); });
                      }),
        commandButton("btnExportPdf", QStringLiteral("Export PDF..."),
                      [this] {
                          exportFile(QStringLiteral("pdf"), QStringLiteral("stations.pdf"),
                                     [this] { return report().pdfBytes(); });
                      }),
        commandButton("btnPrint", QStringLiteral("Print..."), [this] { print(); }),
    }));

    // Connected only now, because filling the boxes above sends the same signals, and refresh
    // needs the model and the drawing to exist.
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
    // Both numbers are filled in whichever mode is chosen; the interval is in inches.
    rule.interval = intervalInches_;
    return rule;
}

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
    // Setting the range or the value can send valueChanged. Without this flag intervalEdited would
    // take the rounded number for a typed one and remember it.
    showingInterval_ = true;
    interval_->setSuffix(metric_ ? QStringLiteral(" cm") : QStringLiteral(" in"));
    // The range goes first: on a switch from inches, 900 in is 2286 cm, which the old limit of
    // 1000 would cut off.
    interval_->setRange(1, LongestIntervalInches * perInch);
    interval_->setValue(intervalInches_ * perInch);
    showingInterval_ = false;
    // Rounding to the box's two decimals keeps the value; a value the new
    // unit's range cuts off (below 1 in) becomes the value shown.
    const double shown = interval_->value() / perInch;
    // An interval of 10 cm is 3.93701 in and shows as 3.94; the difference is below 0.005, so the
    // exact value stays and switching back shows 10.00. But 1 cm is 0.394 in and shows as 1.00, so
    // the interval becomes 1 in. The tiny extra allows for floating-point error.
    if (std::abs(shown - intervalInches_) * perInch > 0.005 + 1e-9)
        intervalInches_ = shown;
}

void StationWindow::intervalEdited(double value)
{
    if (showingInterval_)
        return;
    // 30 typed in centimetres is kept as about 11.811 in.
    intervalInches_ = metric_ ? value / CentimetresPerInch : value;
    remembered_.setNumber(QStringLiteral("intervalInches"), intervalInches_);
    refresh();
}

void StationWindow::refresh()
{
    const bool metric = masts_.calculation().UnitsFlag == 1;
    const bool unitChanged = metric != metric_;
    if (unitChanged) {
        // Must come before the rows are worked out, as showInterval may change the interval that
        // rule passes on.
        metric_ = metric;
        showInterval();
    }
    outlines_ = plan::outlinesOf(masts_.calculation());
    // The old rows are kept beside the new ones so that the table can be told which rows differ.
    const std::vector<plan::StationRow> before = std::exchange(rows_, plan::stationRows(outlines_, rule()));
    stations_.clear();
    for (const plan::StationRow& row : rows_)
        stations_.push_back(row.height);
    // A station every centimetre is over a thousand rows: only those shown
    // are written.
    model_->setRows(
        plan::stationHeaderTexts(metric_), static_cast<int>(rows_.size()),
        [this](int r) { return plan::stationRowTexts(rows_[static_cast<std::size_t>(r)], metric_); },
        [&](int r) {
            // The rows are worked out without regard to the unit, so after a switch equal rows
            // still need new texts. Old and new may differ in number, so this may be asked only
            // about rows both have, and only during the call, as it refers to locals.
            return unitChanged || before[static_cast<std::size_t>(r)] != rows_[static_cast<std::size_t>(r)];
        });
    profile_->setProfile(outlines_, stations_);
}

} // namespace brastow
