#pragma once

#include "Twips.h"

#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace platform {

class CheckBox;
class CircleShape;
class ComboBox;
class OptionButton;
class ScrollBar;

enum class TextBoxMode {
    ReadOnly, // can take the focus, typing changes nothing
    Disabled, // shows text, can neither be edited nor focused
};

// Creates a window's elements from its table of twips: each gets its
// objectName and accessible name, its place and size, and a font (the
// builder's default, set once on the client and inherited, unless one is given).
class FormBuilder {
public:
    FormBuilder(QWidget* client, const QFont& defaultFont);

    QLabel* label(const char* name, const QString& caption, const TwipsRect& r, Qt::Alignment alignment = Qt::AlignLeft,
                  const QFont* font = nullptr);
    QLineEdit* textBox(const char* name, const TwipsRect& r, TextBoxMode mode, Qt::Alignment alignment = Qt::AlignLeft,
                       const QString& text = {}, const QFont* font = nullptr);
    // `min` is the value at the left or top end, `max` at the other.
    ScrollBar* scrollBar(const char* name, Qt::Orientation orientation, const TwipsRect& r, int min, int max,
                         int smallStep, int largeStep, int value);
    OptionButton* optionButton(const char* name, const QString& caption, const TwipsRect& r);
    CheckBox* checkBox(const char* name, const QString& caption, const TwipsRect& r);
    ComboBox* comboBox(const char* name, const TwipsRect& r, bool editable);
    CircleShape* circle(const char* name, const TwipsFrame& frame, const QColor& border);

    // Names and places any other widget.
    template <class W>
    W* place(W* widget, const char* name, const TwipsRect& r, const QFont* font = nullptr)
    {
        setUp(widget, name, r, font);
        return widget;
    }

private:
    void setUp(QWidget* widget, const char* name, const TwipsRect& r, const QFont* font);

    QWidget* client_;
    QFont font_;
};

} // namespace platform
