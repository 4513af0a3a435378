#include "StaveMastStrength.h"

#include "WeightAsBuilt.h"
#include "korvane/calc/CutOutAngle.h"

namespace korvane::schedule {

mastplan::MastSet strengthMastOf(const std::vector<StaveRow>& rows, const DesignInputs& inputs, ThicknessRule rule,
                                 int woodIndex)
{
    mastplan::MastSet set;
    // The bending table at the taper's stations, where the mast's outline
    // and wall change.
    set.stations = mastplan::BendingStations::ProfileStations;
    set.wood = mastplan::woodStrengthAt(woodIndex);

    // Without a taper the mast is still there, with no outline, so that every
    // result it names shows "–".
    mastplan::CheckedMast mast;
    mast.kind = mastplan::MastKind::StaveBuilt;
    mast.name = QStringLiteral("Stave-built");
    mast.warningName = QStringLiteral("stave-built mast");
    mast.unstayed = true;
    mast.stayed = true;
    if (rows.size() < 2) {
        set.unavailable = QStringLiteral("Enter a taper of at least two stations in the stave schedule.");
        set.masts.push_back(mast);
        return set;
    }
    const double foot = rows.front().height;
    for (const StaveRow& row : rows)
        mast.profile.points.push_back({row.height - foot, row.diameter});

    // The bore as the weight as built has it: the thickness of the largest
    // station, or the wall fraction the calculation stores.
    if (rule == ThicknessRule::ConstantThickness) {
        mast.profile.bore = mastplan::Bore::polygon(inputs.sections, mastplan::PolygonWall::ConstantThickness,
                                                    largestSectionThickness(rows), halfSectionAngle(inputs.sections));
    } else {
        mast.profile.bore = mastplan::Bore::polygon(inputs.sections, mastplan::PolygonWall::ConstantFraction,
                                                    double(inputs.wallFraction));
    }

    const std::vector<Wood> list = woods();
    if (woodIndex >= 0 && woodIndex < int(list.size())) {
        const MastWeight weight = weightAsBuilt(rows, inputs, rule, list[std::size_t(woodIndex)].density);
        if (weight.valid)
            mast.weight = weight.weight;
    }
    set.masts.push_back(mast);
    return set;
}

mastplan::TextUnits strengthUnitsOf(const DesignInputs& inputs)
{
    return {inputs.metric, mastplan::MetricLength::Millimetres, true};
}

} // namespace korvane::schedule
