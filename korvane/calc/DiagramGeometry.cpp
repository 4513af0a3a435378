#include "SectionCalculation.h"

#include "platform/numbers/Rounding.h"

#include <algorithm>
#include <cmath>

namespace korvane {

using platform::nearestInt;
using platform::single;

void SectionCalculation::CalcDiagramCenter()
{
    const CircleFrame outer = controls_.frame(Circle::shpOuterCircle);
    DiagramCenterX = single(static_cast<double>(outer.width) / 2.0 + outer.left);
    DiagramCenterY = nearestInt(static_cast<double>(outer.height) / 2.0 + outer.top);
}

void SectionCalculation::ResetDiagramInnerCircle(float fraction)
{
    const CircleFrame outer = controls_.frame(Circle::shpOuterCircle);
    const double f = fraction;
    const double L = outer.left, T = outer.top, W = outer.width, H = outer.height;
    controls_.setInnerCircleTop(single(T + f * H));
    controls_.setInnerCircleLeft(single(L + f * W));
    controls_.setInnerCircleHeight(single(H - f * (2.0 * H)));
    controls_.setInnerCircleWidth(single(W - f * (2.0 * W)));
}

// The old lines are erased before the table they were drawn from changes.
void SectionCalculation::DoDiagramCalcs()
{
    CalcMainDiagramRadii();
    CalcPRadiiAndAngles();
    CalcQRadiiAndAngles();
    controls_.ClearLines();
    ClearTable();
    CalcPs();
    CalcQs();
}

void SectionCalculation::CalcMainDiagramRadii()
{
    OuterDiagramRadius = single(static_cast<double>(controls_.frame(Circle::shpOuterCircle).height) / 2.0);
    InnerDiagramRadius = single(static_cast<double>(controls_.frame(Circle::shpInnerCircle).height) / 2.0);
}

void SectionCalculation::CalcPRadiiAndAngles()
{
    const double R = OuterDiagramRadius;
    const double r = InnerDiagramRadius;
    const double h = HalfAngle;
    if (selected(Option::optNoInsert) || selected(Option::optSymmetricalLayout)) {
        // All three at the corner of the circumscribed polygon.
        PRadiusA = R / std::cos(h);
        PRadiusB = PRadiusA;
        PRadiusC = single(PRadiusA);
        PAngleA = 0;
        PAngleB = 0;
        PAngleC = 0;
    } else if (selected(Option::OptMinInsert)) {
        // PA on the outer circle at the joint, PB and PC the corners of the
        // faces tangent to it, mirrored in the joint line.
        PRadiusA = R;
        PAngleA = 0;
        PAngleB = std::atan((std::sin(h) * R) / R) - h;
        PRadiusB = R / std::cos(h + PAngleB);
        PRadiusC = single(PRadiusB);
        PAngleC = -PAngleB;
    } else {
        // (U, V): outer corner of the next section, in the frame of this one.
        const double D = R - r * std::cos(h);
        const double U = r * std::cos(h) + single(std::cos(2.0 * h) * D);
        const double V = r * std::sin(h) + std::sin(2.0 * h) * D;
        PAngleB = std::atan(V / R) - h;
        PRadiusB = R / std::cos(h + PAngleB);
        PAngleA = std::atan(V / U) - h;
        PRadiusA = U / std::cos(h + PAngleA);
        PAngleC = PAngleA;
        PRadiusC = single(PRadiusA);
    }
}

void SectionCalculation::CalcQRadiiAndAngles()
{
    const double R = OuterDiagramRadius;
    const double r = InnerDiagramRadius;
    const double h = HalfAngle;
    QRadiusA = InnerDiagramRadius;
    QAngleA = 0;
    const double K = r * std::cos(h);
    if (selected(Option::optNoInsert) || selected(Option::OptMinInsert) || selected(Option::optSymmetricalLayout)) {
        // S: distance across the section from its centre line to QC.
        double S = 0;
        if (selected(Option::optNoInsert) || selected(Option::optSymmetricalLayout))
            S = r * std::sin(h) + std::tan(h) * (R - r * std::cos(h));
        else
            S = r * std::sin(h) + std::sin(h) * (R - r);
        QAngleC = std::atan(S / K) - h;
        QAngleB = -QAngleC;
        QRadiusC = single(K / std::cos(QAngleC + h));
        QRadiusB = QRadiusC;
    } else {
        QRadiusB = InnerDiagramRadius;
        QAngleB = 0;
        const double S = r * std::sin(h) + single(std::sin(2.0 * h) * (R - r * std::cos(h)));
        QAngleC = std::atan(S / K) - h;
        QRadiusC = single(K / std::cos(h + QAngleC));
    }
}

// Rows 0 to 9 are every row a section count of 10 or less can fill, so rows
// left over from a larger count are cleared as well.
void SectionCalculation::ClearTable()
{
    for (int row = 0; row <= 9; ++row)
        for (int column = PA; column <= QC; ++column)
            PointTable[row][column] = DiagramPoint{};
}

void SectionCalculation::CalcPs() { calcJointPoints(PA, {PRadiusA, PRadiusB, PRadiusC}, {PAngleA, PAngleB, PAngleC}); }

void SectionCalculation::CalcQs() { calcJointPoints(QA, {QRadiusA, QRadiusB, QRadiusC}, {QAngleA, QAngleB, QAngleC}); }

void SectionCalculation::calcJointPoints(int firstColumn, const double (&radius)[3], const double (&angle)[3])
{
    // The table holds no more joints than it has rows, whatever the count.
    const int joints = std::min<int>(SectionCount, PointTableRows);
    const double h = HalfAngle;
    double jointAngle = h;
    for (int row = 0; row < joints; ++row) {
        for (int k = 0; k < 3; ++k) {
            DiagramPoint& point = PointTable[row][firstColumn + k];
            point.X = nearestInt(DiagramCenterX + std::sin(jointAngle + angle[k]) * radius[k]);
            point.Y = nearestInt(DiagramCenterY - std::cos(jointAngle + angle[k]) * radius[k]);
        }
        // Added up joint by joint, not multiplied out.
        jointAngle = 2.0 * h + jointAngle;
    }
}

} // namespace korvane
