/*
 * Drives the calculation without a real window: settings go into the fake controls one at a time,
 * and the box texts are read back as strings that a test can compare. describe() formats actual
 * and expected texts alike, so a mismatch shows the box by name. computeShape() goes past the
 * controls and runs the weighing step directly on the calculation's fields.
 */
#include "CalcFixture.h"

namespace brastow::test {

void FakeWindow::apply(const MastSetup& setup)
{
    controls.setValue(Bar::vsbMastLength, setup.length);
    controls.setValue(Bar::vsbTaper, setup.taper);
    controls.setValue(Bar::vsbFootTaper, setup.footTaper);
    controls.setValue(Bar::hsbSailArea, setup.sailArea);
    controls.setCheck(Check::chkUnits, setup.units);
    controls.setCheck(Check::chkRig, setup.rig);
    controls.setCheck(Check::chkJibHead, setup.jibHead);
    controls.setListIndex(List::cboWallThickness, setup.wallThickness);
    controls.setListIndex(List::cboWoodType, setup.woodType);
    controls.setListIndex(List::cboYachtType, setup.yachtType);
}

QString FakeWindow::texts(const BoxTexts& which) const
{
    BoxTexts actual;
    for (const auto& [box, expected] : which)
        actual.append({box, text(box)});
    return describe(actual);
}

std::array<QString, BoxCount> FakeWindow::allTexts() const
{
    std::array<QString, BoxCount> texts;
    for (Box box : allBoxes())
        texts[static_cast<std::size_t>(box)] = text(box);
    return texts;
}

// Overwrites the COG diameters, MastWeight and VertCOG, so a caller must copy what the last
// recalculation left there before calling.
ShapeResult computeShape(MastCalculation& calculation, float minDia, float maxDia, float footDia)
{
    calculation.COGMinDia = minDia;
    calculation.COGMaxDia = maxDia;
    calculation.COGFootDia = footDia;
    calculation.CalculateCOG();
    return {calculation.MastWeight, calculation.VertCOG};
}

QList<Box> resultBoxes()
{
    QList<Box> boxes;
    // Relies on the order of the enumeration: a box placed after txtMinDia becomes a result.
    for (Box box : allBoxes())
        if (static_cast<int>(box) >= static_cast<int>(Box::txtMinDia))
            boxes << box;
    return boxes;
}

QList<Box> inputBoxes() { return {Box::txtSailArea, Box::txtMastLength, Box::txtTaper, Box::txtFootTaper}; }

QString describe(const BoxTexts& texts)
{
    QStringList parts;
    for (const auto& [box, text] : texts)
        parts << QStringLiteral("%1=%2").arg(QLatin1String(objectNameOf(box)), text);
    return parts.join(QLatin1Char(' '));
}

} // namespace brastow::test
