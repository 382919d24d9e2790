// The 148 named colours of CSS and the name of an 8-bit colour.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "colour/css_space.h"

namespace pm::css {

struct NamedColour {
    std::string_view name;
    Rgb8 rgb;
};
// The 148 named colours in alphabetical order.
const std::array<NamedColour, 148>& NamedColours();

// The named colour called `name` in any case, or null.
const NamedColour* FindNamed(std::string_view name);

// The name form of `c` ("aqua", "~darkorange"): the named colour of exactly
// that value (the alphabetically first of equals) or "~" and the nearest
// named colour by Euclidean distance in OKLab (the alphabetically first of
// equally near).
std::string NameOf(Rgb8 c);
// The same into `out`, reusing its storage; `ok` is ToOklab(c).
void WriteName(Rgb8 c, const Lab& ok, std::string& out);

}  // namespace pm::css
