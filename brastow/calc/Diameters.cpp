#include "MastCalculation.h"
#include "MastTexts.h"

#include "Rounding.h"

#include <cmath>

namespace brastow {

using platform::Single;

namespace {

// Share of the diameter before tapers left at the masthead.
double MastheadFactor(double S, float jibFactor)
{
    return S / 2000 + 0.55 * jibFactor;
}

constexpr double FootFactor = 0.85;

} // namespace

void MastCalculation::UpdateDia()
{
    const double S = controls_.Value(Bar::hsbSailArea);
    const double L = controls_.Value(Bar::vsbMastLength);

    // Solid unstayed mast. The exponent is 0.333, not one third: the results
    // depend on it.
    const double P = (S / 1000 * (RigFactor + 1) + 1.5) * (16 * S * (S / 1000 + 1) * L) / 15700;
    MaxDia = Single(std::pow(P, 0.333) * YachtFactor);
    if (controls_.Value(Bar::vsbTaper) == L)
        MinDia = MaxDia;
    else
        MinDia = Single(MastheadFactor(S, JibFactor) * MaxDia);
    if (controls_.Value(Bar::vsbFootTaper) == 0)
        FootDia = MaxDia;
    else
        FootDia = Single(FootFactor * MaxDia);
    controls_.SetText(Box::txtMaxDia, DiameterText(MaxDia, UnitsFlag));
    controls_.SetText(Box::txtMinDia, DiameterText(MinDia, UnitsFlag));
    controls_.SetText(Box::txtFootDia, DiameterText(FootDia, UnitsFlag));

    // Solid stayed mast; L / 12 is the length in feet.
    SMaxDia = Single((0.12 * std::pow(S, 0.5) + (0.01 * RigFactor + 0.06) * L / 12) * YachtFactor);
    if (controls_.Value(Bar::vsbTaper) == L)
        SMinDia = SMaxDia;
    else
        SMinDia = Single(MastheadFactor(S, JibFactor) * SMaxDia);
    if (controls_.Value(Bar::vsbFootTaper) == 0)
        SFootDia = SMaxDia;
    else
        SFootDia = Single(FootFactor * SMaxDia);
    controls_.SetText(Box::txtSMaxDia, DiameterText(SMaxDia, UnitsFlag));
    controls_.SetText(Box::txtSMinDia, DiameterText(SMinDia, UnitsFlag));
    controls_.SetText(Box::txtSFootDia, DiameterText(SFootDia, UnitsFlag));

    // Hollow stayed mast, outer diameters; its foot comes from HMaxDia.
    const double hollowFactor = HollowFactor;
    HMaxDia = Single(hollowFactor * SMaxDia);
    HMinDia = Single(hollowFactor * SMinDia);
    if (controls_.Value(Bar::vsbFootTaper) == 0)
        HFootDia = HMaxDia;
    else
        HFootDia = Single(FootFactor * HMaxDia);
    controls_.SetText(Box::txtHMaxDia, DiameterText(HMaxDia, UnitsFlag));
    controls_.SetText(Box::txtHMinDia, DiameterText(HMinDia, UnitsFlag));
    controls_.SetText(Box::txtHFootDia, DiameterText(HFootDia, UnitsFlag));
}

} // namespace brastow
