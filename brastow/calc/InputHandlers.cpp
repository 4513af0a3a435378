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

// The recalculation every handler ends with: a snapshot of the bars and the
// factors, the pure figures of it, stored and shown. Form_Load makes it once,
// after its selections.
void MastCalculation::recalculate()
{
    if (loading_)
        return;
    UpdateDia();
    UpdateWeightCOG();
}

MastInputs MastCalculation::inputsNow() const
{
    MastInputs in;
    in.sailArea = controls_.value(Bar::hsbSailArea);
    in.length = controls_.value(Bar::vsbMastLength);
    in.taperStart = controls_.value(Bar::vsbTaper);
    in.footTaperStart = controls_.value(Bar::vsbFootTaper);
    in.rigFactor = RigFactor;
    in.yachtFactor = YachtFactor;
    in.jibFactor = JibFactor;
    in.wallFactor = WallFactor;
    in.hollowFactor = HollowFactor;
    in.woodDensity = WoodDensity;
    in.woodIndex = woodIndex_;
    return in;
}

void MastCalculation::UpdateDia()
{
    inputs_ = inputsNow();
    diametersOf(inputs_, figures_);
    const MastDiameters& u = figures_.solidUnstayed;
    const MastDiameters& s = figures_.solidStayed;
    const MastDiameters& h = figures_.hollowStayed;
    MaxDia = u.body, MinDia = u.masthead, FootDia = u.foot;
    SMaxDia = s.body, SMinDia = s.masthead, SFootDia = s.foot;
    HMaxDia = h.body, HMinDia = h.masthead, HFootDia = h.foot;
    controls_.setText(Box::txtMaxDia, diameterText(MaxDia, UnitsFlag));
    controls_.setText(Box::txtMinDia, diameterText(MinDia, UnitsFlag));
    controls_.setText(Box::txtFootDia, diameterText(FootDia, UnitsFlag));
    controls_.setText(Box::txtSMaxDia, diameterText(SMaxDia, UnitsFlag));
    controls_.setText(Box::txtSMinDia, diameterText(SMinDia, UnitsFlag));
    controls_.setText(Box::txtSFootDia, diameterText(SFootDia, UnitsFlag));
    controls_.setText(Box::txtHMaxDia, diameterText(HMaxDia, UnitsFlag));
    controls_.setText(Box::txtHMinDia, diameterText(HMinDia, UnitsFlag));
    controls_.setText(Box::txtHFootDia, diameterText(HFootDia, UnitsFlag));
}

void MastCalculation::CalculateCOG()
{
    const Weighed w = weigh({COGMinDia, COGMaxDia, COGFootDia}, inputsNow());
    MastWeight = w.weight;
    VertCOG = w.centre;
}

// Weighs the diameters the state holds, each mast once, and leaves the bore
// of the hollow mast and its weight in the exchange values.
void MastCalculation::UpdateWeightCOG()
{
    inputs_ = inputsNow();
    figures_.solidUnstayed = {MinDia, MaxDia, FootDia};
    figures_.solidStayed = {SMinDia, SMaxDia, SFootDia};
    figures_.hollowStayed = {HMinDia, HMaxDia, HFootDia};
    weightsOf(inputs_, figures_);
    const MastFigures& f = figures_;
    controls_.setText(Box::txtVertCOG, centreOfGravityText(f.unstayedWeight.centre, UnitsFlag));
    controls_.setText(Box::txtWeight, weightText(f.unstayedWeight.weight, UnitsFlag));
    controls_.setText(Box::txtSVertCOG, centreOfGravityText(f.stayedWeight.centre, UnitsFlag));
    controls_.setText(Box::txtSWeight, weightText(f.stayedWeight.weight, UnitsFlag));

    COGMinDia = f.bore.masthead;
    COGMaxDia = f.bore.body;
    COGFootDia = f.bore.foot;
    MastWeight = f.boreWeight.weight;
    VertCOG = f.boreWeight.centre;
    controls_.setText(Box::txtHVertCOG, centreOfGravityText(VertCOG, UnitsFlag));
    controls_.setText(Box::txtHWeight, hollowWeightText(f.hollowOuterWeight.weight, MastWeight, UnitsFlag));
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
