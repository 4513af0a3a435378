#pragma once

#include <QScrollBar>

namespace platform {

// A scroll bar with the range semantics of the mast windows:
// - `Min` is the value at the top (vertical) or left (horizontal) end and
//   `Max` the value at the other end; `Min` may exceed `Max`, so a vertical
//   bar can run 480 at the top down to 48 at the bottom. value() is always the
//   value itself, whichever way the bar runs.
// - valueChanged is emitted only when the value really changes, before the
//   setter returns, also when the program sets it; while the thumb is dragged
//   nothing is emitted, and one notification follows its release.
// - trySetValue refuses a value outside the range instead of clamping it, so
//   a caller applying a file learns that it must stop there.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Both ends at once; the value is kept (it must lie within the new range).
    void setEnds(int min, int max);
    void setMin(int min);
    void setMax(int max);
    int Min() const { return min_; }
    int Max() const { return max_; }

    void setSteps(int small, int large);

    bool accepts(int value) const;
    bool trySetValue(int value);

private:
    int min_ = 0;
    int max_ = 0;
};

} // namespace platform
