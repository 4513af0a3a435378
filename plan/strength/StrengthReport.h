#pragma once

#include "StrengthTexts.h"

#include "platform/report/Report.h"

namespace mastplan {

// The strength check on paper: the title "Strength Check", the design's
// inputs as the caller gives them, the boat's inputs (in the spin boxes'
// units), the wood's values and their
// source, every result, the bending and buckling tables (their headers
// repeated on every page), the warnings and the fixed line.
platform::report::Report strengthReport(const platform::report::Report::Fields& design, const StrengthInputs& inputs,
                                        TextUnits units, const StrengthTexts& texts);

} // namespace mastplan
