#include "MastCalculation.h"
#include "MastTexts.h"

#include "platform/numbers/Rounding.h"

namespace brastow {

using platform::single;

namespace {

// Two values of pi belong to the results: 3.14 in every cylinder volume and
// 0.26175 (3.141 / 12) as pi / 12 in the frustum volume.
constexpr double CylinderPi = 3.14;
constexpr double FrustumPiOver12 = 0.26175;

double square(double x) { return x * x; }

} // namespace

void MastCalculation::CalculateCOG()
{
    const double L = single(controls_.value(Bar::vsbMastLength));
    const double T = single(controls_.value(Bar::vsbTaper));
    const double F = single(controls_.value(Bar::vsbFootTaper));
    const double D = COGMaxDia;
    const double Dh = COGMinDia;
    const double Df = COGFootDia;

    // Middle cylinder from F up to T (zero length when T = F).
    const float Vmid = single((square(D / 2) * CylinderPi) * (T - F));
    const float Zmid = single((T - F) / 2 + F);

    // Each taper is a cylinder of its small diameter over the whole taper
    // plus the rest of the frustum, taken as a cone whose centre of gravity
    // lies a third of the taper length from the wide end.
    float Vtop = 0;
    float Ztop = 0;
    if (T != L) {
        Vtop = single((square(Dh) + (square(D) + Dh * D)) * ((L - T) * FrustumPiOver12));
        const float Vcyl = single((square(Dh / 2) * CylinderPi) * (L - T));
        const float Zcyl = single((L - T) / 2 + T);
        const float Vcone = single(static_cast<double>(Vtop) - Vcyl);
        const float Zcone = single((L - T) / 3 + T);
        Ztop = single((static_cast<double>(Vcone) * Zcone + static_cast<double>(Vcyl) * Zcyl)
                      / (static_cast<double>(Vcyl) + Vcone));
    }

    float Vfoot = 0;
    float Zfoot = 0;
    if (F != 0) {
        Vfoot = single((square(Df) + (square(D) + Df * D)) * (F * FrustumPiOver12));
        const float VfCyl = single((square(Df / 2) * CylinderPi) * F);
        const float ZfCyl = single(F / 2);
        const float VfCone = single(static_cast<double>(Vfoot) - VfCyl);
        const float ZfCone = single((F + F) / 3);
        Zfoot = single((static_cast<double>(VfCyl) * ZfCyl + static_cast<double>(VfCone) * ZfCone)
                       / (static_cast<double>(VfCyl) + VfCone));
    }

    const double vfoot = Vfoot, vmid = Vmid, vtop = Vtop;
    VertCOG = single(((vfoot * Zfoot + vmid * Zmid) + static_cast<double>(Ztop) * vtop) / ((vfoot + vtop) + vmid));
    MastWeight = single(((vmid + vfoot) + vtop) * WoodDensity);
}

void MastCalculation::UpdateWeightCOG()
{
    COGMinDia = MinDia;
    COGMaxDia = MaxDia;
    COGFootDia = FootDia;
    CalculateCOG();
    controls_.setText(Box::txtVertCOG, centreOfGravityText(VertCOG, UnitsFlag));
    controls_.setText(Box::txtWeight, weightText(MastWeight, UnitsFlag));

    COGMinDia = SMinDia;
    COGMaxDia = SMaxDia;
    COGFootDia = SFootDia;
    CalculateCOG();
    controls_.setText(Box::txtSVertCOG, centreOfGravityText(VertCOG, UnitsFlag));
    controls_.setText(Box::txtSWeight, weightText(MastWeight, UnitsFlag));

    // The hollow mast is its outer shape less its bore.
    COGMinDia = HMinDia;
    COGMaxDia = HMaxDia;
    COGFootDia = HFootDia;
    CalculateCOG();
    const float outerWeight = MastWeight;

    const double wallFactor = WallFactor;
    COGMinDia = single(COGMinDia - COGMinDia * wallFactor);
    COGMaxDia = single(COGMaxDia - COGMaxDia * wallFactor);
    COGFootDia = single(COGFootDia - COGFootDia * wallFactor);
    CalculateCOG();
    controls_.setText(Box::txtHVertCOG, centreOfGravityText(VertCOG, UnitsFlag));
    controls_.setText(Box::txtHWeight, hollowWeightText(outerWeight, MastWeight, UnitsFlag));
}

} // namespace brastow
