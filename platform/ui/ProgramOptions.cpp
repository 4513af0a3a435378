// --help and --version, answered before the program touches a display.
#include "ProgramStart.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace platform {
namespace {

bool isOneOf(const char* arg, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (std::strcmp(arg, name) == 0)
            return true;
    return false;
}

} // namespace

void describeCommandLine(QCommandLineParser& parser, const Program& program)
{
    parser.setApplicationDescription(program.description);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), program.fileHelp, QStringLiteral("[file]"));
}

std::optional<int> answerInformationOptions(int argc, char** argv, const Program& program)
{
    bool help = false, version = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break; // what follows is a file name
        help = help || isOneOf(argv[i], {"-h", "--help", "-?", "--help-all"});
        version = version || isOneOf(argv[i], {"-v", "--version"});
    }
    if (!help && !version)
        return std::nullopt;
    // A core application names the program in the usage line; it needs no
    // display, so this works on a console or over ssh.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(program.name);
    QCoreApplication::setApplicationVersion(QStringLiteral(MAST_PROGRAM_VERSION));
    QCommandLineParser parser;
    describeCommandLine(parser, program);
    const QByteArray text = help
        ? parser.helpText().toLocal8Bit()
        : (program.name + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
    return 0;
}

} // namespace platform
