#include "MastControlsDouble.h"

#include "brastow/calc/MastDesign.h"
#include "ValueChange.h"

#include <algorithm>

namespace testsupport {

using brastow::Bar;
using brastow::Box;
using brastow::Check;
using brastow::List;
using brastow::MastCalculation;
using brastow::MastFileLine;
using brastow::objectNameOf;

MastControlsDouble::MastControlsDouble()
{
    for (Bar bar : brastow::AllBars) {
        const brastow::BarDesign& design = brastow::designOf(bar);
        bars_[indexOf(bar)] = {design.first, design.last, design.start};
    }
    checks_.fill(0);
    lists_.fill(-1);
    for (Box box : brastow::allBoxes())
        texts_[indexOf(box)] = QString::fromLatin1(brastow::startText(box));
    wallText_ = QString::fromLatin1(brastow::WallThicknessDesignText);
}

std::int16_t MastControlsDouble::value(Bar bar) const { return bars_[indexOf(bar)].value; }
std::int16_t MastControlsDouble::value(Check check) const { return checks_[indexOf(check)]; }
std::int16_t MastControlsDouble::ListIndex(List list) const { return lists_[indexOf(list)]; }

std::int32_t MastControlsDouble::ItemData(List list) const
{
    const std::int16_t index = lists_[indexOf(list)];
    const auto items = brastow::itemsOf(list);
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        faults << QStringLiteral("ItemData of %1 asked at index %2").arg(QLatin1String(objectNameOf(list))).arg(index);
        return 0;
    }
    return items[static_cast<std::size_t>(index)].itemData;
}

void MastControlsDouble::setText(Box box, const QString& text)
{
    texts_[indexOf(box)] = text;
    if (!recordLog)
        return;
    if (indexOf(box) < indexOf(Box::txtMinDia))
        appendLog(QStringLiteral("%1=%2").arg(QLatin1String(objectNameOf(box)), text));
    else if (box == Box::txtHWeight)
        appendLog(QStringLiteral("recalc"));
}

bool MastControlsDouble::inRange(const BarState& bar, int value)
{
    return value >= std::min(bar.top, bar.bottom) && value <= std::max(bar.top, bar.bottom);
}

bool MastControlsDouble::trySetBar(Bar bar, std::int16_t value)
{
    BarState& state = bars_[indexOf(bar)];
    if (!inRange(state, value))
        return false;
    changeValue(state.value, value, [&] { runBarHandler(bar); });
    return true;
}

bool MastControlsDouble::trySetList(List list, std::int16_t index)
{
    if (index < -1 || index >= static_cast<int>(brastow::itemsOf(list).size()))
        return false;
    changeValue(lists_[indexOf(list)], index, [&] {
        if (list == List::cboWallThickness && index >= 0)
            wallText_ = QString::fromLatin1(brastow::WallThicknessItems[static_cast<std::size_t>(index)].text);
        runListHandler(list);
    });
    return true;
}

void MastControlsDouble::setValue(Bar bar, std::int16_t value)
{
    if (!trySetBar(bar, value))
        faults << QStringLiteral("%1 refused %2").arg(QLatin1String(objectNameOf(bar))).arg(value);
}

void MastControlsDouble::setTopEnd(Bar bar, std::int16_t value)
{
    BarState& state = bars_[indexOf(bar)];
    appendLog(QStringLiteral("%1.top=%2").arg(QLatin1String(objectNameOf(bar))).arg(value));
    state.top = value;
    if (!inRange(state, state.value))
        faults << QStringLiteral("%1 top end %2 would move its value %3")
                      .arg(QLatin1String(objectNameOf(bar)))
                      .arg(value)
                      .arg(state.value);
}

void MastControlsDouble::setListIndex(List list, std::int16_t index)
{
    if (!trySetList(list, index))
        faults << QStringLiteral("%1 refused index %2").arg(QLatin1String(objectNameOf(list))).arg(index);
}

bool MastControlsDouble::setCheck(Check check, std::int16_t value)
{
    if (value < 0 || value > 2)
        return false;
    changeValue(checks_[indexOf(check)], value, [&] { runCheckHandler(check); });
    return true;
}

bool MastControlsDouble::set(MastFileLine line, std::int16_t value)
{
    switch (line) {
    case brastow::LineMastLength: return trySetBar(Bar::vsbMastLength, value);
    case brastow::LineTaper: return trySetBar(Bar::vsbTaper, value);
    case brastow::LineFootTaper: return trySetBar(Bar::vsbFootTaper, value);
    case brastow::LineSailArea: return trySetBar(Bar::hsbSailArea, value);
    case brastow::LineUnits: return setCheck(Check::chkUnits, value);
    case brastow::LineRig: return setCheck(Check::chkRig, value);
    case brastow::LineJibHead: return setCheck(Check::chkJibHead, value);
    case brastow::LineWallThickness: return trySetList(List::cboWallThickness, value);
    case brastow::LineWoodType: return trySetList(List::cboWoodType, value);
    case brastow::LineYachtType: return trySetList(List::cboYachtType, value);
    }
    return false;
}

std::int16_t MastControlsDouble::setting(MastFileLine line) const
{
    switch (line) {
    case brastow::LineMastLength: return value(Bar::vsbMastLength);
    case brastow::LineTaper: return value(Bar::vsbTaper);
    case brastow::LineFootTaper: return value(Bar::vsbFootTaper);
    case brastow::LineSailArea: return value(Bar::hsbSailArea);
    case brastow::LineUnits: return value(Check::chkUnits);
    case brastow::LineRig: return value(Check::chkRig);
    case brastow::LineJibHead: return value(Check::chkJibHead);
    case brastow::LineWallThickness: return ListIndex(List::cboWallThickness);
    case brastow::LineWoodType: return ListIndex(List::cboWoodType);
    case brastow::LineYachtType: return ListIndex(List::cboYachtType);
    }
    return 0;
}

void MastControlsDouble::chooseItem(List list, std::int16_t index)
{
    if (lists_[indexOf(list)] != index) {
        setListIndex(list, index);
        return;
    }
    runListHandler(list);
}

void MastControlsDouble::typeWallThicknessText(const QString& text)
{
    wallText_ = text;
    lists_[indexOf(List::cboWallThickness)] = -1;
}

void MastControlsDouble::poke(Bar bar, std::int16_t value) { bars_[indexOf(bar)].value = value; }
void MastControlsDouble::poke(Check check, std::int16_t value) { checks_[indexOf(check)] = value; }
void MastControlsDouble::poke(List list, std::int16_t index) { lists_[indexOf(list)] = index; }

void MastControlsDouble::runBarHandler(Bar bar)
{
    run(QLatin1String(objectNameOf(bar)) + QLatin1String("_Change"), handlerOf(bar));
}

void MastControlsDouble::runCheckHandler(Check check)
{
    run(QLatin1String(objectNameOf(check)) + QLatin1String("_Click"), handlerOf(check));
}

void MastControlsDouble::runListHandler(List list)
{
    run(QLatin1String(objectNameOf(list)) + QLatin1String("_Click"), handlerOf(list));
}

void MastControlsDouble::run(const QString& handler, brastow::MastHandler procedure)
{
    if (!calculation_) {
        faults << QStringLiteral("%1 ran before the calculation was attached").arg(handler);
        return;
    }
    appendLog(handler + QLatin1Char('{'));
    (calculation_->*procedure)();
    appendLog(QLatin1Char('}') + handler);
}

void MastControlsDouble::appendLog(const QString& line)
{
    if (recordLog)
        log << line;
}

} // namespace testsupport
