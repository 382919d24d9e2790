// The colour arithmetic of the conversion engine, on numbers.
//
// Every operation runs in the x87 80-bit extended format (64-bit significand,
// round to nearest, ties to even). Where the algorithm "stores" a value it is
// rounded to an IEEE double and the computation continues from that double.
// On x86 with GCC or Clang `long double` is exactly that format; elsewhere
// (or with PIGMENTA_SOFT_EXTENDED) the engine runs on SoftExtended, which
// rounds the same way in software and gives the same integers.
#pragma once

#include <cfloat>
#include <cstdint>

#include "colour/extended.h"

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && defined(__GNUC__)
#define PIGMENTA_HAVE_X87 1
#endif

namespace pm::colour {

#ifdef PIGMENTA_HAVE_X87
// Rounds an extended value to a double and continues from it ("stored").
inline long double stored(long double x) { return static_cast<long double>(static_cast<double>(x)); }

// Round to the nearest integer, ties to even. fistp converts with the x87
// rounding mode, which is round-to-nearest-even and never changed here: one
// instruction instead of a library call and two control-word switches.
inline std::int64_t round_even(long double x) {
    std::int64_t out;
    asm("fistpll %0" : "=m"(out) : "t"(x) : "st");
    return out;
}
#endif

#if defined(PIGMENTA_HAVE_X87) && !defined(PIGMENTA_SOFT_EXTENDED)
using Ext = long double;
#else
using Ext = SoftExtended;
#endif

// The extended number nearest to 2.55 (A333333333333333h x 2^-62).
template <typename E>
inline constexpr E k255HundredthsOf = SoftExtended::from_parts(false, 0xA333333333333333u, -62);
#ifdef PIGMENTA_HAVE_X87
template <>
inline constexpr long double k255HundredthsOf<long double> = 2.55L;
#endif
inline constexpr Ext k255Hundredths = k255HundredthsOf<Ext>;

struct Hsv {
    bool hue_undefined = false;  // a grey: the hue text is "NAN"
    std::int64_t h = 0, s = 0, v = 0;
};
struct Rgb {
    std::int64_t r = 0, g = 0, b = 0;
};
struct Cmy {
    std::int64_t c = 0, m = 0, y = 0;
};
struct Cmyk {
    std::int64_t c = 0, m = 0, y = 0, k = 0;
};

enum class Model : int { Rgb = 1, Hsv = 2, Cmy = 3, Cmyk = 4 };

// All four models of one colour. The input model's entry holds the input
// itself (integers here); the others hold the computed results.
struct Conversion {
    Rgb rgb;
    Hsv hsv;
    Cmy cmy;
    Cmyk cmyk;
};

// The engine on one arithmetic type E: long double (x87) or SoftExtended.
template <typename E>
struct Engine {
    // The seven steps. Inputs are the channel numbers as read from their texts.
    static Hsv rgb_to_hsv(E r, E g, E b);
    static Rgb hsv_to_rgb(E h, E s, E v);
    static Cmy rgb_to_cmy(E r, E g, E b);
    static Rgb cmy_to_rgb(E c, E m, E y);
    static Cmy cmyk_to_cmy(E c, E m, E y, E k);
    static Cmyk cmy_to_cmyk(E c, E m, E y);
    static Cmyk rgb_to_cmyk(E r, E g, E b);
    // Runs the chain of the given input model, in the order the engine uses
    // (RGB: to HSV, CMY, CMYK; HSV: to RGB, then CMY and CMYK from the
    // rounded RGB; CMY: to RGB, HSV, and CMYK from CMY; CMYK: to CMY, then
    // RGB, HSV from the rounded CMY). `in` holds 3 values, 4 for CMYK. The
    // input model's entry of the result is left as constructed.
    static Conversion convert_values(Model model, const E* in);
    // The same chain on integer channel values; here the input model's entry
    // holds the input itself.
    static Conversion convert(Model model, const std::int64_t* in);
};

extern template struct Engine<SoftExtended>;
#ifdef PIGMENTA_HAVE_X87
extern template struct Engine<long double>;
#endif

// The engine of this build.
inline Hsv rgb_to_hsv(Ext r, Ext g, Ext b) { return Engine<Ext>::rgb_to_hsv(r, g, b); }
inline Rgb hsv_to_rgb(Ext h, Ext s, Ext v) { return Engine<Ext>::hsv_to_rgb(h, s, v); }
inline Cmy rgb_to_cmy(Ext r, Ext g, Ext b) { return Engine<Ext>::rgb_to_cmy(r, g, b); }
inline Rgb cmy_to_rgb(Ext c, Ext m, Ext y) { return Engine<Ext>::cmy_to_rgb(c, m, y); }
inline Cmy cmyk_to_cmy(Ext c, Ext m, Ext y, Ext k) { return Engine<Ext>::cmyk_to_cmy(c, m, y, k); }
inline Cmyk cmy_to_cmyk(Ext c, Ext m, Ext y) { return Engine<Ext>::cmy_to_cmyk(c, m, y); }
inline Cmyk rgb_to_cmyk(Ext r, Ext g, Ext b) { return Engine<Ext>::rgb_to_cmyk(r, g, b); }
inline Conversion convert(Model model, const std::int64_t* in) { return Engine<Ext>::convert(model, in); }
inline Conversion convert_values(Model model, const Ext* in) { return Engine<Ext>::convert_values(model, in); }

}  // namespace pm::colour
