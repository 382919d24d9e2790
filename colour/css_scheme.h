// Companions of a colour for design work: the steps of a gradient between
// two colours, and colour schemes on OKLCH hue. The results are exact CSS
// colours; ToRgb8 gamut-maps them into sRGB as CSS does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colour/css_space.h"

namespace pm::css {

inline constexpr int kMinSteps = 2, kMaxSteps = 256;

// The `n` colours (kMinSteps..kMaxSteps, else empty) at positions 0,
// 1/(n-1), ..., 1 of the CSS interpolation from `a` to `b` in `in` with
// hue method `hue`, each in `in`.
std::vector<Colour> Steps(const Colour& a, const Colour& b, int n, Space in, HueMethod hue = HueMethod::Shorter);

// The steps as CSS: the line "linear-gradient(in SPACE[ METHOD hue], FROM,
// TO)" with the two colour texts as given (blanks around them dropped; the
// hue method only for a polar space and when not shorter), then the line of
// the steps' 8-bit colours "#rrggbb, #rrggbb, ..." as a fallback list; each
// line ends in "\n". The texts are not checked: the caller read them.
std::string GradientCss(std::string_view from, std::string_view to, const std::vector<Colour>& steps, Space in,
                        HueMethod hue = HueMethod::Shorter);

enum class SchemeKind { Complementary, Analogous, Triadic, Split, Tetradic, Monochrome };
// "complementary", "analogous", "triadic", "split", "tetradic", "monochrome".
std::optional<SchemeKind> SchemeKindNamed(std::string_view lower);
std::string_view SchemeKindName(SchemeKind kind);

// The scheme of `c` as OKLCH colours, on its OKLCH lightness L, chroma C and
// hue H: complementary H, H+180; analogous H-30, H, H+30; triadic H, H+120,
// H+240; split H, H+150, H+210; tetradic H, H+90, H+180, H+270, each with
// L and C; monochrome C and H at L = 0.30, 0.45, 0.60, 0.75, 0.90. An
// achromatic colour (C below kNoHueChroma) has only a monochrome scheme (its
// greys): nullopt for the others.
std::optional<std::vector<Colour>> Scheme(const Colour& c, SchemeKind kind);

}  // namespace pm::css
