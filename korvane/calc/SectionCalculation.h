#pragma once

#include "SectionControls.h"

#include <array>
#include <optional>
#include <cstdint>

namespace korvane {

// The program's value of pi, used for the half angle and the angle shown.
inline constexpr double Pi = 3.14159;
// Display factor of millimetres: the float nearest to 25.4.
inline constexpr float MetricUnitFactor = 25.4f;

// A point of the diagram, twips of the client area.
struct DiagramPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const DiagramPoint&, const DiagramPoint&) = default;
};

// Columns of PointTable. Per joint: PA outer end of the joint line, PB outer
// corner of the section before the joint, PC outer corner of the section
// after it, QA inner end of the joint line, QB and QC the inner corners of the
// sections after and before it. Column 6 is never filled.
enum PointColumn : int { PA = 0, PB = 1, PC = 2, QA = 3, QB = 4, QC = 5 };
inline constexpr int PointTableRows = 11;
inline constexpr int PointTableColumns = 7;
using PointTableType = std::array<std::array<DiagramPoint, PointTableColumns>, PointTableRows>;

// The calculation state of the sections window and its procedures. Lengths
// of the mast are inches; the diagram works in twips with angles in radians,
// clockwise from straight up. Values typed float are single-precision
// stores: each is rounded to 32 bits when stored, and that rounding is part
// of the results; arithmetic between stores is done in double precision.
//
// The inputs are stored by Form_Load and the input handlers; the option
// buttons and the metric check box are read from the controls whenever a
// procedure needs them. Where the options are tested, a state with none
// selected (a loaded file can leave it so) falls through to the last branch.
class SectionCalculation {
public:
    explicit SectionCalculation(SectionControls& controls) : controls_(controls) {}
    SectionCalculation(const SectionCalculation&) = delete;
    SectionCalculation& operator=(const SectionCalculation&) = delete;

    // Start-up: unit factor, diagram centre, the three bar values, then the
    // first full recalculation.
    void Form_Load();

    // Input handlers. A bar handler stores its input and recalculates; an
    // option handler recalculates only while its own button is selected.
    void hsbMastDiameter_Change();
    void hsbWallThickness_Change();
    void hsbSections_Change();
    void optNoInsert_Click();
    void OptMinInsert_Click();
    void optSymmetricalLayout_Click();
    void OptAsymmetricalLayout_Click();
    // Switches the unit of the texts and rewrites them; nothing else runs.
    void chkMetrics_Click();

    // The one recalculation: section dimensions, diagram, glue surface,
    // texts, drawing.
    void DoCalcSequence();

    // Section dimensions, in inches.
    void DoMastSectionCalcs();
    void CalcMainAngle();
    void CalculateWallThickness();
    void CalculateSectionThickness();
    void CalculateSectionWidth();
    void CalcInnerCut();
    void CalcOuterUncut();

    // Writes all ten result boxes from the current state.
    void DisplayDimensions();

    // Diagram geometry, in twips.
    void CalcDiagramCenter();
    // Sizes the inner circle concentric with the outer one, its diameter
    // (1 - 2 * fraction) times the outer diameter.
    void ResetDiagramInnerCircle(float fraction);
    void DoDiagramCalcs();
    void CalcMainDiagramRadii();
    void CalcPRadiiAndAngles();
    void CalcQRadiiAndAngles();
    void ClearTable();
    void CalcPs();
    void CalcQs();

    // Length of the glued contact at joint 0 over the wall thickness.
    void CalcGlueSurface();

    // Inputs and section dimensions.
    std::int16_t SectionCount = 0;
    float MastRadius = 0;        // inch
    float WallFraction = 0;      // minimum wall thickness over the diameter
    double HalfAngle = 0;        // Pi / SectionCount, radian
    float WallThickness = 0;     // inch
    float InnerRadius = 0;       // inch
    double SectionThickness = 0; // inch, holds a single-precision result
    double SectionWidth = 0;     // inch
    double InnerCut = 0;         // inch
    float OuterUncut = 0;        // inch
    float UnitFactor = 0;        // 1 for inches, MetricUnitFactor for millimetres
    float GlueSurface = 0;

    // Diagram.
    float DiagramCenterX = 0;
    std::int32_t DiagramCenterY = 0;
    float OuterDiagramRadius = 0;
    float InnerDiagramRadius = 0;
    double PRadiusA = 0, PRadiusB = 0;
    float PRadiusC = 0;
    double PAngleA = 0, PAngleB = 0, PAngleC = 0;
    float QRadiusA = 0, QRadiusB = 0, QRadiusC = 0;
    double QAngleA = 0, QAngleB = 0, QAngleC = 0;
    // Row i holds joint i; rows SectionCount to 10 and column 6 stay zero.
    PointTableType PointTable{};

private:
    bool selected(Option option) const { return controls_.selected(option); }
    // The construction the option buttons select now, none when none is.
    std::optional<Option> construction() const;
    // Walks the joints for three columns starting at `firstColumn`.
    void calcJointPoints(int firstColumn, const double (&radius)[3], const double (&angle)[3]);
    double distance(int row, int from, int to) const;

    SectionControls& controls_;
};

} // namespace korvane
