#pragma once

// The start-up both programs share: the application with its name, desktop
// file, icon and fonts, the real dialog services, the main window, and the
// design file a double-click hands over on the command line.

#include "platform/files/FileSizeSignal.h"
#include "platform/ui/BackingStorePrefault.h"
#include "platform/ui/FontConfigPreload.h"
#include "platform/ui/ProgramIcon.h"
#include "platform/ui/QtServices.h"

#include <QApplication>
#include <QString>

#include <optional>

class QCommandLineParser;

namespace platform {

struct Program {
    QString name;        // the executable's name, as in "brastow"
    QString description; // what --help says the program is
    QString fileHelp;    // what --help says of the file argument
};

// Names the application after `program` (desktop id io.github.mastcalc.<name>)
// and sets the font every caption is drawn in.
void setUpApplication(const Program& program);

// The design file named on the command line, as a full path; empty if none.
// Handles --help (printing it and ending the process) as well.
QString designFileArgument(const QApplication& app, const Program& program);

// The options and the file argument both programs take.
void describeCommandLine(QCommandLineParser& parser, const Program& program);

// Answers --help and --version on the standard output, without a display,
// and returns the exit code; nullopt when the command line asks for neither.
std::optional<int> answerInformationOptions(int argc, char** argv, const Program& program);

// Runs `program` with a main window of type Window, built on the real
// services: shows it, has its backing store's pages written in while it waits
// to be exposed, gives the program its icon once the window is drawn,
// opens a file named on the command line (the window's openPath(): a design
// as if chosen in File, Open) before the window takes any input, and ends the
// program when the window says so.
template <class Window>
int runProgram(int argc, char** argv, const Program& program)
{
    ignoreFileSizeSignal();
    if (const std::optional<int> answered = answerInformationOptions(argc, argv, program))
        return *answered;
    FontConfigPreload fonts;
    QApplication app(argc, argv);
    setUpApplication(program);
    QtServices services;
    fonts.fillFontDatabase();
    Window window(services);
    fonts.wait();
    // Queued, so that a closing window finishes its close event first.
    QObject::connect(&window, &Window::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
    window.show();
    const BackingStorePrefault prefault(window);
    setProgramIconOnceDrawn(window, QGuiApplication::desktopFileName());
    if (const QString file = designFileArgument(app, program); !file.isEmpty())
        window.openPath(file);
    return app.exec();
}

} // namespace platform
