#pragma once

#include <functional>
#include <utility>

namespace platform {

// A file of another kind open in a design document's place (a plan file):
// while one is held, the document's Save writes it through `save`; a design
// file opened or saved as ends it, and `ended` runs.
class HeldFile {
public:
    void hold(std::function<bool()> save, std::function<void()> ended)
    {
        save_ = std::move(save);
        ended_ = std::move(ended);
    }
    bool isHeld() const { return bool(save_); }
    // Writes the held file; false when that failed (and was told).
    bool save() const { return save_(); }
    void end()
    {
        if (!save_)
            return;
        save_ = {};
        if (const std::function<void()> ended = std::exchange(ended_, {}))
            ended();
    }

private:
    std::function<bool()> save_;
    std::function<void()> ended_;
};

} // namespace platform
