/*
 * Splits text into pieces at a one-character delimiter and joins pieces back with a delimiter
 * between them.
 */
#include "store/mw_functions.h"

namespace pm {

std::vector<std::string> TMwfunc::SplitString(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    SplitString(text, delimiter, pieces);
    return pieces;
}

// Example: "a|b||c" with "|" gives a, b, an empty piece and c. Empty text gives one empty piece. A
// two-character delimiter gives the whole text as one piece. Old strings past the new count are
// dropped at the end.
void TMwfunc::SplitString(std::string_view text, std::string_view delimiter, std::vector<std::string>& pieces) {
    std::size_t count = 0;
    const auto put = [&](std::string_view piece) {
        if (count < pieces.size())
            pieces[count].assign(piece);
        else
            pieces.emplace_back(piece);
        ++count;
    };
    // One character is compared with the whole delimiter, so only a
    // one-character delimiter can ever match.
    std::size_t from = 0;
    while (delimiter.size() == 1) {
        const std::size_t at = text.find(delimiter[0], from);
        if (at == std::string_view::npos) break;
        put(text.substr(from, at - from));
        from = at + 1;
    }
    put(text.substr(from));
    pieces.resize(count);
}

std::string TMwfunc::JoinStrings(const std::vector<std::string>& items, std::string_view delimiter) {
    std::size_t size = 0;
    // This reserves room for one delimiter more than is needed, so the single allocation always
    // suffices.
    for (const auto& item : items) size += item.size() + delimiter.size();
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out.append(delimiter);
        out.append(items[i]);
    }
    return out;
}

}  // namespace pm
