#include "FuzzHarness.h"

#include <QApplication>
#include <QLocale>

namespace fuzzing {

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The texts the windows write do not depend on the locale; a fixed one
    // keeps every run the same all the same.
    QLocale::setDefault(QLocale::c());
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends: libFuzzer never returns from its loop.
    new QApplication(argc, argv);
}

} // namespace fuzzing
