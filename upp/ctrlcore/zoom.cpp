#include "zoom.h"

#include "font.h"

#include <QFontMetrics>
#include <QRawFont>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <limits>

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

// The sample's width glyph by glyph in an unhinted copy of the font: each advance rounded to
// whole pixels. A copy with other hinting is a second font engine with its own fontconfig
// look-up, which costs more than the rest of the layer's start-up.
int UnhintedSampleWidth(const QFont& font)
{
    QFont unhinted = font;
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetrics fm(unhinted);
    int width = 0;
    for (const char* p = sample; *p; ++p)
        width += fm.horizontalAdvance(QLatin1Char(*p));
    return width;
}

// The same sum read from the font's own tables through the engine the window uses anyway, as
// FreeType scales an unhinted advance: font units to 16.16 pixels, cut to 26.6, then rounded.
// -1 where that cannot be sure to agree: a stretched or small-caps font, no metrics tables, a
// sample letter the font lacks.
int TableSampleWidth(const QFont& font)
{
    if ((font.stretch() != QFont::AnyStretch && font.stretch() != QFont::Unstretched) ||
        font.capitalization() != QFont::MixedCase)
        return -1;
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray head = raw.fontTable("head");
    const QByteArray hhea = raw.fontTable("hhea");
    const QByteArray hmtx = raw.fontTable("hmtx");
    if (head.size() < 54 || hhea.size() < 36)
        return -1;
    const std::int64_t upem = qFromBigEndian<quint16>(head.constData() + 18);
    const qsizetype metrics = qFromBigEndian<quint16>(hhea.constData() + 34);
    if (upem < 16 || metrics < 1 || hmtx.size() < metrics * 4)
        return -1;
    const std::int64_t size = qRound64(raw.pixelSize() * 64); // 26.6
    if (size <= 0)
        return -1;
    const std::int64_t scale = (size * 65536 + upem / 2) / upem; // 16.16
    std::int64_t width = 0;
    for (const quint32 glyph : raw.glyphIndexesForString(QString::fromLatin1(sample))) {
        if (glyph == 0)
            return -1;
        // Glyphs past the last full metric share its advance.
        const qsizetype i = std::min<qsizetype>(glyph, metrics - 1);
        const std::int64_t advance = qFromBigEndian<quint16>(hmtx.constData() + i * 4);
        const std::int64_t linear = (advance * scale + 32) / 64 >> 10;
        width += (linear + 32) >> 6;
    }
    return width <= std::numeric_limits<int>::max() ? int(width) : -1;
}

} // namespace

Size LayoutSampleSize()
{
    // Measuring is a font look-up; do it again only when the standard font changes.
    static QFont measured_font;
    static Size measured;
    const Font font = StdFont();
    if (measured.isEmpty() || !(font == measured_font)) {
        // Unhinted and glyph by glyph: the width does not follow the desktop's hinting, and
        // neither the text shaper nor the hinter starts before the first window is up (they
        // cost more than the rest of the layer's start-up together).
        int width = TableSampleWidth(font);
        if (width < 0)
            width = UnhintedSampleWidth(font);
        measured = Size(width, QFontMetrics(font).height());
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
