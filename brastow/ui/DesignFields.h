#pragma once

#include "platform/report/Report.h"

namespace brastow {

class MastCalculation;

// The mast window's design as a report lists it, one line per input, in the
// display units (centimetres with `metric`): from the calculation's last
// snapshot and the factors in force, reading no control.
platform::report::Report::Fields designFields(const MastCalculation& calculation, bool metric);

// The wood the mast window's weights are for: its name and its density from
// the wood table its list shows (plan/wood).
struct WoodInEffect {
    QString name;
    int poundsPerCubicFoot = 0;
};
WoodInEffect woodInEffect(const MastCalculation& calculation);

} // namespace brastow
