#pragma once

#include <QString>

#include <array>
#include <optional>

namespace korvane {

// The controls of the sections window that the calculation reads or writes.
// The enumerators carry the controls' names; objectNameOf() gives them as text
// for the widgets' objectName.
enum class Bar { hsbMastDiameter, hsbWallThickness, hsbSections };
// The four option buttons form one group: at most one is selected, and a
// loaded file may leave none selected.
enum class Option { optNoInsert, OptMinInsert, optSymmetricalLayout, OptAsymmetricalLayout };
enum class Circle { shpOuterCircle, shpInnerCircle };
// The result boxes in the order DisplayDimensions writes them.
enum class Box {
    txtMastDiameter,
    txtPercentage,
    txtSections,
    txtWallThickness,
    txtSectionWidth,
    txtSectionThickness,
    txtInnerCut,
    txtOuterUncut,
    txtGlueSurface,
    txtAngle,
};

inline constexpr std::array<Bar, 3> AllBars{Bar::hsbMastDiameter, Bar::hsbWallThickness, Bar::hsbSections};
inline constexpr std::array<Option, 4> AllOptions{Option::optNoInsert, Option::OptMinInsert,
                                                  Option::optSymmetricalLayout, Option::OptAsymmetricalLayout};
inline constexpr std::array<Box, 10> allBoxes{
    Box::txtMastDiameter,     Box::txtPercentage, Box::txtSections,   Box::txtWallThickness, Box::txtSectionWidth,
    Box::txtSectionThickness, Box::txtInnerCut,   Box::txtOuterUncut, Box::txtGlueSurface,   Box::txtAngle,
};

// The construction the option buttons select, asked of `isSelected` for each
// option: the first selected in the order of AllOptions, or none where none
// is (as a loaded file may leave them).
template <class IsSelected>
std::optional<Option> selectedConstruction(IsSelected&& isSelected)
{
    for (Option option : AllOptions) {
        if (isSelected(option))
            return option;
    }
    return std::nullopt;
}

// The caption of a construction, as its option button shows it.
const char* captionOf(Option option);

const char* objectNameOf(Bar bar);
const char* objectNameOf(Option option);
const char* objectNameOf(Circle circle);
const char* objectNameOf(Box box);
inline constexpr const char* MetricsCheckName = "chkMetrics";

// Frame of a circle shape in single-precision twips of the client area.
struct CircleFrame {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const CircleFrame&, const CircleFrame&) = default;
};

// What the calculation needs of the window. The window implements it on its
// real controls; tests implement it on plain values. Every read returns the
// control's state at the moment of the call; the calculation copies nothing
// it is not meant to keep.
class SectionControls {
public:
    // Current value of a scroll bar, always inside its range.
    virtual int value(Bar bar) const = 0;
    // Whether the option button is selected.
    virtual bool selected(Option option) const = 0;
    // Value of chkMetrics: 0 clear, 1 checked, 2 greyed (counts as checked).
    virtual int metricsValue() const = 0;
    virtual CircleFrame frame(Circle circle) const = 0;

    // The inner circle's frame, one property at a time. ResetDiagramInnerCircle
    // sets them in the order top, left, height, width; each call must take
    // effect at once, so that frame() then reads the new value back exactly.
    virtual void setInnerCircleTop(float top) = 0;
    virtual void setInnerCircleLeft(float left) = 0;
    virtual void setInnerCircleHeight(float height) = 0;
    virtual void setInnerCircleWidth(float width) = 0;

    // Writes a result box; called for every box on every DisplayDimensions,
    // whether or not the text changed.
    virtual void setText(Box box, const QString& text) = 0;

    // The drawing of the cross-section. ClearLines erases every line drawn so
    // far; DoDiagramCalcs calls it before it rebuilds PointTable. DrawDiagram
    // draws the lines of the current PointTable (rows 0 to SectionCount - 1)
    // and runs as the last step of every DoCalcSequence. Neither may call back
    // into the calculation.
    virtual void ClearLines() = 0;
    virtual void DrawDiagram() = 0;

protected:
    ~SectionControls() = default;
};

} // namespace korvane
