#include "MastCalculation.h"
#include "MastTexts.h"

namespace brastow {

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

} // namespace brastow
