#include "MastCalculation.h"
#include "MastTexts.h"

#include "platform/numbers/Rounding.h"

#include <cmath>

namespace brastow {

using platform::single;

namespace {

// Share of the diameter before tapers left at the masthead.
double mastheadFactor(double S, float jibFactor)
{
    return S / 2000 + 0.55 * jibFactor;
}

constexpr double FootFactor = 0.85;

} // namespace

void MastCalculation::UpdateDia()
{
    const double S = controls_.value(Bar::hsbSailArea);
    const double L = controls_.value(Bar::vsbMastLength);

    // Solid unstayed mast. The exponent is 0.333, not one third: the results
    // depend on it.
    const double P = (S / 1000 * (RigFactor + 1) + 1.5) * (16 * S * (S / 1000 + 1) * L) / 15700;
    MaxDia = single(std::pow(P, 0.333) * YachtFactor);
    if (controls_.value(Bar::vsbTaper) == L)
        MinDia = MaxDia;
    else
        MinDia = single(mastheadFactor(S, JibFactor) * MaxDia);
    if (controls_.value(Bar::vsbFootTaper) == 0)
        FootDia = MaxDia;
    else
        FootDia = single(FootFactor * MaxDia);
    controls_.setText(Box::txtMaxDia, diameterText(MaxDia, UnitsFlag));
    controls_.setText(Box::txtMinDia, diameterText(MinDia, UnitsFlag));
    controls_.setText(Box::txtFootDia, diameterText(FootDia, UnitsFlag));

    // Solid stayed mast; L / 12 is the length in feet.
    SMaxDia = single((0.12 * std::pow(S, 0.5) + (0.01 * RigFactor + 0.06) * L / 12) * YachtFactor);
    if (controls_.value(Bar::vsbTaper) == L)
        SMinDia = SMaxDia;
    else
        SMinDia = single(mastheadFactor(S, JibFactor) * SMaxDia);
    if (controls_.value(Bar::vsbFootTaper) == 0)
        SFootDia = SMaxDia;
    else
        SFootDia = single(FootFactor * SMaxDia);
    controls_.setText(Box::txtSMaxDia, diameterText(SMaxDia, UnitsFlag));
    controls_.setText(Box::txtSMinDia, diameterText(SMinDia, UnitsFlag));
    controls_.setText(Box::txtSFootDia, diameterText(SFootDia, UnitsFlag));

    // Hollow stayed mast, outer diameters; its foot comes from HMaxDia.
    const double hollowFactor = HollowFactor;
    HMaxDia = single(hollowFactor * SMaxDia);
    HMinDia = single(hollowFactor * SMinDia);
    if (controls_.value(Bar::vsbFootTaper) == 0)
        HFootDia = HMaxDia;
    else
        HFootDia = single(FootFactor * HMaxDia);
    controls_.setText(Box::txtHMaxDia, diameterText(HMaxDia, UnitsFlag));
    controls_.setText(Box::txtHMinDia, diameterText(HMinDia, UnitsFlag));
    controls_.setText(Box::txtHFootDia, diameterText(HFootDia, UnitsFlag));
}

} // namespace brastow
