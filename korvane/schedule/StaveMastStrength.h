#pragma once

#include "StaveSchedule.h"

#include "plan/strength/StrengthCheck.h"

#include <vector>

namespace korvane::schedule {

// The stave schedule's mast as the strength check takes it: the outer
// diameter linear between the rows' stations, heights above the lowest one,
// the bore the regular polygon of the rule's inner radius exactly as the
// weight as built has it, checked both in bending and as a column, weighing
// its weight as built in the wood at `woodIndex` of woods(). Fewer than two
// rows leave the mast without an outline and the set unavailable, with the
// line that asks for a taper.
mastplan::MastSet strengthMastOf(const std::vector<StaveRow>& rows, const DesignInputs& inputs, ThicknessRule rule,
                                 int woodIndex);

// The units of the strength window's texts: korvane's, metric with
// chkMetrics, lengths in millimetres, the bending table with the wall and
// second moment of each station.
mastplan::TextUnits strengthUnitsOf(const DesignInputs& inputs);

} // namespace korvane::schedule
