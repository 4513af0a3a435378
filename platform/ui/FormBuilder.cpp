/*
 * Creates the controls of a window as children of one client widget, turning their twips into
 * pixels. Nearly every control passes through place and setUp, which give it parent, names, font
 * and geometry, and only then does its own method set text, range or mode. The circle alone takes
 * its parent and frame in its constructor.
 */
#include "FormBuilder.h"

#include "CheckBox.h"
#include "CircleShape.h"
#include "ComboBox.h"
#include "OptionButton.h"
#include "ScrollBar.h"

#include <QLabel>
#include <QLineEdit>

namespace platform {

FormBuilder::FormBuilder(QWidget* client, const QFont& defaultFont) : client_(client), font_(defaultFont)
{
    // Set once on the client, the default font reaches every element by
    // inheritance; resolving and announcing it again on each one costs start-up.
    client_->setFont(font_);
}

void FormBuilder::setUp(QWidget* widget, const char* name, const TwipsRect& r, const QFont* font)
{
    // The client owns the widget from here on. Parenting comes first so that the widget inherits
    // the client's font before its own is considered.
    widget->setParent(client_);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(QString::fromLatin1(name));
    // A font equal to the default is not set, so the widget goes on inheriting from the client.
    if (font && *font != font_)
        widget->setFont(*font);
    widget->setGeometry(twipsToPixels(r));
}

QLabel* FormBuilder::label(const char* name, const QString& caption, const TwipsRect& r, Qt::Alignment alignment,
                           const QFont* font)
{
    auto* label = place(new QLabel(caption), name, r, font);
    label->setWordWrap(true);
    // Callers choose only the horizontal alignment; a caption always starts at the top of its box.
    label->setAlignment(alignment | Qt::AlignTop);
    // Without this, Qt guesses the format, and a caption that looks like markup would be rendered
    // as such.
    label->setTextFormat(Qt::PlainText);
    // Captions carry no access keys; an "&" is just a character.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QLineEdit* FormBuilder::textBox(const char* name, const TwipsRect& r, TextBoxMode mode, Qt::Alignment alignment,
                                const QString& text, const QFont* font)
{
    // The text goes in once the box has its font, so it is laid out once.
    auto* box = place(new QLineEdit, name, r, font);
    box->setText(text);
    box->setAlignment(alignment | Qt::AlignVCenter);
    if (mode == TextBoxMode::ReadOnly) {
        box->setReadOnly(true);
    } else {
        // Disabling blocks the user only; the program can still change the text with setText.
        box->setEnabled(false);
        box->setFocusPolicy(Qt::NoFocus);
    }
    return box;
}

ScrollBar* FormBuilder::scrollBar(const char* name, Qt::Orientation orientation, const TwipsRect& r, int min, int max,
                                  int smallStep, int largeStep, int value)
{
    auto* bar = place(new ScrollBar(orientation), name, r);
    // The ends go in before the value, so the value is set against this bar's range and not the
    // one it was constructed with.
    bar->setEnds(min, max);
    bar->setSteps(smallStep, largeStep);
    bar->setValue(value);
    return bar;
}

OptionButton* FormBuilder::optionButton(const char* name, const QString& caption, const TwipsRect& r)
{
    return place(new OptionButton(caption), name, r);
}

CheckBox* FormBuilder::checkBox(const char* name, const QString& caption, const TwipsRect& r)
{
    return place(new CheckBox(caption), name, r);
}

ComboBox* FormBuilder::comboBox(const char* name, const TwipsRect& r, bool editable)
{
    return place(new ComboBox(editable), name, r);
}

CircleShape* FormBuilder::circle(const char* name, const TwipsFrame& frame, const QColor& border)
{
    // The shape gets the frame in twips, not pixels, so setUp is bypassed and the names are set
    // here.
    auto* shape = new CircleShape(frame, border, client_);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setAccessibleName(QString::fromLatin1(name));
    return shape;
}

} // namespace platform
