/*
 * Turns the ten numbers of a mast design into station diameters, a wood choice and the weight and
 * centre of gravity of the hollow mast. A private set of control values drives a MastCalculation
 * without a window. importMastDesign applies the ten lines to it in order, each change running its
 * handler, and stops with a reason at the first line that is no whole number or is out of range.
 * Stations and weights are taken from the calculation only after all ten lines have been applied.
 */
#include "MastImport.h"

#include "brastow/calc/MastCalculation.h"
#include "brastow/calc/MastControls.h"
#include "brastow/calc/MastDesign.h"
#include "brastow/plan/StationTable.h"

#include "platform/numbers/Rounding.h"

#include <algorithm>

namespace korvane::schedule {

namespace {

using brastow::Bar;
using brastow::Check;
using brastow::List;

// The mast window's input controls on plain values: a setting inside the
// control's range that differs from its value runs the control's handler on
// the calculation before it returns, as the window's controls do.
class MastDesignValues final : public brastow::MastControls {
public:
    // Form_Load comes last because the calculation has this object as its controls, so the start
    // values must be in place before it runs. A list starts at -1, nothing selected.
    MastDesignValues()
    {
        for (Bar bar : brastow::AllBars) {
            const brastow::BarDesign& design = brastow::designOf(bar);
            bars_[index(bar)] = {design.first, design.last, design.start};
        }
        checks_.fill(0);
        lists_.fill(-1);
        calc_.Form_Load();
    }

    brastow::MastCalculation& calculation() { return calc_; }

    std::int16_t value(Bar bar) const override { return bars_[index(bar)].value; }
    std::int16_t value(Check check) const override { return checks_[index(check)]; }
    std::int16_t ListIndex(List list) const override { return lists_[index(list)]; }
    std::int32_t ItemData(List list) const override
    {
        const auto items = brastow::itemsOf(list);
        const std::int16_t i = lists_[index(list)];
        // An index outside the list, such as -1 for no selection, gives 0.
        return i >= 0 && static_cast<std::size_t>(i) < items.size() ? items[static_cast<std::size_t>(i)].itemData : 0;
    }
    void setText(brastow::Box, const QString&) override {}
    // The calculation's own settings drop the result: a value out of range leaves the control as
    // it was.
    void setValue(Bar bar, std::int16_t value) override { trySetValue(bar, value); }
    // Moves one end of the range only; the value is not clamped and no handler runs.
    void setTopEnd(Bar bar, std::int16_t value) override { bars_[index(bar)].top = value; }
    void setListIndex(List list, std::int16_t i) override { trySetListIndex(list, i); }

    bool trySetValue(Bar bar, std::int16_t value)
    {
        BarState& state = bars_[index(bar)];
        // The top end may be the larger or the smaller one, so the range is sorted for the test.
        if (value < std::min(state.top, state.bottom) || value > std::max(state.top, state.bottom))
            return false;
        if (state.value != value) {
            // Stored before the handler runs, so that the calculation reads the new value back
            // through value().
            state.value = value;
            (calc_.*brastow::handlerOf(bar))();
        }
        return true;
    }
    bool trySetCheck(Check check, std::int16_t value)
    {
        if (value < 0 || value > 2)
            return false;
        if (checks_[index(check)] != value) {
            checks_[index(check)] = value;
            (calc_.*brastow::handlerOf(check))();
        }
        return true;
    }
    bool trySetListIndex(List list, std::int16_t i)
    {
        // -1 is accepted and clears the selection.
        if (i < -1 || i >= static_cast<int>(brastow::itemsOf(list).size()))
            return false;
        if (lists_[index(list)] != i) {
            lists_[index(list)] = i;
            (calc_.*brastow::handlerOf(list))();
        }
        return true;
    }
    QString rangeOf(Bar bar) const
    {
        const BarState& s = bars_[index(bar)];
        return QStringLiteral("%1 to %2").arg(std::min(s.top, s.bottom)).arg(std::max(s.top, s.bottom));
    }

private:
    struct BarState {
        std::int16_t top;
        std::int16_t bottom;
        std::int16_t value;
    };
    // Relies on the enumerators of each kind numbering from 0 and staying within the array sizes
    // below.
    template <class E>
    static std::size_t index(E e) { return static_cast<std::size_t>(e); }

