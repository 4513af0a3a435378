#pragma once

#include <sys/types.h>

// Resident memory (VmRSS) of a process in kilobytes, or -1 if it is gone.
long residentKilobytes(pid_t pid);

// True when `pid` is `ancestor` or one of its descendants.
bool isSameOrDescendant(pid_t pid, pid_t ancestor);
