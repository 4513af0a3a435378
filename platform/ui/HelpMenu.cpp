/*
 * Adds a Help menu with two actions to a main window: one shows the text made by aboutText, the
 * other opens the guide at its section on the plan windows. Messages and the opening of the guide
 * go through Services, which is held by reference and so must outlive the window's menu.
 */
#include "HelpMenu.h"

#include "Services.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

namespace platform {
namespace {

const QString HelpTitle = QStringLiteral("Help");

void openGuideSection(QWidget* parent, Services& services, const QString& guide)
{
    const QFileInfo file(guide);
    // A folder of that name fails this test too. The message gives the absolute path, so the user
    // can see where the guide was looked for.
    if (!file.isFile()) {
        services.msgBox(parent,
                        QStringLiteral("The guide to the plan windows is not installed: there is no file %1.")
                            .arg(QDir::toNativeSeparators(file.absoluteFilePath())),
                        MessageStyle::OkExclamation, HelpTitle);
        return;
    }
    // The fragment is set separately because fromLocalFile takes a "#" as part of the file name,
    // not as the start of a section.
    QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    url.setFragment(QString::fromLatin1(PlanWindowsSection));
    if (!services.openUrl(url))
        services.msgBox(parent,
                        QStringLiteral("No program could be started to show %1.")
                            .arg(QDir::toNativeSeparators(file.absoluteFilePath())),
                        MessageStyle::OkExclamation, HelpTitle);
}

} // namespace

QString ProgramHelp::installedGuide()
{
    // Resolved from the program's own folder, so the working directory it was started in makes no
    // difference.
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral(MAST_GUIDE_FROM_BIN));
}

QString aboutText(const ProgramHelp& help)
{
    // The empty strings become blank lines once the list is joined.
    QStringList lines{help.name + QLatin1Char(' ') + QStringLiteral(MAST_PROGRAM_VERSION),
                      QStringLiteral("A calculator for builders of round wooden masts."),
                      QString(),
                      QStringLiteral("Copyright 2026 The Mast Calculators developers."),
                      QStringLiteral("Released under the MIT licence."),
                      QString(),
                      QStringLiteral("Sources of the engineering figures:")};
    // The sources are asked for each time the text is built, so nothing is computed until the
    // About box is opened.
    for (const QString& source : help.sources())
        lines << QStringLiteral("- ") + source;
    return lines.join(QLatin1Char('\n'));
}

void addHelpMenu(QMainWindow& window, Services& services, ProgramHelp help)
{
    QMenu* menu = window.menuBar()->addMenu(HelpTitle);
    menu->setObjectName(QStringLiteral("mnuHelp"));
    QAction* about = menu->addAction(QStringLiteral("&About ") + help.name);
    about->setObjectName(QStringLiteral("mnuAbout"));
    QAction* guide = menu->addAction(QStringLiteral("&Using the Plan Windows"));
    guide->setObjectName(QStringLiteral("mnuUsingPlanWindows"));
    // The lambda keeps its own copy of help, since the parameter is gone by the time the action is
    // triggered. With the window as context, the connection ends when the window is destroyed.
    QObject::connect(about, &QAction::triggered, &window, [&window, &services, help] {
        services.msgBox(&window, aboutText(help), MessageStyle::OkInformation, QStringLiteral("About ") + help.name);
    });
    QObject::connect(guide, &QAction::triggered, &window, [&window, &services, file = help.guide] {
        // An empty guide path means the installed one, which is looked up at the click and not
        // when the menu is built.
        openGuideSection(&window, services, file.isEmpty() ? ProgramHelp::installedGuide() : file);
    });
}

} // namespace platform
