/*
 * Builds the section a template is drawn for and turns it into the text lines of the title block.
 * A design is copied from the calculation state with its construction, and its figures go in as
 * they are. Bounding is a separate step that returns a changed copy, and no other function here
 * calls it. Lengths stay in inches, and the unit factor is applied only when a text is made.
 */
#include "TemplateSection.h"

#include "platform/numbers/NumberText.h"
#include "platform/numbers/Rounding.h"
#include "korvane/calc/CutOutAngle.h"
#include "korvane/calc/SectionCalculation.h"
#include "platform/numbers/MastBounds.h"

#include <algorithm>
#include <cmath>

namespace korvane::tmpl {
namespace {

QString unitName(float unitFactor) { return unitFactor == 1.0f ? QStringLiteral(" in") : QStringLiteral(" mm"); }

QString lengthText(double inches, float unitFactor)
{
    return platform::formatNumber(static_cast<double>(unitFactor) * inches, u"0.000") + unitName(unitFactor);
}

// A length the main window keeps in single precision, shown as it shows it:
// from the single-precision product with the unit factor.
QString singleLength(double inches, float unitFactor)
{
    using platform::single;
    // The inches are rounded to single before the product is, since rounding the product alone
    // could change the last digit shown.
    return platform::formatNumber(single(static_cast<double>(unitFactor) * single(inches)), u"0.000")
        + unitName(unitFactor);
}

} // namespace

TemplateSection boundedSection(TemplateSection section)
{
    section.sections = std::clamp(section.sections, MinTemplateSections, MaxTemplateSections);
    // These point into the by-value parameter, so zeroing through them changes the copy that is
    // returned and not the caller's section.
    double* const lengths[] = {&section.outerRadius, &section.innerRadius, &section.thickness,
                               &section.width,       &section.innerCut,    &section.outerUncut};
    const bool real = std::all_of(std::begin(lengths), std::end(lengths), [](const double* length) {
        return std::isfinite(*length) && platform::withinLimit(std::fabs(*length), platform::MaxMastDiameterInches);
    });
    // A radius of 0.6 times the limit passes the test above, but its diameter of 1.2 times the
    // limit fails here. The lengths go to 0 together, as one zeroed alone would no longer match
    // the others.
    if (!real || !platform::withinLimit(2.0 * section.outerRadius, platform::MaxMastDiameterInches))
        for (double* length : lengths)
            *length = 0;
    return section;
}

TemplateSection mainWindowSection(const SectionCalculation& calc, const SectionControls& controls)
{
    return mainWindowSection(calc, selectedConstruction([&](Option option) { return controls.selected(option); }));
}

TemplateSection mainWindowSection(const SectionCalculation& calc, std::optional<Option> construction)
{
    TemplateSection section;
    // Assigns the base part only, so label and height stay empty.
    static_cast<StaveSection&>(section) = staveSectionOf(calc);
    section.sections = calc.SectionCount;
    section.construction = construction;
    return section;
}

QString constructionText(const std::optional<Option>& construction)
{
    return construction ? QString::fromLatin1(captionOf(*construction)) : QStringLiteral("None selected");
}

QStringList titleLines(const TemplateSection& s, float unitFactor)
{
    QStringList lines;
    if (!s.label.isEmpty())
        lines << s.label;
    // With no construction the comparison with optNoInsert is false, so the angle text is then
    // made as for a design with an insert.
    lines << QStringLiteral("Diameter: ") + singleLength(2.0 * s.outerRadius, unitFactor)
          << QStringLiteral("Wall: ") + singleLength(s.wall(), unitFactor)
          << QStringLiteral("Sections: ") + QString::number(s.sections)
          << QStringLiteral("Construction: ") + constructionText(s.construction)
          << QStringLiteral("Stave width: ") + lengthText(s.width, unitFactor)
          << QStringLiteral("Stave thickness: ") + lengthText(s.thickness, unitFactor)
          << QStringLiteral("Inner cut: ") + lengthText(s.innerCut, unitFactor)
          << QStringLiteral("Outer uncut: ") + singleLength(s.outerUncut, unitFactor)
          << QStringLiteral("Cut-out angle: ")
            + sectionCutOutAngleText(s.sections, s.construction == Option::optNoInsert)
          << PrintAtFullSizeText;
    return lines;
}

} // namespace korvane::tmpl
