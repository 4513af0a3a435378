/*
 * Sets the whole process, threads included, to ignore the signal.
 */
#include "FileSizeSignal.h"

#include <csignal>

namespace platform {

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace platform
