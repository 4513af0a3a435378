#include "CalcFixture.h"

namespace brastow::test {

void FakeWindow::Apply(const MastSetup& setup)
{
    controls.SetValue(Bar::vsbMastLength, setup.length);
    controls.SetValue(Bar::vsbTaper, setup.taper);
    controls.SetValue(Bar::vsbFootTaper, setup.footTaper);
    controls.SetValue(Bar::hsbSailArea, setup.sailArea);
    controls.SetCheck(Check::chkUnits, setup.units);
    controls.SetCheck(Check::chkRig, setup.rig);
    controls.SetCheck(Check::chkJibHead, setup.jibHead);
    controls.SetListIndex(List::cboWallThickness, setup.wallThickness);
    controls.SetListIndex(List::cboWoodType, setup.woodType);
    controls.SetListIndex(List::cboYachtType, setup.yachtType);
}

QString FakeWindow::Texts(const BoxTexts& which) const
{
    BoxTexts actual;
    for (const auto& [box, expected] : which)
        actual.append({box, Text(box)});
    return Describe(actual);
}

std::array<QString, BoxCount> FakeWindow::AllTexts() const
{
    std::array<QString, BoxCount> texts;
    for (Box box : AllBoxes())
        texts[static_cast<std::size_t>(box)] = Text(box);
    return texts;
}

ShapeResult ComputeShape(MastCalculation& calculation, float minDia, float maxDia, float footDia)
{
    calculation.COGMinDia = minDia;
    calculation.COGMaxDia = maxDia;
    calculation.COGFootDia = footDia;
    calculation.CalculateCOG();
    return {calculation.MastWeight, calculation.VertCOG};
}

QList<Box> ResultBoxes()
{
    QList<Box> boxes;
    for (Box box : AllBoxes())
        if (static_cast<int>(box) >= static_cast<int>(Box::txtMinDia))
            boxes << box;
    return boxes;
}

QList<Box> InputBoxes()
{
    return {Box::txtSailArea, Box::txtMastLength, Box::txtTaper, Box::txtFootTaper};
}

QString Describe(const BoxTexts& texts)
{
    QStringList parts;
    for (const auto& [box, text] : texts)
        parts << QStringLiteral("%1=%2").arg(QLatin1String(ObjectName(box)), text);
    return parts.join(QLatin1Char(' '));
}

} // namespace brastow::test
