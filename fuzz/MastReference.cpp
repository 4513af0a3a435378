#include "MastReference.h"

#include "MastDesign.h"

#include <algorithm>

namespace fuzzing {

using brastow::Bar;
using brastow::Check;
using brastow::List;
using brastow::MastFileLine;

MastReference::MastReference()
{
    for (Bar bar : brastow::AllBars) {
        const brastow::BarDesign& design = brastow::DesignOf(bar);
        bars_[Index(bar)] = {design.first, design.last, design.start};
    }
    checks_.fill(0);
    lists_.fill(-1);
    for (brastow::Box box : brastow::AllBoxes())
        texts_[Index(box)] = QString::fromLatin1(brastow::StartText(box));
    calculation.Form_Load();
}

std::int32_t MastReference::ItemData(List list) const
{
    const std::int16_t index = lists_[Index(list)];
    const auto items = brastow::ItemsOf(list);
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        faults_ << QStringLiteral("ItemData of %1 at %2").arg(QLatin1String(brastow::ObjectName(list))).arg(index);
        return 0;
    }
    return items[static_cast<std::size_t>(index)].itemData;
}

bool MastReference::InRange(const BarState& bar, int value)
{
    return value >= std::min(bar.top, bar.bottom) && value <= std::max(bar.top, bar.bottom);
}

void MastReference::SetValue(Bar bar, std::int16_t value)
{
    if (!SetBar(bar, value))
        faults_ << QStringLiteral("%1 set to %2").arg(QLatin1String(brastow::ObjectName(bar))).arg(value);
}

void MastReference::SetTopEnd(Bar bar, std::int16_t value)
{
    BarState& state = bars_[Index(bar)];
    state.top = value;
    if (!InRange(state, state.value))
        faults_ << QStringLiteral("%1 top end %2 below its value").arg(QLatin1String(brastow::ObjectName(bar))).arg(value);
}

void MastReference::SetListIndex(List list, std::int16_t index)
{
    if (!SetList(list, index))
        faults_ << QStringLiteral("%1 set to %2").arg(QLatin1String(brastow::ObjectName(list))).arg(index);
}

bool MastReference::SetBar(Bar bar, std::int16_t value)
{
    BarState& state = bars_[Index(bar)];
    if (!InRange(state, value))
        return false;
    if (state.value != value) {
        state.value = value;
        RunBarHandler(bar);
    }
    return true;
}

bool MastReference::SetCheck(Check check, std::int16_t value)
{
    if (value < 0 || value > 2)
        return false;
    if (checks_[Index(check)] != value) {
        checks_[Index(check)] = value;
        RunCheckHandler(check);
    }
    return true;
}

bool MastReference::SetList(List list, std::int16_t index)
{
    if (index < -1 || index >= static_cast<int>(brastow::ItemsOf(list).size()))
        return false;
    if (lists_[Index(list)] != index) {
        lists_[Index(list)] = index;
        RunListHandler(list);
    }
    return true;
}

bool MastReference::Set(MastFileLine line, std::int16_t value)
{
    switch (line) {
    case brastow::LineMastLength: return SetBar(Bar::vsbMastLength, value);
    case brastow::LineTaper: return SetBar(Bar::vsbTaper, value);
    case brastow::LineFootTaper: return SetBar(Bar::vsbFootTaper, value);
    case brastow::LineSailArea: return SetBar(Bar::hsbSailArea, value);
    case brastow::LineUnits: return SetCheck(Check::chkUnits, value);
    case brastow::LineRig: return SetCheck(Check::chkRig, value);
    case brastow::LineJibHead: return SetCheck(Check::chkJibHead, value);
    case brastow::LineWallThickness: return SetList(List::cboWallThickness, value);
    case brastow::LineWoodType: return SetList(List::cboWoodType, value);
    case brastow::LineYachtType: return SetList(List::cboYachtType, value);
    }
    return false;
}

std::int16_t MastReference::Setting(MastFileLine line) const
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

void MastReference::RunBarHandler(Bar bar)
{
    switch (bar) {
    case Bar::hsbSailArea: return calculation.hsbSailArea_Change();
    case Bar::vsbMastLength: return calculation.vsbMastLength_Change();
    case Bar::vsbTaper: return calculation.vsbTaper_Change();
    case Bar::vsbFootTaper: return calculation.vsbFootTaper_Change();
    }
}

void MastReference::RunCheckHandler(Check check)
{
    switch (check) {
    case Check::chkJibHead: return calculation.chkJibHead_Click();
    case Check::chkRig: return calculation.chkRig_Click();
    case Check::chkUnits: return calculation.chkUnits_Click();
    }
}

void MastReference::RunListHandler(List list)
{
    switch (list) {
    case List::cboYachtType: return calculation.cboYachtType_Click();
    case List::cboWoodType: return calculation.cboWoodType_Click();
    case List::cboWallThickness: return calculation.cboWallThickness_Click();
    }
}

bool ApplyExpected(const platform::ItemRecord& record, MastReference& reference)
{
    if (record.items.size() != brastow::MastFileLineCount - 1)
        return false;
    for (int line = 0; line < brastow::MastFileLineCount; ++line) {
        const std::optional<std::int16_t> value =
            line == brastow::LineYachtType ? std::optional<std::int16_t>(record.last) : record.items[line].toInt16();
        if (!value || !reference.Set(static_cast<MastFileLine>(line), *value))
            return false;
    }
    return true;
}

} // namespace fuzzing
