#include "DesignFields.h"

#include "MastsWindow.h"

#include "platform/numbers/NumberText.h"
#include "plan/wood/Woods.h"
#include "platform/ui/ComboBox.h"

#include <cmath>

namespace brastow {

namespace {

// The list item in effect, none when there is no such list. A mast file can
// leave a list without a selected item, and then the calculation keeps the
// factor of the item chosen before; that item is the one meant.
struct ItemInEffect {
    const platform::ComboBox* combo = nullptr;
    int index = -1;
};
ItemInEffect itemInEffect(const MastsWindow& masts, List list, float factor, float (*factorOf)(int itemData))
{
    const auto* combo = masts.findChild<platform::ComboBox*>(QLatin1String(objectNameOf(list)));
    if (!combo)
        return {};
    int index = combo->ListIndex();
    for (int i = 0; index < 0 && i < combo->count(); ++i) {
        if (factorOf(combo->ItemData(i)) == factor)
            index = i;
    }
    return {combo, index};
}

QString listText(const MastsWindow& masts, List list, float factor, float (*factorOf)(int itemData))
{
    const ItemInEffect item = itemInEffect(masts, list, factor, factorOf);
    return item.index >= 0 ? item.combo->itemText(item.index).trimmed() : QString();
}

float woodFactor(int poundsPerCubicFoot) { return float(poundsPerCubicFoot / 1728.0); }

} // namespace

platform::report::Report::Fields designFields(MastsWindow& masts, bool metric)
{
    const MastControls& controls = masts.controls();
    const MastCalculation& c = masts.calculation();
    auto length = [metric, &controls](Bar bar) {
        const int inches = controls.value(bar);
        return metric ? platform::DecimalText(inches * 2.54, 15) + QStringLiteral(" cm")
                      : platform::DecimalText(inches) + QStringLiteral(" in");
    };
    const int sailArea = controls.value(Bar::hsbSailArea);
    const QString area = metric ? platform::DecimalText(sailArea * 0.0929, 15) + QStringLiteral(" sq m")
                                : platform::DecimalText(sailArea) + QStringLiteral(" sq ft");
    const QString yacht = listText(masts, List::cboYachtType, c.YachtFactor,
                                   [](int data) { return float(data / 100.0); });
    const QString wood = listText(masts, List::cboWoodType, c.WoodDensity, woodFactor);
    const QString wall = listText(masts, List::cboWallThickness, c.WallFactor,
                                  [](int data) { return float((data * 2) / 100.0); });
    return {
        {QStringLiteral("Mast length"), length(Bar::vsbMastLength)},
        {QStringLiteral("Sail area"), area},
        {QStringLiteral("Yacht type"), yacht},
        {QStringLiteral("Wood"), wood},
        {QStringLiteral("Rig"), c.RigFactor == 2 ? QStringLiteral("Gaff") : QStringLiteral("Not gaff")},
        {QStringLiteral("Jib stay"), controls.value(Check::chkJibHead) == 1 ? QStringLiteral("To the masthead")
                                                                            : QStringLiteral("Below the masthead")},
        {QStringLiteral("Masthead taper from"), length(Bar::vsbTaper)},
        {QStringLiteral("Foot taper to"), length(Bar::vsbFootTaper)},
        {QStringLiteral("Wall type"), wall},
        {QStringLiteral("Units"), metric ? QStringLiteral("Metric (heights in cm, diameters in mm)")
                                         : QStringLiteral("Imperial (inches)")},
    };
}

WoodInEffect woodInEffect(const MastsWindow& masts)
{
    const float density = masts.calculation().WoodDensity;
    const ItemInEffect item = itemInEffect(masts, List::cboWoodType, density, woodFactor);
    if (item.index < 0 || item.index >= int(mastplan::Woods.size()))
        return {QString(), int(std::lround(density * 1728.0))};
    // The list shows the wood table's rows in its order.
    const mastplan::Wood& wood = mastplan::Woods[std::size_t(item.index)];
    return {QString::fromLatin1(wood.name).trimmed(), wood.poundsPerCubicFoot};
}

} // namespace brastow
