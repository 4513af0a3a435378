#pragma once

#include "StaveSchedule.h"

#include <QList>
#include <QString>

#include <utility>
#include <vector>

namespace korvane::schedule {

// What the cutting list is asked for, inches.
struct CuttingInputs {
    int spares = 1;
    double boardLength = 144;
    int scarfRatio = 12;
    double kerf = 0.125;
    double widthAllowance = 0.0625;
    double thicknessAllowance = 0.125;
    double endAllowance = 1; // at each end
};

// The defaults in each unit, as the inputs show them: inches, or millimetres
// (3600 board, 3 kerf, 1.5 width, 3 thickness and 25 end allowance).
CuttingInputs defaultCuttingInputs(bool metric);
// The inputs after a switch of units: a length left at the old unit's
// default takes the new unit's, the others keep their value.
CuttingInputs cuttingInputsAfterSwitch(const CuttingInputs& inputs, bool wasMetric, bool metric);
inline constexpr int MinScarfRatio = 6;
inline constexpr int MaxScarfRatio = 16;
inline constexpr int MaxSpares = 20;
// A stave that would take more pieces than this cannot be cut.
inline constexpr int MaxPiecesPerStave = 10000;

// The staves to cut and the timber they take, inches and cubic inches. A
// stave longer than a board is scarfed from pieces; every scarf takes a
// length of ratio times the thickness from both pieces it joins.
struct CuttingList {
    int staves = 0;
    double staveLength = 0;
    double scarfLength = 0;
    int pieces = 0; // 0 when a board is no longer than a scarf or more than MaxPiecesPerStave are needed
    bool tooManyPieces = false;
    double stockPerStave = 0;
    double stripWidth = 0;
    double roughThickness = 0;
    double boardWidth = 0;
    double volume = 0; // cubic inches
    bool feasible() const { return pieces > 0; }
};

// From the rows of a schedule (the largest diameter's row gives thickness
// and width, the lowest and top stations the length). An empty schedule
// gives an empty list. Inputs outside their ranges are taken at the nearest
// end (spares 0 to MaxSpares, the scarf ratio MinScarfRatio to
// MaxScarfRatio, lengths 0 to platform::MaxMastLengthInches, a length that is
// not a number as 0).
CuttingList cuttingList(const std::vector<StaveRow>& rows, int sections, const CuttingInputs& inputs);

inline constexpr double CubicInchesPerBoardFoot = 144.0;
inline constexpr double LitresPerCubicInch = 0.016387064;

// Captions and texts of the list: lengths "0.00" inches or "0" millimetres,
// volume in board feet "0.00" or litres "0.0".
QList<std::pair<QString, QString>> cuttingListFields(const CuttingList& list, bool metric);

} // namespace korvane::schedule
