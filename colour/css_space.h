// The colour spaces a CSS colour can be written or mixed in, one table of
// them, and the arithmetic between them: conversion, CSS's gamut mapping
// into 8-bit sRGB, interpolation and color-mix(). Standard library only; the
// matrices and transfer functions are those of CSS Color 4's sample code.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pm::css {

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

// Every space a CSS colour can be written in or mixed in.
enum class Space {
    Srgb,
    SrgbLinear,
    DisplayP3,
    DisplayP3Linear,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,  // color() spaces
    Hsl,
    Hwb,
    Lab,
    Lch,
    Oklab,
    Oklch
};
inline constexpr std::size_t kSpaceCount = 15;

struct SpaceInfo {
    Space space;
    std::string_view name;  // "srgb", "display-p3", "xyz-d65", "hsl", "oklch" ...
    bool polar;             // has a hue channel
    int hue;                // index of the hue channel, -1 if none
    std::array<std::string_view, 3>
        channels;                       // relative-colour keywords: r g b / x y z / h s l / h w b / l a b / l c h
    std::array<double, 3> percent_ref;  // what 100% means for each channel in that function's syntax (0: none)
    std::array<int, 3> decimals;        // decimals each channel is printed with
};
const SpaceInfo& Info(Space s);
// Every space, in the order of Space.
const std::array<SpaceInfo, kSpaceCount>& Spaces();

// color() and "in SPACE" names, lower case; "xyz" is XyzD65. Empty when unknown.
std::optional<Space> ColorFunctionSpace(std::string_view lower);  // the 10+1 names color() takes
std::optional<Space> InterpolationSpace(std::string_view lower);  // every name color-mix() takes

// A colour in a space, with CSS's missing ("none") components; c[] in the
// space's own units: the rgb spaces and xyz 0..1, hsl h in degrees and s, l
// in 0..100 as CSS hsl() numbers (hwb alike), lab L 0..100, oklab L 0..1, a
// hue in degrees.
struct Colour {
    Space space = Space::Srgb;
    std::array<double, 3> c{};
    double alpha = 1;
    std::array<bool, 4> missing{};  // c[0..2], alpha
};

// `from` in the space `to`. Missing components count as 0 (CSS's rule); in
// the result a powerless hue (a grey's) is missing and every other
// component present. The same space gives `from` unchanged. Alpha and its
// missing flag are carried over.
Colour Convert(const Colour& from, Space to);

// An 8-bit sRGB colour as Srgb.
Colour FromRgb8(Rgb8 c, double alpha = 1);

// To 8-bit sRGB: CSS Color 4 gamut mapping (OKLCH chroma reduction) when
// outside sRGB, then halves up. Alpha is not applied. Missing components
// count as 0; a NaN component as 0. Takes a bounded number of steps.
Rgb8 ToRgb8(const Colour& c);

enum class HueMethod { Shorter, Longer, Increasing, Decreasing };
// "shorter" ... "decreasing"; empty when unknown.
std::optional<HueMethod> HueMethodNamed(std::string_view lower);
std::string_view HueMethodName(HueMethod m);

// CSS Color 4 interpolation at t in [0,1] in `in`: conversion, missing
// components carried forward into analogous components, premultiplied
// alpha, hue fix-up by `hue` (polar spaces only). A component missing in
// both colours stays missing.
Colour Interpolate(const Colour& a, const Colour& b, double t, Space in, HueMethod hue = HueMethod::Shorter);

// CSS Color 5 color-mix(): the percentages (each 0..100, either may be
// absent) normalised as CSS says, a sum below 100 scaling the alpha;
// nullopt when both are given and add up to 0.
std::optional<Colour> Mix(Space in, HueMethod hue, const Colour& a, std::optional<double> pa, const Colour& b,
                          std::optional<double> pb);

// CIE Lab (D50) or OKLab: lightness and the two opponent axes.
struct Lab {
    double l = 0, a = 0, b = 0;
};
// CIE LCH or OKLCH: lightness, chroma and hue in degrees, 0 <= h < 360.
struct Lch {
    double l = 0, c = 0, h = 0;
};

// Below this chroma (in the space's own unit) a printed colour has no hue:
// its hue prints as "none". The hue of Lch is then 0.
inline constexpr double kNoHueChroma = 0.0001;

// An 8-bit sRGB colour in OKLab / OKLCH / CIE Lab (D50) / CIE LCH, computed
// with CSS Color 4's matrices (sRGB -> XYZ D65 -> LMS -> OKLab; XYZ D65 ->
// Bradford -> XYZ D50 -> Lab with the D50 white from its chromaticity).
// Total functions: every input has a result.
Lab ToOklab(Rgb8 c);
Lch ToOklch(Rgb8 c);
Lab ToLab(Rgb8 c);
Lch ToLch(Rgb8 c);
// Lab or OKLab in its polar form; the hue is 0 below kNoHueChroma.
Lch Polar(Lab c);

// One 8-bit sRGB channel as linear light, 0..1, by CSS's sRGB transfer
// function.
double LinearChannel(std::uint8_t v);
// The reverse for one linear-light value: clipped to 0..1, encoded by the
// sRGB transfer function and rounded to 8 bits, halves up. NaN gives 0.
std::uint8_t EncodeChannel(double linear);

// The reverse: any OKLab / OKLCH / CIE Lab / CIE LCH value to 8-bit sRGB.
// Lightness is clamped as CSS's lab()/oklab() clamp it (0..100 / 0..1),
// then values outside sRGB are gamut mapped as ToRgb8 does. A NaN
// component counts as 0 and an infinite one as the largest double of its
// sign; a chroma beyond 1e100 is brought down to 1e100, its hue kept.
// Total functions, and each returns after a bounded number of steps.
Rgb8 FromOklab(Lab c);
Rgb8 FromOklch(Lch c);
Rgb8 FromLab(Lab c);
Rgb8 FromLch(Lch c);

// A component that is not a finite number, as CSS clamps a calculation:
// NaN is 0 and an infinity the largest finite value of its sign.
double Finite(double v);
// A hue in degrees brought into 0 <= h < 360.
double NormaliseHue(double h);

}  // namespace pm::css
