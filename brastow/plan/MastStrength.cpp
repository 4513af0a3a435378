/*
 * Builds the strength check's input from the calculated design. strengthMastsOf takes the
 * outlines, has weightsOf weigh the three masts, and joins each profile with its weight and label
 * names. Weighing borrows the calculation's COG diameters, MastWeight and VertCOG, so these must
 * be saved before the first weighing and restored after the last.
 */
#include "MastStrength.h"

#include "StationTable.h"

#include "brastow/calc/MastCalculation.h"
#include "brastow/calc/MastControls.h"

#include "platform/numbers/Rounding.h"

namespace brastow::plan {

namespace {

// The outline as the station table interpolates it: the foot taper up to F,
// the cylinder up to T, the masthead taper up to L.
mastplan::MastProfile profileOf(const MastShape& shape, const TaperedDiameters& mast)
{
    mastplan::MastProfile profile;
    const double L = shape.length, T = shape.taperStart, F = shape.footTaperStart;
    // Without a foot taper the profile starts at height 0 with the body diameter, and the foot
    // diameter is not used.
    if (F > 0)
        profile.points.push_back({0, mast.foot});
    profile.points.push_back({F > 0 ? F : 0, mast.body});
    // A point is added only above the last one, so heights strictly increase. F 40, T 200 and L
    // 300 give points at 0, 40, 200 and 300; with T also 300 the last is skipped and the body
    // diameter runs to the top.
    if (T > profile.points.back().height)
        profile.points.push_back({T, mast.body});
    if (L > profile.points.back().height)
        profile.points.push_back({L, mast.masthead});
    return profile;
}

// The three weights the main window shows, by the calculation's own
// CalculateCOG; the exchange values are put back as they were.
struct Weights {
    float solidUnstayed = 0, solidStayed = 0;
    double hollowStayed = 0;
};

Weights weightsOf(MastCalculation& c)
{
    const float minDia = c.COGMinDia, maxDia = c.COGMaxDia, footDia = c.COGFootDia;
    const float weight = c.MastWeight, centre = c.VertCOG;
    // CalculateCOG takes its diameters from the three COG members and leaves its result in
    // MastWeight, so each call overwrites the weight before it; hence the copy returned.
    const auto weigh = [&c](float min, float max, float foot) {
        c.COGMinDia = min;
        c.COGMaxDia = max;
        c.COGFootDia = foot;
        c.CalculateCOG();
        return c.MastWeight;
    };
    Weights w;
    w.solidUnstayed = weigh(c.MinDia, c.MaxDia, c.FootDia);
    w.solidStayed = weigh(c.SMinDia, c.SMaxDia, c.SFootDia);
    const float outer = weigh(c.HMinDia, c.HMaxDia, c.HFootDia);
    const double wall = c.WallFactor;
    // The bore is the outer diameter times 1 - wall, rounded to single precision: 4 inches with a
    // wall factor of 0.25 gives 3.
    const auto bore = [wall](float d) { return platform::single(d - d * wall); };
    const float boreWeight = weigh(bore(c.HMinDia), bore(c.HMaxDia), bore(c.HFootDia));
    // The hollow mast weighs its outer shape as if solid, less a solid of the bore's shape.
    w.hollowStayed = double(outer) - double(boreWeight);
    c.COGMinDia = minDia;
    c.COGMaxDia = maxDia;
    c.COGFootDia = footDia;
    c.MastWeight = weight;
    c.VertCOG = centre;
    return w;
}

} // namespace

mastplan::MastSet strengthMastsOf(MastCalculation& calculation, const MastControls& controls)
{
    const MastOutlines outlines = outlinesOf(calculation, controls);
    const Weights weights = weightsOf(calculation);
    // A taper that starts at or above the masthead is no taper, so the check gets no start for it.
    const std::optional<double> taperStart = outlines.shape.taperStart < outlines.shape.length
        ? std::optional<double>(outlines.shape.taperStart)
        : std::nullopt;

    mastplan::MastSet set;
    set.program = mastplan::Program::Brastow;
    set.wood = mastplan::woodStrengthAt(controls.ListIndex(List::cboWoodType));

    // The unstayed mast has its two flags the other way round from the stayed ones, and an empty
    // name where they give a crushing label.
    mastplan::CheckedMast unstayed{QStringLiteral("Solid unstayed"), QStringLiteral("solid unstayed mast"),
                                   profileOf(outlines.shape, outlines.solidUnstayed), taperStart, true, false,
                                   double(weights.solidUnstayed), {}, QStringLiteral("lblWeightShareUnstayed")};
    mastplan::CheckedMast solid{QStringLiteral("Solid stayed"), QStringLiteral("solid stayed mast"),
                                profileOf(outlines.shape, outlines.solidStayed), taperStart, false, true,
                                double(weights.solidStayed), QStringLiteral("lblCrushingSolid"),
                                QStringLiteral("lblWeightShareStayed")};
    mastplan::CheckedMast hollow{QStringLiteral("Hollow stayed"), QStringLiteral("hollow stayed mast"),
                                 profileOf(outlines.shape, outlines.hollowStayed), taperStart, false, true,
                                 weights.hollowStayed, QStringLiteral("lblCrushingHollow"),
                                 QStringLiteral("lblWeightShareHollow")};
    // The same share of the diameter that weightsOf uses, 0.75 for a wall factor of 0.25. It must
    // be set before the next line, which copies the masts into the set.
    hollow.profile.bore = mastplan::Bore::round(1 - outlines.wallFactor);
    set.masts = {unstayed, solid, hollow};
    return set;
}

mastplan::TextUnits strengthUnitsOf(const MastCalculation& calculation)
{
    return {mastplan::Program::Brastow, calculation.UnitsFlag == 1};
}

} // namespace brastow::plan
