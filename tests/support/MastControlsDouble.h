#pragma once

#include "brastow/calc/MastCalculation.h"
#include "brastow/calc/MastControls.h"
#include "brastow/calc/HeadlessMastControls.h"
#include "brastow/format/MastFile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace testsupport {

// The mast window's controls on plain values, behaving as the real window
// does: a value or selection that changes runs the control's handler on the
// attached calculation before the setter returns (so the length bar pulls the
// taper bars down through their own handlers); an equal value runs nothing.
// A bar refuses a value outside its current ends, a check box anything but 0,
// 1 and 2, a list a position below -1 or past its last item.
//
// `log` records, in order, each handler's start ("vsbTaper_Change{") and end
// ("}vsbTaper_Change"), every input-box text ("txtTaper= 50"), every top end
// set ("vsbFootTaper.top=50") and the end of each recalculation ("recalc",
// on the last box UpdateWeightCOG writes). `faults` collects what a real
// control would refuse or what the calculation must never do.
class MastControlsDouble : public brastow::HeadlessMastControls {
public:
    MastControlsDouble();

    // The user's (or a file's) changes. False, with nothing changed, when
    // the control refuses the value.
    bool setCheck(brastow::Check check, std::int16_t value) { return trySetCheck(check, value); }
    // Sets the control of a mast file's line.
    bool set(brastow::MastFileLine line, std::int16_t value);
    std::int16_t setting(brastow::MastFileLine line) const;
    // The user clicking an item: runs the Click handler even if the item is
    // the one already selected.
    void chooseItem(brastow::List list, std::int16_t index);
    // Typing into the editable field of the wall-thickness combo: the field
    // no longer shows an item, so the selection becomes -1; no handler runs.
    void typeWallThicknessText(const QString& text);

    QString wallThicknessText() const { return wallText_; }

    // Every read of a control through the controls interface is counted:
    // all of them, and each bar's.
    std::int16_t value(brastow::Bar bar) const override;
    std::int16_t value(brastow::Check check) const override;
    std::int16_t ListIndex(brastow::List list) const override;
    std::int32_t ItemData(brastow::List list) const override;
    mutable int reads = 0;
    mutable std::array<int, 4> barReads{}; // in the order of brastow::AllBars
    void resetReads() const
    {
        reads = 0;
        barReads = {};
    }

    // Off for long runs, where only the state matters.
    bool recordLog = true;
    QStringList log;
    mutable QStringList faults;

private:
    void handlerStarts(const char* control, const char* suffix) override;
    void handlerEnded(const char* control, const char* suffix) override;
    void textWritten(brastow::Box box, const QString& text) override;
    void topEndSet(brastow::Bar bar, std::int16_t value) override;
    void selectionChanged(brastow::List list, std::int16_t index) override;
    void fault(const QString& what) const override { faults << what; }
    void appendLog(const QString& line);

    QString wallText_;
};

// The controls with a calculation of their own attached: the mast window
// without widgets. Form_Load is left to the user.
struct MastWindowDouble : MastControlsDouble {
    MastWindowDouble() { attach(&calculation); }
    MastWindowDouble(const MastWindowDouble&) = delete;
    MastWindowDouble& operator=(const MastWindowDouble&) = delete;

    brastow::MastCalculation calculation{*this};
};

} // namespace testsupport
