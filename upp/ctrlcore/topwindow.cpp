#include "topwindow.h"

#include "captions.h"
#include "gui.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

namespace Upp {

TopWindow::TopWindow()
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
#ifdef _WIN32
    flags |= Qt::MSWindowsFixedSizeDialogHint;
#endif
    setWindowFlags(flags);
}

TopWindow::~TopWindow()
{
    if (loop_)
        loop_->exit(0);
}

TopWindow& TopWindow::Title(const char* text)
{
    setWindowTitle(ToQString(text));
    return *this;
}

TopWindow& TopWindow::SetRect(int x, int y, int cx, int cy)
{
    setGeometry(x, y, cx, cy);
    LayoutChildren();
    return *this;
}

TopWindow& TopWindow::SetMinSize(Size sz)
{
    min_size_ = sz;
    setMinimumSize(sz);
    return *this;
}

void TopWindow::Add(Ctrl& ctrl)
{
    QWidget& w = ctrl.Widget();
    w.setParent(this); // last child, and last in the focus chain
    w.setGeometry(ctrl.Placement(size()));
    if (isVisible())
        w.show();
}

void TopWindow::Open()
{
    if (isVisible())
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size());
    const Size sz = size().boundedTo(area.size());
    setMinimumSize(min_size_.boundedTo(sz));
    setFixedSize(sz);
    const QRect r(area.x() + (area.width() - sz.width()) / 2,
                  area.y() + (area.height() - sz.height()) / 2, sz.width(), sz.height());
    setGeometry(r);
    PairCaptions(*this);
    show();
    raise();
    // Once active, Qt gives the focus to the first control in the Tab order.
    activateWindow();
}

int TopWindow::Run(bool appmodal)
{
    if (!isVisible())
        setWindowModality(appmodal ? Qt::ApplicationModal : Qt::NonModal);
    Open();
    QEventLoop loop;
    // Put back however the loop ends, an exception included, so that neither Break() nor the
    // destructor calls into a finished loop.
    struct Restore {
        QEventLoop*& at;
        QEventLoop* outer;
        ~Restore() { at = outer; }
    } restore{loop_, loop_};
    loop_ = &loop;
    return loop.exec();
}

void TopWindow::Break(int code)
{
    if (loop_)
        loop_->exit(code);
}

bool TopWindow::Accept()
{
    for (QObject* child : children())
        if (auto* ctrl = dynamic_cast<Ctrl*>(child); ctrl && !ctrl->Accept())
            return false;
    return true;
}

void TopWindow::closeEvent(QCloseEvent* event)
{
    // The window stays up: the run ends, and the window closes when it is destroyed.
    event->ignore();
    if (Accept())
        Break(0);
}

void TopWindow::resizeEvent(QResizeEvent* event)
{
    CtrlOn<QWidget>::resizeEvent(event);
    LayoutChildren();
}

void TopWindow::LayoutChildren()
{
    for (QObject* child : children())
        if (auto* ctrl = dynamic_cast<Ctrl*>(child))
            ctrl->Widget().setGeometry(ctrl->Placement(size()));
}

} // namespace Upp
