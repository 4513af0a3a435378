/*
 * Holds the state of the bars, checks, lists and text boxes in plain arrays and runs the
 * calculation's handler when an input changes. The try methods refuse a value out of range and
 * leave the state alone; otherwise they store it first, so that the handler already reads the new
 * value. The set methods report a problem through fault() instead of returning it. Handlers write
 * their results back with setText(), and a calculation has to be attached before the first change.
 */
#include "HeadlessMastControls.h"

#include "MastDesign.h"

#include <algorithm>

namespace brastow {

HeadlessMastControls::HeadlessMastControls()
{
    for (Bar bar : AllBars) {
        const BarDesign& design = designOf(bar);
        // Written straight into the state, so no handler runs during construction.
        bars_[indexOf(bar)] = {design.first, design.last, design.start};
    }
    checks_.fill(0);
    // -1 means nothing is selected, so even selecting index 0 for the first time counts as a
    // change.
    lists_.fill(-1);
    for (Box box : allBoxes())
        texts_[indexOf(box)] = QString::fromLatin1(startText(box));
}

std::int16_t HeadlessMastControls::value(Bar bar) const { return bars_[indexOf(bar)].value; }
std::int16_t HeadlessMastControls::value(Check check) const { return checks_[indexOf(check)]; }
std::int16_t HeadlessMastControls::ListIndex(List list) const { return lists_[indexOf(list)]; }

std::int32_t HeadlessMastControls::ItemData(List list) const
{
    const std::int16_t index = lists_[indexOf(list)];
    const auto items = itemsOf(list);
    // MastCalculation::selectedItemData() checks ListIndex() first and so does not get here with
    // -1.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        fault(QStringLiteral("ItemData of %1 asked at index %2").arg(QLatin1String(objectNameOf(list))).arg(index));
        return 0;
    }
    return items[static_cast<std::size_t>(index)].itemData;
}

void HeadlessMastControls::setText(Box box, const QString& text)
{
    texts_[indexOf(box)] = text;
    textWritten(box, text);
}

bool HeadlessMastControls::inRange(const BarState& bar, int value)
{
    // The top may be the larger end: with top 10 and bottom 2, the values 2 to 10 are accepted,
    // both ends included.
    return value >= std::min(bar.top, bar.bottom) && value <= std::max(bar.top, bar.bottom);
}

bool HeadlessMastControls::trySetValue(Bar bar, std::int16_t value)
{
    BarState& state = bars_[indexOf(bar)];
    if (!inRange(state, value))
        return false;
    // Setting the present value again succeeds without running the handler.
    if (state.value != value) {
        state.value = value;
        runHandler(bar);
    }
    return true;
}

bool HeadlessMastControls::trySetCheck(Check check, std::int16_t value)
{
    if (value < 0 || value > 2)
        return false;
    if (checks_[indexOf(check)] != value) {
        checks_[indexOf(check)] = value;
        runHandler(check);
    }
    return true;
}

bool HeadlessMastControls::trySetListIndex(List list, std::int16_t index)
{
    // -1 is accepted and clears the selection. The cast keeps the comparison signed; with three
    // items, -1 to 2 pass.
    if (index < -1 || index >= static_cast<int>(itemsOf(list).size()))
        return false;
    if (lists_[indexOf(list)] != index) {
        lists_[indexOf(list)] = index;
        selectionChanged(list, index);
        runHandler(list);
    }
    return true;
}

void HeadlessMastControls::setValue(Bar bar, std::int16_t value)
{
    if (!trySetValue(bar, value))
        fault(QStringLiteral("%1 refused %2").arg(QLatin1String(objectNameOf(bar))).arg(value));
}

void HeadlessMastControls::setTopEnd(Bar bar, std::int16_t value)
{
    BarState& state = bars_[indexOf(bar)];
    topEndSet(bar, value);
    // The new end is kept even when the value now lies outside. With bottom 0 and value 8, a top
    // of 5 is reported, but the value stays 8 and no handler runs.
    state.top = value;
    if (!inRange(state, state.value))
        fault(QStringLiteral("%1 top end %2 would move its value %3")
                  .arg(QLatin1String(objectNameOf(bar)))
                  .arg(value)
                  .arg(state.value));
}

void HeadlessMastControls::setListIndex(List list, std::int16_t index)
{
    if (!trySetListIndex(list, index))
        fault(QStringLiteral("%1 refused index %2").arg(QLatin1String(objectNameOf(list))).arg(index));
}

void HeadlessMastControls::runHandler(Bar bar) { run(objectNameOf(bar), "_Change", handlerOf(bar)); }
void HeadlessMastControls::runHandler(Check check) { run(objectNameOf(check), "_Click", handlerOf(check)); }
void HeadlessMastControls::runHandler(List list) { run(objectNameOf(list), "_Click", handlerOf(list)); }

void HeadlessMastControls::run(const char* control, const char* suffix, MastHandler procedure)
{
    // The caller has already stored the new value, so only the recalculation is skipped.
    if (!calculation_) {
        fault(QStringLiteral("%1%2 ran before the calculation was attached")
                  .arg(QLatin1String(control), QLatin1String(suffix)));
        return;
    }
    // A handler may change another control, whose handler then runs to its end between this call
    // and handlerEnded().
    handlerStarts(control, suffix);
    (calculation_->*procedure)();
    handlerEnded(control, suffix);
}

// These notifications do nothing here, and after fault() the calling method simply carries on.
void HeadlessMastControls::handlerStarts(const char*, const char*) {}
void HeadlessMastControls::handlerEnded(const char*, const char*) {}
void HeadlessMastControls::textWritten(Box, const QString&) {}
void HeadlessMastControls::topEndSet(Bar, std::int16_t) {}
void HeadlessMastControls::selectionChanged(List, std::int16_t) {}
void HeadlessMastControls::fault(const QString&) const {}

} // namespace brastow
