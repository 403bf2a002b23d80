// Starts a Windows program under wine and measures its start-up from outside, on the X server: from just
// before the program is spawned until its window is mapped, and until its first paint has reached the
// window. wine draws the frame itself there (scripts/wine_session.sh: no window manager), so the window's
// pixels are the whole Windows window: the first paint has arrived when the frame's top-left pixel and a
// pixel just inside the client area both hold what the program paints, read back every 0.2 ms. Then the
// program is ended.
//   wine_startup_launch WIDTH HEIGHT CLIENT_X CLIENT_Y PROGRAM [ARGUMENT...]
// WIDTH x HEIGHT is the outer size of the window to wait for; CLIENT_X, CLIENT_Y a place in its client area
// that the program paints white. Prints "MAPPED_MS PAINTED_MS". Built by bench/wine_startup.sh.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

unsigned long pixel(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    const unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return value;
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: wine_startup_launch WIDTH HEIGHT CLIENT_X CLIENT_Y PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const int clientX = std::atoi(argv[3]);
    const int clientY = std::atoi(argv[4]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = milliseconds();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[5], argv + 5);
        _exit(127);
    }
    Window window = 0;
    while (window == 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify) {
            continue;
        }
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, event.xmap.window, &attributes) != 0 && attributes.width == width &&
            attributes.height == height) {
            window = event.xmap.window;
        }
    }
    const double mapped = milliseconds();
    // The frame's corner is never black or white once drawn; the client area is white once painted.
    double painted = -1;
    const double deadline = mapped + 20000;
    while (milliseconds() < deadline) {
        const unsigned long corner = pixel(display, window, 0, 0);
        if (corner != 0 && corner != 0xFFFFFF && pixel(display, window, clientX, clientY) == 0xFFFFFF) {
            painted = milliseconds();
            break;
        }
        usleep(200);
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    if (painted < 0) {
        std::fprintf(stderr, "the window was mapped but not painted within 20 s\n");
        return 1;
    }
    std::printf("%.1f %.1f\n", mapped - start, painted - start);
    return 0;
}
