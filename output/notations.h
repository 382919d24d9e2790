// The colour written as a literal in six notations.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pm {

struct Notation {
    std::string_view caption;  // "Delphi:", "C / C++:", ...
    std::string text;
};

// From the two-digit upper-case hexadecimal channels and the decimal
// channels: Delphi "$00BBGGRR", C / C++ "0x00BBGGRR", Visual Basic
// "&H00BBGGRR&", Java "0xRRGGBB", HTML / CSS "#RRGGBB", PHP / GD "R,G,B".
std::array<Notation, 6> Notations(std::string_view rr, std::string_view gg, std::string_view bb, int r, int g, int b);

}  // namespace pm
