#pragma once

#include <cstdint>

namespace brastow {

// One snapshot of what the mast window's figures are computed from: the
// four bars as they stand (square feet and inches) and the factors the list
// and check box handlers keep.
struct MastInputs {
    double sailArea = 0;       // S
    double length = 0;         // L
    double taperStart = 0;     // T, the masthead taper's start
    double footTaperStart = 0; // F, the foot taper's end
    std::int16_t rigFactor = 0;
    float yachtFactor = 0;
    float jibFactor = 0;
    float wallFactor = 0;
    float hollowFactor = 0;
    float woodDensity = 0;       // pounds per cubic inch
    std::int16_t woodIndex = -1; // position in cboWoodType, -1 for none
};

// A mast's diameters at the masthead, before the tapers and at the foot,
// inches, as single-precision stores.
struct MastDiameters {
    float masthead = 0;
    float body = 0;
    float foot = 0;
    friend bool operator==(const MastDiameters&, const MastDiameters&) = default;
};

// The weight (pounds) and centre of gravity (inches above the foot) of one
// shape, as single-precision stores.
struct Weighed {
    float weight = 0;
    float centre = 0;
    friend bool operator==(const Weighed&, const Weighed&) = default;
};

// Every figure of the mast window. The hollow stayed mast weighs its outer
// shape less its bore; its centre of gravity is that of the bore's similar
// shape, as the window has always shown it.
struct MastFigures {
    MastDiameters solidUnstayed, solidStayed, hollowStayed;
    MastDiameters bore; // of the hollow stayed mast
    Weighed unstayedWeight, stayedWeight, hollowOuterWeight, boreWeight;

    // The hollow stayed mast's weight, pounds.
    double hollowWeight() const { return double(hollowOuterWeight.weight) - double(boreWeight.weight); }
    friend bool operator==(const MastFigures&, const MastFigures&) = default;
};

// The three masts' diameters.
void diametersOf(const MastInputs& inputs, MastFigures& figures);
// The weights of the diameters in `figures`, and the bore they give.
void weightsOf(const MastInputs& inputs, MastFigures& figures);
// Both: everything the window shows, from one snapshot.
MastFigures figuresOf(const MastInputs& inputs);

// The weight and centre of gravity of a mast of diameters `shape` over the
// length and taper starts of `inputs`, of the wood density given there.
Weighed weigh(const MastDiameters& shape, const MastInputs& inputs);

// The bore of the hollow mast of outer diameter `outer`: 1 - wall factor of it.
float boreOf(float outer, float wallFactor);

} // namespace brastow
