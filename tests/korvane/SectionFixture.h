#pragma once

#include "FakeSectionControls.h"
#include "SectionCalculation.h"

#include <QMetaType>

namespace korvane::test {

// A window as it starts, driven the way the real one drives the calculation:
// a changed control runs its handler, an unchanged one runs nothing.
struct SectionFixture {
    FakeSectionControls controls;
    SectionCalculation calc{controls};

    SectionFixture() { calc.Form_Load(); }

    void setBar(Bar bar, int value)
    {
        int& held = controls.bars[static_cast<int>(bar)];
        if (held == value)
            return;
        held = value;
        switch (bar) {
        case Bar::hsbMastDiameter: calc.hsbMastDiameter_Change(); break;
        case Bar::hsbWallThickness: calc.hsbWallThickness_Change(); break;
        case Bar::hsbSections: calc.hsbSections_Change(); break;
        }
    }

    void setInputs(int diameter, int wall, int sections)
    {
        setBar(Bar::hsbMastDiameter, diameter);
        setBar(Bar::hsbWallThickness, wall);
        setBar(Bar::hsbSections, sections);
    }

    // Selecting a button clears the other three, then notifies it.
    void select(Option option)
    {
        if (controls.Selected(option))
            return;
        controls.options = {false, false, false, false};
        controls.options[static_cast<int>(option)] = true;
        click(option);
    }

    void click(Option option)
    {
        switch (option) {
        case Option::optNoInsert: calc.optNoInsert_Click(); break;
        case Option::OptMinInsert: calc.OptMinInsert_Click(); break;
        case Option::optSymmetricalLayout: calc.optSymmetricalLayout_Click(); break;
        case Option::OptAsymmetricalLayout: calc.OptAsymmetricalLayout_Click(); break;
        }
    }

    // What a loaded file can do: clear every button. Clearing notifies
    // nothing, so the state is recalculated here as the file's next control
    // would do.
    void selectNone()
    {
        controls.options = {false, false, false, false};
        calc.DoCalcSequence();
    }

    // -1 selects none.
    void selectIndex(int option)
    {
        if (option < 0)
            selectNone();
        else
            select(static_cast<Option>(option));
    }

    void setMetrics(int value)
    {
        if (controls.metrics == value)
            return;
        controls.metrics = value;
        calc.chkMetrics_Click();
    }

    QString text(Box box) const { return controls.text(box); }
};

} // namespace korvane::test

Q_DECLARE_METATYPE(korvane::Option)
