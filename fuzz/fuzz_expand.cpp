// Template expansion on any template and any (possibly short) lists.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "output/TTemplate.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

// Input: the first two bytes give each list's length (three bits per list,
// at most five items), the items are two-byte slices of the input, and the
// rest is the template.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::uint16_t shape = static_cast<std::uint16_t>(data[0] | (data[1] << 8));
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    pm::ConversionLists lists;
    std::size_t at = 0;
    for (std::size_t l = 0; l < 5; ++l) {
        const std::size_t items = (shape >> (3 * l)) & 7;
        for (std::size_t i = 0; i < items && i < 5; ++i) {
            lists[l].push_back(std::string(rest.substr(std::min(at, rest.size()), 2)));
            at += 2;
        }
    }
    const std::string_view text = rest.substr(std::min(at, rest.size()));
    const std::string out = pm::TTemplate::Expand(lists, text);
    if (text.find('%') == std::string_view::npos) check(out == text);
    // A %-letter symbol inserts at most two characters here, "%%" one, and a
    // web symbol (six characters or more) at most about thirty.
    check(out.size() <= text.size() * 6 + 2);
    return 0;
}
