#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <typeindex>
#include <vector>

class QMenu;

namespace platform {

class PlanWindow;

// What the main window of either program is built on: its input handlers
// run through runHandler(), which tells the plan windows once per outermost
// change; the end of the program; and the Plan menu's windows, each one
// menu item that makes its window on first use, keeps it, and has it follow
// this window.
class MainWindowShell : public QMainWindow {
    Q_OBJECT
public:
    // True once the program has ended; no handler runs afterwards.
    bool hasEnded() const { return ended_; }

    // The Plan menu, added after the menus already on the bar when first
    // asked for.
    QMenu* planMenu();

    // What a plan window needs beyond its menu item, both optional.
    struct PlanHooks {
        // Runs once, after the window is made and follows this window.
        std::function<void()> made;
        // Runs each time the menu item is chosen, before the window is made
        // or opened.
        std::function<void()> beforeOpen;
    };

    // Adds the Plan menu item `name` ("mnuStationTable") with `caption`.
    // Choosing it makes the window by `make` the first time (a child of this
    // window, which keeps it), then opens it or raises it. The window
    // follows this window's designChanged() and programEnded() unless it
    // follows a source of its own.
    template <class Window>
    void addPlanWindow(const char* name, const QString& caption, std::function<Window*()> make, PlanHooks hooks = {})
    {
        addPlanEntry(
            name, caption, typeid(Window), [make = std::move(make)]() -> PlanWindow* { return make(); },
            std::move(hooks));
    }

    // The plan window of type `Window` once made, else nullptr.
    template <class Window>
    Window* planWindow() const
    {
        return static_cast<Window*>(madeWindow(typeid(Window)));
    }
    // Every plan window, each made hidden where not yet made: a plan file
    // reads and sets the inputs of all of them.
    void makeEveryPlanWindow();
    // The plan window of type `Window`, made hidden on the first call.
    template <class Window>
    Window* madePlanWindow()
    {
        return static_cast<Window*>(makeWindow(typeid(Window)));
    }

signals:
    // Emitted once, when the program ends.
    void programEnded();
    // Emitted after a change of an input (by the user, a file or the
    // program) has been handled, once for the outermost handler.
    void designChanged();

protected:
    explicit MainWindowShell(QWidget* parent = nullptr);

    // Runs an input handler unless the program has ended; a handler that
    // sets another control runs that one's handler inside it, and only the
    // outermost emits designChanged().
    template <class Handler>
    void runHandler(Handler&& handler)
    {
        if (ended_)
            return;
        ++handlerDepth_;
        handler();
        if (--handlerDepth_ == 0 && !ended_) {
            inputHandled();
            emit designChanged();
        }
    }
    // Runs after the outermost handler of a change, before designChanged().
    virtual void inputHandled() {}

    // Ends the program: closes the window without asking again and emits
    // programEnded(). Nothing once it has ended.
    void endProgramNow();
    // From here on no handler or command runs: for a destructor that takes
    // the controls away while their notifications could still arrive.
    void stopHandlers() { ended_ = true; }

private:
    struct PlanEntry {
        std::type_index type;
        std::function<PlanWindow*()> make;
        PlanHooks hooks;
        QPointer<PlanWindow> window;
    };

    void addPlanEntry(const char* name, const QString& caption, std::type_index type, std::function<PlanWindow*()> make,
                      PlanHooks hooks);
    PlanWindow* madeWindow(std::type_index type) const;
    PlanWindow* makeWindow(std::type_index type);

    bool ended_ = false;
    int handlerDepth_ = 0;
    QMenu* planMenu_ = nullptr;
    std::vector<PlanEntry> plans_;
};

} // namespace platform
