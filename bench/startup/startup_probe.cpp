// Measures how long a desktop program takes until its first window is drawn,
// and how much memory it holds then. It runs on an X display of its own
// (a private Xvfb, with or without a window manager), starts the program,
// follows every top-level window made meanwhile, takes the program's own
// window (by its _NET_WM_PID, never a window manager's frame around it) and
// stops the program again.
//
//   startup_probe [--timeout SECONDS] [--name NAME] PROGRAM [ARGUMENTS...]
//   startup_probe --hold
//
// prints  program=NAME startup_ms=T rss_kb=R map_ms=M server_ms=S
//   startup_ms  launch until the first image of at least 200 x 200 pixels
//               drawn into the program's window (its first frame), by the
//               probe's clock as the drawing is reported to it
//   server_ms   the same by the X server's own clock (whole milliseconds):
//               from the server's time just before the launch to the time
//               it gives the drawing, so that the probe's own scheduling on
//               a busy machine does not count
//   map_ms      launch until that window was mapped (before anything is drawn)
//   rss_kb      VmRSS of the window's process 300 ms after the first frame
//
// --hold only keeps a connection to the display open until it is stopped, so
// that the X server does not reset itself between two programs' runs when no
// other client is connected.
#include "first_frame_watch.h"
#include "launched_program.h"
#include "process_info.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kMemoryDelay = std::chrono::milliseconds(300);
// The first image at least this wide and high counts as the first frame;
// smaller drawings are parts of a window, not the window.
constexpr int kFrameSide = 200;

volatile sig_atomic_t interrupted = 0;

struct Options {
    bool hold = false;
    std::vector<std::string> command;
    std::string name;
    std::chrono::milliseconds timeout{20000};
};

struct Measurement {
    double startupMs = 0;
    long serverMs = 0;
    double mapMs = 0;
    long residentKb = -1;
};

class ProbeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void usage()
{
    std::fputs("usage: startup_probe [--timeout SECONDS] [--name NAME] PROGRAM [ARGUMENTS...]\n"
               "       startup_probe --hold\n",
               stderr);
    std::exit(2);
}

Options parseOptions(int argc, char* argv[])
{
    Options options;
    if (argc == 2 && std::string(argv[1]) == "--hold") {
        options.hold = true;
        return options;
    }
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            usage();
        if (option == "--timeout") {
            char* end = nullptr;
            const double seconds = std::strtod(argv[++i], &end);
            if (*end != '\0' || !(seconds > 0) || seconds > 3600)
                usage();
            options.timeout = std::chrono::milliseconds(static_cast<long>(seconds * 1000));
        } else if (option == "--name") {
            options.name = argv[++i];
        } else {
            usage();
        }
    }
    if (i >= argc)
        usage();
    options.command.assign(argv + i, argv + argc);
    if (options.name.empty()) {
        const std::string& path = options.command.front();
        options.name = path.substr(path.rfind('/') + 1);
    }
    return options;
}

void onStopSignal(int) { interrupted = 1; }

// Windows may vanish while they are looked at; that is no reason to stop.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The _NET_WM_PID of a window, or 0 when it has none.
pid_t windowPid(Display* display, Window window)
{
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && type == XA_CARDINAL && format == 32 && count == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data != nullptr)
        XFree(data);
    return pid;
}

// Gives up when the program has ended early or the probe is asked to stop.
void checkStillRunning(LaunchedProgram& program, const char* waitingFor)
{
    if (interrupted)
        throw ProbeError("interrupted");
    const std::string end = program.endIfEnded();
    if (!end.empty())
        throw ProbeError("the program " + end + " before " + waitingFor);
}

class Probe {
public:
    explicit Probe(Display* display) : display_(display), root_(DefaultRootWindow(display)), drawings_(display)
    {
        if (!drawings_.available())
            throw ProbeError("the X server has no DAMAGE extension");
        XSelectInput(display_, root_, SubstructureNotifyMask);
        // A window of the probe's own, never shown, whose property changes
        // tell the server's time.
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.event_mask = PropertyChangeMask;
        clock_ = XCreateWindow(display_, root_, -10, -10, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent,
                               CWOverrideRedirect | CWEventMask, &attributes);
        clockAtom_ = XInternAtom(display_, "_STARTUP_PROBE_CLOCK", False);
        XSync(display_, False);
    }

