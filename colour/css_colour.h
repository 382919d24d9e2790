// Colours as the web writes them: CSS colour texts in, an exact or an 8-bit
// sRGB colour out. The spaces and their arithmetic are in css_space.h, the named colours
// in css_names.h and the printed forms in css_forms.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "colour/css_forms.h"
#include "colour/css_names.h"
#include "colour/css_space.h"

namespace pm::css {

struct ParseOptions {
    bool dark = false;  // light-dark(A, B) reads as B, the dark scheme's colour
};

// Reads one CSS colour text as a browser reads it (CSS Syntax, Values and
// Color 4 and 5): hex with 3, 4, 6 or 8 digits; the named colours and
// transparent; rgb(), rgba(), hsl() and hsla() in the comma and the space
// syntax; hwb(), lab(), lch(), oklab(), oklch(); color() with srgb,
// srgb-linear, display-p3, display-p3-linear, a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50 and
// xyz-d65; color-mix(); relative colours (rgb(from C r g b) ... and
// color(from C SPACE ...)); light-dark(); CSS math (calc() and the others)
// wherever a number, percentage or angle stands, with channel keywords in
// relative colours. Any case, comments wherever a blank may stand, CSS
// escapes, "none", hue units; functions left open at the end are closed;
// numbers beyond a double are the largest double. rgb() clamps its channels
// to 0..255, hsl() saturation and lightness to 0..100%, lab()/lch()/oklab()/
// oklch() lightness and chroma as CSS does, alpha to 0..1.
// Returns true and sets `out` to the exact colour (in the space of its
// function or mix, with alpha and missing components) on success; otherwise
// returns false, leaves `out` alone and, when `error` is given, sets it to a
// one-line reason naming what is wrong, with the text quoted through
// ShownInput. A text that only a page can resolve (currentcolor, system
// colours, var(), env(), attr(), inherit and the other CSS-wide keywords) is
// refused with a reason that starts "depends on the page: ". Nesting deeper
// than kMaxNesting is refused; time is linear in the text.
bool ParseColour(std::string_view text, Colour& out, std::string* error = nullptr, const ParseOptions& options = {});

// ParseColour to 8-bit sRGB: CSS's gamut mapping (ToRgb8), alpha dropped.
bool Parse(std::string_view text, Rgb8& out, std::string* error = nullptr, const ParseOptions& options = {});

// Parse, and when that fails and the text (blanks aside) is 3, 4, 6 or 8
// hexadecimal digits, reads it as hex without the "#", as a pasted field
// value often comes. The error is that of Parse.
bool ParseLenient(std::string_view text, Rgb8& out, std::string* error = nullptr, const ParseOptions& options = {});
// The same, keeping the exact colour and its alpha as ParseColour does.
bool ParseColourLenient(std::string_view text, Colour& out, std::string* error = nullptr,
                        const ParseOptions& options = {});

// The length of the first CSS value at the start of `text`, blanks and
// comments before it included: a function with all it nests, a hex colour
// or a word; the whole text when there is none. A palette line's colour
// ends there and its name begins.
std::size_t LeadingColourLength(std::string_view text);

}  // namespace pm::css
