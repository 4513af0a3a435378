#include "platform/ui/Fonts.h"
#include "korvane/ui/HollowMastsWindow.h"
#include "platform/ui/ProgramIcon.h"
#include "platform/ui/QtServices.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// The design file named on the command line, as a full path; empty if none.
QString designFileArgument(const QApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Hollow mast section calculator"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The design file (.msc) to open."),
                                 QStringLiteral("[file]"));
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    return files.isEmpty() ? QString() : QFileInfo(files.constFirst()).absoluteFilePath();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mastcalc.korvane"));
    QApplication::setWindowIcon(platform::programIcon(QStringLiteral("io.github.mastcalc.korvane")));
    platform::installFontSubstitutes();
    // Every caption without a font of its own is in the window's font, so
    // start-up loads no other one.
    QApplication::setFont(platform::systemFont());
    platform::QtServices services;
    korvane::HollowMastsWindow window(services);
    QObject::connect(&window, &korvane::HollowMastsWindow::programEnded, &app, &QApplication::quit);
    window.show();
    // A design named on the command line (a double-click on a .msc file)
    // opens as if chosen in File, Open, before the window takes any input.
    if (const QString file = designFileArgument(app); !file.isEmpty())
        window.document().openPath(file);
    return app.exec();
}
