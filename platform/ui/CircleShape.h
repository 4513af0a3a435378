#pragma once

#include "Twips.h"

#include <QColor>
#include <QWidget>

namespace platform {

// A circle outline (not filled) whose frame is kept in single-precision twips
// and can be read and set property by property. It takes no mouse input, so
// it never hides the controls or the drawing below it from the user.
class CircleShape : public QWidget {
    Q_OBJECT
public:
    CircleShape(const TwipsFrame& frame, const QColor& border, QWidget* parent = nullptr);

    TwipsFrame frame() const { return frame_; }
    void setLeft(float left);
    void setTop(float top);
    void setFrameWidth(float width);
    void setFrameHeight(float height);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void place();

    TwipsFrame frame_;
    QColor border_;
};

} // namespace platform
