// The APCA lightness contrast (Lc) of a text colour on a background, version
// 0.0.98G-4g, the contrast method drafted for WCAG 3.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "colour/css_colour.h"

namespace pm::contrast {

// Lc of `text` on `background`, about -108..106: positive for dark text on a
// light background, negative for light text on a dark one, 0 where the two
// are too close to tell.
double Apca(css::Rgb8 text, css::Rgb8 background);

// Lc with one decimal, sign kept: "-68.5", "106.0".
std::string ApcaText(double lc);

// The use levels, highest first: a text passes a level when |Lc| reaches it.
inline constexpr std::array<int, 6> kApcaLevels{90, 75, 60, 45, 30, 15};

// The levels |lc| reaches, highest first: a tail of kApcaLevels.
std::vector<int> ApcaLevelsReached(double lc);

}  // namespace pm::contrast
