// Qt's keys as the picker's key table tells them apart.
#pragma once

#include <QKeyEvent>

#include "picker/pick_keys.h"

namespace pm::gui {

inline PickInput PickInputOf(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Tab: return PickInput::Tab;
        case Qt::Key_Space: return PickInput::Space;
        case Qt::Key_Left: return PickInput::Left;
        case Qt::Key_Right: return PickInput::Right;
        case Qt::Key_Up: return PickInput::Up;
        case Qt::Key_Down: return PickInput::Down;
        case Qt::Key_Return:
        case Qt::Key_Enter: return PickInput::Enter;
        case Qt::Key_Escape: return PickInput::Escape;
        default: return PickInput::Other;
    }
}

// The key's command from the table, Shift read from the event.
inline PickCommand PickerCommandOf(const QKeyEvent& key, bool picking) {
    return PickerCommand(PickInputOf(key), (key.modifiers() & Qt::ShiftModifier) != 0, picking);
}

}  // namespace pm::gui
