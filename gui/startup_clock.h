// Times the stages of the start when PIGMENTA_STARTUP_CLOCK is set in the
// environment: each mark prints "startup: STAGE +MS (MS since main)" to
// standard error, so a slower start points at its stage. Costs one branch
// otherwise. Set to "exit", the program ends once the start is done, so a
// profiler records the start alone.
#pragma once

namespace pm::gui {

// `last` ends the clock: later marks (a window shown long after) print nothing.
void StartupMark(const char* stage, bool last = false);

}  // namespace pm::gui
