// The keys and buttons of the picker window as its help page and the user
// guide list them (each name as the page writes it in a <kbd>).
#pragma once

#include <span>
#include <string_view>

namespace pm {

struct PickerKey {
    std::string_view name;  // "Shift+arrow keys"
    std::string_view does;
};

std::span<const PickerKey> PickerKeys();

}  // namespace pm
