// Upp::Ctrl: what every control adds to its Qt widget.
// Provides: placement in layout units (left offset + width, or left and right margins; top
// offset + height), converted to pixels when set and applied by the parent on every resize;
// a layout id (kept as the widget's object name); frames; Accept(), the check a window runs on its
// controls before it closes. CtrlOn<W> joins it to a Qt widget class.
// Leaves out: everything Qt's widgets already do (painting, input, focus chain, visibility).
#pragma once

#include "frame.h"
#include "zoom.h"

#include <QRect>
#include <QWidget>

#include <vector>

namespace Upp {

class Ctrl {
public:
    Ctrl() = default;
    Ctrl(const Ctrl&) = delete;
    Ctrl& operator=(const Ctrl&) = delete;
    virtual ~Ctrl() = default;

    virtual QWidget& Widget() = 0;
    const QWidget& Widget() const { return const_cast<Ctrl*>(this)->Widget(); }

    Ctrl& LeftPosZ(int left, int width);
    Ctrl& HSizePosZ(int left, int right);
    Ctrl& TopPosZ(int top, int height);
    // Where the control goes in a parent of the given size, in pixels.
    QRect Placement(const QSize& parent) const;

    Ctrl& LayoutId(const char* id);

    Ctrl& SetFrame(int i, CtrlFrame& frame);
    CtrlFrame* GetFrame(int i) const;
    int GetFrameCount() const { return int(frames_.size()); }
    // `sz` grown by the insets of every frame.
    Size AddFrameSize(Size sz) const;

    // Whether the control's contents can be taken; a control that refuses says why to the user
    // and takes the focus.
    virtual bool Accept() { return true; }

protected:
    // Called when a frame is set, so the control can redraw or re-inset itself.
    virtual void FramesChanged() {}
    QMargins FrameInsets() const;

private:
    struct Span {
        enum Kind { Unset, Offset, Margins } kind = Unset;
        int a = 0, b = 0;
    };
    // Sets the geometry from the placement, once there is a parent to place it in.
    void PlaceInParent();

    Span h_, v_;
    std::vector<CtrlFrame*> frames_;
};

template <class W>
class CtrlOn : public W, public Ctrl {
public:
    using W::W;
    QWidget& Widget() override { return *this; }
};

} // namespace Upp
