#pragma once

#include "platform/report/Report.h"

namespace brastow {

class MastsWindow;

// The mast window's design as a report lists it, one line per input, in the
// display units (centimetres with `metric`).
platform::report::Report::Fields designFields(MastsWindow& masts, bool metric);

// The wood the mast window's weights are for: its name and its density from
// the wood table its list shows (plan/wood).
struct WoodInEffect {
    QString name;
    int poundsPerCubicFoot = 0;
};
WoodInEffect woodInEffect(const MastsWindow& masts);

} // namespace brastow
