// Layout units: positions and sizes given relative to the standard GUI font.
// A unit is one pixel when a fixed sample text in that font is no larger than a reference size,
// and grows with the font beyond it (never below one pixel). Each number is converted by itself
// and the fraction dropped.
#pragma once

#include <QSize>

namespace Upp {

using Size = QSize;

int Zx(int units);
int Zy(int units);
Size Zsz(int cx, int cy);

// The measured sample and the reference it is compared with, both in pixels.
Size LayoutSampleSize();
Size LayoutReferenceSize();

} // namespace Upp
