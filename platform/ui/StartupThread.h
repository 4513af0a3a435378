#pragma once

#include <functional>
#include <thread>

namespace platform {

// Starts `work` on a thread of its own that runs off the processor the
// caller runs on. A scheduler that packs a new thread onto its creator's
// processor (as some kernels built for virtual machines do) would otherwise leave
// a start-up helper queued behind the main thread until that thread sleeps,
// and then run it there while the main thread waits for a free processor:
// measured, 3 ms lost before the window is built in half the starts. With
// one processor allowed the thread stays where the scheduler puts it.
std::thread startOffThisProcessor(std::function<void()> work);

} // namespace platform
