#include "MastCalculation.h"
#include "MastTexts.h"

#include "Rounding.h"

namespace brastow {

using platform::Single;

namespace {

// Two values of pi belong to the results: 3.14 in every cylinder volume and
// 0.26175 (3.141 / 12) as pi / 12 in the frustum volume.
constexpr double CylinderPi = 3.14;
constexpr double FrustumPiOver12 = 0.26175;

double Square(double x) { return x * x; }

} // namespace

void MastCalculation::CalculateCOG()
{
    const double L = Single(controls_.Value(Bar::vsbMastLength));
    const double T = Single(controls_.Value(Bar::vsbTaper));
    const double F = Single(controls_.Value(Bar::vsbFootTaper));
    const double D = COGMaxDia;
    const double Dh = COGMinDia;
    const double Df = COGFootDia;

    // Middle cylinder from F up to T (zero length when T = F).
    const float Vmid = Single((Square(D / 2) * CylinderPi) * (T - F));
    const float Zmid = Single((T - F) / 2 + F);

    // Each taper is a cylinder of its small diameter over the whole taper
    // plus the rest of the frustum, taken as a cone whose centre of gravity
    // lies a third of the taper length from the wide end.
    float Vtop = 0;
    float Ztop = 0;
    if (T != L) {
        Vtop = Single((Square(Dh) + (Square(D) + Dh * D)) * ((L - T) * FrustumPiOver12));
        const float Vcyl = Single((Square(Dh / 2) * CylinderPi) * (L - T));
        const float Zcyl = Single((L - T) / 2 + T);
        const float Vcone = Single(static_cast<double>(Vtop) - Vcyl);
        const float Zcone = Single((L - T) / 3 + T);
        Ztop = Single((static_cast<double>(Vcone) * Zcone + static_cast<double>(Vcyl) * Zcyl)
                      / (static_cast<double>(Vcyl) + Vcone));
    }

    float Vfoot = 0;
    float Zfoot = 0;
    if (F != 0) {
        Vfoot = Single((Square(Df) + (Square(D) + Df * D)) * (F * FrustumPiOver12));
        const float VfCyl = Single((Square(Df / 2) * CylinderPi) * F);
        const float ZfCyl = Single(F / 2);
        const float VfCone = Single(static_cast<double>(Vfoot) - VfCyl);
        const float ZfCone = Single((F + F) / 3);
        Zfoot = Single((static_cast<double>(VfCyl) * ZfCyl + static_cast<double>(VfCone) * ZfCone)
                       / (static_cast<double>(VfCyl) + VfCone));
    }

    const double vfoot = Vfoot, vmid = Vmid, vtop = Vtop;
    VertCOG = Single(((vfoot * Zfoot + vmid * Zmid) + static_cast<double>(Ztop) * vtop) / ((vfoot + vtop) + vmid));
    MastWeight = Single(((vmid + vfoot) + vtop) * WoodDensity);
}

void MastCalculation::UpdateWeightCOG()
{
    COGMinDia = MinDia;
    COGMaxDia = MaxDia;
    COGFootDia = FootDia;
    CalculateCOG();
    controls_.SetText(Box::txtVertCOG, CentreOfGravityText(VertCOG, UnitsFlag));
    controls_.SetText(Box::txtWeight, WeightText(MastWeight, UnitsFlag));

    COGMinDia = SMinDia;
    COGMaxDia = SMaxDia;
    COGFootDia = SFootDia;
    CalculateCOG();
    controls_.SetText(Box::txtSVertCOG, CentreOfGravityText(VertCOG, UnitsFlag));
    controls_.SetText(Box::txtSWeight, WeightText(MastWeight, UnitsFlag));

    // The hollow mast is its outer shape less its bore.
    COGMinDia = HMinDia;
    COGMaxDia = HMaxDia;
    COGFootDia = HFootDia;
    CalculateCOG();
    const float outerWeight = MastWeight;

    const double wallFactor = WallFactor;
    COGMinDia = Single(COGMinDia - COGMinDia * wallFactor);
    COGMaxDia = Single(COGMaxDia - COGMaxDia * wallFactor);
    COGFootDia = Single(COGFootDia - COGFootDia * wallFactor);
    CalculateCOG();
    controls_.SetText(Box::txtHVertCOG, CentreOfGravityText(VertCOG, UnitsFlag));
    controls_.SetText(Box::txtHWeight, HollowWeightText(outerWeight, MastWeight, UnitsFlag));
}

} // namespace brastow
