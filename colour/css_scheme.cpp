/*
 * Builds design companions of a colour from the conversion and interpolation code. Steps samples
 * Interpolate at evenly spaced positions, and GradientCss formats those samples as a CSS gradient
 * line followed by a fallback line of hex colours. Scheme reads a colour's OKLCH lightness, chroma
 * and hue and returns fixed rotations of the hue, or a ladder of fixed lightnesses. The scheme
 * kinds are named through a table whose order must match SchemeKind.
 */
#include "colour/css_scheme.h"

#include <array>

#include "colour/css_forms.h"

namespace pm::css {

namespace {

// Indexed by SchemeKind's numeric value in both directions, so this order must match the enum's.
constexpr std::array<std::string_view, 6> kKindNames{"complementary", "analogous", "triadic",
                                                     "split",         "tetradic",  "monochrome"};

// Strips CSS whitespace at both ends; an all-blank or empty text gives an empty view.
std::string_view trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n\f");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n\f") - b + 1);
}

}  // namespace

// Out-of-range n yields an empty vector instead of an error. Because n is at least 2, n - 1 is
// never zero. For example, n = 5 samples t = 0, 0.25, 0.5, 0.75 and 1.
std::vector<Colour> Steps(const Colour& a, const Colour& b, int n, Space in, HueMethod hue) {
    std::vector<Colour> out;
    if (n < kMinSteps || n > kMaxSteps) return out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(Interpolate(a, b, static_cast<double>(i) / (n - 1), in, hue));
    return out;
}

// The hue method is written only when it differs from the default, shorter, and only for a polar
// space, where it has any effect.
std::string GradientCss(std::string_view from, std::string_view to, const std::vector<Colour>& steps, Space in,
                        HueMethod hue) {
    const SpaceInfo& info = Info(in);
    std::string out = "linear-gradient(in ";
    out += info.name;
    if (info.polar && hue != HueMethod::Shorter) {
        out += ' ';
        out += HueMethodName(hue);
        out += " hue";
    }
    out += ", ";
    out += trimmed(from);
    out += ", ";
    out += trimmed(to);
    out += ")\n";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i) out += ", ";
        // Each step is gamut-mapped and rounded to 8-bit sRGB by ToRgb8 before hex formatting.
        out += HexOf(ToRgb8(steps[i]));
    }
    out += '\n';
    return out;
}

// Expects text already in lower case; any other text, including different case, gives nullopt.
std::optional<SchemeKind> SchemeKindNamed(std::string_view lower) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i)
        if (kKindNames[i] == lower) return static_cast<SchemeKind>(i);
    return std::nullopt;
}

std::string_view SchemeKindName(SchemeKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

// Missing components are read as 0. A colour whose hue is missing therefore turns from hue 0, but
// only Monochrome can reach that case with chroma at or above kNoHueChroma.
std::optional<std::vector<Colour>> Scheme(const Colour& c, SchemeKind kind) {
    const Colour lch = Convert(c, Space::Oklch);
    const double l = lch.missing[0] ? 0 : lch.c[0];
    const double chroma = lch.missing[1] ? 0 : lch.c[1];
    const double h = lch.missing[2] ? 0 : lch.c[2];
    std::vector<Colour> out;
    if (kind == SchemeKind::Monochrome) {
        for (const double light : {0.30, 0.45, 0.60, 0.75, 0.90})
            out.push_back({Space::Oklch, {light, chroma, h}, 1, {false, false, lch.missing[2], false}});
        return out;
    }
    // Below this chroma the hue means nothing, so rotating it would produce arbitrary colours.
    if (chroma < kNoHueChroma) return std::nullopt;
    std::vector<double> turns;
    switch (kind) {
        case SchemeKind::Complementary: turns = {0, 180}; break;
        case SchemeKind::Analogous: turns = {-30, 0, 30}; break;
        case SchemeKind::Triadic: turns = {0, 120, 240}; break;
        case SchemeKind::Split: turns = {0, 150, 210}; break;
        case SchemeKind::Tetradic: turns = {0, 90, 180, 270}; break;
        case SchemeKind::Monochrome: break;
    }
    // Each rotated hue is wrapped back into 0..360; for example H = 300 turned by 90 gives 30.
    for (const double turn : turns) out.push_back({Space::Oklch, {l, chroma, NormaliseHue(h + turn)}});
    return out;
}

}  // namespace pm::css
