#include "gui/startup_clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace pm::gui {

void StartupMark(const char* stage, bool last) {
    using Clock = std::chrono::steady_clock;
    static bool on = std::getenv("PIGMENTA_STARTUP_CLOCK") != nullptr;
    if (!on) return;
    static const Clock::time_point first = Clock::now();
    static Clock::time_point previous = first;
    const Clock::time_point now = Clock::now();
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::fprintf(stderr, "startup: %-14s +%7.2f ms (%7.2f ms since main)\n", stage, ms(now - previous),
                 ms(now - first));
    previous = now;
    if (last) on = false;
}

}  // namespace pm::gui
