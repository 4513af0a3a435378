#pragma once

#include "brastow/calc/MastCalculation.h"
#include "brastow/calc/MastControls.h"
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
class MastControlsDouble : public brastow::MastControls {
public:
    MastControlsDouble();
    void attach(brastow::MastCalculation* calculation) { calculation_ = calculation; }

    std::int16_t value(brastow::Bar bar) const override;
    std::int16_t value(brastow::Check check) const override;
    std::int16_t ListIndex(brastow::List list) const override;
    std::int32_t ItemData(brastow::List list) const override;
    void setText(brastow::Box box, const QString& text) override;
    void setValue(brastow::Bar bar, std::int16_t value) override;
    void setTopEnd(brastow::Bar bar, std::int16_t value) override;
    void setListIndex(brastow::List list, std::int16_t index) override;

    // The user's (or a file's) changes, through the same paths as above.
    // False, with nothing changed, when the control refuses the value.
    bool setCheck(brastow::Check check, std::int16_t value);
    // Sets the control of a mast file's line.
    bool set(brastow::MastFileLine line, std::int16_t value);
    std::int16_t setting(brastow::MastFileLine line) const;
    // The user clicking an item: runs the Click handler even if the item is
    // the one already selected.
    void chooseItem(brastow::List list, std::int16_t index);
    // Typing into the editable field of the wall-thickness combo: the field
    // no longer shows an item, so the selection becomes -1; no handler runs.
    void typeWallThicknessText(const QString& text);

    // Raw settings that run nothing, for building states directly.
    void poke(brastow::Bar bar, std::int16_t value);
    void poke(brastow::Check check, std::int16_t value);
    void poke(brastow::List list, std::int16_t index);

    QString text(brastow::Box box) const { return texts_[indexOf(box)]; }
    std::int16_t topEnd(brastow::Bar bar) const { return bars_[indexOf(bar)].top; }
    std::int16_t bottomEnd(brastow::Bar bar) const { return bars_[indexOf(bar)].bottom; }
    QString wallThicknessText() const { return wallText_; }

    // Off for long runs, where only the state matters.
    bool recordLog = true;
    QStringList log;
    mutable QStringList faults;

private:
    struct BarState {
        std::int16_t top;    // Min of a vertical bar, left end of the horizontal one
        std::int16_t bottom;
        std::int16_t value;
    };
    template <class E>
    static std::size_t indexOf(E e) { return static_cast<std::size_t>(e); }
    static bool inRange(const BarState& bar, int value);
    bool trySetBar(brastow::Bar bar, std::int16_t value);
    bool trySetList(brastow::List list, std::int16_t index);
    void runBarHandler(brastow::Bar bar);
    void runCheckHandler(brastow::Check check);
    void runListHandler(brastow::List list);
    void run(const QString& handler, brastow::MastHandler procedure);
    void appendLog(const QString& line);

    brastow::MastCalculation* calculation_ = nullptr;
    std::array<BarState, 4> bars_{};
    std::array<std::int16_t, 3> checks_{};
    std::array<std::int16_t, 3> lists_{};
    std::array<QString, brastow::BoxCount> texts_;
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
