#pragma once

#include "korvane/calc/SectionCalculation.h"
#include "tests/support/SectionControlsDouble.h"

#include <QMetaType>
#include <QTest>

namespace korvane::test {

using testsupport::SectionControlsDouble;

// A window as it starts, driven the way the real one drives the calculation:
// a changed control runs its handler, an unchanged one runs nothing.
struct SectionFixture {
    SectionControlsDouble controls;
    SectionCalculation calc{controls};

    SectionFixture()
    {
        controls.attach(calc);
        calc.Form_Load();
    }

    void setBar(Bar bar, int value) { QVERIFY2(controls.setBar(bar, value), "bar value out of range"); }

    void setInputs(int diameter, int wall, int sections)
    {
        setBar(Bar::hsbMastDiameter, diameter);
        setBar(Bar::hsbWallThickness, wall);
        setBar(Bar::hsbSections, sections);
    }

    // Selecting a button clears the other three, then notifies it.
    void select(Option option) { controls.setOption(option, true); }
    void click(Option option) { controls.click(option); }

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

    void setMetrics(int value) { QVERIFY2(controls.setMetrics(value), "check box value out of range"); }

    QString text(Box box) const { return controls.text(box); }
};

} // namespace korvane::test

Q_DECLARE_METATYPE(korvane::Option)
