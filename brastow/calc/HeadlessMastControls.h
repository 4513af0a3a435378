#pragma once

#include "MastCalculation.h"
#include "MastControls.h"

#include <QString>

#include <array>
#include <cstdint>

namespace brastow {

// The mast window's input controls on plain values, behaving as the window's
// controls do: a value or selection that changes runs the control's handler
// on the attached calculation before the setter returns (so the length bar
// pulls the taper bars down through their own handlers); an equal value runs
// nothing. A bar refuses a value outside its current ends, a check box
// anything but 0, 1 and 2, a list a position below -1 or past its last item.
//
// It serves where a design is worked out without a window (the import of a
// mast design into another program), and as the base of the tests' stand-in,
// which records what happens through the protected hooks.
class HeadlessMastControls : public MastControls {
public:
    HeadlessMastControls();
    HeadlessMastControls(const HeadlessMastControls&) = delete;
    HeadlessMastControls& operator=(const HeadlessMastControls&) = delete;
    virtual ~HeadlessMastControls() = default;

    void attach(MastCalculation* calculation) { calculation_ = calculation; }

    std::int16_t value(Bar bar) const override;
    std::int16_t value(Check check) const override;
    std::int16_t ListIndex(List list) const override;
    std::int32_t ItemData(List list) const override;
    void setText(Box box, const QString& text) override;
    void setValue(Bar bar, std::int16_t value) override;
    void setTopEnd(Bar bar, std::int16_t value) override;
    void setListIndex(List list, std::int16_t index) override;

    // The user's (or a file's) changes, through the same paths as above.
    // False, with nothing changed, when the control refuses the value.
    bool trySetValue(Bar bar, std::int16_t value);
    bool trySetCheck(Check check, std::int16_t value);
    bool trySetListIndex(List list, std::int16_t index);

    // Raw settings that run nothing, for building states directly.
    void poke(Bar bar, std::int16_t value) { bars_[indexOf(bar)].value = value; }
    void poke(Check check, std::int16_t value) { checks_[indexOf(check)] = value; }
    void poke(List list, std::int16_t index) { lists_[indexOf(list)] = index; }

    QString text(Box box) const { return texts_[indexOf(box)]; }
    // The bar's Min (the top end of a vertical bar, the left end of the
    // horizontal one) and its other end.
    std::int16_t topEnd(Bar bar) const { return bars_[indexOf(bar)].top; }
    std::int16_t bottomEnd(Bar bar) const { return bars_[indexOf(bar)].bottom; }

protected:
    // Runs the handler of a control whose value changed.
    void runHandler(Bar bar);
    void runHandler(Check check);
    void runHandler(List list);

    // What a recording stand-in may watch: a handler about to run, one that
    // has run, a text written, a top end set,
    // a selection changed, and what a real control would refuse or the
    // calculation must never do.
    virtual void handlerStarts(const char* control, const char* suffix);
    virtual void handlerEnded(const char* control, const char* suffix);
    virtual void textWritten(Box box, const QString& text);
    virtual void topEndSet(Bar bar, std::int16_t value);
    virtual void selectionChanged(List list, std::int16_t index);
    virtual void fault(const QString& what) const;

    template <class E>
    static std::size_t indexOf(E e)
    {
        return static_cast<std::size_t>(e);
    }

    MastCalculation* calculation_ = nullptr;

private:
    struct BarState {
        std::int16_t top; // Min of a vertical bar, left end of the horizontal one
        std::int16_t bottom;
        std::int16_t value;
    };
    static bool inRange(const BarState& bar, int value);
    void run(const char* control, const char* suffix, MastHandler procedure);

    std::array<BarState, 4> bars_{};
    std::array<std::int16_t, 3> checks_{};
    std::array<std::int16_t, 3> lists_{};
    std::array<QString, BoxCount> texts_;
};

} // namespace brastow
