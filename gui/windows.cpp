#include "gui/windows.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>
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

bool ShowBeside(QWidget* window, QWidget* focus) {
    const bool hidden = !window->isVisible();
    if (hidden) {
        CentreOnMainWindow(window);
        if (focus) focus->setFocus(Qt::OtherFocusReason);
        window->show();
    }
    window->raise();
    window->activateWindow();
    return hidden;
}

void FitToScreen(QWidget* window) {
    const QRect frame = window->frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = window->screen();
    if (!screen) return;
    QRect a = screen->availableGeometry();
    // At a fractional scale the frame's device extents are rounded to logical
    // pixels: one pixel of room keeps the rounding on the screen.
    if (const qreal dpr = screen->devicePixelRatio(); dpr != std::floor(dpr)) a.adjust(0, 0, -1, -1);
    const bool resizable = window->minimumSize() != window->maximumSize();
    const pm::ScreenRect fit = pm::FitWindow({frame.x(), frame.y(), frame.width(), frame.height()},
                                             {a.x(), a.y(), a.width(), a.height()}, resizable);
    if (fit.width != frame.width() || fit.height != frame.height())
        window->resize(window->width() - (frame.width() - fit.width), window->height() - (frame.height() - fit.height));
    if (fit.left != frame.x() || fit.top != frame.y()) PlaceFrame(window, QPoint(fit.left, fit.top));
}

namespace {

// A window manager announces the frame a little after the mapping: fitted
// now, and again once the frame is known (polled a few times, then left).
void FitOnceFramed(QWidget* window, int tries) {
    FitToScreen(window);
    if (tries <= 0 || !window->isVisible() || window->frameGeometry() != window->geometry()) return;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    QTimer::singleShot(50, window, [window, tries] { FitOnceFramed(window, tries - 1); });
}

class FitWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            // The program's own framed windows; not the loupe or a full-screen still picture.
            if (w->isWindow() && w->objectName().startsWith(QLatin1String("pmx_")) &&
                !(w->windowFlags() & Qt::FramelessWindowHint) && !w->isFullScreen() && !w->isMaximized())
                // After the window's own showing has placed it.
                QMetaObject::invokeMethod(
                    w, [w] { FitOnceFramed(w, 10); }, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void FitWindowsWhenShown() {
    static FitWatcher* watcher = nullptr;
    if (watcher != nullptr) return;
    watcher = new FitWatcher(qApp);
    qApp->installEventFilter(watcher);
}

void CloseOnEscape(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace pm::gui
