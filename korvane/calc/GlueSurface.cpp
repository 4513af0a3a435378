#include "SectionCalculation.h"

#include "platform/numbers/Rounding.h"

#include <cmath>

namespace korvane {

using platform::single;

// Distance between two points of a row, from their whole-twip coordinates.
double SectionCalculation::distance(int row, int from, int to) const
{
    const std::int32_t dx = PointTable[row][from].X - PointTable[row][to].X;
    const std::int32_t dy = PointTable[row][from].Y - PointTable[row][to].Y;
    return std::pow(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy, 0.5);
}

// Measured on the diagram at joint 0; all joints are alike.
void SectionCalculation::CalcGlueSurface()
{
    const double R = OuterDiagramRadius;
    const double r = InnerDiagramRadius;
    double G1 = 0;
    double G2 = 0;
    if (selected(Option::optNoInsert)) {
        // The joint line between the two circles.
        G1 = R - r;
        G2 = 0;
    } else if (selected(Option::OptMinInsert)) {
        G1 = distance(0, PA, QC);
        G2 = distance(0, QA, QC);
    } else {
        // The part of the side that lies outside the outer circle is not glued.
        const double E = single((PRadiusA - R) / std::cos(HalfAngle));
        G1 = distance(0, PA, QC) - E;
        G2 = distance(0, QA, QC);
    }
    GlueSurface = single((G1 + G2) / (R - r));
}

} // namespace korvane
