#include "DesignFields.h"

#include "brastow/calc/MastCalculation.h"
#include "brastow/calc/MastDesign.h"

#include "platform/numbers/NumberText.h"
#include "plan/strength/WoodStrength.h"

#include <cmath>

namespace brastow {

namespace {

// The item of a list whose factor is in force, -1 for none. A mast file can
// leave a list without a selected item, and then the calculation keeps the
// factor of the item chosen before; that item is the one meant. The lists'
// factors differ item by item, so the factor names the selected item too.
int itemWithFactor(List list, float factor, float (*factorOf)(int itemData))
{
    const std::span<const ListItem> items = itemsOf(list);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (factorOf(items[i].itemData) == factor)
            return int(i);
    return -1;
}

QString listText(List list, float factor, float (*factorOf)(int itemData))
{
    const int index = itemWithFactor(list, factor, factorOf);
    return index >= 0 ? QString::fromLatin1(itemsOf(list)[std::size_t(index)].text).trimmed() : QString();
}

float woodFactor(int poundsPerCubicFoot) { return float(poundsPerCubicFoot / 1728.0); }

} // namespace

platform::report::Report::Fields designFields(const MastCalculation& c, bool metric)
{
    const MastInputs& in = c.inputs();
    auto length = [metric](double value) {
        const int inches = int(value);
        return metric ? platform::DecimalText(inches * 2.54, 15) + QStringLiteral(" cm")
                      : platform::DecimalText(inches) + QStringLiteral(" in");
    };
    const int sailArea = int(in.sailArea);
    const QString area = metric ? platform::DecimalText(sailArea * 0.0929, 15) + QStringLiteral(" sq m")
                                : platform::DecimalText(sailArea) + QStringLiteral(" sq ft");
    const QString yacht = listText(List::cboYachtType, c.YachtFactor, [](int data) { return float(data / 100.0); });
    const QString wall =
        listText(List::cboWallThickness, c.WallFactor, [](int data) { return float((data * 2) / 100.0); });
    return {
        {QStringLiteral("Mast length"), length(in.length)},
        {QStringLiteral("Sail area"), area},
        {QStringLiteral("Yacht type"), yacht},
        {QStringLiteral("Wood"), woodInEffect(c).name},
        {QStringLiteral("Rig"), c.RigFactor == 2 ? QStringLiteral("Gaff") : QStringLiteral("Not gaff")},
        {QStringLiteral("Jib stay"),
         c.JibFactor == 1.3f ? QStringLiteral("To the masthead") : QStringLiteral("Below the masthead")},
        {QStringLiteral("Masthead taper from"), length(in.taperStart)},
        {QStringLiteral("Foot taper to"), length(in.footTaperStart)},
        {QStringLiteral("Wall type"), wall},
        {QStringLiteral("Units"),
         metric ? QStringLiteral("Metric (heights in cm, diameters in mm)") : QStringLiteral("Imperial (inches)")},
    };
}

WoodInEffect woodInEffect(const MastCalculation& c)
{
    const float density = c.WoodDensity;
    int index = c.inputs().woodIndex;
    if (index < 0)
        index = itemWithFactor(List::cboWoodType, density, woodFactor);
    if (index < 0 || index >= int(mastplan::Woods.size()))
        return {QString(), int(std::lround(density * 1728.0))};
    // The list shows the wood table's rows in its order.
    const mastplan::Wood& wood = mastplan::Woods[std::size_t(index)];
    return {mastplan::woodName(wood), wood.poundsPerCubicFoot};
}

} // namespace brastow
