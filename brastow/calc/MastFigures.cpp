#include "MastFigures.h"

#include "platform/numbers/Rounding.h"

#include <cmath>

namespace brastow {

using platform::single;

namespace {

// Share of the diameter before tapers left at the masthead.
double mastheadFactor(double S, float jibFactor) { return S / 2000 + 0.55 * jibFactor; }

constexpr double FootFactor = 0.85;

// Two values of pi belong to the results: 3.14 in every cylinder volume and
// 0.26175 (3.141 / 12) as pi / 12 in the frustum volume.
constexpr double CylinderPi = 3.14;
constexpr double FrustumPiOver12 = 0.26175;

double square(double x) { return x * x; }

} // namespace

void diametersOf(const MastInputs& in, MastFigures& f)
{
    const double S = in.sailArea;
    const double L = in.length;
    const bool noMastheadTaper = in.taperStart == L;
    const bool noFootTaper = in.footTaperStart == 0;

    // Solid unstayed mast. The exponent is 0.333, not one third: the results
    // depend on it.
    const double P = (S / 1000 * (in.rigFactor + 1) + 1.5) * (16 * S * (S / 1000 + 1) * L) / 15700;
    MastDiameters& u = f.solidUnstayed;
    u.body = single(std::pow(P, 0.333) * in.yachtFactor);
    u.masthead = noMastheadTaper ? u.body : single(mastheadFactor(S, in.jibFactor) * u.body);
    u.foot = noFootTaper ? u.body : single(FootFactor * u.body);

    // Solid stayed mast; L / 12 is the length in feet.
    MastDiameters& s = f.solidStayed;
    s.body = single((0.12 * std::pow(S, 0.5) + (0.01 * in.rigFactor + 0.06) * L / 12) * in.yachtFactor);
    s.masthead = noMastheadTaper ? s.body : single(mastheadFactor(S, in.jibFactor) * s.body);
    s.foot = noFootTaper ? s.body : single(FootFactor * s.body);

    // Hollow stayed mast, outer diameters; its foot comes from its body.
    const double hollowFactor = in.hollowFactor;
    MastDiameters& h = f.hollowStayed;
    h.body = single(hollowFactor * s.body);
    h.masthead = single(hollowFactor * s.masthead);
    h.foot = noFootTaper ? h.body : single(FootFactor * h.body);
}

Weighed weigh(const MastDiameters& shape, const MastInputs& in)
{
    const double L = single(in.length);
    const double T = single(in.taperStart);
    const double F = single(in.footTaperStart);
    const double D = shape.body;
    const double Dh = shape.masthead;
    const double Df = shape.foot;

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
    Weighed w;
    w.centre = single(((vfoot * Zfoot + vmid * Zmid) + static_cast<double>(Ztop) * vtop) / ((vfoot + vtop) + vmid));
    w.weight = single(((vmid + vfoot) + vtop) * in.woodDensity);
    return w;
}

float boreOf(float outer, float wallFactor)
{
    const double d = outer;
    return single(d - d * double(wallFactor));
}

void weightsOf(const MastInputs& in, MastFigures& f)
{
    f.unstayedWeight = weigh(f.solidUnstayed, in);
    f.stayedWeight = weigh(f.solidStayed, in);
    f.hollowOuterWeight = weigh(f.hollowStayed, in);
    f.bore = {boreOf(f.hollowStayed.masthead, in.wallFactor), boreOf(f.hollowStayed.body, in.wallFactor),
              boreOf(f.hollowStayed.foot, in.wallFactor)};
    f.boreWeight = weigh(f.bore, in);
}

MastFigures figuresOf(const MastInputs& inputs)
{
    MastFigures figures;
    diametersOf(inputs, figures);
    weightsOf(inputs, figures);
    return figures;
}

} // namespace brastow
