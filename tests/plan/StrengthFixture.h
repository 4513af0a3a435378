#pragma once

#include "plan/strength/StrengthTexts.h"
#include "plan/ui/StrengthObjectNames.h"

#include "korvane/schedule/StaveSchedule.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace strengthtest {

// The worked examples' designs: brastow's main window set through its
// controls, or korvane's stave schedule of an imported mast design.
struct BrastowDesign {
    std::int16_t sailArea = 100, length = 240, taper = 180, footTaper = 0;
    std::int16_t jibHead = 0, yachtType = 2, woodType = 3;
    bool metric = false;
};
mastplan::MastSet brastowMasts(const BrastowDesign& design);
// The units of the texts as each program gives them.
mastplan::TextUnits brastowUnits(bool metric);
mastplan::TextUnits korvaneUnits(bool metric);
mastplan::MastSet staveMast(korvane::schedule::ThicknessRule rule, int woodIndex);

// The inputs in the units a window shows, in the order of AllStrengthInputs.
mastplan::StrengthInputs shownInputs(const std::array<double, 9>& shown, mastplan::TextUnits units,
                                     mastplan::Stepping stepping = mastplan::Stepping::OnDeck);
// The same inputs with another list's choice.
mastplan::StrengthInputs with(mastplan::StrengthInputs inputs, mastplan::StrengthChoice choice, int index);

// "lblRM30=1157 lblSF30=3.08 ..." for the labels named, from the texts.
QString labelTexts(const mastplan::StrengthTexts& texts, const QStringList& names);
QString resultText(const mastplan::StrengthTexts& texts, const QString& name);

// Every text the window would show, for checks that hold for all of them.
QStringList everyText(const mastplan::StrengthTexts& texts);

} // namespace strengthtest

Q_DECLARE_METATYPE(strengthtest::BrastowDesign)
Q_DECLARE_METATYPE(mastplan::StrengthInputs)
Q_DECLARE_METATYPE(mastplan::TextUnits)
Q_DECLARE_METATYPE(mastplan::MastSet)
Q_DECLARE_METATYPE(mastplan::LuffShape)
Q_DECLARE_METATYPE(mastplan::StrengthBasis)
