// The program's windows, created once at start-up in a fixed order and kept
// until the end (the splash window is made for its one display). Windows
// reach each other through these pointers; the main window only through
// gui/main_window.h. main/create_windows.h makes and destroys the set.
#pragma once

#include <cstdint>

class Tpmx_main;
class Tpmx_picker;
class Tpmx_temhelp;
class Tpmx_template;
class Tpmx_custom;
class Tpmx_tmcustom;
class Tpmx_about;
class Tpmx_net;
class Tpmx_base;
class Tpmx_settings;
class Tpmx_web;
class Tpmx_contrast;
class Tpmx_vision;
class Tpmx_mixer;
class QPoint;
class QWidget;

namespace pm::gui {

struct Windows {
    Tpmx_main* pmx_main = nullptr;
    Tpmx_picker* pmx_picker = nullptr;
    Tpmx_temhelp* pmx_temhelp = nullptr;
    Tpmx_template* pmx_template = nullptr;
    Tpmx_custom* pmx_custom = nullptr;
    Tpmx_tmcustom* pmx_tmcustom = nullptr;
    Tpmx_about* pmx_about = nullptr;
    Tpmx_net* pmx_net = nullptr;
    Tpmx_base* pmx_base = nullptr;
    Tpmx_settings* pmx_settings = nullptr;
    Tpmx_web* pmx_web = nullptr;
    Tpmx_contrast* pmx_contrast = nullptr;
    Tpmx_vision* pmx_vision = nullptr;
    Tpmx_mixer* pmx_mixer = nullptr;
};

Windows& windows();

// The accepted flag of the two small name windows: set by OK, cleared by
// every other way of closing them. Callers learn the answer from exec(),
// which says the same.
bool& AcceptedFlag();

// Places a top-level window so that the top-left corner of its frame (what
// x() and y() report, and what the workspace saves) is `corner`; also before
// the window is mapped, while the frame's size is not known yet, by asking
// the window manager to place the frame there.
void PlaceFrame(QWidget* window, const QPoint& corner);

// A saved frame corner made usable (negatives as 0, kept on a screen), then
// applied with PlaceFrame, even when the window stands there already.
void PlaceFrameOnScreen(QWidget* window, std::int64_t left, std::int64_t top);

// Centres a window on the main window (on the screen while the main window is
// hidden): the small windows are not its children, so nothing else would.
void CentreOnMainWindow(QWidget* window);

// Brings a window that lives beside the main window to the front: a hidden
// one is first centred on the main window and shown, `focus` (if given)
// taking the keys. Returns whether it had to be shown.
bool ShowBeside(QWidget* window, QWidget* focus = nullptr);

// From now on every window of the program is fitted, once shown and placed,
// to the free area of the screen it opens on (shrunk where it may be, moved
// in); a window that fits is left where it is.
void FitWindowsWhenShown();
void FitToScreen(QWidget* window);

// Escape closes `window`, as it closes the dialog windows.
void CloseOnEscape(QWidget* window);

}  // namespace pm::gui
