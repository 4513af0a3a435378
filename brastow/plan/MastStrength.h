#pragma once

#include "plan/strength/StrengthCheck.h"

namespace brastow {
class MastCalculation;
}

namespace brastow::plan {

// The design's three masts as the strength check takes them: the solid
// unstayed mast checked in bending, the solid and hollow stayed masts as
// columns, their outlines as the station table has them (the hollow mast's
// bore its diameter times 1 - wall factor), each with the weight the main
// window shows and the wood of cboWoodType, all from the calculation's last
// recalculation: nothing is weighed again and no control is read.
mastplan::MastSet strengthMastsOf(const MastCalculation& calculation);

// The units of the strength window's texts: those of chkUnits, metric
// lengths in centimetres.
mastplan::TextUnits strengthUnitsOf(const MastCalculation& calculation);

} // namespace brastow::plan
