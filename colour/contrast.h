// Contrast between two 8-bit sRGB colours as WCAG 2.2 measures it, its four
// verdicts, and the nearest colour of the same OKLCH hue and chroma that
// reaches AA for normal text.
#pragma once

#include <optional>
#include <string>

#include "colour/css_colour.h"

namespace pm::contrast {

// Relative luminance 0..1 from the 8-bit channels.
double Luminance(css::Rgb8 c);

// (L1 + 0.05) / (L2 + 0.05), lighter over darker: 1..21.
double Ratio(css::Rgb8 a, css::Rgb8 b);

// Thresholds of the verdicts, on the unrounded ratio.
inline constexpr double kAaNormal = 4.5;
inline constexpr double kAaLarge = 3.0;
inline constexpr double kAaaNormal = 7.0;
inline constexpr double kAaaLarge = 4.5;

struct Verdicts {
    bool aa_normal = false, aa_large = false, aaa_normal = false, aaa_large = false;
};
Verdicts VerdictsOf(double ratio);

// The ratio rounded down to 2 decimals, always with both ("4.47", "21.00").
// A printed value never reaches a threshold the unrounded ratio misses, so a
// printed 4.50 always passes.
std::string RatioText(double ratio);

// The colour nearest to `a` in OKLCH lightness that keeps a's OKLCH hue and
// chroma, lies in sRGB without gamut mapping and, as 8 bits, reaches AA
// normal against `b`; `a` itself when it already does; nothing when no
// lightness does at that chroma.
std::optional<css::Rgb8> Suggest(css::Rgb8 a, css::Rgb8 b);

// The colour a text whose colour the design fixes (`design`) is drawn in on
// `background`: `design` itself where it reaches AA normal there; else the
// colour of the same OKLCH hue nearest in lightness that reaches it, at the
// design's chroma where sRGB has one, else at the highest lower chroma that
// has one (pure red on a dark grey has no lighter red at its chroma, so it
// becomes a lighter, paler red).
css::Rgb8 ReadableShade(css::Rgb8 design, css::Rgb8 background);

}  // namespace pm::contrast
