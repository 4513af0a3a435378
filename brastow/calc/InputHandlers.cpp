#include "MastCalculation.h"
#include "MastTexts.h"

#include "Rounding.h"

namespace brastow {

using platform::Single;

// A list without a selected item (ListIndex -1, which a mast file can set)
// has no ItemData to take a factor from: its handler keeps the factors of
// the last chosen item and recalculates all the same.

void MastCalculation::cboYachtType_Click()
{
    std::int32_t itemData = 0;
    if (SelectedItemData(List::cboYachtType, &itemData))
        YachtFactor = Single(itemData / 100.0);
    Recalculate();
}

void MastCalculation::cboWoodType_Click()
{
    std::int32_t itemData = 0;
    if (SelectedItemData(List::cboWoodType, &itemData))
        WoodDensity = Single(itemData / 1728.0);
    Recalculate();
}

void MastCalculation::cboWallThickness_Click()
{
    std::int32_t itemData = 0;
    if (SelectedItemData(List::cboWallThickness, &itemData)) {
        WallFactor = Single((itemData * 2) / 100.0);
        // Any other bore keeps the hollow factor it had.
        if (WallFactor == Single(0.3))
            HollowFactor = Single(1.08);
        else if (WallFactor == Single(0.4))
            HollowFactor = Single(1.04);
        else if (WallFactor == Single(0.5))
            HollowFactor = Single(1.02);
    }
    Recalculate();
}

// A greyed box (value 2) counts as not checked.
void MastCalculation::chkJibHead_Click()
{
    JibFactor = controls_.Value(Check::chkJibHead) == 1 ? Single(1.3) : Single(1.0);
    Recalculate();
}

void MastCalculation::chkRig_Click()
{
    RigFactor = controls_.Value(Check::chkRig) == 1 ? 2 : 0;
    Recalculate();
}

void MastCalculation::hsbSailArea_Change()
{
    controls_.SetText(Box::txtSailArea,
                      BarHandlerText(controls_.Value(Bar::hsbSailArea), SquareMetresPerSquareFoot, UnitsFlag));
    Recalculate();
}

void MastCalculation::vsbFootTaper_Change()
{
    ShowBarInput(Box::txtFootTaper, Bar::vsbFootTaper);
    Recalculate();
}

void MastCalculation::vsbTaper_Change()
{
    ShowBarInput(Box::txtTaper, Bar::vsbTaper);
    if (controls_.Value(Bar::vsbTaper) < controls_.Value(Bar::vsbFootTaper)) {
        // Runs vsbFootTaper_Change to its end, recalculation included.
        controls_.SetValue(Bar::vsbFootTaper, controls_.Value(Bar::vsbTaper));
        ShowBarInput(Box::txtFootTaper, Bar::vsbTaper);
    }
    // Never below the foot bar's value now, so it does not move it.
    controls_.SetTopEnd(Bar::vsbFootTaper, controls_.Value(Bar::vsbTaper));
    Recalculate();
}

void MastCalculation::vsbMastLength_Change()
{
    ShowBarInput(Box::txtMastLength, Bar::vsbMastLength);
    if (controls_.Value(Bar::vsbMastLength) < controls_.Value(Bar::vsbTaper)) {
        // Runs vsbTaper_Change to its end, which may pull the foot bar down.
        controls_.SetValue(Bar::vsbTaper, controls_.Value(Bar::vsbMastLength));
        ShowBarInput(Box::txtTaper, Bar::vsbMastLength);
    }
    controls_.SetTopEnd(Bar::vsbTaper, controls_.Value(Bar::vsbMastLength));
    controls_.SetTopEnd(Bar::vsbFootTaper, controls_.Value(Bar::vsbTaper));
    Recalculate();
}

void MastCalculation::ShowBarInput(Box box, Bar bar)
{
    controls_.SetText(box, BarHandlerText(controls_.Value(bar), CentimetresPerInch, UnitsFlag));
}

} // namespace brastow
