/*
 * Works out the points and lines of a mast section's drawing, in inches from the axis. jointPolars
 * finds the six points of one joint as radii and angles relative to the joint line;
 * computeSectionGeometry bounds the input, turns those points round to each joint through pointAt,
 * and connects them. All joints share one set of polars, so a change to a construction shows at
 * every joint.
 */
#include "TemplateGeometry.h"

#include "korvane/calc/CutOutAngle.h"
#include "korvane/calc/SectionCalculation.h"

#include "platform/numbers/MastBounds.h"

#include <algorithm>
#include <cmath>

namespace korvane::tmpl {
namespace {

// A distance from the axis and an angle relative to the joint angle.
struct Polar {
    // An angle of 0 lies on the joint line; a negative one lies towards the section before the
    // joint, a positive one towards the section after it.
    double radius = 0;
    double angle = 0;
};

struct JointPolars {
    Polar pa, pb, pc, qa, qb, qc;
};

// The diagram's radii and angles, with R and r the section's radii.
JointPolars jointPolars(const std::optional<Option>& construction, double R, double r, double h)
{
    JointPolars p;
    // With no construction set, or one not tested here, the last branch of each choice below
    // applies.
    const bool noInsert = construction == Option::optNoInsert;
    const bool symmetrical = construction == Option::optSymmetricalLayout;
    const bool minInsert = construction == Option::OptMinInsert;

    if (noInsert || symmetrical) {
        // The outer flats are R from the axis at mid-section and meet on the joint line. With 8
        // sections h is 22.5 degrees, so R = 2 puts the corner at 2 / 0.9239 = 2.165.
        p.pa = {R / std::cos(h), 0};
        p.pb = p.pa;
        p.pc = p.pa;
    } else if (minInsert) {
        p.pa = {R, 0};
        // PB lies on the flat at R, R sin h from its section's centre line. For 8 sections the
        // angle is 20.94 - 22.5 = -1.56 degrees, and PC mirrors it.
        const double angleB = std::atan((std::sin(h) * R) / R) - h;
        p.pb = {R / std::cos(h + angleB), angleB};
        p.pc = {p.pb.radius, -angleB};
    } else {
        // D is the wall measured square to the flats. U and V, along and across the centre line of
        // the section before, lead from QA by D in the direction of the section after, which puts
        // PA on that section's outer flat. PB has the same V but lies at R.
        const double D = R - r * std::cos(h);
        const double U = r * std::cos(h) + std::cos(2.0 * h) * D;
        const double V = r * std::sin(h) + std::sin(2.0 * h) * D;
        const double angleB = std::atan(V / R) - h;
        p.pb = {R / std::cos(h + angleB), angleB};
        const double angleA = std::atan(V / U) - h;
        p.pa = {U / std::cos(h + angleA), angleA};
        p.pc = p.pa;
    }

    p.qa = {r, 0};
    const double K = r * std::cos(h);
    if (noInsert || minInsert || symmetrical) {
        // S comes to R tan h without an insert or in the symmetrical layout, R sin h with the
        // smallest insert, and V otherwise. That is PB's own distance from the section's centre
        // line, so QC lies straight below PB on the inner flat, K from the axis.
        const double S =
            minInsert ? r * std::sin(h) + std::sin(h) * (R - r) : r * std::sin(h) + std::tan(h) * (R - r * std::cos(h));
        const double angleC = std::atan(S / K) - h;
        p.qc = {K / std::cos(angleC + h), angleC};
        p.qb = {p.qc.radius, -angleC};
    } else {
        p.qb = {r, 0};
        const double S = r * std::sin(h) + std::sin(2.0 * h) * (R - r * std::cos(h));
        const double angleC = std::atan(S / K) - h;
        p.qc = {K / std::cos(h + angleC), angleC};
    }
    return p;
}

QPointF pointAt(double jointAngle, const Polar& polar)
{
    // Angles run clockwise from straight up and y grows downwards: 0 gives (0, -radius), a quarter
    // turn (radius, 0).
    return {std::sin(jointAngle + polar.angle) * polar.radius, -std::cos(jointAngle + polar.angle) * polar.radius};
}

} // namespace

// Only line ends are measured, since no point of a straight line is farther from the axis than its
// farther end. Without lines the outer circle decides.
double SectionGeometry::extent() const
{
    double largest = outerRadius;
    for (const TemplateLine& l : lines)
        largest = std::max({largest, std::hypot(l.line.x1(), l.line.y1()), std::hypot(l.line.x2(), l.line.y2())});
    return largest;
}

SectionGeometry computeSectionGeometry(const TemplateSection& section)
{
    SectionGeometry g;
    // Beyond a real mast's diameter nothing is drawn: the sheet would need
    // more pages than any printer takes.
    const bool real = std::isfinite(section.outerRadius)
        && platform::withinLimit(2.0 * section.outerRadius, platform::MaxMastDiameterInches);
    // The outer radius is settled first because it is the upper bound of the inner one, and must
    // not be negative for the clamp.
    g.outerRadius = real ? std::max(section.outerRadius, 0.0) : 0.0;
    g.innerRadius = std::isfinite(section.innerRadius) ? std::clamp(section.innerRadius, 0.0, g.outerRadius) : 0.0;
    const int n = std::clamp(section.sections, MinTemplateSections, MaxTemplateSections);
    g.halfAngle = halfSectionAngle(n);
    // Without a wall around a hollow there are no staves to draw.
    if (!(g.innerRadius > 0 && g.innerRadius < g.outerRadius))
        return g;
    const double h = g.halfAngle;
    // The section's own radii can be used here: the test above passes only when bounding has left
    // both unchanged.
    const JointPolars polars = jointPolars(section.construction, section.outerRadius, section.innerRadius, h);

    // Joint 0 lies between sections 0 and 1. With 8 sections the joints stand at 22.5, 67.5, 112.5
    // degrees and so on.
    double jointAngle = h;
    g.joints.reserve(n);
    // At most nine lines a joint: two outlines, two dotted, four cuts and the joint line.
    g.lines.reserve(9 * n);
    for (int i = 0; i < n; ++i) {
        g.joints.append({pointAt(jointAngle, polars.pa), pointAt(jointAngle, polars.pb), pointAt(jointAngle, polars.pc),
                         pointAt(jointAngle, polars.qa), pointAt(jointAngle, polars.qb),
                         pointAt(jointAngle, polars.qc)});
        jointAngle = 2.0 * h + jointAngle;
    }

    // The diagram's lines in its order; a line of no length draws nothing.
    auto add = [&g](QPointF from, QPointF to, bool dotted) {
        if (from != to)
            g.lines.append({QLineF(from, to), dotted});
    };
    const bool noInsert = section.construction == Option::optNoInsert;
    // Section i + 1 runs from joint i to the next; the modulo closes the ring at section 0.
    for (int i = 0; i < n; ++i)
        add(g.joints[i].pc, g.joints[(i + 1) % n].pb, false);
    for (int i = 0; i < n; ++i)
        add(g.joints[i].qa, g.joints[(i + 1) % n].qa, false);
    for (const JointPoints& j : g.joints) {
        add(j.qb, j.qa, true);
        add(j.pa, j.qb, true);
    }
    for (const JointPoints& j : g.joints) {
        // Without an insert the cuts are dotted and the joint line below is solid. The symmetrical
        // layout has the same points but solid cuts and no joint line.
        add(j.qa, j.qc, noInsert);
        add(j.pb, j.pa, noInsert);
        add(j.pc, j.pa, noInsert);
        add(j.pa, j.qc, noInsert);
    }
    if (noInsert)
        for (const JointPoints& j : g.joints)
            add(j.pa, j.qa, false);
    return g;
}

} // namespace korvane::tmpl
