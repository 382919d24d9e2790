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
    // The same into `pieces`, reusing its strings: splitting many lines
    // through one list allocates little.
    static void SplitString(std::string_view text, std::string_view delimiter, std::vector<std::string>& pieces);
    // The items with the delimiter between neighbours; the list must not be empty.
    static std::string JoinStrings(const std::vector<std::string>& items, std::string_view delimiter);
};

}  // namespace pm
