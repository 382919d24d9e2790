// Colours as the web writes them: CSS colour texts in, an 8-bit sRGB colour
// out, and the nine web forms (hex, rgb, hsl, hwb, lab, lch, oklab, oklch,
// name) of an 8-bit colour. Standard library only; the constants, matrices
// and gamut mapping are those of CSS Color 4.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pm::css {

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

// CIE Lab (D50) or OKLab: lightness and the two opponent axes.
struct Lab {
    double l = 0, a = 0, b = 0;
};
// CIE LCH or OKLCH: lightness, chroma and hue in degrees, 0 <= h < 360.
struct Lch {
    double l = 0, c = 0, h = 0;
};

// Below this chroma (in the space's own unit) a colour has no hue: its hue
// prints as "none". The hue of Lch is then 0.
inline constexpr double kNoHueChroma = 0.0001;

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

// An 8-bit sRGB colour in OKLab / OKLCH / CIE Lab (D50) / CIE LCH, computed
// with CSS Color 4's matrices (sRGB -> XYZ D65 -> LMS -> OKLab; XYZ D65 ->
// Bradford -> XYZ D50 -> Lab with the D50 white from its chromaticity).
// Total functions: every input has a result.
Lab ToOklab(Rgb8 c);
Lch ToOklch(Rgb8 c);
Lab ToLab(Rgb8 c);
Lch ToLch(Rgb8 c);

// One 8-bit sRGB channel as linear light, 0..1, by CSS's sRGB transfer
// function.
double LinearChannel(std::uint8_t v);
// The reverse for one linear-light value: clipped to 0..1, encoded by the
// sRGB transfer function and rounded to 8 bits, halves up. NaN gives 0.
std::uint8_t EncodeChannel(double linear);

// The reverse: any OKLab / OKLCH / CIE Lab / CIE LCH value to 8-bit sRGB.
// Values outside sRGB are gamut mapped as Parse does (an OKLab lightness of
// 1 or more gives white, of 0 or less black; otherwise OKLCH chroma is
// reduced until the clipped colour is within JND 0.02), then rounded halves
// up. A NaN component counts as 0 and an infinite one as the largest double
// of its sign; a chroma beyond 1e100 is brought down to 1e100, its hue kept.
// Total functions, and each returns after a bounded number of steps.
Rgb8 FromOklab(Lab c);
Rgb8 FromOklch(Lch c);
Rgb8 FromLab(Lab c);
Rgb8 FromLch(Lch c);

// The nine forms, in the order they are printed.
enum class Form { Hex, Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, Name };
inline constexpr std::size_t kFormCount = 9;
// Their keys, also the print prefixes and JSON keys: "hex", "rgb", ... "name".
const std::array<std::string_view, kFormCount>& FormKeys();

using Forms = std::array<std::string, kFormCount>;

// Writes the nine forms of `c` into `out` (reusing its strings' storage):
// "#ff8000", "rgb(255 128 0)", "hsl(30.12 100% 50%)", "hwb(...)",
// "lab(L a b)", "lch(L C H)", "oklab(L a b)", "oklch(L C H)" and the name.
// Numbers are rounded to 2 decimals (hue, percentages, lab, lch) or 4 (oklab
// and oklch L, a, b, C), without trailing zeros or point, with a leading
// digit and never "-0"; a hue is "none" when saturation is 0 or chroma is
// below kNoHueChroma. The name is the named colour of exactly that value
// (the alphabetically first of equals) or "~" and the nearest named colour
// by Euclidean distance in OKLab (the alphabetically first of equally near).
void WriteForms(Rgb8 c, Forms& out);
Forms FormsOf(Rgb8 c);

// Only the name form ("aqua", "~darkorange").
std::string NameOf(Rgb8 c);

// Only the hex form, "#rrggbb" in lower case.
std::string HexOf(Rgb8 c);

struct NamedColour {
    std::string_view name;
    Rgb8 rgb;
};
// The 148 named colours in alphabetical order.
const std::array<NamedColour, 148>& NamedColours();

}  // namespace pm::css
