// Screen-reader names for fields from the captions beside them.
// A field that a caption merely stands next to has no name of its own for assistive tools; this
// pairs each focusable field of a window that has neither an accessible name nor a buddy label
// with the nearest unpaired caption on its row, to its left. Layout and look stay as they are.
#pragma once

class QWidget;

namespace Upp {

void PairCaptions(QWidget& window);

} // namespace Upp
