/*
 * Holds the picker's key table and works out which command an input makes. The first row in table
 * order that fits the picking state, the input and, for moves, the Shift state decides the result.
 */
#include "picker/pick_keys.h"

namespace pm {

namespace {

using In = PickInput;
constexpr std::array<In, 4> kArrows{In::Left, In::Right, In::Up, In::Down};
// Fills all four input slots with one input, for rows that stand for a single key.
constexpr std::array<In, 4> only(In i) { return {i, i, i, i}; }

// clang-format off
constexpr PickerKey kKeys[] = {
    {"Tab", "reaches the eyedropper, Save, Cancel and the three lists",
     PickWhen::Idle, PickAction::None, 0, false, only(In::Tab)},
    {"Space", "on the eyedropper: starts picking, as a click on it does",
     PickWhen::Idle, PickAction::Start, 0, false, only(In::Space)},
    {"Arrow keys", "while picking: move the pointer by one screen pixel",
     PickWhen::Picking, PickAction::Move, 1, false, kArrows},
    {"Shift+arrow keys", "while picking: move the pointer by ten screen pixels",
     PickWhen::Picking, PickAction::Move, 10, true, kArrows},
    {"Mouse wheel", "while picking: zooms the magnifier",
     PickWhen::Picking, PickAction::Zoom, 0, false, only(In::Wheel)},
    {"Enter", "while picking: takes the colour under the pointer; else Save",
     PickWhen::Picking, PickAction::Take, 0, false, only(In::Enter)},
    {"Escape", "while picking: stops and keeps the colour shown before; else Cancel",
     PickWhen::Picking, PickAction::Stop, 0, false, only(In::Escape)},
    {"Right click", "while picking: as Escape",
     PickWhen::Picking, PickAction::Stop, 0, false, only(In::RightClick)},
};
// clang-format on

}  // namespace

std::span<const PickerKey> PickerKeys() { return kKeys; }

PickCommand PickerCommand(PickInput input, bool shift, bool picking) {
    for (const PickerKey& k : kKeys) {
        // Idle rows count only when not picking and Picking rows only while picking, so Enter or
        // Escape outside picking matches no row and returns None to the window.
        if ((k.when == PickWhen::Picking) != picking) continue;
        bool listed = false;
        for (const PickInput i : k.inputs) listed = listed || i == input;
        // Shift tells the two arrow rows apart; elsewhere it changes nothing.
        if (!listed || (k.action == PickAction::Move && k.shift != shift)) continue;
        // Actions other than Move keep zero offsets.
        PickCommand c{k.action, 0, 0};
        if (k.action == PickAction::Move) {
            // Shift+Left while picking matches the ten-pixel row, giving dx = -10 and dy = 0.
            c.dx = input == In::Left ? -k.step : input == In::Right ? k.step : 0;
            c.dy = input == In::Up ? -k.step : input == In::Down ? k.step : 0;
        }
        return c;
    }
    // Any input without a row, such as Other, gives the default None command.
    return {};
}

}  // namespace pm
