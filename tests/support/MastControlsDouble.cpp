#include "MastControlsDouble.h"

#include "MastDesign.h"
#include "ValueChange.h"

#include <algorithm>

namespace testsupport {

using brastow::Bar;
using brastow::Box;
using brastow::Check;
using brastow::List;
using brastow::MastCalculation;
using brastow::MastFileLine;
using brastow::ObjectName;

MastControlsDouble::MastControlsDouble()
{
    for (Bar bar : brastow::AllBars) {
        const brastow::BarDesign& design = brastow::DesignOf(bar);
        bars_[Index(bar)] = {design.first, design.last, design.start};
    }
    checks_.fill(0);
    lists_.fill(-1);
    for (Box box : brastow::AllBoxes())
        texts_[Index(box)] = QString::fromLatin1(brastow::StartText(box));
    wallText_ = QString::fromLatin1(brastow::WallThicknessDesignText);
}

std::int16_t MastControlsDouble::Value(Bar bar) const { return bars_[Index(bar)].value; }
std::int16_t MastControlsDouble::Value(Check check) const { return checks_[Index(check)]; }
std::int16_t MastControlsDouble::ListIndex(List list) const { return lists_[Index(list)]; }

std::int32_t MastControlsDouble::ItemData(List list) const
{
    const std::int16_t index = lists_[Index(list)];
    const auto items = brastow::ItemsOf(list);
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        faults << QStringLiteral("ItemData of %1 asked at index %2").arg(QLatin1String(ObjectName(list))).arg(index);
        return 0;
    }
    return items[static_cast<std::size_t>(index)].itemData;
}

void MastControlsDouble::SetText(Box box, const QString& text)
{
    texts_[Index(box)] = text;
    if (!recordLog)
        return;
    if (Index(box) < Index(Box::txtMinDia))
        Log(QStringLiteral("%1=%2").arg(QLatin1String(ObjectName(box)), text));
    else if (box == Box::txtHWeight)
        Log(QStringLiteral("recalc"));
}

bool MastControlsDouble::InRange(const BarState& bar, int value)
{
    return value >= std::min(bar.top, bar.bottom) && value <= std::max(bar.top, bar.bottom);
}

bool MastControlsDouble::TrySetBar(Bar bar, std::int16_t value)
{
    BarState& state = bars_[Index(bar)];
    if (!InRange(state, value))
        return false;
    ChangeValue(state.value, value, [&] { RunBarHandler(bar); });
    return true;
}

bool MastControlsDouble::TrySetList(List list, std::int16_t index)
{
    if (index < -1 || index >= static_cast<int>(brastow::ItemsOf(list).size()))
        return false;
    ChangeValue(lists_[Index(list)], index, [&] {
        if (list == List::cboWallThickness && index >= 0)
            wallText_ = QString::fromLatin1(brastow::WallThicknessItems[static_cast<std::size_t>(index)].text);
        RunListHandler(list);
    });
    return true;
}

void MastControlsDouble::SetValue(Bar bar, std::int16_t value)
{
    if (!TrySetBar(bar, value))
        faults << QStringLiteral("%1 refused %2").arg(QLatin1String(ObjectName(bar))).arg(value);
}

void MastControlsDouble::SetTopEnd(Bar bar, std::int16_t value)
{
    BarState& state = bars_[Index(bar)];
    Log(QStringLiteral("%1.top=%2").arg(QLatin1String(ObjectName(bar))).arg(value));
    state.top = value;
    if (!InRange(state, state.value))
        faults << QStringLiteral("%1 top end %2 would move its value %3")
                      .arg(QLatin1String(ObjectName(bar)))
                      .arg(value)
                      .arg(state.value);
}

void MastControlsDouble::SetListIndex(List list, std::int16_t index)
{
    if (!TrySetList(list, index))
        faults << QStringLiteral("%1 refused index %2").arg(QLatin1String(ObjectName(list))).arg(index);
}

bool MastControlsDouble::SetCheck(Check check, std::int16_t value)
{
    if (value < 0 || value > 2)
        return false;
    ChangeValue(checks_[Index(check)], value, [&] { RunCheckHandler(check); });
    return true;
}

