/*
 * Paints the two-pixel sunken border from palette colours and hands out one shared BorderFrame.
 */
#include "frame.h"

#include <QPainter>
#include <QPalette>

namespace Upp {

void BorderFrame::Paint(QPainter& painter, const QRect& r, const QPalette& palette) const
{
    // The first colour goes on the top and left edges, the second on the bottom and right; the
    // inner ring is inset one pixel.
    const auto ring = [&](const QRect& q, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(q.topLeft(), q.topRight());
        painter.drawLine(q.topLeft(), q.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(q.bottomLeft(), q.bottomRight());
        painter.drawLine(q.topRight(), q.bottomRight());
    };
    ring(r, palette.color(QPalette::Mid), palette.color(QPalette::Light));
    ring(r.adjusted(1, 1, -1, -1), palette.color(QPalette::Shadow),
         palette.color(QPalette::Midlight));
}

BorderFrame& InsetFrame()
{
    // Built on the first call; every caller gets this same frame.
    static BorderFrame frame;
    return frame;
}

} // namespace Upp
