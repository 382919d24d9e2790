/*
 * Moves a window so its frame is centred on the main window when that is visible, otherwise on the
 * primary screen's available area, and leaves it where it is when neither exists.
 */
#include "info/info_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "main/unit_main.h"
#include "main/windows.h"

namespace pm::gui {

void CentreOnMainWindow(QWidget* window) {
    QWidget* main = windows().pmx_main;
    QRect around;
    if (main && main->isVisible())
        around = main->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        around = s->availableGeometry();
    else
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(around.center());
    window->move(frame.topLeft());
}

}  // namespace pm::gui
