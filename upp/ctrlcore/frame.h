// Frames: borders a control draws inside its own rectangle, frame 0 first.
// ActiveEdgeFrame is the field's own edge, drawn by the Qt style (it lights up with focus);
// BorderFrame draws a fixed border, and InsetFrame() is the program's one two-pixel sunken border.
#pragma once

#include <QMargins>

class QPainter;
class QPalette;
class QRect;

namespace Upp {

class CtrlFrame {
public:
    virtual ~CtrlFrame() = default;
    virtual QMargins Insets() const = 0;
    virtual void Paint(QPainter& painter, const QRect& r, const QPalette& palette) const = 0;
    // Drawn by the control's style rather than by Paint().
    virtual bool IsStyleEdge() const { return false; }
};

class ActiveEdgeFrame : public CtrlFrame {
public:
    QMargins Insets() const override { return {}; }
    void Paint(QPainter&, const QRect&, const QPalette&) const override {}
    bool IsStyleEdge() const override { return true; }
};

class BorderFrame : public CtrlFrame {
public:
    // Two-pixel sunken: shadow above and left, light below and right, outer ring first.
    QMargins Insets() const override { return {2, 2, 2, 2}; }
    void Paint(QPainter& painter, const QRect& r, const QPalette& palette) const override;
};

BorderFrame& InsetFrame();

} // namespace Upp
