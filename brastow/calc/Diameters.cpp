/*
 * Turns the bar values and stored factors into the nine mast diameters and writes them to their
 * boxes. UpdateDia takes a fresh snapshot through inputsNow, lets diametersOf fill figures_, then
 * copies the results into the members that UpdateWeightCOG weighs, so it has to run before that.
 */
#include "MastCalculation.h"
#include "MastTexts.h"

namespace brastow {

MastInputs MastCalculation::inputsNow() const
{
    MastInputs in;
    in.sailArea = controls_.value(Bar::hsbSailArea);
    in.length = controls_.value(Bar::vsbMastLength);
    in.taperStart = controls_.value(Bar::vsbTaper);
    in.footTaperStart = controls_.value(Bar::vsbFootTaper);
    // Factors come from the members the handlers last set, not from the controls, so a list with
    // no selection still supplies its previous factor.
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
    // With the taper start equal to the mast length, masthead equals body, so MinDia and MaxDia
    // match.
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

} // namespace brastow
