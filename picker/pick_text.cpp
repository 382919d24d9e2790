/*
 * Builds a pixel's two-digit channel texts by writing the pixel as "$00" plus at least six
 * hexadecimal digits and cutting fixed positions from that text.
 */
#include "picker/pick_text.h"

#include <charconv>

#include "colour/number_text.h"

namespace pm {
namespace {

std::string dollar_text(std::uint32_t pixel) {
    char dec[16];
    const auto end = std::to_chars(dec, dec + sizeof dec, pixel).ptr;
    std::string hex = BaseConvert(std::string_view(dec, static_cast<std::size_t>(end - dec)), 10, 16);
    if (hex.size() < 6) hex.insert(0, 6 - hex.size(), '0');
    return "$00" + hex;
}

}  // namespace

PickTexts PixelTexts(std::uint32_t pixel) {
    const std::string s = dollar_text(pixel);  // at least nine characters
    // With six digits the text reads "$00" then blue, green, red, so blue sits at indices 3-4,
    // green at 5-6 and red at 7-8.
    return {s.substr(7, 2), s.substr(5, 2), s.substr(3, 2)};
}

}  // namespace pm
