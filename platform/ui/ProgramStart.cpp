#include "platform/ui/ProgramStart.h"

#include "platform/settings/InputSettings.h"
#include "platform/ui/DeferredIconStyle.h"
#include "platform/ui/Fonts.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QThreadPool>

namespace platform {

void setUpApplication(const Program& program)
{
    const QString desktopId = QStringLiteral("io.github.mastcalc.") + program.name;
    QApplication::setApplicationName(program.name);
    QGuiApplication::setDesktopFileName(desktopId);
    // Every caption without a font of its own is in the window's font, so
    // start-up loads no other one.
    QApplication::setFont(systemFont());
    QApplication::setStyle(new DeferredIconStyle);
    // Qt's raster engine hands long span fills (a scroll bar's edges) to the
    // global thread pool in pieces and waits for them. The windows' fills are
    // small, so each hand-off costs more than it saves, the more so on a busy
    // machine where every woken thread waits for a core; one pool thread takes
    // them one hand-off each.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    rememberInputsBetweenRuns(true);
}

QString designFileArgument(const QApplication& app, const Program& program)
{
    QCommandLineParser parser;
    describeCommandLine(parser, program);
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    return files.isEmpty() ? QString() : QFileInfo(files.constFirst()).absoluteFilePath();
}

} // namespace platform
