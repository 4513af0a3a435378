/*
 * Passes the command line to the platform runner and returns its result as the exit code.
 */
#include "brastow/app/BrastowProgram.h"
#include "brastow/ui/MastsWindow.h"

int main(int argc, char** argv) { return platform::runProgram<brastow::MastsWindow>(argc, argv, brastow::program()); }
