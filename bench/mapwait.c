/* Starts a program and reports how long it takes to map its first top-level window, then asks it
 * to close as a window manager would and reports its peak resident memory. The benchmark times
 * start-up with it; the window test checks the real program with it.
 *
 *   mapwait [-t map_seconds] [-c close_seconds] [-n title] [-w] program [args...]
 *   -> map_us=12345 maxrss_kib=45678 status=0
 *
 * -n waits for the first top-level window with that title and passes over any other. -w also
 * checks what a window manager reads from that window: it takes WM_DELETE_WINDOW, its size
 * hints fix its size, and it stands centred on the screen (its size and place go to stderr).
 *
 * The root window is watched before the program starts, so no map can be missed; with no window
 * manager (Xvfb) a top-level window is a direct child of the root. The clock starts in the child
 * just before exec. Exits 0 only when the window came up, passed the checks asked for, and the
 * program then ended by itself with status 0; otherwise 1 (2 for usage or set-up errors). */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long now_us(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

static void sleep_ms(int ms)
{
    struct timespec t = {ms / 1000, (long)(ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

/* The window may be gone by the time a request reaches it; that is no reason to stop. */
static int ignore_x_error(Display* dpy, XErrorEvent* e)
{
    (void)dpy;
    (void)e;
    return 0;
}

/* Reaps the child if it has ended; 1 when it has. */
static int try_reap(pid_t pid, int* status, struct rusage* ru)
{
    pid_t r;
    do
        r = wait4(pid, status, WNOHANG, ru);
    while (r < 0 && errno == EINTR);
    return r == pid;
}

/* Waits up to `ms` for the child to end; 1 when it has. */
static int reap_within(pid_t pid, int ms, int* status, struct rusage* ru)
{
    const long long deadline = now_us() + (long long)ms * 1000;
    for (;;) {
        if (try_reap(pid, status, ru))
            return 1;
        if (now_us() >= deadline)
            return 0;
        sleep_ms(2);
    }
}

/* Ends the child however it takes; returns 1 if it had to be killed. */
static int end_child(pid_t pid, int grace_ms, int* status, struct rusage* ru)
{
    if (reap_within(pid, grace_ms, status, ru))
        return 0;
    kill(pid, SIGTERM);
    if (reap_within(pid, 2000, status, ru))
        return 1;
    kill(pid, SIGKILL);
    while (wait4(pid, status, 0, ru) < 0 && errno == EINTR) {
    }
    return 1;
}

static int exit_status(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return 255;
}

static int parse_seconds(const char* text, int* out)
{
    char* end = NULL;
    errno = 0;
    const long v = strtol(text, &end, 10);
    if (errno || end == text || *end || v < 1 || v > 3600)
        return 0;
    *out = (int)v;
    return 1;
}

/* The window's title, UTF-8 or Latin-1 as set; NULL when it has none. Free it with XFree. */
static char* window_title(Display* dpy, Window w)
{
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = NULL;
    if (XGetWindowProperty(dpy, w, XInternAtom(dpy, "_NET_WM_NAME", False), 0, 1024, False, utf8,
                           &type, &format, &count, &after, &data) == Success &&
        data && type == utf8 && format == 8)
        return (char*)data;
    if (data)
        XFree(data);
    char* name = NULL;
    return XFetchName(dpy, w, &name) ? name : NULL;
}

static int has_title(Display* dpy, Window w, const char* title)
{
    char* t = window_title(dpy, w);
    const int same = t && strcmp(t, title) == 0;
    if (t)
        XFree(t);
    return same;
}

/* What a window manager reads to offer closing and resizing and to place the window; prints the
 * window's size and place, and what is wrong. 1 when all is as it should be. */
static int check_window(Display* dpy, Window w)
{
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(dpy, w, &attrs)) {
        fprintf(stderr, "mapwait: the window is gone\n");
        return 0;
    }
    int x = 0, y = 0, ok = 1;
    Window child = None;
    XTranslateCoordinates(dpy, w, attrs.root, 0, 0, &x, &y, &child);
    fprintf(stderr, "window %dx%d at %d,%d\n", attrs.width, attrs.height, x, y);

    const Atom del = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    Atom* protocols = NULL;
    int n = 0, closable = 0;
    if (XGetWMProtocols(dpy, w, &protocols, &n)) {
        for (int i = 0; i < n; ++i)
            closable = closable || protocols[i] == del;
        XFree(protocols);
    }
    if (!closable) {
        fprintf(stderr, "mapwait: the window does not take WM_DELETE_WINDOW\n");
        ok = 0;
    }

    XSizeHints hints;
    long supplied = 0;
    memset(&hints, 0, sizeof hints);
    if (!XGetWMNormalHints(dpy, w, &hints, &supplied) || !(hints.flags & PMinSize) ||
        !(hints.flags & PMaxSize)) {
        fprintf(stderr, "mapwait: no minimum and maximum size for the window manager\n");
        ok = 0;
    } else if (hints.min_width != attrs.width || hints.max_width != attrs.width ||
               hints.min_height != attrs.height || hints.max_height != attrs.height) {
        fprintf(stderr, "mapwait: resizable: minimum %dx%d, maximum %dx%d, size %dx%d\n",
                hints.min_width, hints.min_height, hints.max_width, hints.max_height, attrs.width,
                attrs.height);
        ok = 0;
    }

    const int cx = (WidthOfScreen(attrs.screen) - attrs.width) / 2;
    const int cy = (HeightOfScreen(attrs.screen) - attrs.height) / 2;
    if (abs(x - cx) > 1 || abs(y - cy) > 1) {
        fprintf(stderr, "mapwait: not centred on the %dx%d screen: expected about %d,%d\n",
                WidthOfScreen(attrs.screen), HeightOfScreen(attrs.screen), cx, cy);
        ok = 0;
    }
    return ok;
}

static void usage(void)
{
    fprintf(
        stderr,
        "usage: mapwait [-t map_seconds] [-c close_seconds] [-n title] [-w] program [args...]\n");
}

int main(int argc, char** argv)
{
    int map_s = 30, close_s = 10, check = 0;
    const char* title = NULL;
    int opt;
    while ((opt = getopt(argc, argv, "+t:c:n:w")) != -1) {
        if ((opt == 't' && parse_seconds(optarg, &map_s)) ||
            (opt == 'c' && parse_seconds(optarg, &close_s)))
            continue;
        if (opt == 'n') {
            title = optarg;
            continue;
        }
        if (opt == 'w') {
            check = 1;
            continue;
        }
        usage();
        return 2;
    }
    if (optind >= argc) {
        usage();
        return 2;
    }
    char** program = argv + optind;

    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "mapwait: cannot open display '%s'\n", XDisplayName(NULL));
        return 2;
    }
    XSetErrorHandler(ignore_x_error);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);
    const int xfd = ConnectionNumber(dpy);
    fcntl(xfd, F_SETFD, fcntl(xfd, F_GETFD) | FD_CLOEXEC);

    /* The child writes its start time here just before exec. */
    long long* start =
        mmap(NULL, sizeof *start, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    int errpipe[2];
    if (start == MAP_FAILED || pipe2(errpipe, O_CLOEXEC) != 0) {
        perror("mapwait");
        return 2;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        perror("mapwait: fork");
        return 2;
    }
    if (pid == 0) {
        close(errpipe[0]);
        *start = now_us();
        execvp(program[0], program);
        const int e = errno;
        if (write(errpipe[1], &e, sizeof e) < 0) {
        }
        _exit(127);
    }
    close(errpipe[1]);
    int exec_errno = 0;
    ssize_t got;
    do
        got = read(errpipe[0], &exec_errno, sizeof exec_errno);
    while (got < 0 && errno == EINTR);
    close(errpipe[0]);

    int status = 0;
    struct rusage ru;
    memset(&ru, 0, sizeof ru);
    if (got > 0) {
        fprintf(stderr, "mapwait: cannot start %s: %s\n", program[0], strerror(exec_errno));
        end_child(pid, 1000, &status, &ru);
        return 2;
    }

    /* Wait for the first top-level window to be mapped. */
    const long long deadline = now_us() + (long long)map_s * 1000000;
    Window window = None;
    long long mapped_at = 0;
    int ended_early = 0;
    while (window == None) {
        while (window == None && XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            const long long t = now_us();
            if (ev.type == MapNotify && ev.xmap.event == root && !ev.xmap.override_redirect &&
                (!title || has_title(dpy, ev.xmap.window, title))) {
                mapped_at = t;
                window = ev.xmap.window;
            }
        }
        if (window != None)
            break;
        if (try_reap(pid, &status, &ru)) {
            ended_early = 1;
            break;
        }
        const long long left = deadline - now_us();
        if (left <= 0)
            break;
        struct pollfd p = {xfd, POLLIN, 0};
        poll(&p, 1, left > 50000 ? 50 : (int)(left / 1000) + 1);
    }

    if (window == None) {
        if (ended_early)
            fprintf(stderr, "mapwait: %s ended (status %d) before mapping a window\n", program[0],
                    exit_status(status));
        else {
            fprintf(stderr, "mapwait: %s mapped no window%s%s within %d s\n", program[0],
                    title ? " titled " : "", title ? title : "", map_s);
            end_child(pid, 0, &status, &ru);
        }
        XCloseDisplay(dpy);
        return 1;
    }

    const int checked = !check || check_window(dpy, window);

    /* Close it as a window manager would: WM_DELETE_WINDOW through WM_PROTOCOLS. */
    XEvent msg;
    memset(&msg, 0, sizeof msg);
    msg.xclient.type = ClientMessage;
    msg.xclient.window = window;
    msg.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    msg.xclient.format = 32;
    msg.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    msg.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, window, False, NoEventMask, &msg);
    XSync(dpy, False);

    const int killed = end_child(pid, close_s * 1000, &status, &ru);
    XCloseDisplay(dpy);
    if (killed)
        fprintf(stderr, "mapwait: %s did not close within %d s; killed\n", program[0], close_s);

    const int code = exit_status(status);
    printf("map_us=%lld maxrss_kib=%ld status=%d\n", mapped_at - *start, ru.ru_maxrss, code);
    return killed || code != 0 || !checked ? 1 : 0;
}
