// The picker's channel texts from a sampled pixel value, with the exact
// arithmetic of the classic program: the value in decimal, rewritten in base
// 16, padded to six digits, "$00" in front, then fixed character positions.
#pragma once

#include <cstdint>
#include <string>

namespace pm {

// A sampled pixel: red in bits 0..7, green in 8..15, blue in 16..23; all bits
// set when the pixel could not be read.
inline constexpr std::uint32_t kUnreadablePixel = 0xFFFFFFFFu;

inline constexpr std::uint32_t PixelFromRgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r & 0xFF) | (static_cast<std::uint32_t>(g & 0xFF) << 8) |
           (static_cast<std::uint32_t>(b & 0xFF) << 16);
}

struct PickTexts {
    std::string red;  // two hexadecimal digits
    std::string green;
    std::string blue;
};

// The text "$00" + BaseConvert(decimal text of p, 10, 16), padded on the left
// with "0" to six digits (a longer text is not cut); red is its characters
// 8-9, green 6-7, blue 4-5 (1-based). The unreadable value gives "FF" for
// each channel.
PickTexts PixelTexts(std::uint32_t pixel);

}  // namespace pm
