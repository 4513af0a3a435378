#include "FuzzHarness.h"

#include "Fonts.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

void EnsureApplication()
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
    platform::InstallFontSubstitutes();
}

QString WriteInput(const std::uint8_t* data, std::size_t size, const QString& name)
{
    // Removed again when the process ends normally.
    static QTemporaryDir scratch;
    if (!scratch.isValid())
        Fail("harness", QStringLiteral("no scratch folder"));
    const QString path = scratch.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        Fail("harness", QStringLiteral("cannot write %1").arg(path));
    return path;
}

void Fail(const char* target, const QString& what)
{
    std::fprintf(stderr, "\n%s: FAILED: %s\n", target, qPrintable(what));
    std::fflush(stderr);
    std::abort();
}

bool IsShownNumber(const QString& text)
{
    return !text.isEmpty() && !text.contains(QLatin1String("nan"), Qt::CaseInsensitive)
        && !text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

QString Joined(const QStringList& texts) { return texts.join(QLatin1String(" | ")); }

} // namespace fuzzing
