// Screen readers and keyboards: every control a user can reach gets an
// accessible name and description from what its window shows (its label,
// its text or hint, its row, its group box), renewed whenever a language is
// applied and whenever a window is shown; a focused read-only field copies
// its text with Ctrl+C through the clipboard seam.
#pragma once

class QWidget;

namespace pm::gui {

// The property through which the language tables give a control a name its
// window does not show; "%s" in it stands for the caption of its row.
inline constexpr char kNameProperty[] = "pmAccessibleName";

// Names every control of `window` that takes focus and lets its read-only
// fields copy with Ctrl+C.
void NameControls(QWidget* window);

// NameControls for every window of the program (the top-level windows with
// a form name "pmx_...").
void NameAllWindows();

// From now on every window of the program is named each time it is shown,
// windows made later (the help window) included.
void NameWindowsWhenShown();

}  // namespace pm::gui
