// Starts a program, waits until its window with the given title is mapped on the X display, then
// asks that window to close exactly as a window manager's close box does (a WM_DELETE_WINDOW
// client message) and expects the program to exit with status 0.
//
// usage: wmclose TITLE SECONDS PROGRAM [ARGS...]
// Fails when the window does not appear, does not take part in WM_DELETE_WINDOW, does not fix
// its size for the window manager, is not centred on the screen, or when the program does not
// exit, or exits with another status, within SECONDS.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Windows may vanish while the tree is walked; such errors are expected and harmless.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

std::string WindowTitle(Display* dpy, Window w)
{
    const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data && type == utf8 && format == 8)
        title.assign(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(dpy, w, &name) && name)
            title = name;
        if (name)
            XFree(name);
    }
    return title;
}

Window FindMapped(Display* dpy, Window w, const std::string& title)
{
    XWindowAttributes attrs;
    if (XGetWindowAttributes(dpy, w, &attrs) && attrs.map_state == IsViewable &&
        WindowTitle(dpy, w) == title)
        return w;
    Window root = None, parent = None, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &n))
        return None;
    Window found = None;
    for (unsigned int i = 0; i < n && found == None; ++i)
        found = FindMapped(dpy, children[i], title);
    if (children)
        XFree(children);
    return found;
}

bool HasDeleteProtocol(Display* dpy, Window w)
{
    const Atom del = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    Atom* protocols = nullptr;
    int n = 0;
    bool found = false;
    if (XGetWMProtocols(dpy, w, &protocols, &n)) {
        for (int i = 0; i < n; ++i)
            found = found || protocols[i] == del;
        XFree(protocols);
    }
    return found;
}

// What a window manager reads to offer resizing and to place the window; prints what is wrong.
bool CheckSizeAndPlace(Display* dpy, Window w)
{
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(dpy, w, &attrs))
        return false;
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(dpy, w, attrs.root, 0, 0, &x, &y, &child);
    std::printf("window %dx%d at %d,%d\n", attrs.width, attrs.height, x, y);
    bool ok = true;

    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(dpy, w, &hints, &supplied) || !(hints.flags & PMinSize) ||
        !(hints.flags & PMaxSize)) {
        std::fprintf(stderr, "no minimum and maximum size for the window manager\n");
        ok = false;
    } else if (hints.min_width != attrs.width || hints.max_width != attrs.width ||
               hints.min_height != attrs.height || hints.max_height != attrs.height) {
        std::fprintf(stderr, "resizable: minimum %dx%d, maximum %dx%d, size %dx%d\n",
                     hints.min_width, hints.min_height, hints.max_width, hints.max_height,
                     attrs.width, attrs.height);
        ok = false;
    }

    const Screen* screen = attrs.screen;
    const int cx = (WidthOfScreen(screen) - attrs.width) / 2;
    const int cy = (HeightOfScreen(screen) - attrs.height) / 2;
    if (std::abs(x - cx) > 1 || std::abs(y - cy) > 1) {
        std::fprintf(stderr, "not centred on the %dx%d screen: expected about %d,%d\n",
                     WidthOfScreen(screen), HeightOfScreen(screen), cx, cy);
        ok = false;
    }
    return ok;
}

void SendDelete(Display* dpy, Window w)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = long(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &ev);
    XFlush(dpy);
}

// The child's exit status as the shell reports it, or -1 while it runs.
int Reap(pid_t pid, bool block)
{
    int status = 0;
    const pid_t r = waitpid(pid, &status, block ? 0 : WNOHANG);
    if (r != pid)
        return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

int Fail(pid_t pid, const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    if (pid > 0 && Reap(pid, false) < 0) {
        kill(pid, SIGKILL);
        Reap(pid, true);
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE SECONDS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const auto deadline = Clock::now() + std::chrono::seconds(std::atoi(argv[2]));

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return Fail(0, "cannot open the X display");
    XSetErrorHandler(IgnoreXError);

    const pid_t pid = fork();
    if (pid < 0)
        return Fail(0, "cannot start the program");
    if (pid == 0) {
        execv(argv[3], argv + 3);
        std::perror(argv[3]);
        _exit(127);
    }

    Window w = None;
    while (w == None) {
        if (const int status = Reap(pid, false); status >= 0) {
            std::fprintf(stderr, "exited with status %d before its window appeared\n", status);
            return 1;
        }
        if (Clock::now() > deadline)
            return Fail(pid, "the window did not appear in time");
        w = FindMapped(dpy, DefaultRootWindow(dpy), title);
        if (w == None)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    bool ok = true;
    if (!HasDeleteProtocol(dpy, w)) {
        std::fprintf(stderr, "the window does not take WM_DELETE_WINDOW\n");
        ok = false;
    }
    ok = CheckSizeAndPlace(dpy, w) && ok;

    SendDelete(dpy, w);
    int status = -1;
    while ((status = Reap(pid, false)) < 0) {
        if (Clock::now() > deadline)
            return Fail(pid, "the program did not exit after the close request");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XCloseDisplay(dpy);
    if (status != 0) {
        std::fprintf(stderr, "exited with status %d\n", status);
        return 1;
    }
    return ok ? 0 : 1;
}
