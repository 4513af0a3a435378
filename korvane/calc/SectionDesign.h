#pragma once

#include "SectionControls.h"

// Design-time properties of the window's input controls and diagram circles,
// shared by the window that creates them and the tests that stand in for it.
// Positions and sizes are twips of the client area.
namespace korvane::design {

struct ScrollBarDesign {
    int min;
    int max;
    int smallChange;
    int largeChange;
    int value; // at start
};

// Mast diameter in eighths of an inch (2 to 18 inches).
inline constexpr ScrollBarDesign MastDiameterBar{16, 144, 1, 8, 16};
// Minimum wall thickness in percent of the diameter.
inline constexpr ScrollBarDesign WallThicknessBar{15, 25, 1, 5, 20};
// Number of sections; the diagram's point table has room for ten.
inline constexpr ScrollBarDesign SectionsBar{5, 10, 1, 2, 8};

// The outer circle never moves; the inner one is resized on every
// recalculation, first while the window loads.
inline constexpr CircleFrame OuterCircle{840, 2040, 3000, 3000};
inline constexpr CircleFrame InnerCircle{1140, 2340, 2400, 2400};

// Selected option and metric check box value at start (clear: inches).
inline constexpr Option StartOption = Option::optSymmetricalLayout;
inline constexpr int StartMetricsValue = 0;

// Client area of the window.
inline constexpr int ClientWidth = 10695;
inline constexpr int ClientHeight = 8850;

} // namespace korvane::design
