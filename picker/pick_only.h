// `pigmenta --pick`: the picker alone, without the main window. It starts
// picking at once, takes one colour, copies it as the picker is set (unless
// told not to), writes it as #RRGGBB on standard output and ends: status 0
// with a colour, 1 when the pick was cancelled or no colour could be had.
#pragma once

namespace pm::gui {

struct PickOnlyOptions {
    bool copy = true;
};

// Runs after CreateWindows(); returns the exit status.
int RunPickOnly(const PickOnlyOptions& options);

}  // namespace pm::gui
