#include "ScheduleStrengthSource.h"

#include "HollowMastsWindow.h"
#include "StaveScheduleWindow.h"

#include "korvane/schedule/ScheduleTexts.h"
#include "korvane/schedule/StaveMastStrength.h"

namespace korvane {

ScheduleStrengthSource::ScheduleStrengthSource(HollowMastsWindow& sections, StaveScheduleWindow& schedule)
    : sections_(sections), schedule_(schedule)
{
    // A shown schedule recalculates on every change of the sections window
    // and tells of it; a hidden one is read up to date when the mast is.
    connect(&schedule_, &StaveScheduleWindow::rowsChanged, this, [this] {
        if (!catchingUp_)
            emit designChanged();
    });
    connect(&sections_, &HollowMastsWindow::designChanged, this, &ScheduleStrengthSource::sectionsChanged);
    connect(&sections_, &HollowMastsWindow::programEnded, this, &StrengthSource::programEnded);
}

void ScheduleStrengthSource::sectionsChanged()
{
    if (!schedule_.isVisible())
        emit designChanged();
}

QWidget& ScheduleStrengthSource::mainWindow() const { return sections_; }

mastplan::MastSet ScheduleStrengthSource::masts()
{
    catchingUp_ = true;
    schedule_.catchUp();
    catchingUp_ = false;
    return schedule::strengthMastOf(schedule_.rows(), schedule::inputsOf(sections_.calculation(), sections_.controls()),
                                    schedule_.rule(), schedule_.woodIndex());
}

mastplan::TextUnits ScheduleStrengthSource::units() const
{
    return schedule::strengthUnitsOf(schedule::inputsOf(sections_.calculation(), sections_.controls()));
}

platform::report::Report::Fields ScheduleStrengthSource::designFields() const
{
    platform::report::Report::Fields fields = schedule_.designFields();
    const std::vector<schedule::StaveRow>& rows = schedule_.rows();
    if (rows.size() >= 2) {
        const bool metric = units().metric;
        const QString unit = metric ? QStringLiteral(" mm") : QStringLiteral(" in");
        fields.append({QStringLiteral("Taper"),
                       QStringLiteral("%1 stations, heights above the lowest at %2%3")
                           .arg(rows.size())
                           .arg(schedule::heightText(rows.front().height, metric), unit)});
    }
    return fields;
}

} // namespace korvane
