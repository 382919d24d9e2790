// The colour written as a literal in six notations.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pm {

// The six notations' captions in the order of the output panel.
inline constexpr std::array<std::string_view, 6> kNotationCaptions = {
    "Delphi:", "C / C++:", "Visual Basic:", "Java:", "HTML / CSS:", "PHP / GD:"};

// A caption without its colon, the notation's name: "Delphi".
constexpr std::string_view NotationName(std::string_view caption) {
    return caption.substr(0, caption.size() - (caption.ends_with(':') ? 1 : 0));
}

struct Notation {
    std::string_view caption;  // "Delphi:", "C / C++:", ...
    std::string text;
};

// From the two-digit upper-case hexadecimal channels and the decimal
// channels: Delphi "$00BBGGRR", C / C++ "0x00BBGGRR", Visual Basic
// "&H00BBGGRR&", Java "0xRRGGBB", HTML / CSS "#RRGGBB", PHP / GD "R,G,B".
std::array<Notation, 6> Notations(std::string_view rr, std::string_view gg, std::string_view bb, int r, int g, int b);

}  // namespace pm
