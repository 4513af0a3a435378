#pragma once

#include <thread>

namespace platform {

// Reads fontconfig's configuration and font cache on a thread of its own
// while the application connects to the display. Qt's font database reads
// them on the main thread when a window first measures text, which at start
// is the longest single task before the first frame; done here, the two
// overlap. fontconfig keeps one configuration per process and installs it
// atomically, so whichever side comes first, the other uses it.
class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload() { wait(); }
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Returns once the configuration is read; call before any text is measured.
    void wait();

private:
    std::thread thread_;
};

} // namespace platform
