// Makes and destroys the set of windows of gui/windows.h: only the main
// window's folder and the program entry know every window's class.
#pragma once

#include <functional>

namespace pm::gui {

// Creates the windows in order (main window first; the splash window
// is made by the main window when it is shown) and fills windows().
void CreateWindows();
// The same in two steps: the main window, then the others in their order.
void CreateMainWindow();
void CreateOtherWindows();
// The program's start: the others once the main window has painted, so it
// appears without waiting for them; any input, and any close, makes them
// first, so no handler ever finds one missing.
void CreateOtherWindowsOnceShown(std::function<void()> then = {});
// Makes the windows of the tools strip's own tools (Web Colors, Contrast,
// Vision Check, Mixer) that do not exist yet: nothing reads them before they are
// first opened, so the start does not pay for them.
void MakeOwnWindows();
// Destroys them (tests create and destroy a fresh set per test).
void DestroyWindows();

}  // namespace pm::gui
