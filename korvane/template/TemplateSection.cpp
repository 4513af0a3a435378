#include "TemplateSection.h"

#include "NumberText.h"
#include "Rounding.h"
#include "SectionCalculation.h"

namespace korvane::tmpl {
namespace {

QString UnitName(float unitFactor) { return unitFactor == 1.0f ? QStringLiteral(" in") : QStringLiteral(" mm"); }

QString Length(double inches, float unitFactor)
{
    return platform::FormatNumber(static_cast<double>(unitFactor) * inches, u"0.000") + UnitName(unitFactor);
}

// A length the main window keeps in single precision, shown as it shows it:
// from the single-precision product with the unit factor.
QString SingleLength(double inches, float unitFactor)
{
    using platform::Single;
    return platform::FormatNumber(Single(static_cast<double>(unitFactor) * Single(inches)), u"0.000")
        + UnitName(unitFactor);
}

// The cut-out angle as the main window shows it: the half angle at one
// decimal for a plain joint, the full section angle at three otherwise.
QString AngleText(const TemplateSection& section)
{
    const double halfAngle = Pi / section.sections;
    if (section.construction == Option::optNoInsert)
        return platform::FormatNumber(halfAngle * 180.0 / Pi, u"0.0");
    return platform::FormatNumber(halfAngle * 360.0 / Pi, u"0.000");
}

} // namespace

TemplateSection MainWindowSection(const SectionCalculation& calc, const SectionControls& controls)
{
    TemplateSection section;
    section.outerRadius = calc.MastRadius;
    section.innerRadius = calc.InnerRadius;
    section.thickness = calc.SectionThickness;
    section.width = calc.SectionWidth;
    section.innerCut = calc.InnerCut;
    section.outerUncut = calc.OuterUncut;
    section.sections = calc.SectionCount;
    section.construction.reset();
    for (Option option : AllOptions)
        if (controls.Selected(option))
            section.construction = option;
    return section;
}

QString ConstructionText(const std::optional<Option>& construction)
{
    if (!construction)
        return QStringLiteral("None selected");
    switch (*construction) {
    case Option::optNoInsert: return QStringLiteral("No Insert");
    case Option::OptMinInsert: return QStringLiteral("Min. Insert");
    case Option::optSymmetricalLayout: return QStringLiteral("Symmetrical Layout");
    case Option::OptAsymmetricalLayout: return QStringLiteral("Asymmetrical Layout");
    }
    return {};
}

QStringList TitleLines(const TemplateSection& s, float unitFactor)
{
    QStringList lines;
    if (!s.label.isEmpty())
        lines << s.label;
    lines << QStringLiteral("Diameter: ") + SingleLength(2.0 * s.outerRadius, unitFactor)
          << QStringLiteral("Wall: ") + SingleLength(s.wall(), unitFactor)
          << QStringLiteral("Sections: ") + QString::number(s.sections)
          << QStringLiteral("Construction: ") + ConstructionText(s.construction)
          << QStringLiteral("Stave width: ") + Length(s.width, unitFactor)
          << QStringLiteral("Stave thickness: ") + Length(s.thickness, unitFactor)
          << QStringLiteral("Inner cut: ") + Length(s.innerCut, unitFactor)
          << QStringLiteral("Outer uncut: ") + SingleLength(s.outerUncut, unitFactor)
          << QStringLiteral("Cut-out angle: ") + AngleText(s) + QStringLiteral(" deg")
          << PrintAtFullSizeText;
    return lines;
}

} // namespace korvane::tmpl
