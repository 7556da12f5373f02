// Starts a program on the current X display and measures, from outside it,
// how long its first frame takes to reach the screen and how much memory it
// held at its peak.
//
// Usage: first_frame X Y PROGRAM [ARGS...]
// Watches the screen pixel (X, Y), which must differ from the screen's
// background once the program's window shows. Prints two numbers: the
// milliseconds from launch until that pixel changed, and the program's peak
// resident memory in KiB. The program is ended by its process id.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

unsigned long PixelAt(Display *display, Window root, int x, int y)
{
    XImage *image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s X Y PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const unsigned long background = PixelAt(display, root, x, y);

    const auto launched = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        std::perror("execvp");
        _exit(127);
    }

    using namespace std::chrono_literals;
    double firstFrameMs = -1;
    while (std::chrono::steady_clock::now() - launched < 30s) {
        if (PixelAt(display, root, x, y) != background) {
            firstFrameMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "the program ended before showing a frame\n");
            return 1;
        }
    }
    // Let it settle as a user would find it, then end it.
    std::this_thread::sleep_for(500ms);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    XCloseDisplay(display);
    if (firstFrameMs < 0) {
        std::fprintf(stderr, "no frame within 30 s\n");
        return 1;
    }
    std::printf("%.1f %ld\n", firstFrameMs, usage.ru_maxrss);
    return 0;
}
