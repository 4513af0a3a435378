#include "ScheduleStrengthSource.h"

#include "HollowMastsWindow.h"
#include "StaveScheduleWindow.h"

#include "korvane/schedule/ScheduleTexts.h"
#include "korvane/schedule/StaveMastStrength.h"

namespace korvane {

ScheduleStrengthSource::ScheduleStrengthSource(HollowMastsWindow& sections, StaveScheduleWindow& schedule)
        : sections_(sections),
          schedule_(schedule)
{
    // A shown schedule recalculates on every change of the sections window
    // and tells of it; a hidden one is not asked to.
    connect(&schedule_, &StaveScheduleWindow::rowsChanged, this, &StrengthSource::designChanged);
    connect(&sections_, &HollowMastsWindow::designChanged, this, &ScheduleStrengthSource::sectionsChanged);
    connect(&sections_, &HollowMastsWindow::programEnded, this, &StrengthSource::programEnded);
}

void ScheduleStrengthSource::sectionsChanged()
{
    if (!schedule_.isVisible())
        emit designChanged();
}

QWidget& ScheduleStrengthSource::mainWindow() const { return sections_; }

// The schedule's rows worked out from its stations, so that a hidden
// schedule does no work for the strength window.
mastplan::MastSet ScheduleStrengthSource::masts()
{
    const schedule::DesignInputs inputs = sections_.designInputs();
    const schedule::ThicknessRule rule = schedule_.rule();
    return schedule::strengthMastOf(schedule::staveRows(schedule_.stations(), inputs, rule), inputs, rule,
                                    schedule_.woodIndex());
}

mastplan::TextUnits ScheduleStrengthSource::units() const
{
    return schedule::strengthUnitsOf(sections_.designInputs());
}

platform::report::Report::Fields ScheduleStrengthSource::designFields() const
{
    // A hidden schedule's design lines are those of its last recalculation.
    schedule_.catchUp();
    platform::report::Report::Fields fields = schedule_.designFields();
    const std::vector<schedule::Station>& stations = schedule_.stations();
    if (stations.size() >= 2) {
        const bool metric = units().metric;
        const QString unit = metric ? QStringLiteral(" mm") : QStringLiteral(" in");
        fields.append({QStringLiteral("Taper"),
                       QStringLiteral("%1 stations, heights above the lowest at %2%3")
                           .arg(stations.size())
                           .arg(schedule::heightText(stations.front().height, metric), unit)});
    }
    return fields;
}

} // namespace korvane
