#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMainWindow;
class QWidget;

namespace platform {

class Services;

// What a program's Help menu tells of it.
struct ProgramHelp {
    QString name; // "korvane"
    // The published sources of the program's engineering figures, one a
    // line; asked for only when About is chosen.
    std::function<QStringList()> sources;
    // The guide, a Markdown file; empty for the one installed with the
    // programs, looked up when it is asked for.
    QString guide{};

    // The README as installed beside the programs (share/doc/mast-calculators
    // from their bin folder, in the build tree as installed).
    static QString installedGuide();
};

// The anchor of the guide's section on the plan windows, as a Markdown
// viewer names the heading "Using the Plan Windows".
inline constexpr char PlanWindowsSection[] = "using-the-plan-windows";

// Adds the Help menu at the right end of `window`'s menu bar, with
// mnuAbout, "&About <name>": the program's name, version, licence and the
// sources of its figures, in an information box; and mnuUsingPlanWindows,
// "&Using the Plan Windows": the guide's section on them, opened in the
// desktop's viewer. A guide that is missing, or that nothing could open, is
// told in a message box.
void addHelpMenu(QMainWindow& window, Services& services, ProgramHelp help);

// The About box's text.
QString aboutText(const ProgramHelp& help);

} // namespace platform
