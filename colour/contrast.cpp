#include "colour/contrast.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace pm::contrast {

namespace {

// OKLCH to 8-bit sRGB when the colour lies in sRGB (a hair of rounding
// allowed); false when it does not.
bool in_srgb(double l, double c, double h, css::Rgb8& out) {
    const css::Colour lin = css::Convert({css::Space::Oklch, {l, c, h}}, css::Space::SrgbLinear);
    constexpr double kSlack = 1e-5;
    for (const double v : lin.c)
        if (!(v >= -kSlack && v <= 1 + kSlack)) return false;
    out = {css::EncodeChannel(lin.c[0]), css::EncodeChannel(lin.c[1]), css::EncodeChannel(lin.c[2])};
    return true;
}

}  // namespace

double Luminance(css::Rgb8 c) {
    return 0.2126 * css::LinearChannel(c.r) + 0.7152 * css::LinearChannel(c.g) + 0.0722 * css::LinearChannel(c.b);
}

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
