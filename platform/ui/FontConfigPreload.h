#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

// Reads fontconfig's configuration and font cache on a thread of its own
// while the application connects to the display, and then, once the
// application exists, fills Qt's font database on it while the main thread
// builds the window. Qt's font database does both on the main thread when a
// window first measures text, which at start is the longest single task
// before the first frame; done here, they overlap the display connection and
// the building of the window (the window's first text waits on Qt's font
// database lock for the filling to end). fontconfig keeps one configuration
// per process and installs it atomically, so whichever side comes first, the
// other uses it.
class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload() { wait(); }
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Call once the application exists and before any text is measured:
    // returns once the configuration is read, leaving the thread to fill the
    // font database.
    void fillFontDatabase();
    // Returns once the thread has ended; without fillFontDatabase() first,
    // the font database is left to Qt. Call before the application goes.
    void wait();

private:
    enum class Step { Reading, Read, Fill, Skip };
    void run();
    void advance(Step from, Step to);

    std::mutex mutex_;
    std::condition_variable changed_;
    Step step_ = Step::Reading;
    std::thread thread_;
};

} // namespace platform
