// Arbitrary bytes as a section file, opened through the sections window's own
// Open command on scripted dialogs. The outcome must be one of the three a
// section file can have, told apart by a reference read with readItemFile
// and applied to plain controls:
// - applied: every control holds the file's value and the caption is the
//   file's name;
// - stopped at a control: the settings before it are applied, FileIsOpen is
//   1 and DocumentPath the file, the caption names it, and one message
//   tells which line could not be set;
// - failed: nothing changed, FileIsOpen, DocumentPath and caption included;
//   a file that cannot be read at all (not one that reads but holds no
//   design) is told of in one message.
// In each, the window shows what the reference calculation shows, and a step
// of a scroll bar afterwards still recalculates.
#include "FuzzHarness.h"
#include "OpenInput.h"
#include "SectionReference.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/CircleShape.h"
#include "platform/ui/DrawingLayer.h"
#include "korvane/ui/HollowMastsWindow.h"
#include "platform/files/ItemFile.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/ScrollBar.h"
#include "korvane/calc/SectionDesign.h"

#include <QApplication>
#include <QLineEdit>

#include <cstring>
#include <memory>

using namespace korvane;

namespace {

constexpr const char* Target = "fuzz_section_file";
const QString StartCaption = QStringLiteral("Hollow Mast Sections");
// ScriptedServices records every dialog; a fresh window every so often keeps
// that record small over millions of inputs.
constexpr int InputsPerWindow = 4096;

struct Session {
    Session()
    {
        services.onUnexpected = [](const QString& what) { fuzzing::fail(Target, what); };
    }
    platform::ScriptedServices services;
    HollowMastsWindow window{services};
    fuzzing::SectionReference reference;

