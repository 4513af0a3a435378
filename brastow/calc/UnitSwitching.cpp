#include "MastCalculation.h"
#include "MastTexts.h"

namespace brastow {

// Only texts change: the bars keep inches and square feet, and nothing is
// ever converted back, so switching twice gives the same texts as before.
void MastCalculation::chkUnits_Click()
{
    UnitsFlag = controls_.Value(Check::chkUnits) == 1 ? 1 : 0;
    controls_.SetText(Box::txtMastLength,
                      UnitSwitchText(controls_.Value(Bar::vsbMastLength), CentimetresPerInch, UnitsFlag));
    controls_.SetText(Box::txtTaper, UnitSwitchText(controls_.Value(Bar::vsbTaper), CentimetresPerInch, UnitsFlag));
    controls_.SetText(Box::txtFootTaper,
                      UnitSwitchText(controls_.Value(Bar::vsbFootTaper), CentimetresPerInch, UnitsFlag));
    controls_.SetText(Box::txtSailArea,
                      UnitSwitchText(controls_.Value(Bar::hsbSailArea), SquareMetresPerSquareFoot, UnitsFlag));
    Recalculate();
}

} // namespace brastow
