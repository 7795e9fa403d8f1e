/*
 * Keeps each control's horizontal and vertical placement as a span and applies it to the widget
 * whenever there is a parent, and keeps an indexed list of frames whose insets add up around the
 * content. The setters record a span and then place at once. Placement resolves both spans against
 * the parent's size; an axis never set keeps the widget's current geometry.
 */
#include "ctrl.h"

#include <algorithm>

namespace Upp {

Ctrl& Ctrl::LeftPosZ(int left, int width)
{
    h_ = {Span::Offset, Zx(left), Zx(width)};
    PlaceInParent();
    return *this;
}

Ctrl& Ctrl::HSizePosZ(int left, int right)
{
    h_ = {Span::Margins, Zx(left), Zx(right)};
    PlaceInParent();
    return *this;
}

Ctrl& Ctrl::TopPosZ(int top, int height)
{
    v_ = {Span::Offset, Zy(top), Zy(height)};
    PlaceInParent();
    return *this;
}

QRect Ctrl::Placement(const QSize& parent) const
{
    const QRect now = Widget().geometry();
    // Offset gives a position and a size as stored. Margins stretch between both edges: a parent
    // 300 wide with margins 10 and 20 gives x 10, width 270, clamped at 0.
    const auto place = [](const Span& s, int extent, int pos, int size) {
        switch (s.kind) {
        case Span::Offset:
            return std::pair(s.a, s.b);
        case Span::Margins:
            return std::pair(s.a, std::max(0, extent - s.a - s.b));
        case Span::Unset:
            break;
        }
        return std::pair(pos, size);
    };
    const auto [x, w] = place(h_, parent.width(), now.x(), now.width());
    const auto [y, h] = place(v_, parent.height(), now.y(), now.height());
    return QRect(x, y, w, h);
}

void Ctrl::PlaceInParent()
{
    // Without a parent nothing moves; the span stays stored for a later placement.
    if (const QWidget* parent = Widget().parentWidget())
        Widget().setGeometry(Placement(parent->size()));
}

Ctrl& Ctrl::LayoutId(const char* id)
{
    Widget().setObjectName(QString::fromUtf8(id ? id : ""));
    return *this;
}

Ctrl& Ctrl::SetFrame(int i, CtrlFrame& frame)
{
    if (i < 0)
        return *this;
    // Setting a slot past the end pads with null entries; a negative index is ignored.
    if (std::size_t(i) >= frames_.size())
        frames_.resize(std::size_t(i) + 1, nullptr);
    frames_[std::size_t(i)] = &frame;
    FramesChanged();
    Widget().update();
    return *this;
}

CtrlFrame* Ctrl::GetFrame(int i) const
{
    return i >= 0 && std::size_t(i) < frames_.size() ? frames_[std::size_t(i)] : nullptr;
}

QMargins Ctrl::FrameInsets() const
{
    QMargins m;
    // Empty slots add nothing; two BorderFrames give 4 pixels on each side.
    for (const CtrlFrame* f : frames_)
        if (f)
            m += f->Insets();
    return m;
}

Size Ctrl::AddFrameSize(Size sz) const
{
    const QMargins m = FrameInsets();
    return Size(sz.width() + m.left() + m.right(), sz.height() + m.top() + m.bottom());
}

} // namespace Upp
