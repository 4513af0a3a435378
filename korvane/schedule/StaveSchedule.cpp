/*
 * Sizes the staves at each station of a taper. staveRows sorts the stations, sizes the largest
 * diameter first and measures the other rows against it: it supplies the common thickness T0 under
 * the constant thickness rule and the width that each width taper is taken from. innerRadiusAt
 * gives the bore of the same two rules at any radius.
 */
#include "StaveSchedule.h"

#include "korvane/calc/CutOutAngle.h"

#include <algorithm>
#include <cmath>

namespace korvane::schedule {

namespace {

// The sections window's section as one row.
StaveRow rowOfSection(const Station& station, const SectionSize& section)
{
    StaveRow row;
    // Fills only the part of the row inherited from StaveSection. The fields set below are the
    // row's own, and solid keeps its default of false.
    static_cast<StaveSection&>(row) = section;
    row.height = station.height;
    row.diameter = station.diameter;
    row.outerRadius = station.diameter / 2.0;
    row.wall = section.wallThickness;
    return row;
}

// A station sized with the thickness T0 of the largest section. The options
// are tested in the order the section calculation tests them, so a state
// with none selected takes the same branches.
StaveRow rowOfConstantThickness(const Station& station, const DesignInputs& inputs, double T0)
{
    const double h = halfSectionAngle(inputs.sections);
    StaveRow row;
    row.height = station.height;
    row.diameter = station.diameter;
    const double R = station.diameter / 2.0;
    row.outerRadius = R;
    // T0 is measured square to a stave's flat, and dividing by the cosine carries the inner flat
    // out to the polygon's corner. The wall R - r therefore equals T0 / cos h - R (1 / cos h - 1),
    // which grows as R shrinks.
    double r = (R - T0) / std::cos(h);
    // Once T0 reaches the radius no bore is left. With T0 = 1.5 at diameter 3, r is 0 and the wall
    // is the full 1.5.
    if (r <= 0) {
        r = 0;
        row.solid = true;
    }
    const double t = R - r;
    row.innerRadius = r;
    row.thickness = T0;
    row.wall = t;

    if (inputs.isSelected(Option::optSymmetricalLayout) || inputs.isSelected(Option::optNoInsert))
        row.width = 2.0 * R * std::tan(h);
    else if (inputs.isSelected(Option::OptMinInsert))
        row.width = 2.0 * R * std::sin(h);
    else
        row.width = 2.0 * r * std::sin(h) + T0 * std::sin(2.0 * h);

    // With no option selected, the width above comes from the asymmetrical formula, while the
    // inner cut and outer uncut take their last branches, as for a symmetrical layout.
    if (inputs.isSelected(Option::OptAsymmetricalLayout))
        row.innerCut = 0;
    else if (inputs.isSelected(Option::OptMinInsert))
        row.innerCut = t * std::sin(h);
    else
        row.innerCut = T0 * std::tan(h);

    if (inputs.isSelected(Option::OptAsymmetricalLayout))
        row.outerUncut = T0 * (1.0 - std::cos(2.0 * h));
    else if (inputs.isSelected(Option::OptMinInsert))
        row.outerUncut = R * (1.0 - std::cos(h));
    else
        row.outerUncut = 0;
    return row;
}

} // namespace

double innerRadiusAt(double R, ThicknessRule rule, const DesignInputs& inputs, double T0)
{
    // For the constant fraction, R = 4 and 0.2 give 4 - 1.6 = 2.4, a wall of 20 % of the diameter
    // 8.
    const double r = rule == ThicknessRule::ConstantThickness ? (R - T0) / std::cos(halfSectionAngle(inputs.sections))
                                                              : R - 2.0 * R * double(inputs.wallFraction);
    return std::max(r, 0.0);
}

std::vector<StaveRow> staveRows(std::vector<Station> stations, const DesignInputs& inputs, ThicknessRule rule)
{
    std::vector<StaveRow> rows;
    // The search for the largest diameter reads through its result, so an empty list must leave
    // before it.
    if (stations.empty())
        return rows;
    // Stations at equal heights stay in the order they were given.
    std::stable_sort(stations.begin(), stations.end(),
                     [](const Station& a, const Station& b) { return a.height < b.height; });
    const double largest = std::max_element(stations.begin(), stations.end(), [](const Station& a, const Station& b) {
                               return a.diameter < b.diameter;
                           })->diameter;

    const StaveRow largestRow = rowOfSection({0, largest}, sectionAt(inputs, largest));
    const double T0 = largestRow.thickness;

    rows.reserve(stations.size());
    for (const Station& station : stations) {
        StaveRow row;
        // The exact comparison works because largest is copied from one of these stations. Every
        // station that shares it takes the same section, and its width taper is 0.
        if (station.diameter == largest) {
            row = largestRow;
            row.height = station.height;
        } else if (rule == ThicknessRule::ConstantWallFraction) {
            row = rowOfSection(station, sectionAt(inputs, station.diameter));
        } else {
            row = rowOfConstantThickness(station, inputs, T0);
        }
        row.widthTaper = largestRow.width - row.width;
        row.wallPercent = 100.0 * row.wall / row.diameter;
        rows.push_back(row);
    }
    return rows;
}

} // namespace korvane::schedule
