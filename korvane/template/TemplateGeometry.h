#pragma once

#include "TemplateSection.h"

#include <QLineF>
#include <QList>
#include <QPointF>

#include <array>

namespace korvane::tmpl {

// The points of one joint, in inches from the mast axis: x to the right, y
// downwards, section 0 straight up. Named as the diagram's point table names
// them: PA and QA the outer and inner end of the joint line, PB and QC the
// outer and inner corner of the section before the joint, PC and QB those of
// the section after it.
struct JointPoints {
    QPointF pa, pb, pc, qa, qb, qc;
};

struct TemplateLine {
    QLineF line; // inches
    bool dotted = false;
};

// The true-size drawing of a section: the two circles, and the lines of the
// window's diagram (outer and inner outline, cut-off, cut-out and joint
// lines) drawn from points that the diagram's formulas give for the
// section's own radii, in double precision.
struct SectionGeometry {
    double outerRadius = 0; // inch
    double innerRadius = 0; // inch
    double halfAngle = 0;   // radian
    QList<JointPoints> joints;
    QList<TemplateLine> lines;

    // The largest distance of anything drawn from the axis, inch.
    double extent() const;
};

// A section whose radii do not make a wall around a hollow (none, negative or
// not finite) gets its circles only; one wider than
// platform::MaxMastDiameterInches, or not finite, gets nothing.
SectionGeometry computeSectionGeometry(const TemplateSection& section);

} // namespace korvane::tmpl
