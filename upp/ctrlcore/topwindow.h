// Upp::TopWindow: a fixed-size application window on a QWidget.
// Provides: title, content rectangle, minimum size, adding controls as last children (which
// also makes them last in the Tab order), Run() until closed, opening centred on the primary
// screen's work area (reduced to fit), a close box without minimise or maximise boxes, and the
// default close behaviour: every control, in child order, must accept its contents first.
// Ending the run leaves the window open; destroying it closes it.
#pragma once

#include "ctrl.h"

class QEventLoop;

namespace Upp {

class TopWindow : public CtrlOn<QWidget> {
public:
    TopWindow();
    ~TopWindow() override;

    TopWindow& Title(const char* text);
    TopWindow& SetRect(int x, int y, int cx, int cy);
    TopWindow& SetMinSize(Size sz);
    Size GetMinSize() const { return min_size_; }

    void Add(Ctrl& ctrl);

    void Open();
    // Runs the window's event loop until it is closed; appmodal disables the program's other
    // windows meanwhile. An exception from the loop passes on and leaves the window intact.
    int Run(bool appmodal = false);
    void Break(int code = 0);

    // Every child control accepts, in child order; stops at the first that refuses.
    bool Accept() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutChildren();

    QEventLoop* loop_ = nullptr;
    Size min_size_;
};

} // namespace Upp
