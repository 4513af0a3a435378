/*
 * Turns a design read by the import library into the plan's own ImportedMast. Both entry points,
 * by path and by record, end in planOf, so success and failure look the same to callers of either.
 */
#include "MastImport.h"

#include "brastow/import/MastDesignImport.h"

namespace mastplan {

namespace {

TaperedDiameters diametersOf(const brastow::DesignDiameters& mast) { return {mast.masthead, mast.body, mast.foot}; }

ImportedMast planOf(const brastow::ImportedDesign& design)
{
    ImportedMast mast;
    mast.ok = design.ok;
    mast.reason = design.reason;
    // A failed design passes on its reason alone; the other fields keep their defaults, such as
    // woodIndex -1.
    if (!design.ok)
        return mast;
    mast.outlines.shape = {design.length, design.taperStart, design.footTaperStart};
    mast.outlines.solidUnstayed = diametersOf(design.solidUnstayed);
    mast.outlines.solidStayed = diametersOf(design.solidStayed);
    mast.outlines.hollowStayed = diametersOf(design.hollowStayed);
    mast.outlines.wallFactor = design.wallFactor;
    // EqualDivisions reads only the 10; the interval of 12 has no effect here.
    mast.stations = stationsOf(mast.outlines.shape, mast.outlines.hollowStayed, StationRule{StationMode::EqualDivisions, 10, 12});
    mast.woodIndex = design.woodIndex;
    mast.hollowWeight = design.hollowWeight;
    mast.hollowCentre = design.hollowCentre;
    return mast;
}

} // namespace

ImportedMast importMastDesign(const QString& path) { return planOf(brastow::importMastDesign(path)); }
ImportedMast importMastRecord(const brastow::MastFileRecord& record) { return planOf(brastow::importMastRecord(record)); }

} // namespace mastplan
