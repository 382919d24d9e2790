#include "gui/windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <vector>

#include "gui/main_window.h"
#include "prefs/workspace.h"

namespace pm::gui {

Windows& windows() {
    static Windows w;
    return w;
}

bool& AcceptedFlag() {
    static bool accepted = false;
    return accepted;
}

void PlaceFrame(QWidget* window, const QPoint& corner) {
    // move() alone places the client area there while the frame is unknown,
    // and does nothing when the window seems to stand there already.
    window->move(corner);
    if (QWindow* handle = window->windowHandle()) handle->setFramePosition(corner);
}

void PlaceFrameOnScreen(QWidget* window, std::int64_t left, std::int64_t top) {
    // A monitor may have gone since the save: the window must open in reach.
    std::vector<pm::ScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        screens.push_back({g.x(), g.y(), g.width(), g.height()});
    }
    const QSize size = window->frameGeometry().size();
    const pm::ScreenPoint p = pm::PlaceWindow(left, top, size.width(), size.height(), screens);
    PlaceFrame(window, QPoint(p.x, p.y));
}

void CentreOnMainWindow(QWidget* window) {
    MainWindowLink* link = MainWindow();
    QWidget* main = link ? link->Widget() : nullptr;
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