    Measurement measure(const Options& options)
    {
        const Time serverStart = serverTime();
        const Clock::time_point start = Clock::now();
        LaunchedProgram program(options.command, {"QT_QPA_PLATFORM=xcb"});
        const Clock::time_point deadline = start + options.timeout;
        const double timeoutSeconds = static_cast<double>(options.timeout.count()) / 1000;

        while (!drawn_) {
            checkStillRunning(program, mapped_ ? "drawing its window" : "showing a window");
            if (Clock::now() >= deadline) {
                char text[160];
                std::snprintf(text, sizeof text, "%s within %.0f s",
                              mapped_ ? "the window was shown but not drawn" : "no window was shown", timeoutSeconds);
                throw ProbeError(text);
            }
            while (!drawn_ && XPending(display_) > 0)
                handleNextEvent(program.pid());
            if (!drawn_)
                waitForX(std::min(deadline, Clock::now() + std::chrono::milliseconds(20)));
        }

        const Clock::time_point memoryTime = *drawn_ + kMemoryDelay;
        while (Clock::now() < memoryTime) {
            checkStillRunning(program, "its memory was read");
            std::this_thread::sleep_until(std::min(memoryTime, Clock::now() + std::chrono::milliseconds(10)));
        }
        Measurement result;
        result.residentKb = residentKilobytes(owner_ > 0 ? owner_ : program.pid());
        checkStillRunning(program, "its memory was read");
        if (result.residentKb < 0)
            throw ProbeError("cannot read the resident memory of the program");
        result.startupMs = millisecondsBetween(start, *drawn_);
        // Server times are 32-bit milliseconds that wrap around.
        result.serverMs = static_cast<long>(static_cast<std::uint32_t>(drawnServerTime_ - serverStart));
        result.mapMs = millisecondsBetween(start, *mapped_);
        program.stop();
        return result;
    }

private:
    // The server's time now: a property change of the probe's own window,
    // answered by the event that carries the time the server made it.
    Time serverTime()
    {
        const unsigned char none = 0;
        XChangeProperty(display_, clock_, clockAtom_, XA_INTEGER, 8, PropModeReplace, &none, 1);
        XFlush(display_);
        for (;;) {
            XEvent event;
            XWindowEvent(display_, clock_, PropertyChangeMask, &event);
            if (event.xproperty.atom == clockAtom_)
                return event.xproperty.time;
        }
    }

    void waitForX(Clock::time_point until)
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(std::max<long>(0, left.count())));
    }

    void handleNextEvent(pid_t child)
    {
        XEvent event;
        XNextEvent(display_, &event);
        const Clock::time_point now = Clock::now();
        if (event.type == CreateNotify) {
            const XCreateWindowEvent& created = event.xcreatewindow;
            if (created.parent == root_ && !created.override_redirect)
                follow(created.window, child, now);
        } else if (event.type == ReparentNotify) {
            // A window manager puts each window it manages into a frame of
            // its own; the frame is the manager's window, not the program's.
            frames_.insert(event.xreparent.parent);
        } else if (event.type == MapNotify) {
            if (!event.xmap.override_redirect)
                consider(event.xmap.window, child, now);
        } else if (event.type == drawings_.eventType()) {
            const FirstFrameWatch::Drawing drawing = FirstFrameWatch::drawingOf(event);
            if (mapped_ && drawing.window == window_ && drawing.width >= kFrameSide && drawing.height >= kFrameSide) {
                drawn_ = now;
                drawnServerTime_ = drawing.serverTime;
            }
        }
    }

    // Every new top-level window is watched before it can be drawn into; a
    // window manager moves it into a frame later, so its own map events are
    // asked for, wherever it is.
    void follow(Window window, pid_t child, Clock::time_point now)
    {
        followed_.insert(window);
        XSelectInput(display_, window, StructureNotifyMask);
        drawings_.watch(window);
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, window, &attributes) != 0 && attributes.map_state != IsUnmapped)
            consider(window, child, now); // mapped before the probe listened
    }

    // Takes a window mapped at `now` as the program's if it is one of the
    // new top-level windows, no frame, and the program's or its children's.
    void consider(Window window, pid_t child, Clock::time_point now)
    {
        if (mapped_ || !followed_.count(window) || frames_.count(window))
            return;
        // The display is private, so a window without _NET_WM_PID is taken
        // to be the program's too.
        const pid_t owner = windowPid(display_, window);
        if (owner > 0 && !isSameOrDescendant(owner, child))
            return;
        mapped_ = now;
        window_ = window;
        owner_ = owner;
    }

    Display* display_;
    Window root_;
    FirstFrameWatch drawings_;
    std::set<Window> followed_;
    std::set<Window> frames_;
    std::optional<Clock::time_point> mapped_;
    std::optional<Clock::time_point> drawn_;
    Time drawnServerTime_ = 0;
    Window clock_ = None;
    Atom clockAtom_ = None;
    Window window_ = None;
    pid_t owner_ = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    const Options options = parseOptions(argc, argv);

    struct sigaction stop {};
    stop.sa_handler = onStopSignal;
    sigemptyset(&stop.sa_mask);
    for (int number : {SIGINT, SIGTERM, SIGHUP})
        sigaction(number, &stop, nullptr);

    const char* displayName = std::getenv("DISPLAY");
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: error: cannot open the X display '%s'\n",
                     displayName != nullptr ? displayName : "");
        return 1;
    }
    XSetErrorHandler(ignoreXError);

    if (options.hold) {
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        while (!interrupted && poll(&connection, 1, 1000) >= 0 && (connection.revents & (POLLHUP | POLLERR)) == 0) {
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
            }
        }
        XCloseDisplay(display);
        return 0;
    }

    try {
        Probe probe(display);
        const Measurement result = probe.measure(options);
        std::printf("program=%s startup_ms=%.2f rss_kb=%ld map_ms=%.2f server_ms=%ld\n", options.name.c_str(),
                    result.startupMs, result.residentKb, result.mapMs, result.serverMs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_probe: error: %s: %s\n", options.name.c_str(), error.what());
        XCloseDisplay(display);
        return interrupted ? 130 : 1;
    }
    XCloseDisplay(display);
    return 0;
}
