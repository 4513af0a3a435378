#include "SectionReference.h"

#include "SectionDesign.h"

namespace fuzzing {

using korvane::Bar;
using korvane::Option;
namespace design = korvane::design;

namespace {

const design::ScrollBarDesign& DesignOf(Bar bar)
{
    switch (bar) {
    case Bar::hsbMastDiameter: return design::MastDiameterBar;
    case Bar::hsbWallThickness: return design::WallThicknessBar;
    case Bar::hsbSections: return design::SectionsBar;
    }
    return design::SectionsBar;
}

} // namespace

SectionReference::SectionReference()
    : outer_(design::OuterCircle), inner_(design::InnerCircle)
{
    for (Bar bar : korvane::AllBars)
        bars_[Index(bar)] = DesignOf(bar).value;
    options_[Index(design::StartOption)] = true;
    metrics_ = design::StartMetricsValue;
    calculation.Form_Load();
}

korvane::CircleFrame SectionReference::Frame(korvane::Circle circle) const
{
    return circle == korvane::Circle::shpOuterCircle ? outer_ : inner_;
}

void SectionReference::DrawDiagram()
{
    lineCount_ += (Selected(Option::optNoInsert) ? 9 : 8) * calculation.SectionCount;
}

bool SectionReference::SetBar(Bar bar, int value)
{
    const design::ScrollBarDesign& d = DesignOf(bar);
    if (value < d.min || value > d.max)
        return false;
    if (bars_[Index(bar)] != value) {
        bars_[Index(bar)] = value;
        RunBarHandler(bar);
    }
    return true;
}

bool SectionReference::SetMetrics(int value)
{
    if (value < 0 || value > 2)
        return false;
    if (metrics_ != value) {
        metrics_ = value;
        calculation.chkMetrics_Click();
    }
    return true;
}

void SectionReference::SetOption(Option option, bool selected)
{
    if (options_[Index(option)] == selected)
        return;
    if (!selected) {
        options_[Index(option)] = false;
        return;
    }
    options_.fill(false);
    options_[Index(option)] = true;
    RunOptionHandler(option);
}

void SectionReference::RunBarHandler(Bar bar)
{
    switch (bar) {
    case Bar::hsbMastDiameter: return calculation.hsbMastDiameter_Change();
    case Bar::hsbWallThickness: return calculation.hsbWallThickness_Change();
    case Bar::hsbSections: return calculation.hsbSections_Change();
    }
}

void SectionReference::RunOptionHandler(Option option)
{
    switch (option) {
    case Option::optNoInsert: return calculation.optNoInsert_Click();
    case Option::OptMinInsert: return calculation.OptMinInsert_Click();
    case Option::optSymmetricalLayout: return calculation.optSymmetricalLayout_Click();
    case Option::OptAsymmetricalLayout: return calculation.OptAsymmetricalLayout_Click();
    }
}

bool ApplyExpected(const platform::ItemRecord& record, SectionReference& reference)
{
    if (record.items.size() != 7)
        return false;
    static constexpr Bar bars[] = {Bar::hsbMastDiameter, Bar::hsbWallThickness, Bar::hsbSections};
    for (int i = 0; i < 3; ++i) {
        const std::optional<std::int16_t> value = record.items[i].toInt16();
        if (!value || !reference.SetBar(bars[i], *value))
            return false;
    }
    const std::optional<std::int16_t> metrics = record.items[3].toInt16();
    if (!metrics || !reference.SetMetrics(*metrics))
        return false;
    // Lines 5 to 7 are truth values; line 8 was read as an integer.
    static constexpr Option options[] = {Option::optNoInsert, Option::optSymmetricalLayout,
                                         Option::OptAsymmetricalLayout};
    for (int i = 0; i < 3; ++i) {
        const std::optional<bool> selected = record.items[4 + i].toTruth();
        if (!selected)
            return false;
        reference.SetOption(options[i], *selected);
    }
    reference.SetOption(Option::OptMinInsert, record.last != 0);
    return true;
}

} // namespace fuzzing
