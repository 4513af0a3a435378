/*
 * Runs the program on HollowMastsWindow; what runProgram returns becomes the exit status.
 */
#include "korvane/app/KorvaneProgram.h"
#include "korvane/ui/HollowMastsWindow.h"

int main(int argc, char** argv)
{
    return platform::runProgram<korvane::HollowMastsWindow>(argc, argv, korvane::program());
}
