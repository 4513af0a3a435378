#pragma once

#include <QScrollBar>

namespace platform {

// A scroll bar with the range semantics of the mast windows:
// - `Min` is the value at the top (vertical) or left (horizontal) end and
//   `Max` the value at the other end; `Min` may exceed `Max`, so a vertical
//   bar can run 480 at the top down to 48 at the bottom. value() is always the
//   value itself, whichever way the bar runs.
// - One rule for mouse and keyboard, whichever way the bar runs: the top or
//   left arrow, the trough before the thumb, Up, Left, Page Up and Home move
//   the thumb toward the `Min` end; the other arrow, the trough after the
//   thumb, Down, Right, Page Down and End toward the `Max` end. Arrows and
//   arrow keys move by the small step, trough clicks and page keys by the
//   large step, Home and End to the ends. The wheel turned away from the user
//   moves the thumb up or left, toward the user down or right.
// - valueChanged is emitted only when the value really changes, before the
//   setter returns, also when the program sets it; while the thumb is dragged
//   nothing is emitted, and one notification follows its release.
// - trySetValue refuses a value outside the range instead of clamping it, so
//   a caller applying a file learns that it must stop there.
// - While it has the keyboard focus the bar is framed in the highlight colour.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Both ends at once; the value is kept (it must lie within the new range).
    void setEnds(int min, int max);
    void setMin(int min);
    int Min() const { return min_; }
    int Max() const { return max_; }

    void setSteps(int small, int large);

    bool accepts(int value) const;
    bool trySetValue(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool runsBackwards() const { return min_ > max_; }
    void aimAction(int action);

    int min_ = 0;
    int max_ = 0;
};

} // namespace platform