bool MastControlsDouble::Set(MastFileLine line, std::int16_t value)
{
    switch (line) {
    case brastow::LineMastLength: return TrySetBar(Bar::vsbMastLength, value);
    case brastow::LineTaper: return TrySetBar(Bar::vsbTaper, value);
    case brastow::LineFootTaper: return TrySetBar(Bar::vsbFootTaper, value);
    case brastow::LineSailArea: return TrySetBar(Bar::hsbSailArea, value);
    case brastow::LineUnits: return SetCheck(Check::chkUnits, value);
    case brastow::LineRig: return SetCheck(Check::chkRig, value);
    case brastow::LineJibHead: return SetCheck(Check::chkJibHead, value);
    case brastow::LineWallThickness: return TrySetList(List::cboWallThickness, value);
    case brastow::LineWoodType: return TrySetList(List::cboWoodType, value);
    case brastow::LineYachtType: return TrySetList(List::cboYachtType, value);
    }
    return false;
}

std::int16_t MastControlsDouble::Setting(MastFileLine line) const
{
    switch (line) {
    case brastow::LineMastLength: return Value(Bar::vsbMastLength);
    case brastow::LineTaper: return Value(Bar::vsbTaper);
    case brastow::LineFootTaper: return Value(Bar::vsbFootTaper);
    case brastow::LineSailArea: return Value(Bar::hsbSailArea);
    case brastow::LineUnits: return Value(Check::chkUnits);
    case brastow::LineRig: return Value(Check::chkRig);
    case brastow::LineJibHead: return Value(Check::chkJibHead);
    case brastow::LineWallThickness: return ListIndex(List::cboWallThickness);
    case brastow::LineWoodType: return ListIndex(List::cboWoodType);
    case brastow::LineYachtType: return ListIndex(List::cboYachtType);
    }
    return 0;
}

void MastControlsDouble::ChooseItem(List list, std::int16_t index)
{
    if (lists_[Index(list)] != index) {
        SetListIndex(list, index);
        return;
    }
    RunListHandler(list);
}

void MastControlsDouble::TypeWallThicknessText(const QString& text)
{
    wallText_ = text;
    lists_[Index(List::cboWallThickness)] = -1;
}

void MastControlsDouble::Poke(Bar bar, std::int16_t value) { bars_[Index(bar)].value = value; }
void MastControlsDouble::Poke(Check check, std::int16_t value) { checks_[Index(check)] = value; }
void MastControlsDouble::Poke(List list, std::int16_t index) { lists_[Index(list)] = index; }

void MastControlsDouble::RunBarHandler(Bar bar)
{
    switch (bar) {
    case Bar::hsbSailArea: return Run("hsbSailArea_Change", &MastCalculation::hsbSailArea_Change);
    case Bar::vsbMastLength: return Run("vsbMastLength_Change", &MastCalculation::vsbMastLength_Change);
    case Bar::vsbTaper: return Run("vsbTaper_Change", &MastCalculation::vsbTaper_Change);
    case Bar::vsbFootTaper: return Run("vsbFootTaper_Change", &MastCalculation::vsbFootTaper_Change);
    }
}

void MastControlsDouble::RunCheckHandler(Check check)
{
    switch (check) {
    case Check::chkJibHead: return Run("chkJibHead_Click", &MastCalculation::chkJibHead_Click);
    case Check::chkRig: return Run("chkRig_Click", &MastCalculation::chkRig_Click);
    case Check::chkUnits: return Run("chkUnits_Click", &MastCalculation::chkUnits_Click);
    }
}

void MastControlsDouble::RunListHandler(List list)
{
    switch (list) {
    case List::cboYachtType: return Run("cboYachtType_Click", &MastCalculation::cboYachtType_Click);
    case List::cboWoodType: return Run("cboWoodType_Click", &MastCalculation::cboWoodType_Click);
    case List::cboWallThickness: return Run("cboWallThickness_Click", &MastCalculation::cboWallThickness_Click);
    }
}

void MastControlsDouble::Run(const char* handler, void (MastCalculation::*procedure)())
{
    if (!calculation_) {
        faults << QStringLiteral("%1 ran before the calculation was attached").arg(QLatin1String(handler));
        return;
    }
    Log(QLatin1String(handler) + QLatin1Char('{'));
    (calculation_->*procedure)();
    Log(QLatin1Char('}') + QLatin1String(handler));
}

void MastControlsDouble::Log(const QString& line)
{
    if (recordLog)
        log << line;
}

} // namespace testsupport
