// Start-up clock for whole programs, without polling:
//   start_clock map [--title TEXT] [--log FILE] -- PROGRAM ARGS...
//     starts PROGRAM (its output to FILE, else nowhere), waits for the X MapNotify of its first top-level window
//     (by _NET_WM_PID, and containing TEXT in its title when given), prints
//     "MS RSS_KB" (start to mapped, resident memory one second after the
//     start) and ends the program.
//   start_clock exec RUNS -- PROGRAM ARGS...
//     starts PROGRAM RUNS times one after the other, output to /dev/null, and
//     prints the median wall time of one run in microseconds.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

pid_t spawn(char** argv, const char* log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log ? log : "/dev/null", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

long rss_kb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

long window_pid(Display* d, Window w, Atom pid_atom) {
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
            Success &&
        data && items == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

std::string window_title(Display* d, Window w) {
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False, utf8, &type, &format, &items,
                           &after, &data) == Success &&
        data)
        title.assign(reinterpret_cast<char*>(data), items);
    if (data) XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(d, w, &name) && name) title = name;
        if (name) XFree(name);
    }
    return title;
}

int run_map(const char* title, const char* log, char** argv) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "start_clock: no X display\n");
        return 2;
    }
    // Top-level windows map as children of the root, or of a frame that is
    // one: substructure events of the root and of every frame would be needed
    // under a window manager, so the clock runs without one.
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    const Atom pid_atom = XInternAtom(d, "_NET_WM_PID", False);
    const auto t0 = Clock::now();
    const pid_t child = spawn(argv, log);
    if (child < 0) {
        std::fprintf(stderr, "start_clock: cannot start %s\n", argv[0]);
        return 2;
    }
    double ms = -1;
    const int fd = ConnectionNumber(d);
    while (ms < 0) {
        if (Clock::now() - t0 > std::chrono::seconds(30)) break;
        if (!XPending(d)) {
            fd_set set;
            FD_ZERO(&set);
            FD_SET(fd, &set);
            timeval tv{1, 0};
            select(fd + 1, &set, nullptr, nullptr, &tv);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != MapNotify) continue;
        const Window w = e.xmap.window;
        if (window_pid(d, w, pid_atom) != child) continue;
        if (title && window_title(d, w).find(title) == std::string::npos) continue;
        ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    long kb = -1;
    if (ms >= 0) {
        std::this_thread::sleep_until(t0 + std::chrono::seconds(1));
        kb = rss_kb(child);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(d);
    if (ms < 0) {
        std::fprintf(stderr, "start_clock: no window of %s mapped within 30 s\n", argv[0]);
        return 1;
    }
    std::printf("%.2f %ld\n", ms, kb);
    return 0;
}

int run_exec(int runs, char** argv) {
    std::vector<double> us;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        const pid_t child = spawn(argv, nullptr);
        if (child < 0) return 2;
        int status = 0;
        waitpid(child, &status, 0);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    std::printf("%.1f\n", us[us.size() / 2]);
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: start_clock map [--title TEXT] [--log FILE] -- PROGRAM ARGS...\n"
                 "       start_clock exec RUNS -- PROGRAM ARGS...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    int i = 2;
    const char* title = nullptr;
    const char* log = nullptr;
    int runs = 0;
    if (std::strcmp(argv[1], "map") == 0) {
        for (; i + 1 < argc; i += 2) {
            if (std::strcmp(argv[i], "--title") == 0)
                title = argv[i + 1];
            else if (std::strcmp(argv[i], "--log") == 0)
                log = argv[i + 1];
            else
                break;
        }
    } else if (std::strcmp(argv[1], "exec") == 0) {
        runs = std::atoi(argv[i++]);
        if (runs < 1) return usage();
    } else {
        return usage();
    }
    if (i >= argc || std::strcmp(argv[i], "--") != 0 || i + 1 >= argc) return usage();
    char** program = argv + i + 1;
    return runs ? run_exec(runs, program) : run_map(title, log, program);
}
