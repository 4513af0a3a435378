#pragma once

#include "StrengthCheck.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace mastplan {

// The results of the window, in its order: the crushing safety factor of
// each stayed mast and the weight share of each mast follow the others.
enum class StrengthFigure {
    RM30,
    RMMax,
    PartnersDiameter,
    Stress30,
    StressMax,
    SF30,
    SFMax,
    DeflectionCE,
    DeflectionHead,
    Compression,
    CompressionWithStays,
    Crushing,
    WeightShare,
};

// One result of the window: which figure (of which mast, for the crushing
// factor and the weight share), the caption beside it (with the unit) and
// the number alone.
struct ResultText {
    StrengthFigure figure = StrengthFigure::RM30;
    std::optional<MastKind> mast;
    QString caption;
    QString text;
};

// Every text of the strength window that depends on the design, the inputs
// or the units.
struct StrengthTexts {
    QList<ResultText> results;                     // in window order
    QString woodValues;                            // lblWoodValues
    QList<std::pair<QString, QString>> woodFields; // the same a value a line, for the report
    QStringList bendingHeader;                     // tblBending
    QList<QStringList> bendingRows;
    QStringList bucklingHeader; // tblBuckling
    QList<QStringList> bucklingRows;
    QStringList warnings;        // lstStrengthWarnings
    bool mastTypeChosen = false; // the mast may be either, and cboMastType says which
    // The rig loads: the design load (lblShroudDesignLoad, its caption with
    // the unit) and tblRigLoads; "–" and no rows while the chainplate offset
    // or the boat is not set.
    QString shroudDesignLoadCaption;
    QString shroudDesignLoad;
    QStringList rigLoadsHeader;
    QList<QStringList> rigLoadsRows;
};

// With `bendingRows` false the bending table's rows are left out, for a
// window that writes only the rows it shows (bendingRowTexts).
StrengthTexts strengthTexts(const MastSet& set, const StrengthResult& result, TextUnits units, bool bendingRows = true);
QStringList bendingRowTexts(const BendingStation& station, TextUnits units);

// The boat's and the rig's inputs as label and value pairs, as the spin
// boxes show them (their special texts at 0), and the stepping.
// The lists follow the head, the mast type only with `mastType`.
QList<std::pair<QString, QString>> inputFields(const StrengthInputs& inputs, TextUnits units, bool mastType);

// The text of one result in the window's rules: "–" for a missing value.
inline constexpr auto NoValueText = u"\u2013";
inline constexpr auto AboveHundredText = u"> 100";

// Lines that never change.
QString fixedLine();      // below the results, in the window and the report
QStringList fixedLines(); // the same, a sentence a line, for a printed page
QString heldNote();       // below the partners the mast is held and not checked
QString rigLoadsNote();   // what the rig loads leave out
QString staysNote();
QString foreAndAftNote(); // below the results, in the window and the report   // what the panels' target means against
                          // the whole compression
QString windowTitle();    // "Strength Check"

// The bending table's own rule for its safety factors: 2 decimals, "> 100"
// from 100 up, "–" where there is no value.
QString safetyFactorText(const std::optional<double>& factor);

} // namespace mastplan
