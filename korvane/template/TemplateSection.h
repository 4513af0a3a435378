#pragma once

#include "korvane/calc/SectionControls.h"
#include "korvane/calc/StaveSection.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace korvane {
class SectionCalculation;
}

namespace korvane::tmpl {

// One section a template is drawn for: the mast's outer and inner radius and
// the stave dimensions, all in inches, with the construction that shapes the
// joints. No construction stands for a design with none of the four options
// selected, which is drawn as the asymmetrical layout.
struct TemplateSection : StaveSection {
    int sections = 8;
    std::optional<Option> construction = Option::optSymmetricalLayout;
    // Where the section comes from, as the source list names it, e.g.
    // "Station 151.2 in, 2.276 in"; empty for the main window's design.
    QString label;
    // A schedule station's height above the foot, inch; it names the station
    // in whichever unit the label uses.
    std::optional<double> height;

    // The radial wall, outer minus inner radius, inch.
    double wall() const { return outerRadius - innerRadius; }

    friend bool operator==(const TemplateSection&, const TemplateSection&) = default;
};

inline constexpr int MinTemplateSections = 3;
inline constexpr int MaxTemplateSections = 64;

// The section as a template can show it: sections taken within
// MinTemplateSections to MaxTemplateSections, and every length 0 when one of
// them is not a number or beyond platform::MaxMastDiameterInches, or the
// diameter is beyond it, so that
// neither the drawing nor the title block holds a figure no mast has.
TemplateSection boundedSection(TemplateSection section);

// The main window's current design, read from its calculation state and the
// option buttons that are selected.
TemplateSection mainWindowSection(const SectionCalculation& calc, const SectionControls& controls);
// The same with the construction the main window's snapshot holds.
TemplateSection mainWindowSection(const SectionCalculation& calc, std::optional<Option> construction);

// The caption of a construction option, as the main window shows it.
QString constructionText(const std::optional<Option>& construction);

// The lines of the title block, lengths in the unit that `unitFactor` gives
// (1 for inches, MetricUnitFactor for millimetres), with the number texts of
// the main window's result boxes.
QStringList titleLines(const TemplateSection& section, float unitFactor);

inline const QString PrintAtFullSizeText = QStringLiteral("Print at 100 % (no scaling)");

} // namespace korvane::tmpl
