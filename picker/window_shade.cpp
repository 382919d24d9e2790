#include "picker/window_shade.h"

#include <QApplication>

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
    auto hidden = std::move(hidden_);
    hidden_.clear();
    for (const QPointer<QWidget>& w : hidden)
        if (w) w->show();
}

}  // namespace pm::gui
