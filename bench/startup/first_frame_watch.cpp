#include "first_frame_watch.h"

#include <X11/Xlibint.h>
#include <X11/extensions/damageproto.h>

namespace {

// The damage event as the probe keeps it in an XEvent: the common header,
// then the rectangle drawn and the server's time.
struct DamageEvent {
    XAnyEvent any;
    Time serverTime;
    short x;
    short y;
    unsigned short width;
    unsigned short height;
};
static_assert(sizeof(DamageEvent) <= sizeof(XEvent));

// Xlib drops events it has no converter for; this one keeps the drawable and
// the rectangle.
Bool toDamageEvent(Display* display, XEvent* event, xEvent* wire)
{
    const auto* notify = reinterpret_cast<const xDamageNotifyEvent*>(wire);
    auto* damage = reinterpret_cast<DamageEvent*>(event);
    damage->any.type = notify->type & 0x7f;
    damage->any.serial = _XSetLastRequestRead(display, reinterpret_cast<xGenericReply*>(wire));
    damage->any.send_event = (notify->type & 0x80) != 0;
    damage->any.display = display;
    damage->any.window = notify->drawable;
    damage->x = notify->area.x;
    damage->y = notify->area.y;
    damage->width = notify->area.width;
    damage->height = notify->area.height;
    damage->serverTime = notify->timestamp;
    return True;
}

} // namespace

// `dpy` is the name that Xlib's request macros expect.
FirstFrameWatch::FirstFrameWatch(Display* dpy) : display_(dpy)
{
    int eventBase = 0;
    int errorBase = 0;
    if (!XQueryExtension(dpy, "DAMAGE", &majorOpcode_, &eventBase, &errorBase))
        return;
    eventType_ = eventBase + XDamageNotify;
    XESetWireToEvent(dpy, eventType_, toDamageEvent);

    // The server refuses every other DAMAGE request until the version is agreed.
    LockDisplay(dpy);
    auto* request =
        static_cast<xDamageQueryVersionReq*>(_XGetRequest(dpy, X_DamageQueryVersion, sz_xDamageQueryVersionReq));
    request->reqType = static_cast<CARD8>(majorOpcode_);
    request->damageReqType = X_DamageQueryVersion;
    request->majorVersion = 1;
    request->minorVersion = 1;
    xDamageQueryVersionReply reply{};
    available_ = _XReply(dpy, reinterpret_cast<xReply*>(&reply), 0, xTrue) != 0;
    UnlockDisplay(dpy);
    SyncHandle();
}

void FirstFrameWatch::watch(Window window)
{
    if (!available_)
        return;
    Display* dpy = display_;
    LockDisplay(dpy);
    auto* request = static_cast<xDamageCreateReq*>(_XGetRequest(dpy, X_DamageCreate, sz_xDamageCreateReq));
    request->reqType = static_cast<CARD8>(majorOpcode_);
    request->damageReqType = X_DamageCreate;
    request->damage = static_cast<CARD32>(XAllocID(dpy));
    request->drawable = static_cast<CARD32>(window);
    // One event per rectangle drawn, so that each image sent can be told by its size.
    request->level = XDamageReportRawRectangles;
    request->pad1 = 0;
    request->pad2 = 0;
    UnlockDisplay(dpy);
    SyncHandle();
    XFlush(dpy);
}

FirstFrameWatch::Drawing FirstFrameWatch::drawingOf(const XEvent& event)
{
    const auto& damage = reinterpret_cast<const DamageEvent&>(event);
    return {damage.any.window, damage.serverTime, damage.x, damage.y, damage.width, damage.height};
}
