#include "store/mw_functions.h"

namespace pm {

std::vector<std::string> TMwfunc::SplitString(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    std::string current;
    // One character is compared with the whole delimiter, so only a
    // one-character delimiter can ever match.
    const bool splits = delimiter.size() == 1;
    for (const char c : text) {
        if (splits && c == delimiter[0]) {
            pieces.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    pieces.push_back(std::move(current));
    return pieces;
}

std::string TMwfunc::JoinStrings(const std::vector<std::string>& items, std::string_view delimiter) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out.append(delimiter);
        out.append(items[i]);
    }
    return out;
}

}  // namespace pm
