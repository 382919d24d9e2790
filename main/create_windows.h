// Makes and destroys the set of windows of gui/windows.h: only the main
// window's folder and the program entry know every window's class.
#pragma once

namespace pm::gui {

// Creates the windows in order (main window first; the splash window
// is made by the main window when it is shown) and fills windows().
void CreateWindows();
// Destroys them (tests create and destroy a fresh set per test).
void DestroyWindows();

}  // namespace pm::gui
