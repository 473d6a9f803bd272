// Starts a program on the X display, waits for the MapNotify of its top-level window and prints
// the time from the fork to that map and the program's peak resident memory once it has settled;
// then kills it. One line on standard output: "map_ms=12.345 hwm_kb=45678 rss_kb=45000".
//
//     startup_probe [-t TITLE] [-s SETTLE_MS] [-w TIMEOUT_MS] -- PROGRAM [ARGUMENT...]
//
// With -t only a top-level window whose WM_NAME or _NET_WM_NAME is TITLE counts, else the first
// top-level mapped. A window whose _NET_WM_PID names another process never counts.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace {

double Milliseconds(const timespec& from, const timespec& to) {
    return static_cast<double>(to.tv_sec - from.tv_sec) * 1e3 +
           static_cast<double>(to.tv_nsec - from.tv_nsec) / 1e6;
}

timespec Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now;
}

std::optional<std::string> StringProperty(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type,
                           &format, &items, &remaining, &data) != Success)
        return std::nullopt;
    std::optional<std::string> text;
    if (data != nullptr && format == 8)
        text.emplace(reinterpret_cast<const char*>(data), items);
    if (data != nullptr) XFree(data);
    return text;
}

std::optional<long> WindowPid(Display* display, Window window, Atom netWmPid) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &remaining, &data) != Success)
        return std::nullopt;
    std::optional<long> pid;
    if (data != nullptr && format == 32 && items == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data != nullptr) XFree(data);
    return pid;
}

// The kB number of one "Name:   1234 kB" line of /proc/<pid>/status, or -1.
long StatusKilobytes(pid_t pid, std::string_view name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
            line[name.size()] == ':')
            return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    }
    return -1;
}

int Usage() {
    std::fputs("usage: startup_probe [-t TITLE] [-s SETTLE_MS] [-w TIMEOUT_MS] -- PROGRAM [ARG...]\n",
               stderr);
    return 2;
}

// Kills and reaps the child; a probe never leaves one behind.
void End(pid_t child) {
    kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    std::optional<std::string> title;
    long settleMs = 300;
    long timeoutMs = 20000;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string_view option = argv[first];
        if (option == "--") {
            ++first;
            break;
        }
        if (first + 1 >= argc) return Usage();
        if (option == "-t")
            title = argv[++first];
        else if (option == "-s")
            settleMs = std::strtol(argv[++first], nullptr, 10);
        else if (option == "-w")
            timeoutMs = std::strtol(argv[++first], nullptr, 10);
        else
            return Usage();
    }
    if (first >= argc) return Usage();

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("startup_probe: cannot open the display\n", stderr);
        return 1;
    }
    const int connection = ConnectionNumber(display);
    fcntl(connection, F_SETFD, FD_CLOEXEC);
    const Atom wmName = XA_WM_NAME;
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const timespec start = Now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("startup_probe: fork");
        return 1;
    }
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);  // our standard output carries only the result
        execvp(argv[first], argv + first);
        std::perror("startup_probe: exec");
        _exit(127);
    }

    std::optional<timespec> mapped;
    while (!mapped) {
        while (!mapped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect) continue;
            const Window window = event.xmap.window;
            const timespec at = Now();
            if (const auto pid = WindowPid(display, window, netWmPid); pid && *pid != child)
                continue;
            if (title) {
                const auto name = StringProperty(display, window, wmName);
                const auto netName = StringProperty(display, window, netWmName);
                if (name != title && netName != title) continue;
            }
            mapped = at;
        }
        if (mapped) break;
        const long left = timeoutMs - static_cast<long>(Milliseconds(start, Now()));
        int status = 0;
        if (left <= 0 || waitpid(child, &status, WNOHANG) == child) {
            std::fputs(left <= 0 ? "startup_probe: no window mapped in time\n"
                                 : "startup_probe: the program ended before its window mapped\n",
                       stderr);
            if (left <= 0) End(child);
            return 1;
        }
        pollfd wait{connection, POLLIN, 0};
        poll(&wait, 1, static_cast<int>(std::min(left, 50L)));  // also notices an early exit
    }

    // Settled: the event loop has painted and gone idle.
    const timespec settle{settleMs / 1000, (settleMs % 1000) * 1000000};
    nanosleep(&settle, nullptr);
    const long hwm = StatusKilobytes(child, "VmHWM");
    const long rss = StatusKilobytes(child, "VmRSS");
    End(child);
    XCloseDisplay(display);
    if (hwm < 0) {
        std::fputs("startup_probe: the program ended before its memory was read\n", stderr);
        return 1;
    }
    std::printf("map_ms=%.3f hwm_kb=%ld rss_kb=%ld\n", Milliseconds(start, *mapped), hwm, rss);
    return 0;
}
