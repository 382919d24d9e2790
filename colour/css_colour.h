// Colours as the web writes them: CSS colour texts in, an 8-bit sRGB colour
// out. The spaces and their arithmetic are in css_space.h, the named colours
// in css_names.h and the printed forms in css_forms.h.
#pragma once

#include <string>
#include <string_view>

#include "colour/css_forms.h"
#include "colour/css_names.h"
#include "colour/css_space.h"

namespace pm::css {

// Parses one CSS colour text: hex with 3, 4, 6 or 8 digits after "#"; rgb()
// and rgba() in the comma syntax (all numbers or all percentages) and the
// space syntax; hsl(), hsla() (comma or space syntax), hwb(), lab(), lch(),
// oklab(), oklch(); color() with srgb, srgb-linear, display-p3, xyz, xyz-d50
// or xyz-d65; one of the 148 named colours. Any case, blanks around and
// between the parts, "none" for a component of the space syntax, hue units
// deg, grad, rad and turn. Alpha is checked and then ignored. rgb(), hsl()
// and hwb() clamp their components into range; lab/lch/oklab/oklch clamp
// lightness and chroma as CSS does; a color() component beyond 1e100 counts
// as 1e100 and a number too large or too small for a double is refused.
// Every other colour outside sRGB is brought in by CSS's OKLCH
// chroma-reduction gamut mapping, then each channel is rounded to 8 bits,
// halves up. Returns true and sets `out` on success;
// otherwise returns false, leaves `out` alone and, when `error` is given,
// sets it to a one-line reason naming what is wrong.
bool Parse(std::string_view text, Rgb8& out, std::string* error = nullptr);

// Parse, and when that fails and the text (blanks aside) is 3, 4, 6 or 8
// hexadecimal digits, reads it as hex without the "#", as a pasted field
// value often comes. The error is that of Parse.
bool ParseLenient(std::string_view text, Rgb8& out, std::string* error = nullptr);

}  // namespace pm::css
