// Centring the small information windows on the main window.
#pragma once

class QWidget;

namespace pm::gui {

// Moves `window` so that its centre is the centre of the main window, or of
// the screen when the main window does not exist or is hidden.
void CentreOnMainWindow(QWidget* window);

}  // namespace pm::gui
