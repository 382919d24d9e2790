#include "colour/contrast.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace pm::contrast {

namespace {

double linear(std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double encode(double v) { return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

std::uint8_t to8(double v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<std::uint8_t>(std::floor(v * 255 + 0.5));
}

// OKLCH to 8-bit sRGB when the colour lies in sRGB (a hair of rounding
// allowed); false when it does not.
bool in_srgb(double l, double c, double h_deg, css::Rgb8& out) {
    const double h = h_deg * 3.14159265358979323846 / 180;
    const double a = c * std::cos(h), b = c * std::sin(h);
    const double l_ = l + 0.3963377774 * a + 0.2158037573 * b;
    const double m_ = l - 0.1055613458 * a - 0.0638541728 * b;
    const double s_ = l - 0.0894841775 * a - 1.2914855480 * b;
    const double lc = l_ * l_ * l_, mc = m_ * m_ * m_, sc = s_ * s_ * s_;
    const std::array<double, 3> rgb{4.0767416621 * lc - 3.3077115913 * mc + 0.2309699292 * sc,
                                    -1.2684380046 * lc + 2.6097574011 * mc - 0.3413193965 * sc,
                                    -0.0041960863 * lc - 0.7034186147 * mc + 1.7076147010 * sc};
    constexpr double kSlack = 1e-5;
    for (const double v : rgb)
        if (!(v >= -kSlack && v <= 1 + kSlack)) return false;
    out = {to8(encode(rgb[0])), to8(encode(rgb[1])), to8(encode(rgb[2]))};
    return true;
}

}  // namespace

double Luminance(css::Rgb8 c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

double Ratio(css::Rgb8 a, css::Rgb8 b) {
    const double la = Luminance(a), lb = Luminance(b);
    return la >= lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

Verdicts VerdictsOf(double ratio) {
    return {ratio >= kAaNormal, ratio >= kAaLarge, ratio >= kAaaNormal, ratio >= kAaaLarge};
}

std::string RatioText(double ratio) {
    // A hair added so that 21 computed as 20.999... prints 21.00; then kept
    // below any threshold the ratio itself misses.
    long hundredths = static_cast<long>(std::floor(ratio * 100 + 1e-7));
    for (const double t : {kAaLarge, kAaNormal, kAaaNormal}) {
        const long th = std::lround(t * 100);
        if (hundredths == th && ratio < t) hundredths = th - 1;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld.%02ld", hundredths / 100, hundredths % 100);
    return buf;
}

namespace {

// The colour of lightness nearest `l` at chroma `c` and hue `h` that lies in
// sRGB and reaches AA normal against `b`.
std::optional<css::Rgb8> NearestPassing(double l0, double c, double h, css::Rgb8 b) {
    // Lightness steps outward from l0; the nearer passing side wins, the
    // higher ratio on a tie.
    constexpr int kSteps = 4000;
    for (int k = 1; k <= kSteps; ++k) {
        const double d = static_cast<double>(k) / kSteps;
        std::optional<css::Rgb8> best;
        double best_ratio = 0;
        for (const double l : {l0 - d, l0 + d}) {
            if (l < 0 || l > 1) continue;
            css::Rgb8 rgb;
            if (!in_srgb(l, c, h, rgb)) continue;
            const double r = Ratio(rgb, b);
            if (r >= kAaNormal && r > best_ratio) {
                best = rgb;
                best_ratio = r;
            }
        }
        if (best) return best;
    }
    return std::nullopt;
}

}  // namespace

std::optional<css::Rgb8> Suggest(css::Rgb8 a, css::Rgb8 b) {
    if (Ratio(a, b) >= kAaNormal) return a;
    const css::Lch origin = css::ToOklch(a);
    return NearestPassing(origin.l, origin.c, origin.h, b);
}

css::Rgb8 ReadableShade(css::Rgb8 design, css::Rgb8 background) {
    if (Ratio(design, background) >= kAaNormal) return design;
    const css::Lch origin = css::ToOklch(design);
    // Chroma is given up in twentieths; at none, some grey always passes.
    constexpr int kChromaSteps = 20;
    for (int k = kChromaSteps; k >= 0; --k)
        if (auto shade = NearestPassing(origin.l, origin.c * k / kChromaSteps, origin.h, background)) return *shade;
    const css::Rgb8 black{0, 0, 0}, white{255, 255, 255};
    return Ratio(black, background) >= Ratio(white, background) ? black : white;
}

}  // namespace pm::contrast
