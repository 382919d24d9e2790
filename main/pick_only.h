// `pigmenta --pick`: the picker alone, without the main window. It starts
// picking at once, takes one colour, copies it as the picker is set (unless
// told not to), writes it as #RRGGBB on standard output and ends: status 0
// with a colour, 1 when the pick was cancelled, 3 when no colour could be
// had (the notice goes to standard error; the window stays to show it until
// closed, unless told to end at once).
#pragma once

namespace pm::gui {

struct PickOnlyOptions {
    bool copy = true;
    bool waitOnNotice = true;
};

// Runs after CreateWindows(); returns the exit status.
int RunPickOnly(const PickOnlyOptions& options);

}  // namespace pm::gui
