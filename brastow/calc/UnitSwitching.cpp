#include "MastCalculation.h"
#include "MastTexts.h"

namespace brastow {

// Only texts change: the bars keep inches and square feet, and nothing is
// ever converted back, so switching twice gives the same texts as before.
void MastCalculation::chkUnits_Click()
{
    UnitsFlag = controls_.value(Check::chkUnits) == 1 ? 1 : 0;
    controls_.setText(Box::txtMastLength,
                      unitSwitchText(controls_.value(Bar::vsbMastLength), CentimetresPerInch, UnitsFlag));
    controls_.setText(Box::txtTaper, unitSwitchText(controls_.value(Bar::vsbTaper), CentimetresPerInch, UnitsFlag));
    controls_.setText(Box::txtFootTaper,
                      unitSwitchText(controls_.value(Bar::vsbFootTaper), CentimetresPerInch, UnitsFlag));
    controls_.setText(Box::txtSailArea,
                      unitSwitchText(controls_.value(Bar::hsbSailArea), SquareMetresPerSquareFoot, UnitsFlag));
    recalculate();
}

} // namespace brastow
