#pragma once

#include "tests/support/MastControlsDouble.h"
#include "brastow/calc/MastCalculation.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>

namespace brastow::test {

// The ten inputs of a mast, as a mast file holds them.
struct MastSetup {
    std::int16_t length = 48, taper = 0, footTaper = 0, sailArea = 10;
    std::int16_t units = 0, rig = 0, jibHead = 0;
    std::int16_t wallThickness = 1, woodType = 1, yachtType = 2;
};

// Expected texts of some boxes.
using BoxTexts = QList<std::pair<brastow::Box, QString>>;

// A calculation on fake controls, loaded as the window is before it shows.
struct FakeWindow {
    explicit FakeWindow(bool load = true)
    {
        controls.attach(&calculation);
        if (load)
            calculation.Form_Load();
    }
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;

    // Sets the controls one by one in the order a mast file is applied, each
    // change running its handler.
    void apply(const MastSetup& setup);

    QString text(brastow::Box box) const { return controls.text(box); }
    // "txtMaxDia=0.9070454 txtMinDia=..." for the boxes given.
    QString texts(const BoxTexts& which) const;
    std::array<QString, brastow::BoxCount> allTexts() const;

    testsupport::MastControlsDouble controls;
    brastow::MastCalculation calculation{controls};
};

// Weight and centre of gravity of one shape over the window's current L, T, F.
struct ShapeResult {
    float weight;
    float centreOfGravity;
};
ShapeResult computeShape(brastow::MastCalculation& calculation, float minDia, float maxDia, float footDia);

// The fifteen result boxes and the four input boxes.
QList<brastow::Box> resultBoxes();
QList<brastow::Box> inputBoxes();

// "txtMaxDia=0.9070454" for each pair, joined by blanks.
QString describe(const BoxTexts& texts);

} // namespace brastow::test

Q_DECLARE_METATYPE(brastow::test::MastSetup)
Q_DECLARE_METATYPE(brastow::test::BoxTexts)
