/*
 * Converts colours between the CSS colour spaces, gamut-maps them into 8-bit sRGB and interpolates
 * or mixes them as CSS defines. Every space has a parent, and parents lead to XYZ D65 at the root.
 * convert climbs from the source and descends to the target through the nearest common ancestor,
 * applying each space's to_parent and from_parent step. Convert and Interpolate wrap that walk
 * with CSS's rules on missing components, powerless hues and premultiplied alpha. ToRgb8 finishes
 * any colour with CSS Color 4's binary search on OKLCH chroma. The 8-bit entry points share a
 * lazily built table of linear sRGB values.
 */
#include "colour/css_space.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pm::css {

namespace {

using V3 = std::array<double, 3>;
using M3 = std::array<V3, 3>;

// Multiplies a row-major 3x3 matrix by a column vector.
V3 mul(const M3& m, const V3& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// ---- matrices -------------------------------------------------------------

constexpr M3 kLinSrgbToXyz{{{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
                            {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
                            {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}}};
constexpr M3 kXyzToLinSrgb{{{12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
                            {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                            {705.0 / 12673, -2585.0 / 12673, 705.0 / 667}}};
constexpr M3 kLinP3ToXyz{{{608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
                          {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
                          {0.0, 32229.0 / 714400, 5220557.0 / 5000800}}};
constexpr M3 kXyzToLinP3{{{446124.0 / 178915, -333277.0 / 357830, -72051.0 / 178915},
                          {-14852.0 / 17905, 63121.0 / 35810, 423.0 / 17905},
                          {11844.0 / 330415, -50337.0 / 660830, 316169.0 / 330415}}};
constexpr M3 kLinA98ToXyz{{{573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
                           {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
                           {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835}}};
constexpr M3 kXyzToLinA98{{{1829569.0 / 896150, -506331.0 / 896150, -308931.0 / 896150},
                           {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                           {16779.0 / 1248040, -147721.0 / 1248040, 1266979.0 / 1248040}}};
// ProPhoto is defined on the D50 white: its matrices lead to XYZ D50.
constexpr M3 kLinProphotoToXyzD50{{{0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
                                   {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
                                   {0.0, 0.0, 0.82510460251046020}}};
constexpr M3 kXyzD50ToLinProphoto{{{1.34578688164715830, -0.25557208737979464, -0.05110186497554526},
                                   {-0.54463070512490190, 1.50824774284514680, 0.02052744743642139},
                                   {0.0, 0.0, 1.21196754563894520}}};
constexpr M3 kLin2020ToXyz{{{63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
                            {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
                            {0.0, 19567812.0 / 697040785, 295819943.0 / 278816314}}};
constexpr M3 kXyzToLin2020{{{30757411.0 / 17917100, -6372589.0 / 17917100, -4539589.0 / 17917100},
                            {-19765991.0 / 29648200, 47925759.0 / 29648200, 467509.0 / 29648200},
                            {792561.0 / 44930125, -1921689.0 / 44930125, 42328811.0 / 44930125}}};
// Bradford chromatic adaptation between the D65 and D50 whites.
constexpr M3 kD65ToD50{{{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
                        {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
                        {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}}};
constexpr M3 kD50ToD65{{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                        {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                        {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};
constexpr M3 kXyzToLms{{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                        {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                        {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
constexpr M3 kLmsToOklab{{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                          {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
                          {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
constexpr M3 kLmsToXyz{{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
                        {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
                        {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};
constexpr M3 kOklabToLms{{{1.0, 0.3963377773761749, 0.2158037573099136},
                          {1.0, -0.1055613458156586, -0.0638541728258133},
                          {1.0, -0.0894841775298119, -1.2914855480194092}}};

// The D50 white from its chromaticity.
constexpr V3 kD50{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
// The two Lab constants multiply to 216 / 27 = 8, which is the lightness threshold lab_to_xyz_d50
// uses for Y.
constexpr double kLabEpsilon = 216.0 / 24389;
constexpr double kLabKappa = 24389.0 / 27;

// Multiply radians by this to get degrees; divide degrees by it to get radians.
constexpr double kDegPerRad = 180 / std::numbers::pi;

// ---- transfer functions ---------------------------------------------------
// Each is odd: negative values (outside the gamut) mirror the positive ones.

double srgb_to_linear(double v) {
    // Below the knee the curve is linear. Above it, 0.5 decodes to ((0.5 + 0.055) / 1.055)^2.4,
    // about 0.214.
    const double a = std::fabs(v);
    if (a <= 0.04045) return v / 12.92;
    return std::copysign(std::pow((a + 0.055) / 1.055, 2.4), v);
}
// The knee is on the linear side here: 0.0031308 is where the linear and power segments of the
// inverse meet.
double srgb_from_linear(double v) {
    const double a = std::fabs(v);
    if (a > 0.0031308) return std::copysign(1.055 * std::pow(a, 1 / 2.4) - 0.055, v);
    return 12.92 * v;
}
// A pure power law with exponent 563/256, about 2.2; no linear segment.
double a98_to_linear(double v) { return std::copysign(std::pow(std::fabs(v), 563.0 / 256), v); }
double a98_from_linear(double v) { return std::copysign(std::pow(std::fabs(v), 256.0 / 563), v); }
// The two segments meet: 16 * (1/512) = 1/32, and (1/512)^(1/1.8) = 2^-5 = 1/32, so the knee is
// 1/32 encoded and 1/512 linear.
double prophoto_to_linear(double v) {
    const double a = std::fabs(v);
    if (a <= 16.0 / 512) return v / 16;
    return std::copysign(std::pow(a, 1.8), v);
}
double prophoto_from_linear(double v) {
    const double a = std::fabs(v);
    if (a >= 1.0 / 512) return std::copysign(std::pow(a, 1 / 1.8), v);
    return 16 * v;
}
// rec2020 is decoded by the reference display's EOTF (BT.1886 with a black
// level of zero): a pure gamma of 2.4, not the camera's OETF.
double rec2020_to_linear(double v) { return std::copysign(std::pow(std::fabs(v), 2.4), v); }
double rec2020_from_linear(double v) { return std::copysign(std::pow(std::fabs(v), 1 / 2.4), v); }

// The transfer function is a template argument, so each instantiation applies one fixed function
// to all three channels.
template <double (*F)(double)>
V3 each(const V3& v) {
    return {F(v[0]), F(v[1]), F(v[2])};
}

// ---- the Lab family ---------------------------------------------------------

V3 xyz_to_oklab(const V3& xyz) {
    const V3 lms = mul(kXyzToLms, xyz);
    return mul(kLmsToOklab, {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
}
// Cubing undoes the cube root of xyz_to_oklab; the sign of each cone response survives.
V3 oklab_to_xyz(const V3& c) {
    const V3 lms = mul(kOklabToLms, c);
    return mul(kLmsToXyz, {lms[0] * lms[0] * lms[0], lms[1] * lms[1] * lms[1], lms[2] * lms[2] * lms[2]});
}

// Each component is divided by the D50 white first, so the white point maps to L 100, a 0, b 0.
V3 xyz_d50_to_lab(const V3& xyz) {
    auto f = [](double v) { return v > kLabEpsilon ? std::cbrt(v) : (kLabKappa * v + 16) / 116; };
    const double fx = f(xyz[0] / kD50[0]), fy = f(xyz[1] / kD50[1]), fz = f(xyz[2] / kD50[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}
// Y is chosen by lightness against 8, the product of kappa and epsilon, while X and Z test the
// cube of their f value against epsilon; each branch inverts the matching branch of
// xyz_d50_to_lab.
V3 lab_to_xyz_d50(const V3& c) {
    const double fy = (c[0] + 16) / 116;
    const double fx = c[1] / 500 + fy;
    const double fz = fy - c[2] / 200;
    const double x = fx * fx * fx > kLabEpsilon ? fx * fx * fx : (116 * fx - 16) / kLabKappa;
    const double y = c[0] > kLabKappa * kLabEpsilon ? fy * fy * fy : c[0] / kLabKappa;
    const double z = fz * fz * fz > kLabEpsilon ? fz * fz * fz : (116 * fz - 16) / kLabKappa;
    return {x * kD50[0], y * kD50[1], z * kD50[2]};
}

// hypot: the sum of squares overflows from a chroma of about 1.3e154.
V3 to_polar(const V3& c) {
    // atan2 returns (-180, 180] degrees after scaling. A negative angle moves into 0..360, and the
    // second test catches a tiny negative that rounds up to exactly 360. NaN inputs give a NaN
    // hue.
    double h = std::atan2(c[2], c[1]) * kDegPerRad;
    if (h < 0) h += 360;
    if (h >= 360) h -= 360;
    return {c[0], std::hypot(c[1], c[2]), h};
}
// The hue is in degrees and is converted to radians before cos and sin.
V3 from_polar(const V3& c) {
    const double h = c[2] / kDegPerRad;
    return {c[0], c[1] * std::cos(h), c[1] * std::sin(h)};
}

// ---- hsl and hwb ------------------------------------------------------------

// hue in degrees, s and l in 0..1.
V3 hsl_to_srgb(double hue, double s, double l) {
    // Normalising first keeps n + hue/30 in 0..20, so fmod stays non-negative. n = 0, 8 and 4 give
    // red, green and blue. For hue 120, s 1 and l 0.5, red has k 4 and gives 0.5 - 0.5 = 0, while
    // green has k 0, clamps to -1 and gives 1.
    hue = NormaliseHue(hue);
    auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12.0);
        const double a = s * std::min(l, 1 - l);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}
V3 hwb_to_srgb(double hue, double w, double b) {
    // When whiteness and blackness together reach 1 the result is the grey of their ratio; for
    // example w 0.6 and b 0.6 give 0.5.
    if (w + b >= 1) {
        const double grey = w / (w + b);
        return {grey, grey, grey};
    }
    const V3 rgb = hsl_to_srgb(hue, 1, 0.5);
    const double k = 1 - w - b;
    return {rgb[0] * k + w, rgb[1] * k + w, rgb[2] * k + w};
}
// Hue (NaN for a grey), saturation 0..100 and lightness 0..100 of gamma
// encoded sRGB. Far outside sRGB saturation can come out negative: the hue
// then turns by 180 degrees instead.
V3 srgb_to_hsl(const V3& rgb) {
    const double r = rgb[0], g = rgb[1], b = rgb[2];
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    const double light = (min + max) / 2, d = max - min;
    double hue = std::numeric_limits<double>::quiet_NaN(), sat = 0;
    if (d != 0) {
        // Lightness 0 or 1 would divide by zero, and such a colour has no saturation anyway.
        sat = (light == 0 || light == 1) ? 0 : (max - light) / std::min(light, 1 - light);
        if (max == r)
            hue = (g - b) / d + (g < b ? 6 : 0);
        else if (max == g)
            hue = (b - r) / d + 2;
        else
            hue = (r - g) / d + 4;
        hue *= 60;
    }
    if (sat < 0) {
        hue += 180;
        sat = -sat;
    }
    // A NaN hue passes both hue adjustments unchanged, since comparisons with NaN are false.
    if (hue >= 360) hue -= 360;
    return {hue, sat * 100, light * 100};
}

// ---- the tree of spaces -------------------------------------------------------

// Each space is converted through its parent, towards XYZ D65 at the root.
constexpr Space parent_of(Space s) {
    // The default branch covers XYZ D50, Oklab and the RGB spaces whose matrices lead straight to
    // XYZ D65. Display P3 is among them: its transfer function is folded into the same step.
    switch (s) {
        case Space::Srgb: return Space::SrgbLinear;
        case Space::ProphotoRgb:
        case Space::Lab: return Space::XyzD50;
        case Space::Hsl:
        case Space::Hwb: return Space::Srgb;
        case Space::Lch: return Space::Lab;
        case Space::Oklch: return Space::Oklab;
        default: return Space::XyzD65;
    }
}
constexpr int depth_of(Space s) {
    // Counts steps to XYZ D65. For example, Oklch is 2 (via Oklab) and Lch is 3 (via Lab and XYZ
    // D50). No space is deeper than 3, which bounds convert's path.
    int d = 0;
    while (s != Space::XyzD65) {
        s = parent_of(s);
        ++d;
    }
    return d;
}

V3 to_parent(Space s, const V3& v) {
    switch (s) {
        case Space::Srgb: return each<srgb_to_linear>(v);
        case Space::SrgbLinear: return mul(kLinSrgbToXyz, v);
        case Space::DisplayP3: return mul(kLinP3ToXyz, each<srgb_to_linear>(v));
        case Space::DisplayP3Linear: return mul(kLinP3ToXyz, v);
        case Space::A98Rgb: return mul(kLinA98ToXyz, each<a98_to_linear>(v));
        case Space::ProphotoRgb: return mul(kLinProphotoToXyzD50, each<prophoto_to_linear>(v));
        case Space::Rec2020: return mul(kLin2020ToXyz, each<rec2020_to_linear>(v));
        case Space::XyzD50: return mul(kD50ToD65, v);
        case Space::XyzD65: return v;
        // HSL and HWB store percentages, but the helpers take 0..1, hence the divisions by 100.
        case Space::Hsl: return hsl_to_srgb(v[0], v[1] / 100, v[2] / 100);
        case Space::Hwb: return hwb_to_srgb(v[0], v[1] / 100, v[2] / 100);
        case Space::Lab: return lab_to_xyz_d50(v);
        case Space::Lch:
        case Space::Oklch: return from_polar(v);
        case Space::Oklab: return oklab_to_xyz(v);
    }
    return v;
}

// The hue of a polar result may be NaN: a grey's, that the caller marks missing.
V3 from_parent(Space s, const V3& v) {
    switch (s) {
        case Space::Srgb: return each<srgb_from_linear>(v);
        case Space::SrgbLinear: return mul(kXyzToLinSrgb, v);
        case Space::DisplayP3: return each<srgb_from_linear>(mul(kXyzToLinP3, v));
        case Space::DisplayP3Linear: return mul(kXyzToLinP3, v);
        case Space::A98Rgb: return each<a98_from_linear>(mul(kXyzToLinA98, v));
        case Space::ProphotoRgb: return each<prophoto_from_linear>(mul(kXyzD50ToLinProphoto, v));
        case Space::Rec2020: return each<rec2020_from_linear>(mul(kXyzToLin2020, v));
        case Space::XyzD50: return mul(kD65ToD50, v);
        case Space::XyzD65: return v;
        case Space::Hsl: return srgb_to_hsl(v);
        case Space::Hwb: {
            const V3 hsl = srgb_to_hsl(v);
            // Whiteness is the smallest channel and blackness is 1 minus the largest; the hue
            // comes from HSL.
            return {hsl[0], std::min({v[0], v[1], v[2]}) * 100, (1 - std::max({v[0], v[1], v[2]})) * 100};
        }
        case Space::Lab: return xyz_d50_to_lab(v);
        case Space::Lch:
        case Space::Oklch: return to_polar(v);
        case Space::Oklab: return xyz_to_oklab(v);
    }
    return v;
}

// Below these a converted colour's hue is powerless. Rounding in the
// matrices leaves an exact grey a chroma of about 1e-8 (LCH) or 1e-9 (OKLCH);
// these limits are those of CSS's sample code.
constexpr double kLchPowerless = 0.0015;
// The HSL and HWB limits are in the units of the stored components, percentages, matching
// powerless_hue's tests.
constexpr double kOklchPowerless = 0.000004;
constexpr double kHslPowerless = 1e-9;  // saturation in percent
constexpr double kHwbPowerless = 1e-9;  // 100 - whiteness - blackness

bool powerless_hue(Space s, const V3& v) {
    // A NaN lightness or hue also counts as powerless, so a NaN hue from a grey ends up marked
    // missing and set to 0.
    if (std::isnan(v[0]) || std::isnan(v[2])) return true;
    switch (s) {
        case Space::Hsl: return std::fabs(v[1]) < kHslPowerless;
        // The hue of HWB is powerless when whiteness plus blackness reach 100, the grey case of
        // hwb_to_srgb.
        case Space::Hwb: return v[1] + v[2] >= 100 - kHwbPowerless;
        case Space::Lch: return v[1] <= kLchPowerless;
        case Space::Oklch: return v[1] <= kOklchPowerless;
        default: return false;
    }
}

V3 convert(Space from, Space to, V3 v) {
    // Up from `from` to the first space on the way to the root from `to`, then down.
    Space path[8];
    int n = 0;
    Space down = to;
    int df = depth_of(from), dt = depth_of(to);
    // For example, Lab to Lch: dt 3 exceeds df 2, so Lch is stored and `down` becomes Lab. That
    // already equals `from`, so only from_parent(Lch) runs and the root is never visited.
    while (dt > df) {
        path[n++] = down;
        down = parent_of(down);
        --dt;
    }
    while (df > dt) {
        v = to_parent(from, v);
        from = parent_of(from);
        --df;
    }
    // With both at the same depth they climb together until they meet. For example, Hwb to Oklch
    // climbs Hwb to Srgb first, then meets at XYZ D65, then descends through Oklab and Oklch.
    while (from != down) {
        v = to_parent(from, v);
        from = parent_of(from);
        path[n++] = down;
        down = parent_of(down);
    }
    while (n > 0) v = from_parent(path[--n], v);
    return v;
}

// Info indexes this array by the enum's numeric value, so entries must stay in Space's order.
// ColorFunctionSpace stops at the Hsl entry, so the spaces color() accepts must all come before
// it.
constexpr std::array<SpaceInfo, kSpaceCount> kSpaces{{
    {Space::Srgb, "srgb", false, -1, {"r", "g", "b"}, {1, 1, 1}, {4, 4, 4}},
    {Space::SrgbLinear, "srgb-linear", false, -1, {"r", "g", "b"}, {1, 1, 1}, {5, 5, 5}},
    {Space::DisplayP3, "display-p3", false, -1, {"r", "g", "b"}, {1, 1, 1}, {4, 4, 4}},
    {Space::DisplayP3Linear, "display-p3-linear", false, -1, {"r", "g", "b"}, {1, 1, 1}, {5, 5, 5}},
    {Space::A98Rgb, "a98-rgb", false, -1, {"r", "g", "b"}, {1, 1, 1}, {4, 4, 4}},
    {Space::ProphotoRgb, "prophoto-rgb", false, -1, {"r", "g", "b"}, {1, 1, 1}, {4, 4, 4}},
    {Space::Rec2020, "rec2020", false, -1, {"r", "g", "b"}, {1, 1, 1}, {4, 4, 4}},
    {Space::XyzD50, "xyz-d50", false, -1, {"x", "y", "z"}, {1, 1, 1}, {5, 5, 5}},
    {Space::XyzD65, "xyz-d65", false, -1, {"x", "y", "z"}, {1, 1, 1}, {5, 5, 5}},
    {Space::Hsl, "hsl", true, 0, {"h", "s", "l"}, {0, 100, 100}, {1, 1, 1}},
    {Space::Hwb, "hwb", true, 0, {"h", "w", "b"}, {0, 100, 100}, {1, 1, 1}},
    {Space::Lab, "lab", false, -1, {"l", "a", "b"}, {100, 125, 125}, {2, 2, 2}},
    {Space::Lch, "lch", true, 2, {"l", "c", "h"}, {100, 150, 0}, {2, 2, 2}},
    {Space::Oklab, "oklab", false, -1, {"l", "a", "b"}, {1, 0.4, 0.4}, {4, 5, 5}},
    {Space::Oklch, "oklch", true, 2, {"l", "c", "h"}, {1, 0.4, 0}, {4, 5, 2}},
}};

// 8 bits, halves up, after clamping into 0..1.
std::uint8_t to8(double v) {
    // The negated test also sends NaN to 0. Rounding is half up: 0.5 gives floor(128) = 128.
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<std::uint8_t>(std::floor(v * 255 + 0.5));
}
Rgb8 to8(const V3& v) { return {to8(v[0]), to8(v[1]), to8(v[2])}; }

bool in_gamut(const V3& rgb) {
    // Any NaN channel fails these comparisons, so such a colour counts as out of gamut.
    return rgb[0] >= 0 && rgb[0] <= 1 && rgb[1] >= 0 && rgb[1] <= 1 && rgb[2] >= 0 && rgb[2] <= 1;
}
V3 clip(const V3& rgb) {
    return {std::clamp(rgb[0], 0.0, 1.0), std::clamp(rgb[1], 0.0, 1.0), std::clamp(rgb[2], 0.0, 1.0)};
}

// These chains skip Convert, so they neither zero missing components nor mark powerless hues;
// gamut_map calls them on every search step.
V3 oklab_to_srgb(const V3& c) { return each<srgb_from_linear>(mul(kXyzToLinSrgb, oklab_to_xyz(c))); }
V3 srgb_to_oklab(const V3& rgb) { return xyz_to_oklab(mul(kLinSrgbToXyz, each<srgb_to_linear>(rgb))); }

double delta_eok(const V3& p, const V3& q) {
    const double dl = p[0] - q[0], da = p[1] - q[1], db = p[2] - q[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

// CSS Color 4's gamut mapping into sRGB: `ok` is the colour in OKLab and
// `rgb` the same colour as (possibly out of range) gamma-encoded sRGB.
Rgb8 gamut_map(const V3& ok, const V3& rgb) {
    // Lightness at or beyond the ends of the OKLab range maps straight to white or black, skipping
    // the search.
    if (ok[0] >= 1) return {255, 255, 255};
    if (ok[0] <= 0) return {0, 0, 0};
    if (in_gamut(rgb)) return to8(rgb);
    constexpr double kJnd = 0.02;
    constexpr double kEpsilon = 0.0001;
    const V3 origin = to_polar(ok);
    V3 current = ok;
    V3 clipped = clip(rgb);
    double e = delta_eok(srgb_to_oklab(clipped), current);
    // When plain clipping moves the colour by less than kJnd in OKLab, the clipped colour is
    // accepted at once.
    if (e < kJnd) return to8(clipped);
    // The search runs over chroma from 0 to the original chroma, holding the original lightness
    // and hue.
    double min = 0, max = origin[1];
    bool min_in_gamut = true;
    // Each step halves the interval, so this many steps bring even the
    // largest double below kEpsilon; the bound holds whatever the arithmetic.
    constexpr int kMaxSteps = 1100;
    for (int step = 0; step < kMaxSteps && max - min > kEpsilon; ++step) {
        const double chroma = (min + max) / 2;
        current = from_polar({origin[0], chroma, origin[2]});
        const V3 candidate = oklab_to_srgb(current);
        // While no clipped candidate has yet fallen within kJnd, an in-gamut candidate only raises
        // the lower bound. After one has, every candidate is clipped and judged by its error.
        if (min_in_gamut && in_gamut(candidate)) {
            min = chroma;
            continue;
        }
        clipped = clip(candidate);
        e = delta_eok(srgb_to_oklab(clipped), current);
        if (e < kJnd) {
            // A clipped candidate whose error sits within kEpsilon below kJnd is taken at once as
            // close enough.
            if (kJnd - e < kEpsilon) return to8(clipped);
            min_in_gamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    // When the interval closes without an early return, the last clipped candidate is used.
    return to8(clipped);
}

const std::array<double, 256>& linear_table() {
    // Built once, on first use, so each 8-bit channel is decoded with a single lookup.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = srgb_to_linear(i / 255.0);
        return t;
    }();
    return table;
}
V3 xyz_of(Rgb8 c) {
    const auto& lin = linear_table();
    return mul(kLinSrgbToXyz, {lin[c.r], lin[c.g], lin[c.b]});
}

Lch lch_of(const V3& lab) {
    const V3 p = to_polar(lab);
    // Below kNoHueChroma the hue is reported as 0.
    return {p[0], p[1], p[1] >= kNoHueChroma ? p[2] : 0};
}

// Beyond this size a component or a chroma is far outside any gamut, and
// cubing it on the way to sRGB would overflow; a larger one is brought down
// to it (a chroma keeping its hue).
constexpr double kLargest = 1e100;
// Non-finite components are first made finite. Then a and b are scaled together so chroma is at
// most kLargest with the same ratio, and therefore the same hue. For example, a = b = 1e200 gives
// half of about 7.07e199, and the scaled chroma is 1e100. Lightness is left for the caller to
// clamp.
V3 finite_lab(Lab c) {
    V3 v{Finite(c.l), Finite(c.a), Finite(c.b)};
    // Halved, so that even the largest components give a finite length.
    const double half = std::hypot(v[1] / 2, v[2] / 2);
    if (half > kLargest / 2) {
        const double scale = (kLargest / 2) / half;
        v[1] *= scale;
        v[2] *= scale;
    }
    return v;
}

// Which components of different spaces are analogous: an interpolation
// carries a missing one over into the space it interpolates in.
enum class Kind { None, Red, Green, Blue, Lightness, Colourfulness, Hue, OpponentA, OpponentB };
// Only entries with the same Kind are analogous. HWB's whiteness and blackness have none; RGB and
// XYZ channels pair up by position as Red, Green and Blue.
std::array<Kind, 3> kinds_of(Space s) {
    switch (s) {
        case Space::Hsl: return {Kind::Hue, Kind::Colourfulness, Kind::Lightness};
        case Space::Hwb: return {Kind::Hue, Kind::None, Kind::None};
        case Space::Lab:
        case Space::Oklab: return {Kind::Lightness, Kind::OpponentA, Kind::OpponentB};
        case Space::Lch:
        case Space::Oklch: return {Kind::Lightness, Kind::Colourfulness, Kind::Hue};
        default: return {Kind::Red, Kind::Green, Kind::Blue};
    }
}

// `c` in `in`, with its missing components carried over to their analogues.
Colour into(const Colour& c, Space in) {
    if (c.space == in) return c;
    Colour out = Convert(c, in);
    const auto from = kinds_of(c.space), to = kinds_of(in);
    for (std::size_t i = 0; i < 3; ++i) {
        // For example, an HSL colour with a missing saturation, brought into OKLCH, gets a missing
        // chroma, because both are Colourfulness.
        if (!c.missing[i] || from[i] == Kind::None) continue;
        for (std::size_t j = 0; j < 3; ++j)
            if (to[j] == from[i]) out.missing[j] = true;
    }
    return out;
}

}  // namespace

double Finite(double v) {
    // NaN becomes 0, and the clamp turns an infinity into the largest finite double of its sign.
    if (std::isnan(v)) return 0.0;
    return std::clamp(v, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
}

double NormaliseHue(double h) {
    // For example, -30 gives 330 and 725 gives 5.
    h = std::fmod(h, 360.0);
    if (h < 0) h += 360;
    if (h >= 360) h -= 360;  // a tiny negative plus 360 can round to 360
    return h;
}

const std::array<SpaceInfo, kSpaceCount>& Spaces() { return kSpaces; }
const SpaceInfo& Info(Space s) { return kSpaces[static_cast<std::size_t>(s)]; }

std::optional<Space> ColorFunctionSpace(std::string_view lower) {
    // The bare name "xyz" is an alias for XYZ D65.
    if (lower == "xyz") return Space::XyzD65;
    for (const auto& s : kSpaces) {
        if (s.space == Space::Hsl) break;
        if (s.name == lower) return s.space;
    }
    return std::nullopt;
}

std::optional<Space> InterpolationSpace(std::string_view lower) {
    if (lower == "xyz") return Space::XyzD65;
    // Unlike ColorFunctionSpace, every space, polar ones included, is accepted here.
    for (const auto& s : kSpaces)
        if (s.name == lower) return s.space;
    return std::nullopt;
}

Colour Convert(const Colour& from, Space to) {
    // Missing components convert as 0. On the result, only the alpha's missing flag and a
    // powerless hue are set; the target's other components are never marked missing.
    if (from.space == to) return from;
    V3 v = from.c;
    for (std::size_t i = 0; i < 3; ++i)
        if (from.missing[i]) v[i] = 0;
    Colour out;
    out.space = to;
    out.c = convert(from.space, to, v);
    out.alpha = from.alpha;
    out.missing[3] = from.missing[3];
    if (const int h = Info(to).hue; h >= 0 && powerless_hue(to, out.c)) {
        out.missing[static_cast<std::size_t>(h)] = true;
        out.c[static_cast<std::size_t>(h)] = 0;
    }
    return out;
}

Colour FromRgb8(Rgb8 c, double alpha) {
    Colour out;
    // Channels become gamma-encoded fractions of 255.
    out.c = {c.r / 255.0, c.g / 255.0, c.b / 255.0};
    out.alpha = alpha;
    return out;
}

Rgb8 ToRgb8(const Colour& c) {
    Colour k = c;
    // Missing and NaN channels become 0, and the flags are cleared so Convert does not zero them
    // again.
    for (std::size_t i = 0; i < 3; ++i)
        if (k.missing[i] || std::isnan(k.c[i])) k.c[i] = 0;
    k.missing = {};
    // An sRGB colour within its gamut is its own answer: no OKLab needed.
    const V3 rgb = k.space == Space::Srgb ? k.c : Convert(k, Space::Srgb).c;
    // Only an sRGB colour takes this shortcut. A colour from another space always goes through
    // gamut_map, which itself returns early when it is in gamut.
    if (k.space == Space::Srgb && in_gamut(rgb)) return to8(rgb);
    const V3 ok = k.space == Space::Srgb ? srgb_to_oklab(rgb) : Convert(k, Space::Oklab).c;
    return gamut_map(ok, rgb);
}

std::optional<HueMethod> HueMethodNamed(std::string_view lower) {
    // Matching goes through HueMethodName, so the names read here are always the names written
    // out.
    for (const HueMethod m : {HueMethod::Shorter, HueMethod::Longer, HueMethod::Increasing, HueMethod::Decreasing})
        if (HueMethodName(m) == lower) return m;
    return std::nullopt;
}

std::string_view HueMethodName(HueMethod m) {
    switch (m) {
        case HueMethod::Shorter: return "shorter";
        case HueMethod::Longer: return "longer";
        case HueMethod::Increasing: return "increasing";
        case HueMethod::Decreasing: return "decreasing";
    }
    return "shorter";
}

Colour Interpolate(const Colour& a0, const Colour& b0, double t, Space in, HueMethod method) {
    // Both colours are first brought into the interpolation space, with their missing components
    // carried over to analogues.
    Colour a = into(a0, in), b = into(b0, in);
    const int hue = Info(in).hue;
    Colour out;
    out.space = in;
    // A missing alpha takes the other's; both missing stay missing (and count as 1).
    if (a.missing[3] && b.missing[3])
        a.alpha = b.alpha = 1;
    else if (a.missing[3])
        a.alpha = b.alpha;
    else if (b.missing[3])
        b.alpha = a.alpha;
    out.missing[3] = a.missing[3] && b.missing[3];
    for (std::size_t i = 0; i < 3; ++i) {
        if (a.missing[i] && b.missing[i]) {
            out.missing[i] = true;
            continue;
        }
        // If one hue is missing it takes the other's, so the hue does not move. Each shorter and
        // longer branch adds 360 to one end. For example, shorter from 350 to 10: d is -340, y
        // becomes 370, and t = 0.5 gives 360, which normalises to 0. For longer from 10 to 30, x
        // becomes 370 and the midpoint is 200.
        if (static_cast<int>(i) == hue) {
            if (a.missing[i]) a.c[i] = b.c[i];
            if (b.missing[i]) b.c[i] = a.c[i];
            double x = a.c[i], y = b.c[i];
            x = NormaliseHue(x);
            y = NormaliseHue(y);
            const double d = y - x;
            switch (method) {
                case HueMethod::Shorter:
                    if (d > 180)
                        x += 360;
                    else if (d < -180)
                        y += 360;
                    break;
                case HueMethod::Longer:
                    if (d > 0 && d < 180)
                        x += 360;
                    else if (d > -180 && d <= 0)
                        y += 360;
                    break;
                case HueMethod::Increasing:
                    if (d < 0) y += 360;
                    break;
                case HueMethod::Decreasing:
                    if (d > 0) x += 360;
                    break;
            }
            out.c[i] = NormaliseHue(x + (y - x) * t);
            continue;
        }
        // Premultiplied by alpha; a missing component takes the other's
        // premultiplied value.
        const double x = a.missing[i] ? b.c[i] * b.alpha : a.c[i] * a.alpha;
        const double y = b.missing[i] ? a.c[i] * a.alpha : b.c[i] * b.alpha;
        out.c[i] = x + (y - x) * t;
    }
    out.alpha = a.alpha + (b.alpha - a.alpha) * t;
    // This undoes the premultiplication. With an interpolated alpha of 0 the channels are left as
    // their premultiplied values; the hue was never premultiplied.
    if (out.alpha != 0)
        for (std::size_t i = 0; i < 3; ++i)
            if (static_cast<int>(i) != hue && !out.missing[i]) out.c[i] /= out.alpha;
    return out;
}

std::optional<Colour> Mix(Space in, HueMethod hue, const Colour& a, std::optional<double> pa, const Colour& b,
                          std::optional<double> pb) {
    // Without percentages the split is 50/50, and a single percentage leaves the rest to the other
    // colour. For example, pa 30 alone gives p2 70 and t = 0.7, while pa = pb = 20 gives t = 0.5
    // with alpha scaled by 0.4.
    double p1 = 50, p2 = 50;
    if (pa && pb) {
        p1 = *pa;
        p2 = *pb;
    } else if (pa) {
        p1 = *pa;
        p2 = 100 - p1;
    } else if (pb) {
        p2 = *pb;
        p1 = 100 - p2;
    }
    const double sum = p1 + p2;
    // Two zero percentages have no mix, so the result is nullopt.
    if (sum == 0) return std::nullopt;
    // Only a total below 100 lowers the alpha; a total above 100 just normalises the weights.
    const double alpha_scale = sum < 100 ? sum / 100 : 1;
    Colour out = Interpolate(a, b, p2 / sum, in, hue);
    out.alpha *= alpha_scale;
    return out;
}

Lab ToOklab(Rgb8 c) {
    const V3 v = xyz_to_oklab(xyz_of(c));
    return {v[0], v[1], v[2]};
}
Lch ToOklch(Rgb8 c) { return lch_of(xyz_to_oklab(xyz_of(c))); }
Lab ToLab(Rgb8 c) {
    // 8-bit sRGB is D65, but Lab is on the D50 white, so XYZ is first adapted with the Bradford
    // matrix.
    const V3 v = xyz_d50_to_lab(mul(kD65ToD50, xyz_of(c)));
    return {v[0], v[1], v[2]};
}
Lch ToLch(Rgb8 c) { return lch_of(xyz_d50_to_lab(mul(kD65ToD50, xyz_of(c)))); }
Lch Polar(Lab c) { return lch_of({c.l, c.a, c.b}); }

double LinearChannel(std::uint8_t v) { return linear_table()[v]; }
// Finite maps NaN to 0 before the clamp, so any input gives a byte.
std::uint8_t EncodeChannel(double linear) { return to8(srgb_from_linear(std::clamp(Finite(linear), 0.0, 1.0))); }

Rgb8 FromOklab(Lab c) {
    V3 v = finite_lab(c);
    // Lightness is clamped to 0..1, so an extreme value reaches gamut_map's early white or black
    // return instead of a search.
    v[0] = std::clamp(v[0], 0.0, 1.0);
    return ToRgb8({Space::Oklab, v});
}
// The hue is taken modulo 360 first: a huge one in radians would lose the
// digits that say where on the circle it is.
Rgb8 FromOklch(Lch c) {
    // A negative chroma becomes 0 instead of turning the hue around.
    const V3 v = from_polar({Finite(c.l), std::max(Finite(c.c), 0.0), NormaliseHue(Finite(c.h))});
    return FromOklab({v[0], v[1], v[2]});
}
Rgb8 FromLab(Lab c) {
    V3 v = finite_lab(c);
    // Lab's lightness runs 0..100, so it is clamped there rather than to 0..1 as for OKLab.
    v[0] = std::clamp(v[0], 0.0, 100.0);
    return ToRgb8({Space::Lab, v});
}
Rgb8 FromLch(Lch c) {
    const V3 v = from_polar({Finite(c.l), std::max(Finite(c.c), 0.0), NormaliseHue(Finite(c.h))});
    return FromLab({v[0], v[1], v[2]});
}

}  // namespace pm::css
