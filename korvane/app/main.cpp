/*
 * Hands the command line to the platform's runner, together with the window class and the
 * program's descriptive texts.
 */
#include "korvane/ui/HollowMastsWindow.h"

#include "platform/ui/ProgramStart.h"

int main(int argc, char** argv)
{
    return platform::runProgram<korvane::HollowMastsWindow>(
        argc, argv,
        {QStringLiteral("korvane"), QStringLiteral("Hollow mast section calculator"),
         QStringLiteral("The design file (.msc) to open.")});
}
