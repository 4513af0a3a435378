/*
 * Runs fontconfig's start-up and Qt's font database filling on a second thread, steered by step_
 * under mutex_. The thread stops at Read until advance moves it to Fill or Skip.
 */
#include "platform/ui/FontConfigPreload.h"

#include "platform/ui/StartupThread.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace platform {

FontConfigPreload::FontConfigPreload() : thread_(startOffThisProcessor([this] { run(); })) {}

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
    // A step set during Reading would be overwritten by run() when it stores Read.
    changed_.wait(lock, [this] { return step_ != Step::Reading; });
    // After Fill, the Skip from wait() changes nothing, so the join waits for the filling to end.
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
