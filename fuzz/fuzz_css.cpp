// CSS colour texts: any input parses or is refused with a reason, and a
// parsed colour's hex, rgb and exact name forms read back as the same colour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "colour/css_colour.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pm::css::Rgb8 colour;
    std::string error;
    if (!pm::css::ParseLenient(text, colour, &error)) {
        check(!error.empty());
        return 0;
    }
    const pm::css::Forms forms = pm::css::FormsOf(colour);
    for (std::size_t i : {0u, 1u, 8u}) {
        if (forms[i][0] == '~') continue;
        pm::css::Rgb8 back;
        check(pm::css::Parse(forms[i], back));
        check(back == colour);
    }
    return 0;
}
