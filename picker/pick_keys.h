// The keys and buttons of the picker window: one table that the window's key
// handling reads and its help page and the user guide list (each name as the
// page writes it in a <kbd>).
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace pm {

// A key or button as the picker tells them apart.
enum class PickInput { Tab, Space, Left, Right, Up, Down, Enter, Escape, Wheel, RightClick, Other };

// What an input does in the picker's own handling. None leaves it to the
// window (Tab moves the focus, Enter saves and Escape cancels when not
// picking).
enum class PickAction { None, Start, Move, Zoom, Take, Stop };

// When a row acts: on the focused eyedropper before picking, or while picking.
enum class PickWhen { Idle, Picking };

struct PickerKey {
    std::string_view name;  // "Shift+arrow keys"
    std::string_view does;
    PickWhen when;
    PickAction action;
    int step;                         // Move: screen pixels per press
    bool shift;                       // Move: only with Shift held, or only without
    std::array<PickInput, 4> inputs;  // the inputs the row stands for (repeated to fill)
};

std::span<const PickerKey> PickerKeys();

// What the input does (with Shift held or not, while picking or not), read
// from the table. A move carries its offset in screen pixels.
struct PickCommand {
    PickAction action = PickAction::None;
    int dx = 0, dy = 0;
};
PickCommand PickerCommand(PickInput input, bool shift, bool picking);

}  // namespace pm
