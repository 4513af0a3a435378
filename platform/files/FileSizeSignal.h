#pragma once

namespace platform {

// Under a file-size limit (ulimit -f) a write past it raises SIGXFSZ, whose
// default action ends the program and takes any unsaved design with it.
// Ignored, every such write fails with EFBIG instead, so the save or print
// that meets it says "File too large" as it does for a full disk. Both
// programs call this once at start.
void ignoreFileSizeSignal();

} // namespace platform
