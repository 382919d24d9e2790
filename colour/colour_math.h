// The colour arithmetic of the conversion engine, on numbers.
//
// Every operation runs in the x87 80-bit extended format (64-bit significand,
// round to nearest, ties to even). Where the algorithm "stores" a value it is
// rounded to an IEEE double and the computation continues from that double.
// On x86-64 with GCC or Clang `long double` is exactly that format. A platform
// without it (AArch64, MSVC) would need a software extended type with the same
// rounding; the static_assert below stops such a build instead of letting it
// print different integers.
#pragma once

#include <cfloat>
#include <cstdint>

namespace pm::colour {

using Ext = long double;
static_assert(LDBL_MANT_DIG == 64, "the conversion needs the 80-bit extended format");

// Rounds an extended value to a double and continues from it ("stored").
inline Ext stored(Ext x) { return static_cast<Ext>(static_cast<double>(x)); }

// Round to the nearest integer, ties to even.
#if defined(__x86_64__) || defined(__i386__)
// fistp converts with the x87 rounding mode, which is round-to-nearest-even
// and never changed here: one instruction instead of a library call and two
// control-word switches.
inline std::int64_t round_even(Ext x) {
    std::int64_t out;
    asm("fistpll %0" : "=m"(out) : "t"(x) : "st");
    return out;
}
#else
std::int64_t round_even(Ext x);
#endif

// The extended number nearest to 2.55 (A333333333333333h x 2^-62).
inline constexpr Ext k255Hundredths = 2.55L;

struct Hsv {
    bool hue_undefined = false;  // a grey: the hue text is "NAN"
    std::int64_t h = 0, s = 0, v = 0;
};
struct Rgb { std::int64_t r = 0, g = 0, b = 0; };
struct Cmy { std::int64_t c = 0, m = 0, y = 0; };
struct Cmyk { std::int64_t c = 0, m = 0, y = 0, k = 0; };

// The seven steps. Inputs are the channel numbers as read from their texts.
Hsv rgb_to_hsv(Ext r, Ext g, Ext b);
Rgb hsv_to_rgb(Ext h, Ext s, Ext v);
Cmy rgb_to_cmy(Ext r, Ext g, Ext b);
Rgb cmy_to_rgb(Ext c, Ext m, Ext y);
Cmy cmyk_to_cmy(Ext c, Ext m, Ext y, Ext k);
Cmyk cmy_to_cmyk(Ext c, Ext m, Ext y);
Cmyk rgb_to_cmyk(Ext r, Ext g, Ext b);

enum class Model : int { Rgb = 1, Hsv = 2, Cmy = 3, Cmyk = 4 };

// All four models of one colour. The input model's entry holds the input
// itself (integers here); the others hold the computed results.
struct Conversion {
    Rgb rgb;
    Hsv hsv;
    Cmy cmy;
    Cmyk cmyk;
};

// Runs the chain of the given input model on integer channel values, in the
// order the engine uses (RGB: to HSV, CMY, CMYK; HSV: to RGB, then CMY and
// CMYK from the rounded RGB; CMY: to RGB, HSV, and CMYK from CMY; CMYK: to
// CMY, then RGB, HSV from the rounded CMY). `in` holds 3 values, 4 for CMYK.
Conversion convert(Model model, const std::int64_t* in);

}  // namespace pm::colour
