/*
 * Prints one timing line to standard error per start-up stage while PIGMENTA_STARTUP_CLOCK is set:
 * wall time since the previous mark and since the first, plus this thread's CPU time and page
 * faults since the previous mark. The first call fixes the zero point, and function-local statics
 * carry the previous time and usage from one call to the next.
 */
#include "gui/startup_clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifdef __linux__
#include <sys/resource.h>
#endif

namespace pm::gui {

namespace {

// What this thread spent and faulted in, so a slow stage shows whether it
// computed, waited or touched new memory.
struct ThreadUse {
    double cpuMs = 0;
    long faults = 0;
};

// Off Linux, or when a query fails, the fields stay 0, so the printed CPU and fault differences
// show 0.
ThreadUse Use() {
    ThreadUse use;
#ifdef __linux__
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        use.cpuMs = static_cast<double>(t.tv_sec) * 1e3 + t.tv_nsec / 1e6;
    rusage r{};
    if (getrusage(RUSAGE_THREAD, &r) == 0) use.faults = r.ru_minflt + r.ru_majflt;
#endif
    return use;
}

}  // namespace

void StartupMark(const char* stage, bool last) {
    using Clock = std::chrono::steady_clock;
    // The environment is read only on the first call.
    static bool on = std::getenv("PIGMENTA_STARTUP_CLOCK") != nullptr;
    if (!on) return;
    static const Clock::time_point first = Clock::now();
    static Clock::time_point previous = first;
    // The first call sets previous and before just ahead of now and use, so the first line prints
    // about +0 ms and near-zero usage.
    static ThreadUse before = Use();
    const Clock::time_point now = Clock::now();
    const ThreadUse use = Use();
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::fprintf(stderr, "startup: %-14s +%7.2f ms (%7.2f ms since main; cpu %6.2f ms, %4ld page faults)\n", stage,
                 ms(now - previous), ms(now - first), use.cpuMs - before.cpuMs, use.faults - before.faults);
    previous = now;
    before = use;
    // Once cleared, every later call returns at the check above.
    if (last) on = false;
}

}  // namespace pm::gui
