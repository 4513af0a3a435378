#pragma once

#include "MastControls.h"
#include "MastFigures.h"

#include <cstdint>

namespace brastow {

// The calculation state of the mast window and its procedures. Everything is
// computed in inches, square feet and pounds; metric units exist only in the
// texts written to the boxes. Values typed float are single-precision stores:
// each is rounded to 32 bits when stored, and that rounding is part of the
// results; arithmetic between stores is done in double precision.
//
// The procedures are the window's contract; each is a thin adapter over the
// pure functions of MastFigures.h. UpdateDia and UpdateWeightCOG read the
// bars S, L, T, F once each into a snapshot, compute from it and store and
// show the results; the snapshot and its figures are what the plan windows
// read, so they never reach a control.
class MastCalculation {
public:
    explicit MastCalculation(MastControls& controls) : controls_(controls) {}
    MastCalculation(const MastCalculation&) = delete;
    MastCalculation& operator=(const MastCalculation&) = delete;

    // Start-up: taper ranges, default factors, default selections (each of
    // which runs its handler), then one full recalculation.
    void Form_Load();

    // The nine diameters and their boxes; always followed by UpdateWeightCOG.
    void UpdateDia();
    // Weight and centre of gravity of the three masts and their six boxes.
    void UpdateWeightCOG();
    // Weight and centre of gravity of the shape COGMinDia, COGMaxDia,
    // COGFootDia over the current L, T, F; sets MastWeight and VertCOG.
    void CalculateCOG();

    // The inputs and figures of the last recalculation.
    const MastInputs& inputs() const { return inputs_; }
    const MastFigures& figures() const { return figures_; }

    // Input handlers: each sets its factor or its input text and ends with
    // UpdateDia, UpdateWeightCOG. A list handler that runs while its list has
    // no selected item (reachable from a mast file) keeps its factors and
    // still recalculates, so the boxes always belong to the current inputs.
    void cboYachtType_Click();
    void cboWoodType_Click();
    void cboWallThickness_Click();
    void chkJibHead_Click();
    void chkRig_Click();
    void hsbSailArea_Change();
    void vsbFootTaper_Change();
    // Pulls the foot taper start down to the masthead taper start.
    void vsbTaper_Change();
    // Pulls the masthead taper start (and through it the foot taper start)
    // down to the mast length.
    void vsbMastLength_Change();
    void chkUnits_Click();

    std::int16_t RigFactor = 0; // 2 for a gaff rig, else 0
    std::int16_t UnitsFlag = 0; // 1 metric display, 0 imperial
    float YachtFactor = 0;      // displacement-type factor, 0.9 to 1.3
    float JibFactor = 0;        // 1.3 with the jib stay to the masthead, else 1.0
    float WallFactor = 0;       // bore of the hollow mast over its outer diameter
    float HollowFactor = 0;     // hollow over solid stayed outer diameter
    float WoodDensity = 0;      // pounds per cubic inch

    // Diameter before tapers, masthead and foot diameter, inches: solid
    // unstayed, solid stayed, hollow stayed (outer).
    float MaxDia = 0, MinDia = 0, FootDia = 0;
    float SMaxDia = 0, SMinDia = 0, SFootDia = 0;
    float HMaxDia = 0, HMinDia = 0, HFootDia = 0;

    // Exchange values of CalculateCOG: the shape in, weight (pounds) and
    // centre of gravity (inches above the foot) out. After UpdateWeightCOG
    // they hold the bore of the hollow mast.
    float COGMinDia = 0, COGMaxDia = 0, COGFootDia = 0;
    float MastWeight = 0;
    float VertCOG = 0;

private:
    // Recalculation that closes every handler; left to the end of Form_Load
    // while it makes the default selections.
    void recalculate();
    // ItemData of the selected item of `list`; false when none is selected.
    bool selectedItemData(List list, std::int32_t* itemData) const;
    // Writes the box beside `bar` in the form the bar handlers use.
    void showBarInput(Box box, Bar bar);
    // The bars as they stand and the factors as stored now.
    MastInputs inputsNow() const;

    MastControls& controls_;
    MastInputs inputs_;
    MastFigures figures_;
    std::int16_t woodIndex_ = -1;
    bool loading_ = false;
};

// The handler that a change of each input control runs: the window wires
// its controls to them, and every stand-in for the controls runs the same.
using MastHandler = void (MastCalculation::*)();
MastHandler handlerOf(Bar bar);
MastHandler handlerOf(Check check);
MastHandler handlerOf(List list);

} // namespace brastow
