// The program's icons are drawn for a light window. On any other window
// colour the lines keep standing out: a colour that stood at least 3:1
// against the light window the icons were drawn for, and does not against
// the window they are shown on, becomes its readable shade there.
#pragma once

#include <string>
#include <string_view>

#include "colour/css_colour.h"

namespace pm::icon {

// The window colour the icons were drawn for.
inline constexpr css::Rgb8 kDrawnOn{0xEC, 0xEC, 0xEC};
// The contrast a line of an icon keeps against its window.
inline constexpr double kLineContrast = 3.0;

// The SVG text `svg` with every "#rrggbb" colour (either case) that reaches
// kLineContrast against kDrawnOn but not against `window` replaced by
// contrast::ReadableShade of it on `window`, written "#rrggbb" in lower case.
// Sheets and fills that were faint on the light window stay as they are, as
// does everything that is not such a colour. Text without colours comes back
// unchanged.
std::string Inked(std::string_view svg, css::Rgb8 window);

}  // namespace pm::icon
