#include "Fonts.h"
#include "HollowMastsWindow.h"
#include "QtServices.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mastcalc.korvane"));
    platform::InstallFontSubstitutes();
    platform::QtServices services;
    korvane::HollowMastsWindow window(services);
    QObject::connect(&window, &korvane::HollowMastsWindow::programEnded, &app, &QApplication::quit);
    window.show();
    return app.exec();
}
