/*
 * Keeps the state of the mast window's controls in memory and runs the matching MastCalculation
 * handler when a bar, list or check box changes. Run() brackets each handler in `log`, so tests
 * can see order and nesting. Requests outside a control's range or items go to `faults` and do not
 * stop the run. The calculation must be attached before a change is made.
 */
#include "FakeMastControls.h"

#include "MastDesign.h"

#include <algorithm>

using namespace brastow;

FakeMastControls::FakeMastControls()
{
    for (Bar bar : AllBars) {
        const BarDesign& design = DesignOf(bar);
        bars_[Index(bar)] = {design.first, design.last, design.start};
    }
    checks_.fill(0);
    // -1 means no item is selected. The state is written directly here, so no handler runs during
    // construction.
    lists_.fill(-1);
    for (Box box : AllBoxes())
        texts_[Index(box)] = QString::fromLatin1(StartText(box));
    wallText_ = QString::fromLatin1(WallThicknessDesignText);
}

std::int16_t FakeMastControls::Value(Bar bar) const { return bars_[Index(bar)].value; }
std::int16_t FakeMastControls::Value(Check check) const { return checks_[Index(check)]; }
std::int16_t FakeMastControls::ListIndex(List list) const { return lists_[Index(list)]; }

std::int32_t FakeMastControls::ItemData(List list) const
{
    const std::int16_t index = lists_[Index(list)];
    const auto items = ItemsOf(list);
    // With nothing selected the index is -1, so the request is recorded as a fault and answered
    // with 0 instead of indexing the items.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        faults << QStringLiteral("ItemData of %1 asked at index %2").arg(QLatin1String(ObjectName(list))).arg(index);
        return 0;
    }
    return items[static_cast<std::size_t>(index)].itemData;
}

void FakeMastControls::SetText(Box box, const QString& text)
{
    texts_[Index(box)] = text;
    // Boxes before txtMinDia are logged with their text. Of the boxes from there on only
    // txtHWeight leaves an entry, a single "recalc", which keeps the log short.
    if (Index(box) < Index(Box::txtMinDia))
        log << QStringLiteral("%1=%2").arg(QLatin1String(ObjectName(box)), text);
    else if (box == Box::txtHWeight)
        log << QStringLiteral("recalc");
}

bool FakeMastControls::InRange(const BarState& bar, int value) const
{
    // A bar may have its top above its bottom value, so the ends are sorted first: top 480 and
    // bottom 48 accept 48 to 480.
    return value >= std::min(bar.top, bar.bottom) && value <= std::max(bar.top, bar.bottom);
}

void FakeMastControls::SetValue(Bar bar, std::int16_t value)
{
    BarState& state = bars_[Index(bar)];
    if (!InRange(state, value)) {
        faults << QStringLiteral("%1 refused %2").arg(QLatin1String(ObjectName(bar))).arg(value);
        return;
    }
    // Setting the value a bar already has is no change and runs no handler.
    if (state.value == value)
        return;
    // Stored before the handler runs, so the handler reads the new value.
    state.value = value;
    RunBarHandler(bar);
}

void FakeMastControls::SetTopEnd(Bar bar, std::int16_t value)
{
    BarState& state = bars_[Index(bar)];
    log << QStringLiteral("%1.top=%2").arg(QLatin1String(ObjectName(bar))).arg(value);
    state.top = value;
    // Tested against the new top. The end is kept and the value left as it is, even when the value
    // now lies outside.
    if (!InRange(state, state.value))
        faults << QStringLiteral("%1 top end %2 would move its value %3")
                      .arg(QLatin1String(ObjectName(bar)))
                      .arg(value)
                      .arg(state.value);
}

void FakeMastControls::SetListIndex(List list, std::int16_t index)
{
    // -1 is accepted and clears the selection; with five items the valid indexes are -1 to 4.
    if (index < -1 || index >= static_cast<int>(ItemsOf(list).size())) {
        faults << QStringLiteral("%1 refused index %2").arg(QLatin1String(ObjectName(list))).arg(index);
        return;
    }
    if (lists_[Index(list)] == index)
        return;
    lists_[Index(list)] = index;
    // Clearing the selection leaves the wall text as it was, though the handler below still runs.
    if (list == List::cboWallThickness && index >= 0)
        wallText_ = QString::fromLatin1(WallThicknessItems[static_cast<std::size_t>(index)].text);
    RunListHandler(list);
}

void FakeMastControls::SetCheck(Check check, std::int16_t value)
{
    if (checks_[Index(check)] == value)
        return;
    checks_[Index(check)] = value;
    RunCheckHandler(check);
}

void FakeMastControls::ChooseItem(List list, std::int16_t index)
{
    // Choosing the item already selected still runs the handler, a case that SetListIndex would
    // skip.
    if (lists_[Index(list)] != index) {
        SetListIndex(list, index);
        return;
    }
    RunListHandler(list);
}

void FakeMastControls::TypeWallThicknessText(const QString& text)
{
    wallText_ = text;
    // Typed text matches no item, so the selection is dropped directly, without running the Click
    // handler.
    lists_[Index(List::cboWallThickness)] = -1;
}

// The Poke overloads write the state alone: no range check, no log entry and no handler.
void FakeMastControls::Poke(Bar bar, std::int16_t value) { bars_[Index(bar)].value = value; }
void FakeMastControls::Poke(Check check, std::int16_t value) { checks_[Index(check)] = value; }
void FakeMastControls::Poke(List list, std::int16_t index) { lists_[Index(list)] = index; }

void FakeMastControls::RunBarHandler(Bar bar)
{
    switch (bar) {
    case Bar::hsbSailArea: return Run("hsbSailArea_Change", &MastCalculation::hsbSailArea_Change);
    case Bar::vsbMastLength: return Run("vsbMastLength_Change", &MastCalculation::vsbMastLength_Change);
    case Bar::vsbTaper: return Run("vsbTaper_Change", &MastCalculation::vsbTaper_Change);
    case Bar::vsbFootTaper: return Run("vsbFootTaper_Change", &MastCalculation::vsbFootTaper_Change);
    }
}

void FakeMastControls::RunCheckHandler(Check check)
{
    switch (check) {
    case Check::chkJibHead: return Run("chkJibHead_Click", &MastCalculation::chkJibHead_Click);
    case Check::chkRig: return Run("chkRig_Click", &MastCalculation::chkRig_Click);
    case Check::chkUnits: return Run("chkUnits_Click", &MastCalculation::chkUnits_Click);
    }
}

void FakeMastControls::RunListHandler(List list)
{
    switch (list) {
    case List::cboYachtType: return Run("cboYachtType_Click", &MastCalculation::cboYachtType_Click);
    case List::cboWoodType: return Run("cboWoodType_Click", &MastCalculation::cboWoodType_Click);
    case List::cboWallThickness: return Run("cboWallThickness_Click", &MastCalculation::cboWallThickness_Click);
    }
}

void FakeMastControls::Run(const char* handler, void (MastCalculation::*procedure)())
{
    // The control's new state is already stored at this point; only the handler is skipped.
    if (!calculation_) {
        faults << QStringLiteral("%1 ran before the calculation was attached").arg(QLatin1String(handler));
        return;
    }
    log << QLatin1String(handler) + QLatin1Char('{');
    (calculation_->*procedure)();
    log << QLatin1Char('}') + QLatin1String(handler);
}
