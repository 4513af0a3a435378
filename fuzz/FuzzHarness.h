#pragma once

#include "FuzzChecks.h"

// What the window-level fuzz targets add: the application they run in.
namespace fuzzing {

// Creates the QApplication on the offscreen platform the first time it is
// called; later calls do nothing.
void ensureApplication();

} // namespace fuzzing
