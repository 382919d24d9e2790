#include "picker/pick_keys.h"

namespace pm {

namespace {

constexpr PickerKey kKeys[] = {
    {"Tab", "reaches the eyedropper, Save, Cancel and the three lists"},
    {"Space", "on the eyedropper: starts picking, as a click on it does"},
    {"Arrow keys", "while picking: move the pointer by one screen pixel"},
    {"Shift+arrow keys", "while picking: move the pointer by ten screen pixels"},
    {"Mouse wheel", "while picking: zooms the magnifier"},
    {"Enter", "while picking: takes the colour under the pointer; else Save"},
    {"Escape", "while picking: stops and keeps the colour shown before; else Cancel"},
    {"Right click", "while picking: as Escape"},
};

}  // namespace

std::span<const PickerKey> PickerKeys() { return kKeys; }

}  // namespace pm
