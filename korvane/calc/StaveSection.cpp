/*
 * Copies the calculation's stored dimensions by position, so their order must match StaveSection's
 * fields.
 */
#include "StaveSection.h"

#include "SectionCalculation.h"

namespace korvane {

StaveSection staveSectionOf(const SectionCalculation& calc)
{
    return {calc.MastRadius,   calc.InnerRadius, calc.SectionThickness,
            calc.SectionWidth, calc.InnerCut,    calc.OuterUncut};
}

} // namespace korvane
