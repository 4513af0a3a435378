// Arbitrary bytes as a mast file, opened through the mast window's own Open
// command on scripted dialogs. The outcome must be one of the three a mast
// file can have, told apart by a reference read with readItemFile and
// applied to plain controls:
// - applied: every control holds the file's value and the caption is the
//   file's name;
// - stopped at a control: the settings before it are applied, FileIsOpen is
//   1 and DocumentPath the file, the caption names it, and one message
//   tells which line could not be set;
// - failed: nothing changed, FileIsOpen, DocumentPath and caption included;
//   a file that cannot be read at all (not one that reads but holds no
//   design) is told of in one message.
// In each, the window shows what the reference calculation shows, the taper
// starts keep 0 <= foot <= masthead <= length, and a step of a scroll bar
// afterwards still recalculates.
#include "FuzzHarness.h"
#include "OpenInput.h"
#include "MastReference.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/files/ItemFile.h"
#include "brastow/calc/MastDesign.h"
#include "brastow/ui/MastsWindow.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/ScrollBar.h"

#include <QApplication>
#include <QLineEdit>

#include <cstring>

using namespace brastow;

namespace {

constexpr const char* Target = "fuzz_mast_file";
const QString StartCaption = QStringLiteral("Solid Unstayed Wooden Pellarin Program");
// ScriptedServices records every dialog; a fresh window every so often keeps
// that record small over millions of inputs.
constexpr int InputsPerWindow = 4096;
constexpr MastSettings StartSettings{48, 0, 0, 10, 0, 0, 0, 1, 1, 2};

struct Session {
    Session()
    {
        services.onUnexpected = [](const QString& what) { fuzzing::fail(Target, what); };
    }
    platform::ScriptedServices services;
    MastsWindow window{services};
    fuzzing::MastReference reference;

    template <class T>
    T* control(const char* name)
    {
        T* found = window.findChild<T*>(QLatin1String(name));
        if (!found)
            fuzzing::fail(Target, QStringLiteral("no control %1").arg(QLatin1String(name)));
        return found;
    }
    platform::ScrollBar* bar(Bar b) { return control<platform::ScrollBar>(objectNameOf(b)); }
    platform::CheckBox* check(Check c) { return control<platform::CheckBox>(objectNameOf(c)); }
    platform::ComboBox* list(List l) { return control<platform::ComboBox>(objectNameOf(l)); }
    QString text(Box b) { return control<QLineEdit>(objectNameOf(b))->text(); }

    std::int16_t setting(MastFileLine line)
    {
        switch (line) {
        case LineMastLength: return static_cast<std::int16_t>(bar(Bar::vsbMastLength)->value());
        case LineTaper: return static_cast<std::int16_t>(bar(Bar::vsbTaper)->value());
        case LineFootTaper: return static_cast<std::int16_t>(bar(Bar::vsbFootTaper)->value());
        case LineSailArea: return static_cast<std::int16_t>(bar(Bar::hsbSailArea)->value());
        case LineUnits: return static_cast<std::int16_t>(check(Check::chkUnits)->value());
        case LineRig: return static_cast<std::int16_t>(check(Check::chkRig)->value());
        case LineJibHead: return static_cast<std::int16_t>(check(Check::chkJibHead)->value());
        case LineWallThickness: return static_cast<std::int16_t>(list(List::cboWallThickness)->ListIndex());
        case LineWoodType: return static_cast<std::int16_t>(list(List::cboWoodType)->ListIndex());
        case LineYachtType: return static_cast<std::int16_t>(list(List::cboYachtType)->ListIndex());
        }
        return 0;
    }

