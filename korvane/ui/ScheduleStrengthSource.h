#pragma once

#include "plan/ui/StrengthSource.h"

namespace korvane {

class HollowMastsWindow;
class StaveScheduleWindow;

// The stave schedule's mast as the strength window checks it: the
// schedule's taper, thickness rule and wood with the sections window's
// number of sections, construction, wall and units, heights above the
// taper's lowest station. Follows both windows live, once per change: from
// the schedule when it is shown (it recalculates on every change of the
// sections window), else from the sections window.
class ScheduleStrengthSource final : public mastplan::StrengthSource {
    Q_OBJECT
public:
    ScheduleStrengthSource(HollowMastsWindow& sections, StaveScheduleWindow& schedule);

    QWidget& mainWindow() const override;
    mastplan::MastSet masts() override;
    mastplan::TextUnits units() const override;
    platform::report::Report::Fields designFields() const override;
    // The stave-built mast is built unstayed or stayed: the user says which.
    bool mastTypeChosen() const override { return true; }

private:
    void sectionsChanged();

    HollowMastsWindow& sections_;
    StaveScheduleWindow& schedule_;
};

} // namespace korvane
