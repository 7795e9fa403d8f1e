// Upp::Button: a push button on QPushButton whose action is a Function it owns.
#pragma once

#include "../core/function.h"
#include "../ctrlcore/ctrl.h"

#include <QPushButton>

namespace Upp {

class Button : public CtrlOn<QPushButton> {
public:
    Button();
    Button& SetLabel(const char* text);

    // Run once each time the button is pushed; empty does nothing.
    Function<void()> WhenAction;
};

} // namespace Upp
