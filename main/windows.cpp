#include "main/windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <vector>

#include "info/unit_about.h"
#include "info/unit_internet.h"
#include "main/unit_custom.h"
#include "main/unit_main.h"
#include "main/unit_template.h"
#include "main/unit_tmcustom.h"
#include "output/unit_temhelp.h"
#include "output/unit_web.h"
#include "picker/unit_picker.h"
#include "prefs/unit_settings.h"
#include "prefs/workspace.h"
#include "store/unit_base.h"

namespace pm::gui {

Windows& windows() {
    static Windows w;
    return w;
}

void CreateWindows() {
    Windows& w = windows();
    // The fixed order of creation; the main window comes first so that its
    // creation step runs before any other window exists.
    w.pmx_main = new Tpmx_main;
    w.pmx_picker = new Tpmx_picker;
    w.pmx_temhelp = new Tpmx_temhelp;
    w.pmx_template = new Tpmx_template;
    w.pmx_custom = new Tpmx_custom;
    w.pmx_tmcustom = new Tpmx_tmcustom;
    w.pmx_about = new Tpmx_about;
    w.pmx_net = new Tpmx_net;
    w.pmx_base = new Tpmx_base;
    w.pmx_settings = new Tpmx_settings;
    w.pmx_web = new Tpmx_web;
    // 11. the splash window is made afresh by Tpmx_main::SplashScreen.
}

void DestroyWindows() {
    Windows& w = windows();
    // In reverse order of creation; each owner adds its delete line here.
    // delete w.pmx_settings; ... delete w.pmx_picker;
    delete w.pmx_web;
    delete w.pmx_settings;
    delete w.pmx_base;
    delete w.pmx_net;
    delete w.pmx_about;
    delete w.pmx_tmcustom;
    delete w.pmx_custom;
    delete w.pmx_template;
    delete w.pmx_temhelp;
    delete w.pmx_picker;
    delete w.pmx_main;
    w = Windows{};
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
