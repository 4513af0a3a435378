#include "MastCalculation.h"
#include "MastTexts.h"

#include "platform/numbers/Rounding.h"

namespace brastow {

using platform::single;

// A list without a selected item (ListIndex -1, which a mast file can set)
// has no ItemData to take a factor from: its handler keeps the factors of
// the last chosen item and recalculates all the same.

void MastCalculation::cboYachtType_Click()
{
    std::int32_t itemData = 0;
    if (selectedItemData(List::cboYachtType, &itemData))
        YachtFactor = single(itemData / 100.0);
    recalculate();
}

void MastCalculation::cboWoodType_Click()
{
    woodIndex_ = controls_.ListIndex(List::cboWoodType);
    std::int32_t itemData = 0;
    if (selectedItemData(List::cboWoodType, &itemData))
        WoodDensity = single(itemData / 1728.0);
    recalculate();
}

void MastCalculation::cboWallThickness_Click()
{
    std::int32_t itemData = 0;
    if (selectedItemData(List::cboWallThickness, &itemData)) {
        WallFactor = single((itemData * 2) / 100.0);
        // Any other bore keeps the hollow factor it had.
        if (WallFactor == single(0.3))
            HollowFactor = single(1.08);
        else if (WallFactor == single(0.4))
            HollowFactor = single(1.04);
        else if (WallFactor == single(0.5))
            HollowFactor = single(1.02);
    }
    recalculate();
}

// A greyed box (value 2) counts as not checked.
void MastCalculation::chkJibHead_Click()
{
    JibFactor = controls_.value(Check::chkJibHead) == 1 ? single(1.3) : single(1.0);
    recalculate();
}

void MastCalculation::chkRig_Click()
{
    RigFactor = controls_.value(Check::chkRig) == 1 ? 2 : 0;
    recalculate();
}

void MastCalculation::hsbSailArea_Change()
{
    controls_.setText(Box::txtSailArea,
                      barHandlerText(controls_.value(Bar::hsbSailArea), SquareMetresPerSquareFoot, UnitsFlag));
    recalculate();
}

void MastCalculation::vsbFootTaper_Change()
{
    showBarInput(Box::txtFootTaper, Bar::vsbFootTaper);
    recalculate();
}

void MastCalculation::vsbTaper_Change()
{
    showBarInput(Box::txtTaper, Bar::vsbTaper);
    if (controls_.value(Bar::vsbTaper) < controls_.value(Bar::vsbFootTaper)) {
        // Runs vsbFootTaper_Change to its end, recalculation included.
        controls_.setValue(Bar::vsbFootTaper, controls_.value(Bar::vsbTaper));
        showBarInput(Box::txtFootTaper, Bar::vsbTaper);
    }
    // Never below the foot bar's value now, so it does not move it.
    controls_.setTopEnd(Bar::vsbFootTaper, controls_.value(Bar::vsbTaper));
    recalculate();
}

void MastCalculation::vsbMastLength_Change()
{
    showBarInput(Box::txtMastLength, Bar::vsbMastLength);
    if (controls_.value(Bar::vsbMastLength) < controls_.value(Bar::vsbTaper)) {
        // Runs vsbTaper_Change to its end, which may pull the foot bar down.
        controls_.setValue(Bar::vsbTaper, controls_.value(Bar::vsbMastLength));
        showBarInput(Box::txtTaper, Bar::vsbMastLength);
    }
    controls_.setTopEnd(Bar::vsbTaper, controls_.value(Bar::vsbMastLength));
    controls_.setTopEnd(Bar::vsbFootTaper, controls_.value(Bar::vsbTaper));
    recalculate();
}

void MastCalculation::showBarInput(Box box, Bar bar)
{
    controls_.setText(box, barHandlerText(controls_.value(bar), CentimetresPerInch, UnitsFlag));
}

MastHandler handlerOf(Bar bar)
{
    switch (bar) {
    case Bar::hsbSailArea: return &MastCalculation::hsbSailArea_Change;
    case Bar::vsbMastLength: return &MastCalculation::vsbMastLength_Change;
    case Bar::vsbTaper: return &MastCalculation::vsbTaper_Change;
    case Bar::vsbFootTaper: return &MastCalculation::vsbFootTaper_Change;
    }
    return nullptr;
}

MastHandler handlerOf(Check check)
{
    switch (check) {
    case Check::chkJibHead: return &MastCalculation::chkJibHead_Click;
    case Check::chkRig: return &MastCalculation::chkRig_Click;
    case Check::chkUnits: return &MastCalculation::chkUnits_Click;
    }
    return nullptr;
}

MastHandler handlerOf(List list)
{
    switch (list) {
    case List::cboYachtType: return &MastCalculation::cboYachtType_Click;
    case List::cboWoodType: return &MastCalculation::cboWoodType_Click;
    case List::cboWallThickness: return &MastCalculation::cboWallThickness_Click;
    }
    return nullptr;
}

} // namespace brastow
