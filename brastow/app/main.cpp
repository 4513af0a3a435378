#include "MastsWindow.h"

#include "Fonts.h"
#include "ProgramIcon.h"
#include "QtServices.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brastow"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mastcalc.brastow"));
    QApplication::setWindowIcon(platform::ProgramIcon(QStringLiteral("io.github.mastcalc.brastow")));
    platform::InstallFontSubstitutes();
    // Every caption without a font of its own is in the window's font, so
    // start-up loads no other one.
    QApplication::setFont(platform::SystemFont());

    platform::QtServices services;
    brastow::MastsWindow window(services);
    // Queued, so that a closing window finishes its close event first.
    QObject::connect(&window, &brastow::MastsWindow::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
    window.show();
    return app.exec();
}
