/*
 * Describes the current design as label and text pairs for a report. Lengths and sail area come
 * from the bars as whole inches and square feet and are converted here for metric text. The yacht,
 * wood and wall names come from the lists, with the calculation's factors as the fallback when a
 * list has no selection.
 */
#include "DesignFields.h"

#include "MastsWindow.h"

#include "platform/numbers/NumberText.h"
#include "platform/ui/ComboBox.h"

namespace brastow {

namespace {

// The text of the list item in effect. A mast file can leave a list without
// a selected item, and then the calculation keeps the factor of the item
// chosen before; that item is the one named.
QString listText(const MastsWindow& masts, List list, float factor, float (*factorOf)(int itemData))
{
    const auto* combo = masts.findChild<platform::ComboBox*>(QLatin1String(objectNameOf(list)));
    if (!combo)
        return {};
    int index = combo->ListIndex();
    // Runs only while the index is negative, and stops at the first item whose factor matches. The
    // comparison is exact, so factorOf must round to float just as the stored factor was rounded;
    // a nearly equal value finds nothing and the text stays empty.
    for (int i = 0; index < 0 && i < combo->count(); ++i) {
        if (factorOf(combo->ItemData(i)) == factor)
            index = i;
    }
    return index >= 0 ? combo->itemText(index).trimmed() : QString();
}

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
    // The division is done in double and then narrowed to float, because the result is compared
    // with a stored factor: item data 250 gives 2.5.
    const QString yacht = listText(masts, List::cboYachtType, c.YachtFactor,
                                   [](int data) { return float(data / 100.0); });
    const QString wood = listText(masts, List::cboWoodType, c.WoodDensity,
                                  [](int data) { return float(data / 1728.0); });
    // The item data is one wall as a percentage of the outside diameter, doubled because the
    // factor covers both walls: 10 gives 0.2.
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

} // namespace brastow
