#pragma once

namespace korvane {

class SectionCalculation;

// The dimensions of one stave section of a round hollow mast, inches: the
// mast's outer and inner radius and the stave a section is cut to. The
// stave schedule gives one per station, the section template draws one.
struct StaveSection {
    double outerRadius = 0;
    double innerRadius = 0; // 0 once the bore has closed
    double thickness = 0;   // stave thickness
    double width = 0;       // stave width
    double innerCut = 0;
    double outerUncut = 0;

    friend bool operator==(const StaveSection&, const StaveSection&) = default;
};

// The section the calculation holds now.
StaveSection staveSectionOf(const SectionCalculation& calc);

} // namespace korvane
