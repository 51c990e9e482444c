// Measures a window program from outside, on the X display in DISPLAY: the time from its
// start to its first top-level window being mapped, the processor time its threads had used
// by then, its peak resident memory, and the time and processor time to when it has settled.
//
//   window_start SETTLE_MS COMMAND [ARG ...]
//
// Starts COMMAND, waits for the first MapNotify of a child of the root window, lets the
// program run SETTLE_MS milliseconds more (so that its first paint is counted in its
// memory), ends it with SIGTERM and prints
// "<milliseconds to map> <peak RSS in KiB> <processor milliseconds to map>
//  <milliseconds to settled> <processor milliseconds to settled>
//  <milliseconds the main thread waited for a processor until the map>".
// Settled: the last moment its processor time grew before it stood still for quietMs, which
// is when the work of its start is done, its window painted. A program may do more of that
// work before its window is mapped (fonts loaded, texts measured) or after it (at the first
// paint): the time to settled counts both alike.
// The processor time counts only the program's own work, so it varies far less than the
// wall time on a busy machine. The wait for a processor (the time the main thread was ready
// to run while every processor ran something else: the X server, another thread of the
// program, a neighbour) is the part of the wall time beyond it that is not spent waiting for
// the X server, the session bus or the disk.
// Exit status 1 when the program ends or 10 s pass before a window is mapped.
#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A thread's scheduler statistics (its schedstat file): the time it has run and the time it
// has waited, ready to run, for a processor, in nanoseconds. False when they cannot be read.
bool readSchedstat(const char* file, unsigned long long& ranNs, unsigned long long& waitedNs)
{
    FILE* f = std::fopen(file, "r");
    if (!f)
        return false;
    const bool read = std::fscanf(f, "%llu %llu", &ranNs, &waitedNs) == 2;
    std::fclose(f);
    return read;
}

// The processor time the running threads of `pid` have used so far, in milliseconds; -1
// when it cannot be read.
double processorMs(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/task", int(pid));
    DIR* tasks = opendir(path);
    if (!tasks)
        return -1;
    double ns = 0;
    while (const dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        char file[352];
        std::snprintf(file, sizeof file, "%s/%s/schedstat", path, task->d_name);
        unsigned long long ran = 0;
        unsigned long long waited = 0;
        if (readSchedstat(file, ran, waited))
            ns += double(ran);
    }
    closedir(tasks);
    return ns / 1e6;
}

// The time the main thread of `pid` has waited, ready to run, for a processor so far, in
// milliseconds; -1 when it cannot be read.
double processorWaitMs(pid_t pid)
{
    char file[64];
    std::snprintf(file, sizeof file, "/proc/%d/task/%d/schedstat", int(pid), int(pid));
    unsigned long long ran = 0;
    unsigned long long waited = 0;
    return readSchedstat(file, ran, waited) ? double(waited) / 1e6 : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_start SETTLE_MS COMMAND [ARG ...]\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_start: cannot open the display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    double mappedMs = -1;
    double mappedCpuMs = -1;
    double mappedWaitMs = -1;
    const int fd = ConnectionNumber(display);
    while (mappedMs < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mappedMs = std::chrono::duration<double, std::milli>(clock::now() - start).count();
                mappedCpuMs = processorMs(child);
                mappedWaitMs = processorWaitMs(child);
                break;
            }
        }
        if (mappedMs >= 0)
            break;
        if (clock::now() - start > std::chrono::seconds(10) ||
            waitpid(child, nullptr, WNOHANG) != 0) {
            std::fprintf(stderr, "window_start: no window was mapped\n");
            kill(child, SIGKILL);
            return 1;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 5);
    }

    // Watch the processor time every millisecond until SETTLE_MS have passed since the map.
    constexpr double quietMs = 50;
    const auto mapped = clock::now();
    double settledMs = mappedMs;
    double settledCpuMs = mappedCpuMs;
    for (;;) {
        const auto now = clock::now();
        const double sinceMap = std::chrono::duration<double, std::milli>(now - mapped).count();
        if (sinceMap >= settleMs)
            break;
        const double cpu = processorMs(child);
        const double at = std::chrono::duration<double, std::milli>(now - start).count();
        if (cpu > settledCpuMs) {
            settledCpuMs = cpu;
            settledMs = at;
        } else if (at - settledMs >= quietMs && sinceMap >= quietMs) {
            // Standing still: sleep out the rest of the settling time.
            usleep(static_cast<useconds_t>((settleMs - sinceMap) * 1000));
            break;
        }
        usleep(1000);
    }
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    std::printf("%.2f %ld %.2f %.2f %.2f %.2f\n", mappedMs, usage.ru_maxrss, mappedCpuMs, settledMs,
                settledCpuMs, mappedWaitMs);
    XCloseDisplay(display);
    return 0;
}
