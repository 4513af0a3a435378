/*
 * Finds the volume, weight and centre of gravity of a hollow mast by integrating its cross-section
 * over the height. weightAsBuilt takes the stave thickness from the widest station, gets the bore
 * at any outer radius from innerRadiusAt and the wood around it from woodArea, and adds up Simpson
 * stretches between neighbouring stations.
 */
#include "WeightAsBuilt.h"

#include "ScheduleTexts.h"

#include "plan/wood/Woods.h"

#include "platform/numbers/NumberText.h"
#include "platform/numbers/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane::schedule {

using platform::formatNumber;

std::vector<Wood> woods()
{
    // Pounds per cubic inch in single precision, as the mast program stores
    // its density.
    std::vector<Wood> list;
    // A cubic foot is 1728 cubic inches. The quotient is rounded to single precision and then
    // widened, so the double carries that rounding.
    for (const mastplan::Wood& wood : mastplan::Woods)
        list.push_back({QString::fromLatin1(wood.name), double(platform::single(wood.poundsPerCubicFoot / 1728.0))});
    return list;
}

double woodArea(double R, double r, int sections)
{
    // The bore is n triangles of area r * r * sin(2 pi / n) / 2, so r reaches to its corners, not
    // its flats. For R = 2, r = 1 and 8 sections: 12.566 - 2.828 = 9.738.
    const double n = sections;
    return std::numbers::pi * R * R - (n / 2.0) * r * r * std::sin(2.0 * std::numbers::pi / n);
}

double largestSectionThickness(const std::vector<StaveRow>& rows)
{
    double thickness = 0;
    // Below any real diameter, so the first row is taken; the strict comparison then keeps the
    // earlier of equal diameters.
    double largest = -1;
    for (const StaveRow& row : rows) {
        if (row.diameter > largest) {
            largest = row.diameter;
            thickness = row.thickness;
        }
    }
    return thickness;
}

MastWeight weightAsBuilt(const std::vector<StaveRow>& rows, const DesignInputs& inputs, ThicknessRule rule,
                         double density)
{
    MastWeight result;
    if (rows.size() < 2)
        return result;
    const double T0 = largestSectionThickness(rows);
    const int n = inputs.sections;
    auto area = [&](double R) { return woodArea(R, innerRadiusAt(R, rule, inputs, T0), n); };

    double volume = 0, moment = 0;
    auto simpson = [&](double z0, double R0, double z1, double R1) {
        // The taper is linear, so the radius halfway up is the mean of the end radii. Height times
        // a quadratic area is a cubic, which Simpson's rule still integrates exactly.
        const double zm = (z0 + z1) / 2, Rm = (R0 + R1) / 2;
        const double a0 = area(R0), am = area(Rm), a1 = area(R1);
        const double w = (z1 - z0) / 6;
        volume += w * (a0 + 4 * am + a1);
        moment += w * (z0 * a0 + 4 * zm * am + z1 * a1);
    };
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const double z0 = rows[i].height, z1 = rows[i + 1].height;
        const double R0 = rows[i].outerRadius, R1 = rows[i + 1].outerRadius;
        // With a constant stave thickness the bore closes where R = T0.
        const bool closes = rule == ThicknessRule::ConstantThickness && (R0 - T0) * (R1 - T0) < 0;
        if (closes) {
            // R0 and R1 lie on opposite sides of T0, so they differ and the division is defined.
            // From R0 = 2 at height 0 to R1 = 1 at 100, T0 = 1.5 gives 50.
            const double zc = z0 + (T0 - R0) / (R1 - R0) * (z1 - z0);
            simpson(z0, R0, zc, T0);
            simpson(zc, T0, z1, R1);
        } else {
            simpson(z0, R0, z1, R1);
        }
    }
    // Stations beyond what a real mast allows could overflow the sums; such a
    // mast has no weight rather than an infinite one.
    if (!(volume > 0) || !std::isfinite(volume) || !std::isfinite(moment) || !std::isfinite(volume * density))
        return result;
    result.volume = volume;
    result.weight = volume * density;
    // The density cancels out, so the centre depends on the shape alone; the volume was found
    // positive above.
    result.centre = moment / volume;
    result.valid = true;
    return result;
}

QString weightText(double pounds, bool metric)
{
    return formatNumber(metric ? pounds * KilogramsPerPound : pounds, u"0.00");
}

QString centreText(double inches, bool metric)
{
    return metric ? formatNumber(inches * unitFactor(true), u"0") : formatNumber(inches, u"0.0");
}

} // namespace korvane::schedule
