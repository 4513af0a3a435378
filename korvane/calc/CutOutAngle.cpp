#include "CutOutAngle.h"

#include "SectionCalculation.h"

#include "platform/numbers/NumberText.h"

namespace korvane {

// Multiplication first, then the division by the same Pi that made the half
// angle, as the sections window computes it.
double cutOutAngle(double halfAngle, bool plainJoint)
{
    return plainJoint ? halfAngle * 180.0 / Pi : halfAngle * 360.0 / Pi;
}

QString cutOutAngleText(double halfAngle, bool plainJoint)
{
    return platform::formatNumber(cutOutAngle(halfAngle, plainJoint), plainJoint ? u"0.0" : u"0.000");
}

QString sectionCutOutAngleText(int sections, bool plainJoint)
{
    return cutOutAngleText(halfSectionAngle(sections), plainJoint) + QStringLiteral(" deg");
}

double halfSectionAngle(int sections) { return Pi / sections; }

} // namespace korvane