    std::array<BarState, 4> bars_{};
    std::array<std::int16_t, 3> checks_{};
    std::array<std::int16_t, 3> lists_{};
    // Declared last, so the arrays exist before the calculation is built on this object and are
    // still there when it is destroyed.
    brastow::MastCalculation calc_{*this};
};

// In file order, which must match the bars, checks and lists tables of importMastDesign taken one
// after another.
const char* const LineNames[10] = {
    "mast length",       "masthead taper start", "foot taper start", "sail area",  "units",
    "rig",               "jib stay",             "wall thickness",   "wood type",  "yacht type",
};

} // namespace

MastImport importMastDesign(const MastFileValues& values)
{
    MastImport result;
    MastDesignValues design;
    static constexpr Bar bars[4] = {Bar::vsbMastLength, Bar::vsbTaper, Bar::vsbFootTaper, Bar::hsbSailArea};
    static constexpr Check checks[3] = {Check::chkUnits, Check::chkRig, Check::chkJibHead};
    static constexpr List lists[3] = {List::cboWallThickness, List::cboWoodType, List::cboYachtType};

    for (int line = 0; line < 10; ++line) {
        const QString name = QString::fromLatin1(LineNames[line]);
        if (!values[static_cast<std::size_t>(line)]) {
            result.reason = QStringLiteral("the %1 (line %2) is not a whole number").arg(name).arg(line + 1);
            return result;
        }
        const std::int16_t value = *values[static_cast<std::size_t>(line)];
        bool applied = false;
        QString allowed;
        if (line < 4) {
            // Asked for before the setting, because a handler can move a bar's end and the message
            // must give the range the value was tested against.
            allowed = design.rangeOf(bars[line]);
            applied = design.trySetValue(bars[line], value);
        } else if (line < 7) {
            allowed = QStringLiteral("0, 1 or 2");
            applied = design.trySetCheck(checks[line - 4], value);
        } else {
            const List list = lists[line - 7];
            allowed = QStringLiteral("-1 to %1").arg(brastow::itemsOf(list).size() - 1);
            applied = design.trySetListIndex(list, value);
        }
        if (!applied) {
            result.reason =
                QStringLiteral("the %1 (line %2) is %3, outside %4").arg(name).arg(line + 1).arg(value).arg(allowed);
            return result;
        }
    }

    brastow::MastCalculation& calc = design.calculation();
    const brastow::plan::MastOutlines outlines = brastow::plan::outlinesOf(calc, design);
    const brastow::plan::StationRule rule{brastow::plan::StationMode::EqualDivisions, 10, 12};
    for (double z : brastow::plan::stationHeights(outlines.shape, rule))
        result.stations.push_back({z, brastow::plan::diameterAt(outlines.shape, outlines.hollowStayed, z)});
    // Stays -1 when the design has no wood selected.
    result.woodIndex = design.ListIndex(List::cboWoodType);

    // The hollow mast as the mast program weighs it: its outer shape less its
    // bore, the centre of gravity being that of the bore's similar shape.
    // Every handler ends with UpdateWeightCOG, which leaves the bore's weight
    // and centre of gravity in the exchange values; only the outer shape is
    // still to weigh.
    const float boreWeight = calc.MastWeight;
    result.hollowCentre = calc.VertCOG;
    // CalculateCOG takes its diameters from these exchange values, so they are set before the
    // call.
    calc.COGMinDia = calc.HMinDia;
    calc.COGMaxDia = calc.HMaxDia;
    calc.COGFootDia = calc.HFootDia;
    calc.CalculateCOG();
    // Subtracted in double and rounded to single once, at the end.
    result.hollowWeight = platform::single(double(calc.MastWeight) - double(boreWeight));
    result.ok = true;
    return result;
}

} // namespace korvane::schedule