    template <class T>
    T* control(const char* name)
    {
        T* found = window.findChild<T*>(QLatin1String(name));
        if (!found)
            fuzzing::fail(Target, QStringLiteral("no control %1").arg(QLatin1String(name)));
        return found;
    }
    platform::ScrollBar* bar(Bar b) { return control<platform::ScrollBar>(objectNameOf(b)); }
    platform::OptionButton* option(Option o) { return control<platform::OptionButton>(objectNameOf(o)); }
    platform::CheckBox* metrics() { return control<platform::CheckBox>(MetricsCheckName); }
    QString text(Box b) { return control<QLineEdit>(objectNameOf(b))->text(); }
};

// What Open may change, and what the caption shows.
struct Snapshot {
    std::array<int, 3> bars{};
    int metrics = 0;
    std::array<bool, 4> options{};
    QStringList texts;
    qsizetype lines = 0;
    std::int16_t fileIsOpen = 0;
    QString documentPath;
    QString caption;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot take(Session& s)
{
    Snapshot shot;
    for (Bar b : AllBars)
        shot.bars[static_cast<std::size_t>(b)] = s.bar(b)->value();
    shot.metrics = s.metrics()->value();
    for (Option o : AllOptions)
        shot.options[static_cast<std::size_t>(o)] = s.option(o)->isChecked();
    for (Box b : allBoxes)
        shot.texts << s.text(b);
    shot.lines = s.window.drawingLayer()->lines().size();
    shot.fileIsOpen = s.window.document().FileIsOpen();
    shot.documentPath = s.window.document().DocumentPath();
    shot.caption = s.window.windowTitle();
    return shot;
}

QString describe(const Snapshot& shot)
{
    QStringList parts;
    for (int v : shot.bars)
        parts << QString::number(v);
    parts << QString::number(shot.metrics);
    for (bool o : shot.options)
        parts << (o ? QStringLiteral("on") : QStringLiteral("off"));
    parts << fuzzing::joined(shot.texts) << QStringLiteral("lines %1").arg(shot.lines)
          << QStringLiteral("FileIsOpen %1").arg(shot.fileIsOpen) << shot.documentPath << shot.caption;
    return parts.join(QLatin1Char(' '));
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The window's controls, texts, drawing and calculation state against the
// reference's.
void expectMatches(Session& s, const char* when)
{
    const fuzzing::SectionReference& r = s.reference;
    const QString at = QLatin1String(when) + QLatin1Char(' ');
    for (Bar b : AllBars)
        FUZZ_EXPECT(Target, s.bar(b)->value() == r.value(b), at + QLatin1String(objectNameOf(b)));
    FUZZ_EXPECT(Target, s.metrics()->value() == r.metricsValue(), at);
    for (Option o : AllOptions)
        FUZZ_EXPECT(Target, s.option(o)->isChecked() == r.selected(o), at + QLatin1String(objectNameOf(o)));
    for (Box b : allBoxes)
        FUZZ_EXPECT(Target, s.text(b) == r.text(b),
                    at
                        + QStringLiteral("%1: window \"%2\", reference \"%3\"")
                              .arg(QLatin1String(objectNameOf(b)), s.text(b), r.text(b)));
    FUZZ_EXPECT(Target, s.window.drawingLayer()->lines().size() == r.lineCount(), at);

    const SectionCalculation& w = s.window.calculation();
    const SectionCalculation& c = r.calculation;
    FUZZ_EXPECT(Target,
                w.SectionCount == c.SectionCount && sameBits(w.MastRadius, c.MastRadius)
                    && sameBits(w.WallFraction, c.WallFraction) && sameBits(w.HalfAngle, c.HalfAngle)
                    && sameBits(w.WallThickness, c.WallThickness) && sameBits(w.InnerRadius, c.InnerRadius)
                    && sameBits(w.SectionThickness, c.SectionThickness) && sameBits(w.SectionWidth, c.SectionWidth)
                    && sameBits(w.InnerCut, c.InnerCut) && sameBits(w.OuterUncut, c.OuterUncut)
                    && sameBits(w.UnitFactor, c.UnitFactor) && sameBits(w.GlueSurface, c.GlueSurface),
                at + QLatin1String("section dimensions"));
    FUZZ_EXPECT(Target, w.PointTable == c.PointTable, at + QLatin1String("PointTable"));
    const platform::TwipsFrame inner = s.control<platform::CircleShape>(objectNameOf(Circle::shpInnerCircle))->frame();
    FUZZ_EXPECT(Target,
                (CircleFrame{inner.left, inner.top, inner.width, inner.height}) == r.frame(Circle::shpInnerCircle),
                at + QLatin1String("inner circle"));
}

// What holds in every state, whatever the file.
void expectSound(Session& s, const char* when)
{
    const QString at = QLatin1String(when) + QLatin1Char(' ');
    for (Box b : allBoxes)
        FUZZ_EXPECT(Target, fuzzing::isShownNumber(s.text(b)),
                    at + QStringLiteral("%1 \"%2\"").arg(QLatin1String(objectNameOf(b)), s.text(b)));
    for (Bar b : AllBars) {
        const platform::ScrollBar* bar = s.bar(b);
        FUZZ_EXPECT(Target, bar->value() >= bar->minimum() && bar->value() <= bar->maximum(),
                    at + QLatin1String(objectNameOf(b)));
    }
    int selected = 0;
    for (Option o : AllOptions)
        selected += s.option(o)->isChecked() ? 1 : 0;
    FUZZ_EXPECT(Target, selected <= 1, at);
    FUZZ_EXPECT(Target, !s.window.drawingLayer()->lines().isEmpty(), at);
}

// The design values again, set as a user would, on the window and the
// reference alike; the caption goes back to the program's name.
void resetToStart(Session& s)
{
    for (Bar b : AllBars) {
        const int start = b == Bar::hsbMastDiameter ? design::MastDiameterBar.value
            : b == Bar::hsbWallThickness            ? design::WallThicknessBar.value
                                                    : design::SectionsBar.value;
        s.bar(b)->setValue(start);
        s.reference.setBar(b, start);
    }
    s.metrics()->trySetValue(design::StartMetricsValue);
    s.reference.setMetrics(design::StartMetricsValue);
    s.option(design::StartOption)->setChecked(true);
    s.reference.setOption(design::StartOption, true);
    s.window.setWindowTitle(StartCaption);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::ensureApplication();
    Session& s = fuzzing::currentSession<Session>(InputsPerWindow);
    resetToStart(s);
    expectMatches(s, "reset");

    fuzzing::checkOpen(Target, s, data, size, QStringLiteral("msc"), SectionFileItems);

    // The window goes on working: an arrow click on the sections bar.
    platform::ScrollBar* sections = s.bar(Bar::hsbSections);
    const bool up = sections->value() < sections->maximum();
    sections->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    s.reference.setBar(Bar::hsbSections, s.reference.value(Bar::hsbSections) + (up ? 1 : -1));
    expectMatches(s, "after a step");
    expectSound(s, "after a step");
    FUZZ_EXPECT(Target, s.text(Box::txtSections) == QString::number(sections->value()), s.text(Box::txtSections));

    QCoreApplication::processEvents();
    return 0;
}
