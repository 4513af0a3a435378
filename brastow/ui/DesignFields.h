#pragma once

#include "platform/report/Report.h"

namespace brastow {

class MastsWindow;

// The mast window's design as a report lists it, one line per input, in the
// display units (centimetres with `metric`).
platform::report::Report::Fields designFields(MastsWindow& masts, bool metric);

} // namespace brastow
