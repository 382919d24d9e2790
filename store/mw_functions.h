// Split and join at a one-character delimiter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pm {

class TMwfunc {
public:
    // The pieces of `text` between the characters equal to `delimiter`; always
    // one more piece than delimiters. Only a one-character delimiter splits.
    static std::vector<std::string> SplitString(std::string_view text, std::string_view delimiter);
    // The items with the delimiter between neighbours; the list must not be empty.
    static std::string JoinStrings(const std::vector<std::string>& items, std::string_view delimiter);
};

}  // namespace pm
