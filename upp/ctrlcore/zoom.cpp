#include "zoom.h"

#include "font.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdint>

namespace Upp {

namespace {

const char* const sample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The sample's size in the font the layouts were drawn for; at or below it a unit is a pixel.
// A field 76 units wide then holds "-2147483647" in bold with room to spare.
constexpr int reference_cx = 290;
constexpr int reference_cy = 13;

int Scale(int units, int measured, int reference)
{
    const std::int64_t num = std::max(measured, reference);
    return int(std::int64_t(units) * num / reference);
}

} // namespace

Size LayoutSampleSize()
{
    // Measuring is a font look-up; do it again only when the standard font changes.
    static QFont measured_font;
    static Size measured;
    const Font font = StdFont();
    if (measured.isEmpty() || !(font == measured_font)) {
        // Glyph by glyph and unhinted: the same sum for this plain sample, without starting the
        // text shaper or the hinter before the first window is up (they cost more than the rest
        // of the start-up of the layer together).
        QFont unhinted = font;
        unhinted.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetrics fm(unhinted);
        int width = 0;
        for (const char* p = sample; *p; ++p)
            width += fm.horizontalAdvance(QLatin1Char(*p));
        measured = Size(width, fm.height());
        measured_font = font;
    }
    return measured;
}

Size LayoutReferenceSize()
{
    return Size(reference_cx, reference_cy);
}

int Zx(int units)
{
    return Scale(units, LayoutSampleSize().width(), reference_cx);
}
int Zy(int units)
{
    return Scale(units, LayoutSampleSize().height(), reference_cy);
}
Size Zsz(int cx, int cy)
{
    return Size(Zx(cx), Zy(cy));
}

} // namespace Upp
