/*
 * Lets a test compare the real window with the calculation on fake controls. Settings travel as an
 * array in mast file order, read from or written to the window's controls by name. allTexts() and
 * referenceTexts() both walk allBoxes() and join "name=text" by blanks, so their strings can be
 * compared directly.
 */
#include "WindowFixture.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "tests/support/Controls.h"
#include "CalcFixture.h"
#include "platform/ui/ScrollBar.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>
#include <QStringList>

namespace brastow::test {

QString WindowFixture::text(const char* box)
{
    const QLineEdit* edit = control<QLineEdit>(box);
    // A box that is not found yields a text with its name, so the comparison fails readably.
    return edit ? edit->text() : QStringLiteral("<missing %1>").arg(QLatin1String(box));
}

QString WindowFixture::allTexts()
{
    QStringList parts;
    for (Box box : allBoxes())
        parts << QStringLiteral("%1=%2").arg(QLatin1String(objectNameOf(box)), text(objectNameOf(box)));
    return parts.join(QLatin1Char(' '));
}

namespace {

// The position is the link between a control and its value: entry i names the control of
// values[i], so the order must match the Line constants used in setupOf().
const char* const SettingNames[brastow::MastFileLineCount] = {
    "vsbMastLength", "vsbTaper",   "vsbFootTaper",     "hsbSailArea", "chkUnits",
    "chkRig",        "chkJibHead", "cboWallThickness", "cboWoodType", "cboYachtType",
};

} // namespace

MastSettings WindowFixture::settings() const
{
    MastSettings values{};
    for (int i = 0; i < MastFileLineCount; ++i) {
        const char* name = SettingNames[i];
        // Stays -9999 when no control of that name has one of the three types, so the gap shows up
        // as a wrong setting.
        int value = -9999;
        if (auto* bar = window.findChild<platform::ScrollBar*>(QLatin1String(name)))
            value = bar->value();
        else if (auto* check = window.findChild<platform::CheckBox*>(QLatin1String(name)))
            value = check->value();
        else if (auto* list = window.findChild<platform::ComboBox*>(QLatin1String(name)))
            value = list->ListIndex();
        values[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(value);
    }
    return values;
}

void WindowFixture::setThroughControls(const MastSettings& values)
{
    for (int i = 0; i < MastFileLineCount; ++i) {
        const char* name = SettingNames[i];
        // For a check box 1 means checked and 2 partially checked; any other value clears it.
        const int value = values[static_cast<std::size_t>(i)];
        if (auto* bar = window.findChild<platform::ScrollBar*>(QLatin1String(name)))
            bar->setValue(value);
        else if (auto* check = window.findChild<platform::CheckBox*>(QLatin1String(name)))
            check->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        else if (auto* list = window.findChild<platform::ComboBox*>(QLatin1String(name)))
            list->setCurrentIndex(value);
    }
}

namespace {

MastSetup setupOf(const MastSettings& s)
{
    MastSetup setup;
    setup.length = s[LineMastLength];
    setup.taper = s[LineTaper];
    setup.footTaper = s[LineFootTaper];
    setup.sailArea = s[LineSailArea];
    setup.units = s[LineUnits];
    setup.rig = s[LineRig];
    setup.jibHead = s[LineJibHead];
    setup.wallThickness = s[LineWallThickness];
    setup.woodType = s[LineWoodType];
    setup.yachtType = s[LineYachtType];
    return setup;
}

} // namespace

QString referenceTexts(const MastSettings& settings, const MastSettings* then)
{
    // Starts from the state Form_Load leaves, new for each call.
    FakeWindow reference;
    reference.apply(setupOf(settings));
    if (then)
        reference.apply(setupOf(*then));
    QStringList parts;
    for (Box box : allBoxes())
        parts << QStringLiteral("%1=%2").arg(QLatin1String(objectNameOf(box)), reference.text(box));
    return parts.join(QLatin1Char(' '));
}

QByteArray mastLines(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

int openFileCount()
{
    // On Linux this directory has one entry per open descriptor. QDir::System keeps those that
    // point to sockets and pipes. Reading the directory takes a descriptor too, so compare two
    // counts instead of relying on one.
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

} // namespace brastow::test
