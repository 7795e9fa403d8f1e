/*
 * A push button that never turns itself into the default button and calls WhenAction on each
 * click, if set.
 */
#include "button.h"

#include "../ctrlcore/gui.h"

namespace Upp {

Button::Button()
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (WhenAction)
            WhenAction();
    });
}

Button& Button::SetLabel(const char* text)
{
    setText(ToQString(text));
    return *this;
}

} // namespace Upp
