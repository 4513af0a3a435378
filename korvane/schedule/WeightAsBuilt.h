#pragma once

#include "StaveSchedule.h"

#include <QList>
#include <QString>

#include <utility>
#include <vector>

namespace korvane::schedule {

// A wood of the mast program, its name as listed there and its density.
struct Wood {
    QString name;
    double density = 0; // pounds per cubic inch, as the mast program stores it
};
std::vector<Wood> woods();
inline constexpr int DefaultWoodIndex = 1; // "Eastern White Spruce"

inline constexpr double KilogramsPerPound = 0.4536;

// The finished mast's wood: the outside planed round, the bore an n-sided
// polygon of the rule's inner radius, the taper linear between stations.
struct MastWeight {
    double volume = 0; // cubic inches
    double weight = 0; // pounds
    double centre = 0; // height of the centre of gravity, inches
    bool valid = false;
};

// The wood's cross-section area at outer radius R and inner radius r.
double woodArea(double R, double r, int sections);

// The section thickness of the first station with the largest diameter: the
// thickness every stave keeps under a constant stave thickness.
double largestSectionThickness(const std::vector<StaveRow>& rows);

// The exact integrals of the area and of height times area over the
// stations: the area is a quadratic in the height on every stretch where the
// bore is open or closed throughout, so Simpson's rule on each such stretch
// is exact; a stretch is split where the bore closes. Not valid when the
// stations hold no wood or their sums are not finite.
MastWeight weightAsBuilt(const std::vector<StaveRow>& rows, const DesignInputs& inputs, ThicknessRule rule,
                         double density);

// Weight "0.00" pounds or kilograms, centre "0.0" inches or "0" millimetres.
QString weightText(double pounds, bool metric);
QString centreText(double inches, bool metric);

} // namespace korvane::schedule
