// The program's own windows out of the way while the desktop picks: the
// desktop's colour pick and its screenshots see whatever is on the screen,
// our windows included, and a Wayland client cannot move its windows off a
// point. So they are hidden for the pick and shown again after it.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace pm::gui {

class TWindowShade {
public:
    // Hides every visible top-level window of the program and remembers it.
    void Hide();
    // Shows the remembered windows again, in the order they were hidden.
    void Restore();
    // Restore(), then `then` once one of the windows shown again has the
    // keyboard focus (a Wayland compositor takes the clipboard only from the
    // program that has it), or after kFocusWaitMs without it; at once when
    // nothing was hidden or one of them has it still. Dropped when `context`
    // goes.
    void Restore(QObject* context, std::function<void()> then);
    static constexpr int kFocusWaitMs = 3000;
    bool Hiding() const { return !hidden_.empty(); }

private:
    std::vector<QPointer<QWidget>> hidden_;
};

}  // namespace pm::gui
