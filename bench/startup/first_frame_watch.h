#pragma once

#include <X11/Xlib.h>

// Tells when and where a window is drawn into, through the X DAMAGE
// extension. Only two requests of that extension are needed, so they are
// spoken over Xlib directly instead of through the extension's own client
// library.
class FirstFrameWatch {
public:
    // One drawing into a watched window: the window, the rectangle drawn, and
    // the X server's time (milliseconds) when it was drawn.
    struct Drawing {
        Window window = None;
        Time serverTime = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    explicit FirstFrameWatch(Display* display);

    // False when the X server has no DAMAGE extension.
    bool available() const { return available_; }

    // From now on, every drawing into `window` queues an event of eventType().
    void watch(Window window);

    int eventType() const { return eventType_; }

    // What an event of eventType() reports.
    static Drawing drawingOf(const XEvent& event);

private:
    Display* display_;
    int majorOpcode_ = 0;
    int eventType_ = -1;
    bool available_ = false;
};
