#include "platform/ui/FontConfigPreload.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace platform {

namespace {

// Keeps `thread` off the processor the calling thread runs on. A scheduler
// that packs a new thread onto its creator's processor (as virtual machines'
// schedulers often do) would otherwise leave the reading queued behind the
// main thread until that thread sleeps, and then run it there while the main
// thread waits for a free processor: measured, 3 ms lost before the window is
// built in half the starts. With one processor allowed there is nowhere else
// to go, and the thread is left where it is.
void keepOffThisProcessor(std::thread& thread)
{
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
#else
    (void)thread;
#endif
}

} // namespace

FontConfigPreload::FontConfigPreload() : thread_([this] { run(); }) { keepOffThisProcessor(thread_); }

void FontConfigPreload::run()
{
    FcInit();
    std::unique_lock lock(mutex_);
    step_ = Step::Read;
    changed_.notify_all();
    changed_.wait(lock, [this] { return step_ == Step::Fill || step_ == Step::Skip; });
    if (step_ == Step::Skip)
        return;
    lock.unlock();
    // Any query fills the whole database first.
    QFontDatabase::families();
}

void FontConfigPreload::advance(Step from, Step to)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return step_ != Step::Reading; });
    if (step_ == from)
        step_ = to;
    changed_.notify_all();
}

void FontConfigPreload::fillFontDatabase() { advance(Step::Read, Step::Fill); }

void FontConfigPreload::wait()
{
    if (!thread_.joinable())
        return;
    advance(Step::Read, Step::Skip);
    thread_.join();
}

} // namespace platform
