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

    // Each mast by its kind and caption ("Solid stayed", in warnings "solid
    // stayed mast"), checked in bending when unstayed, else as a column.
    const auto mast = [&](mastplan::MastKind kind, const char* name, const MastDiameters& diameters, bool unstayed,
                          double weight) {
        const QString caption = QString::fromLatin1(name);
        return mastplan::CheckedMast{kind,
                                     caption,
                                     caption.toLower() + QStringLiteral(" mast"),
                                     profileOf(inputs, diameters),
                                     taperStart,
                                     unstayed,
                                     !unstayed,
                                     weight};
    };
    using mastplan::MastKind;
    const mastplan::CheckedMast unstayed = mast(MastKind::SolidUnstayed, "Solid unstayed", figures.solidUnstayed, true,
                                                double(figures.unstayedWeight.weight));
    const mastplan::CheckedMast solid =
        mast(MastKind::SolidStayed, "Solid stayed", figures.solidStayed, false, double(figures.stayedWeight.weight));
    mastplan::CheckedMast hollow =
        mast(MastKind::HollowStayed, "Hollow stayed", figures.hollowStayed, false, figures.hollowWeight());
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
