#pragma once

#include <QString>

namespace korvane {

// The angle the saw is set to for the cut-out of a section, in degrees, from
// the section's half angle (Pi / sections, radian, with the program's Pi):
// for a plain joint ("No Insert") the half angle, 180 / sections; for every
// other construction, or none, the full section angle, 360 / sections.
double cutOutAngle(double halfAngle, bool plainJoint);

// The angle as the sections window shows it: one decimal for a plain joint,
// three otherwise.
QString cutOutAngleText(double halfAngle, bool plainJoint);

// The angle of a mast of `sections` sections with its unit, as the section
// template and the stave schedule write it: "45.000 deg", "22.5 deg".
QString sectionCutOutAngleText(int sections, bool plainJoint);

// Half the angle that one of `sections` sections spans at the mast's centre,
// radian, with the program's Pi.
double halfSectionAngle(int sections);

} // namespace korvane
