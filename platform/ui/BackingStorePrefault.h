#pragma once

#include <thread>

class QWidget;

namespace platform {

// Makes a shown window's backing store and writes its pages in on a thread
// of their own while the window waits to be exposed. The first paint fills
// the whole store, and each of its pages is new shared memory whose first
// write costs a page fault: for a window of 946 x 709 pixels 655 of them,
// about 1 ms of the main thread's first frame. Populating them in one call on
// another thread writes nothing into them, so a paint that comes first loses
// no pixel. On a scaled screen the pages are those of the store's image in
// device pixels. Where the store is no image in memory, or the kernel cannot
// populate, nothing is done.
class BackingStorePrefault {
public:
    explicit BackingStorePrefault(QWidget& window);
    ~BackingStorePrefault();
    BackingStorePrefault(const BackingStorePrefault&) = delete;
    BackingStorePrefault& operator=(const BackingStorePrefault&) = delete;

private:
    std::thread thread_;
};

} // namespace platform
