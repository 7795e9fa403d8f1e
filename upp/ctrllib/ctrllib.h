// The widget library: fields, labels, buttons and prompts on top of the GUI core.
#pragma once

#include "../ctrlcore/ctrlcore.h"
#include "button.h"
#include "editfield.h"
#include "label.h"
#include "prompt.h"

namespace Upp {

// Once-only initialiser of the widget library: registers its catalogue (after the GUI core's).
void CtrlLib_init();

} // namespace Upp