    // Sets a control as a user would, through its own setter.
    void setThroughControl(MastFileLine line, std::int16_t value)
    {
        switch (line) {
        case LineMastLength: return bar(Bar::vsbMastLength)->setValue(value);
        case LineTaper: return bar(Bar::vsbTaper)->setValue(value);
        case LineFootTaper: return bar(Bar::vsbFootTaper)->setValue(value);
        case LineSailArea: return bar(Bar::hsbSailArea)->setValue(value);
        case LineUnits: check(Check::chkUnits)->trySetValue(value); return;
        case LineRig: check(Check::chkRig)->trySetValue(value); return;
        case LineJibHead: check(Check::chkJibHead)->trySetValue(value); return;
        case LineWallThickness: list(List::cboWallThickness)->trySetListIndex(value); return;
        case LineWoodType: list(List::cboWoodType)->trySetListIndex(value); return;
        case LineYachtType: list(List::cboYachtType)->trySetListIndex(value); return;
        }
    }
};

// What Open may change, and what the caption shows.
struct Snapshot {
    MastSettings settings{};
    int taperTop = 0;
    int footTaperTop = 0;
    QStringList texts;
    std::int16_t fileIsOpen = 0;
    QString documentPath;
    QString caption;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot take(Session& s)
{
    Snapshot shot;
    for (int line = 0; line < MastFileLineCount; ++line)
        shot.settings[static_cast<std::size_t>(line)] = s.setting(static_cast<MastFileLine>(line));
    shot.taperTop = s.bar(Bar::vsbTaper)->Min();
    shot.footTaperTop = s.bar(Bar::vsbFootTaper)->Min();
    for (Box b : allBoxes())
        shot.texts << s.text(b);
    shot.fileIsOpen = s.window.document().FileIsOpen();
    shot.documentPath = s.window.document().DocumentPath();
    shot.caption = s.window.windowTitle();
    return shot;
}

QString describe(const Snapshot& shot)
{
    QStringList parts;
    for (std::int16_t v : shot.settings)
        parts << QString::number(v);
    parts << QStringLiteral("tops %1 %2").arg(shot.taperTop).arg(shot.footTaperTop) << fuzzing::joined(shot.texts)
          << QStringLiteral("FileIsOpen %1").arg(shot.fileIsOpen) << shot.documentPath << shot.caption;
    return parts.join(QLatin1Char(' '));
}

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The window's controls, texts and calculation state against the reference's.
void expectMatches(Session& s, const char* when)
{
    const fuzzing::MastReference& r = s.reference;
    const QString at = QLatin1String(when) + QLatin1Char(' ');
    FUZZ_EXPECT(Target, r.faults.isEmpty(), at + fuzzing::joined(r.faults));
    for (int line = 0; line < MastFileLineCount; ++line) {
        const auto l = static_cast<MastFileLine>(line);
        FUZZ_EXPECT(
            Target, s.setting(l) == r.setting(l),
            at + QStringLiteral("line %1: window %2, reference %3").arg(line + 1).arg(s.setting(l)).arg(r.setting(l)));
    }
    FUZZ_EXPECT(Target, s.bar(Bar::vsbTaper)->Min() == r.topEnd(Bar::vsbTaper), at);
    FUZZ_EXPECT(Target, s.bar(Bar::vsbFootTaper)->Min() == r.topEnd(Bar::vsbFootTaper), at);
    for (Box b : allBoxes())
        FUZZ_EXPECT(Target, s.text(b) == r.text(b),
                    at
                        + QStringLiteral("%1: window \"%2\", reference \"%3\"")
                              .arg(QLatin1String(objectNameOf(b)), s.text(b), r.text(b)));

    const MastCalculation& w = s.window.calculation();
    const MastCalculation& c = r.calculation;
    FUZZ_EXPECT(Target,
                w.RigFactor == c.RigFactor && w.UnitsFlag == c.UnitsFlag && sameBits(w.YachtFactor, c.YachtFactor)
                    && sameBits(w.JibFactor, c.JibFactor) && sameBits(w.WallFactor, c.WallFactor)
                    && sameBits(w.HollowFactor, c.HollowFactor) && sameBits(w.WoodDensity, c.WoodDensity),
                at + QLatin1String("factors"));
    FUZZ_EXPECT(Target,
                sameBits(w.MaxDia, c.MaxDia) && sameBits(w.MinDia, c.MinDia) && sameBits(w.FootDia, c.FootDia)
                    && sameBits(w.SMaxDia, c.SMaxDia) && sameBits(w.SMinDia, c.SMinDia)
                    && sameBits(w.SFootDia, c.SFootDia) && sameBits(w.HMaxDia, c.HMaxDia)
                    && sameBits(w.HMinDia, c.HMinDia) && sameBits(w.HFootDia, c.HFootDia)
                    && sameBits(w.MastWeight, c.MastWeight) && sameBits(w.VertCOG, c.VertCOG),
                at + QLatin1String("diameters, weight, centre of gravity"));
}

// What holds in every state, whatever the file.
void expectSound(Session& s, const char* when)
{
    const QString at = QLatin1String(when) + QLatin1Char(' ');
    for (Box b : allBoxes())
        FUZZ_EXPECT(Target, fuzzing::isShownNumber(s.text(b)),
                    at + QStringLiteral("%1 \"%2\"").arg(QLatin1String(objectNameOf(b)), s.text(b)));
    for (Bar b : AllBars) {
        const platform::ScrollBar* bar = s.bar(b);
        FUZZ_EXPECT(Target, bar->value() >= bar->minimum() && bar->value() <= bar->maximum(),
                    at + QLatin1String(objectNameOf(b)));
    }
    const int length = s.bar(Bar::vsbMastLength)->value();
    const int taper = s.bar(Bar::vsbTaper)->value();
    const int foot = s.bar(Bar::vsbFootTaper)->value();
    FUZZ_EXPECT(Target, 0 <= foot && foot <= taper && taper <= length,
                at + QStringLiteral("F %1 T %2 L %3").arg(foot).arg(taper).arg(length));
    FUZZ_EXPECT(Target, s.bar(Bar::vsbTaper)->Min() == length && s.bar(Bar::vsbFootTaper)->Min() == taper, at);
}

// The start settings again, set as a user would, on the window and the
// reference alike; the caption goes back to the program's name.
void resetToStart(Session& s)
{
    for (int line = 0; line < MastFileLineCount; ++line) {
        const auto l = static_cast<MastFileLine>(line);
        s.setThroughControl(l, StartSettings[static_cast<std::size_t>(line)]);
        s.reference.set(l, StartSettings[static_cast<std::size_t>(line)]);
    }
    s.window.setWindowTitle(StartCaption);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::ensureApplication();
    Session& s = fuzzing::currentSession<Session>(InputsPerWindow);
    resetToStart(s);
    expectMatches(s, "reset");

    fuzzing::checkOpen(Target, s, data, size, QStringLiteral("mst"), MastFileLineCount);

    // The window goes on working: an arrow click on the sail area bar.
    platform::ScrollBar* sail = s.bar(Bar::hsbSailArea);
    const bool up = sail->value() < sail->maximum();
    sail->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    s.reference.set(LineSailArea, static_cast<std::int16_t>(s.reference.setting(LineSailArea) + (up ? 1 : -1)));
    expectMatches(s, "after a step");
    expectSound(s, "after a step");

    QCoreApplication::processEvents();
    return 0;
}
