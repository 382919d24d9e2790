/*
 * Hides the program's visible top-level windows while the desktop picks and shows them again
 * afterwards. Each hidden window is held by a QPointer, so one destroyed in the meantime is
 * skipped instead of shown. The two-argument Restore copies the list before the plain Restore
 * empties it, then runs its callback once focus comes back to one of those windows or the time
 * limit passes.
 */
#include "picker/window_shade.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace pm::gui {

void TWindowShade::Hide() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        // Windows only: no tooltips or menus, which come back by themselves.
        if (!w->isVisible() || (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)) continue;
        hidden_.emplace_back(w);
        w->hide();
    }
}

void TWindowShade::Restore() {
    // Moving the list out first leaves hidden_ empty before any show() runs, so Hiding() is
    // already false while the windows come back; clear() makes the moved-from vector surely empty.
    auto hidden = std::move(hidden_);
    hidden_.clear();
    for (const QPointer<QWidget>& w : hidden)
        if (w) w->show();
}

void TWindowShade::Restore(QObject* context, std::function<void()> then) {
    const std::vector<QPointer<QWidget>> shown = hidden_;
    Restore();
    const auto ours = [shown](const QWindow* focus) {
        return focus && std::any_of(shown.begin(), shown.end(),
                                    [focus](const QPointer<QWidget>& w) { return w && w->windowHandle() == focus; });
    };
    if (shown.empty() || ours(QGuiApplication::focusWindow())) {
        then();
        return;
    }
    // Ends with the first of the focus and the time limit.
    auto* wait = new QObject(context);
    // The shared flag lets the focus signal and the timer both reach finish while the callback
    // runs once. Deleting `wait` disconnects the signal and drops the pending timer.
    auto finish = [wait, then = std::move(then), done = std::make_shared<bool>(false)] {
        if (*done) return;
        *done = true;
        wait->deleteLater();
        then();
    };
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, wait, [ours, finish](QWindow* w) {
        if (ours(w)) finish();
    });
    QTimer::singleShot(kFocusWaitMs, wait, finish);
}

}  // namespace pm::gui
