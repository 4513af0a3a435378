/*
 * Gives tests the real sections window with its controls looked up by object name, together with
 * the texts and inputs expected at start. A test acts on the controls, then reads results back as
 * texts, drawn lines or the values a section file would store. HandlerSpies attaches to a
 * WindowFixture that already exists and counts the notifications sent from then on, so it must be
 * created after the window is in the wanted state.
 */
#pragma once

#include "platform/ui/CheckBox.h"
#include "tests/support/Controls.h"
#include "platform/ui/DrawingLayer.h"
#include "korvane/ui/HollowMastsWindow.h"
#include "platform/ui/OptionButton.h"
#include "tests/support/MainWindowFixture.h"
#include "platform/ui/ScrollBar.h"
#include "korvane/document/SectionInputs.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace korvane::test {

// The ten result texts of the window as it starts, in the order of allBoxes.
inline const QStringList StartTexts{"2.000", "20", "8", "0.400", "0.828", "0.446", "0.185", "0.000", "1.354", "45.000"};

// The inputs as they start and as a section file stores them.
inline constexpr SectionFileValues StartValues{16, 20, 8, 0, false, true, false, false};
// These bytes and StartValues describe the same inputs, so a changed start value has to be changed
// in both.
inline const QByteArray StartFileBytes =
    QByteArray::fromHex("31360D0A32300D0A380D0A300D0A2346414C5345230D0A235452554523"
                        "0D0A2346414C5345230D0A2346414C5345230D0A");

// The real sections window on the shared fixture.
struct WindowFixture : testsupport::MainWindowFixture<HollowMastsWindow> {
    platform::ScrollBar* bar(Bar b) { return control<platform::ScrollBar>(objectNameOf(b)); }
    platform::OptionButton* option(Option o) { return control<platform::OptionButton>(objectNameOf(o)); }
    platform::CheckBox* metrics() { return control<platform::CheckBox>(MetricsCheckName); }
    QString text(Box b) { return control<QLineEdit>(objectNameOf(b))->text(); }

    QStringList texts()
    {
        QStringList shown;
        for (Box b : allBoxes)
            shown << text(b);
        return shown;
    }

    SectionInputs inputs()
    {
        // Filled by position. The option buttons do not follow the Option numbering, where Min.
        // Insert is 1 and Symmetrical is 2: here OptMinInsert comes last. All four are passed as
        // the same pointer type, so a swap would compile unnoticed.
        return {bar(Bar::hsbMastDiameter),
                bar(Bar::hsbWallThickness),
                bar(Bar::hsbSections),
                metrics(),
                option(Option::optNoInsert),
                option(Option::optSymmetricalLayout),
                option(Option::OptAsymmetricalLayout),
                option(Option::OptMinInsert)};
    }
    SectionFileValues values() { return currentValues(inputs()); }

    const QList<platform::DrawnLine>& lines() const { return window.drawingLayer()->lines(); }
};

// Watches every notification that runs a handler of an input control.
struct HandlerSpies {
    explicit HandlerSpies(WindowFixture& f)
    {
        // Each spy is held by pointer because a QSignalSpy cannot be copied into the vector.
        for (Bar b : AllBars)
            bars.push_back(std::make_unique<QSignalSpy>(f.bar(b), &QScrollBar::valueChanged));
        check = std::make_unique<QSignalSpy>(f.metrics(), &QCheckBox::stateChanged);
        for (Option o : AllOptions)
            options.push_back(std::make_unique<QSignalSpy>(f.option(o), &platform::OptionButton::selected));
    }
    int barAndCheckRuns() const
    {
        int runs = int(check->count());
        for (const auto& spy : bars)
            runs += int(spy->count());
        return runs;
    }
    int optionRuns() const
    {
        int runs = 0;
        for (const auto& spy : options)
            runs += int(spy->count());
        return runs;
    }

    std::vector<std::unique_ptr<QSignalSpy>> bars;
    std::unique_ptr<QSignalSpy> check;
    std::vector<std::unique_ptr<QSignalSpy>> options;
};

} // namespace korvane::test

namespace korvane {
// How QCOMPARE shows the inputs: the eight lines of their file.
inline char* toString(const SectionFileValues& values)
{
    // Line breaks become spaces so that a failed comparison stays on one line. QCOMPARE finds this
    // overload because it stands in the namespace of SectionFileValues, and it frees the returned
    // string itself.
    return QTest::toString(
        QString::fromLatin1(sectionFileBytes(values)).replace(QLatin1String("\r\n"), QLatin1String(" ")));
}
} // namespace korvane

Q_DECLARE_METATYPE(korvane::SectionFileValues)
