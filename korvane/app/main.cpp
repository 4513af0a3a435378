#include "Fonts.h"
#include "HollowMastsWindow.h"
#include "ProgramIcon.h"
#include "QtServices.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mastcalc.korvane"));
    QApplication::setWindowIcon(platform::ProgramIcon(QStringLiteral("io.github.mastcalc.korvane")));
    platform::InstallFontSubstitutes();
    // Every caption without a font of its own is in the window's font, so
    // start-up loads no other one.
    QApplication::setFont(platform::SystemFont());
    platform::QtServices services;
    korvane::HollowMastsWindow window(services);
    QObject::connect(&window, &korvane::HollowMastsWindow::programEnded, &app, &QApplication::quit);
    window.show();
    return app.exec();
}
