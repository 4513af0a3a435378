#include "first_frame_watch.h"

#include <X11/Xlibint.h>
#include <X11/extensions/damageproto.h>

namespace {

// Xlib drops events it has no converter for; this one keeps the drawable.
Bool toDamageEvent(Display* display, XEvent* event, xEvent* wire)
{
    const auto* notify = reinterpret_cast<const xDamageNotifyEvent*>(wire);
    XAnyEvent& any = event->xany;
    any.type = notify->type & 0x7f;
    any.serial = _XSetLastRequestRead(display, reinterpret_cast<xGenericReply*>(wire));
    any.send_event = (notify->type & 0x80) != 0;
    any.display = display;
    any.window = notify->drawable;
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
    auto* request = static_cast<xDamageQueryVersionReq*>(
        _XGetRequest(dpy, X_DamageQueryVersion, sz_xDamageQueryVersionReq));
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
    auto* request = static_cast<xDamageCreateReq*>(
        _XGetRequest(dpy, X_DamageCreate, sz_xDamageCreateReq));
    request->reqType = static_cast<CARD8>(majorOpcode_);
    request->damageReqType = X_DamageCreate;
    request->damage = static_cast<CARD32>(XAllocID(dpy));
    request->drawable = static_cast<CARD32>(window);
    // One event when the damaged region first becomes non-empty, then silence.
    request->level = XDamageReportNonEmpty;
    request->pad1 = 0;
    request->pad2 = 0;
    UnlockDisplay(dpy);
    SyncHandle();
    XFlush(dpy);
}
