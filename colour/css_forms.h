// The nine web forms of an 8-bit colour: hex, rgb, hsl, hwb, lab, lch,
// oklab, oklch and its name.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "colour/css_names.h"
#include "colour/css_space.h"

namespace pm::css {

// The nine forms, in the order they are printed.
enum class Form { Hex, Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, Name };
inline constexpr std::size_t kFormCount = 9;
// Their keys, also the print prefixes and JSON keys: "hex", "rgb", ... "name".
const std::array<std::string_view, kFormCount>& FormKeys();

using Forms = std::array<std::string, kFormCount>;

// Writes the nine forms of `c` into `out` (reusing its strings' storage):
// "#ff8000", "rgb(255 128 0)", "hsl(30.1 100% 50%)", "hwb(...)",
// "lab(L a b)", "lch(L C H)", "oklab(L a b)", "oklch(L C H)" and the name.
// Each number has the decimals of its space's table (Info(space).decimals:
// the fewest with which every 8-bit colour reads back to itself), without
// trailing zeros or point, with a leading digit and never "-0"; a hue is
// "none" when saturation is 0 or chroma is below kNoHueChroma. The name is
// that of NameOf.
// With an alpha below 1 (NaN counts as 1, below 0 as 0) every form but the
// name shows it: the hex form ends in two more digits (alpha * 255, halves
// up: "#0080ff04") and the functional forms in " / A", A with at most four
// decimals ("rgb(0 128 255 / 0.0157)").
void WriteForms(Rgb8 c, Forms& out, double alpha = 1);
Forms FormsOf(Rgb8 c, double alpha = 1);

// Whether WriteForms shows `alpha`, and as what ("0.0157").
bool ShowsAlpha(double alpha);
std::string AlphaText(double alpha);

// Only the hex form, "#rrggbb" in lower case.
std::string HexOf(Rgb8 c);

}  // namespace pm::css
