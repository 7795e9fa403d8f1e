// Upp::Label: a static caption on QLabel; plain text, vertically centred, never focused.
#pragma once

#include "../ctrlcore/ctrl.h"

#include <QLabel>

namespace Upp {

enum Align { ALIGN_LEFT, ALIGN_CENTER, ALIGN_RIGHT };

class Label : public CtrlOn<QLabel> {
public:
    Label();
    Label& SetText(const char* text);
    Label& SetAlign(Align align);
};

} // namespace Upp
