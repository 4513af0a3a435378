#include "MastStrength.h"

#include "brastow/calc/MastCalculation.h"
#include "plan/outline/MastOutline.h"

namespace brastow::plan {

namespace {

// The outline as the station table interpolates it: the foot taper up to F,
// the cylinder up to T, the masthead taper up to L; taken straight from the
// snapshot and its figures.
mastplan::MastProfile profileOf(const MastInputs& shape, const MastDiameters& mast)
{
    mastplan::MastProfile profile;
    const double L = shape.length, T = shape.taperStart, F = shape.footTaperStart;
    if (F > 0)
        profile.points.push_back({0, mast.foot});
    profile.points.push_back({F > 0 ? F : 0, mast.body});
    if (T > profile.points.back().height)
        profile.points.push_back({T, mast.body});
    if (L > profile.points.back().height)
        profile.points.push_back({L, mast.masthead});
    return profile;
}

} // namespace

mastplan::MastSet strengthMastsOf(const MastCalculation& calculation)
{
    const MastInputs& inputs = calculation.inputs();
    const MastFigures& figures = calculation.figures();
    const std::optional<double> taperStart =
        inputs.taperStart < inputs.length ? std::optional<double>(inputs.taperStart) : std::nullopt;

    mastplan::MastSet set;
    set.wood = mastplan::woodStrengthAt(inputs.woodIndex);

    using mastplan::MastKind;
    mastplan::CheckedMast unstayed{MastKind::SolidUnstayed,
                                   QStringLiteral("Solid unstayed"),
                                   QStringLiteral("solid unstayed mast"),
                                   profileOf(inputs, figures.solidUnstayed),
                                   taperStart,
                                   true,
                                   false,
                                   double(figures.unstayedWeight.weight)};
    mastplan::CheckedMast solid{MastKind::SolidStayed,
                                QStringLiteral("Solid stayed"),
                                QStringLiteral("solid stayed mast"),
                                profileOf(inputs, figures.solidStayed),
                                taperStart,
                                false,
                                true,
                                double(figures.stayedWeight.weight)};
    mastplan::CheckedMast hollow{MastKind::HollowStayed,
                                 QStringLiteral("Hollow stayed"),
                                 QStringLiteral("hollow stayed mast"),
                                 profileOf(inputs, figures.hollowStayed),
                                 taperStart,
                                 false,
                                 true,
                                 figures.hollowWeight()};
    hollow.profile.bore = mastplan::Bore::round(mastplan::boreFraction(inputs.wallFactor));
    set.masts = {unstayed, solid, hollow};
    return set;
}

mastplan::TextUnits strengthUnitsOf(const MastCalculation& calculation)
{
    // Heights in centimetres, as the station table has them; a solid mast's
    // bending table needs no wall.
    return {calculation.UnitsFlag == 1, mastplan::MetricLength::Centimetres, false};
}

} // namespace brastow::plan
