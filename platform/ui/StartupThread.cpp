/*
 * Launches the work first and, on Linux, then narrows the new thread to the caller's allowed
 * processors minus the current one.
 */
#include "platform/ui/StartupThread.h"

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace platform {

std::thread startOffThisProcessor(std::function<void()> work)
{
    std::thread thread(std::move(work));
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int here = sched_getcpu();
    // With one processor allowed, clearing it would leave an empty mask.
    if (here >= 0 && sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 1) {
        CPU_CLR(here, &allowed);
        pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
    }
#endif
    return thread;
}

} // namespace platform
