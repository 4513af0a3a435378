/*
 * Starts the mast calculator by handing its window class and descriptive texts to
 * platform::runProgram, whose result becomes the exit status.
 */
#include "brastow/ui/MastsWindow.h"

#include "platform/ui/ProgramStart.h"

int main(int argc, char** argv)
{
    return platform::runProgram<brastow::MastsWindow>(
        argc, argv,
        {QStringLiteral("brastow"), QStringLiteral("Wooden mast calculator"),
         QStringLiteral("The design file (.mst) to open.")});
}
