#pragma once

#include <X11/Xlib.h>

// Tells when a window is first drawn into, through the X DAMAGE extension.
// Only two requests of that extension are needed, so they are spoken over
// Xlib directly instead of through the extension's own client library.
class FirstFrameWatch {
public:
    explicit FirstFrameWatch(Display* display);

    // False when the X server has no DAMAGE extension.
    bool available() const { return available_; }

    // From now on, the next drawing into `window` queues one event of
    // eventType() whose xany.window is `window`. Watching the same window
    // again arms it again.
    void watch(Window window);

    int eventType() const { return eventType_; }

private:
    Display* display_;
    int majorOpcode_ = 0;
    int eventType_ = -1;
    bool available_ = false;
};
