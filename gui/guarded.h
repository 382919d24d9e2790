// One way for a window's slot to meet an error: the action stops and the
// user reads why in a message box over the window.
#pragma once

#include <exception>
#include <utility>

#include "gui/qt_text.h"
#include "gui/seams.h"
#include "store/record_store.h"

class QWidget;

namespace pm::gui {

// Runs `action`; a std::exception it throws is shown over `window`. True when
// the action ran to its end.
template <class F>
bool Guarded(QWidget* window, F&& action) {
    try {
        std::forward<F>(action)();
        return true;
    } catch (const std::exception& e) {
        ShowError(window, ToQ(e.what()));
        return false;
    }
}

// A change of a store shown in a list: a record that changed behind the list
// goes to `refused` (which tells the user and reloads), any other error is
// shown over `window`.
template <class F, class R>
bool GuardedChange(QWidget* window, F&& action, R&& refused) {
    return Guarded(window, [&] {
        try {
            std::forward<F>(action)();
        } catch (const pm::store::RecordGone& e) {
            std::forward<R>(refused)(e);
        }
    });
}

}  // namespace pm::gui
