// Every 8-bit colour, printed in each of its functional forms, reads back
// through the parser to itself, and each printed number has the fewest
// decimals that do so. The whole domain is walked by a fast path that
// follows the printing and the parser's arithmetic; a sample goes through
// the real texts to show that the fast path is the real one.
#include "colour/css_colour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <thread>

namespace {

using pm::css::Colour;
using pm::css::Form;
using pm::css::Rgb8;
using pm::css::Space;

using Decimals = std::array<int, 3>;

struct FormSpace {
    Form form;
    Space space;
};
constexpr FormSpace kForms[] = {
    {Form::Hsl, Space::Hsl}, {Form::Hwb, Space::Hwb},     {Form::Lab, Space::Lab},
    {Form::Lch, Space::Lch}, {Form::Oklab, Space::Oklab}, {Form::Oklch, Space::Oklch},
};

// What the printed number reads back as: the decimal n / 10^d, which
// from_chars and a correctly rounded division give alike.
double printed(double v, int decimals) {
    static constexpr double kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    return std::round(v * kScale[decimals]) / kScale[decimals];
}

// The interval of each 8-bit channel value, in linear light (or encoded,
// for hsl and hwb): a value well inside it is that channel value without
// computing the encoding. Just outside 0 and 1 a colour is clipped (the
// gamut mapping's clip is within its JND there).
struct Intervals {
    std::array<double, 256> lo{}, hi{};
    explicit Intervals(bool linear) {
        for (int k = 0; k < 256; ++k) {
            const auto lin = [linear](double g) {
                if (!linear) return g;
                return g <= 0.04045 ? g / 12.92 : std::pow((g + 0.055) / 1.055, 2.4);
            };
            lo[static_cast<std::size_t>(k)] = k == 0 ? -1e-7 : lin((k - 0.5) / 255);
            hi[static_cast<std::size_t>(k)] = k == 255 ? 1 + 1e-7 : lin((k + 0.5) / 255);
        }
    }
};

// The colour the parser makes of the printed numbers `v` of a form.
Rgb8 parsed(Space space, const std::array<double, 3>& v) {
    switch (space) {
        case Space::Lab: return pm::css::FromLab({v[0], v[1], v[2]});
        case Space::Lch: return pm::css::FromLch({v[0], v[1], v[2]});
        case Space::Oklab: return pm::css::FromOklab({v[0], v[1], v[2]});
        case Space::Oklch: return pm::css::FromOklch({v[0], v[1], v[2]});
        default: break;
    }
    return pm::css::ToRgb8(
        {space, {pm::css::NormaliseHue(v[0]), std::clamp(v[1], 0.0, 100.0), std::clamp(v[2], 0.0, 100.0)}});
}

// The numbers each form prints for `c` before rounding, in the order of
// kForms; the hue of a colour without one prints as "none", which reads as 0.
using Values = std::array<std::array<double, 3>, std::size(kForms)>;
Values form_values(Rgb8 c) {
    const Colour hsl = pm::css::Convert(pm::css::FromRgb8(c), Space::Hsl);
    const double hue = hsl.missing[0] ? 0 : hsl.c[0];
    const std::uint8_t min = std::min({c.r, c.g, c.b}), max = std::max({c.r, c.g, c.b});
    const auto lab = pm::css::ToLab(c);
    const auto lch = pm::css::Polar(lab);
    const auto ok = pm::css::ToOklab(c);
    const auto okc = pm::css::Polar(ok);
    return {{{hue, hsl.c[1], hsl.c[2]},
             {hue, min / 255.0 * 100, (1 - max / 255.0) * 100},
             {lab.l, lab.a, lab.b},
             {lch.l, lch.c, lch.h},
             {ok.l, ok.a, ok.b},
             {okc.l, okc.c, okc.h}}};
}
std::array<double, 3> form_values(Space space, Rgb8 c) {
    for (std::size_t i = 0; i < std::size(kForms); ++i)
        if (kForms[i].space == space) return form_values(c)[i];
    return {};
}

std::array<double, 3> printed_values(const std::array<double, 3>& v, const Decimals& decimals) {
    return {printed(v[0], decimals[0]), printed(v[1], decimals[1]), printed(v[2], decimals[2])};
}
std::array<double, 3> printed_values(Space space, Rgb8 c, const Decimals& decimals) {
    return printed_values(form_values(space, c), decimals);
}

// Whether `c` printed in `space` with `decimals` reads back as itself, by
// the parser's arithmetic alone.
bool reads_back_exactly(Space space, Rgb8 c, const Decimals& decimals) {
    return parsed(space, printed_values(space, c, decimals)) == c;
}

// The same, faster: the printed colour in linear sRGB (or encoded sRGB for
// hsl and hwb), well inside or well outside the channels' intervals.
// Anything near an edge, and near black or white, where the gamut mapping
// looks at the lightness first, takes the parser's own arithmetic.
bool reads_back(Space space, Rgb8 c, const std::array<double, 3>& values, const Decimals& decimals) {
    static const Intervals linear(true), encoded(false);
    const auto p = printed_values(values, decimals);
    const bool polar_rgb = space == Space::Hsl || space == Space::Hwb;
    const Intervals& iv = polar_rgb ? encoded : linear;
    const Colour rgb = pm::css::Convert({space, p}, polar_rgb ? Space::Srgb : Space::SrgbLinear);
    const std::uint8_t ch[3] = {c.r, c.g, c.b};
    bool certain = (c.r | c.g | c.b) > 2 && (c.r & c.g & c.b) < 253;
    for (std::size_t i = 0; i < 3 && certain; ++i) {
        const double x = rgb.c[i], lo = iv.lo[ch[i]], hi = iv.hi[ch[i]];
        constexpr double kMargin = 1e-9;
        if (x > lo + kMargin && x < hi - kMargin) continue;
        if ((x < lo - kMargin || x > hi + kMargin) && x > 0 && x < 1) return false;
        certain = false;
    }
    return certain || parsed(space, p) == c;
}
bool reads_back(Space space, Rgb8 c, const Decimals& decimals) {
    return reads_back(space, c, form_values(space, c), decimals);
}

// The first colour (in r, g, b order from `start`) that does not read back,
// or none: in `stride` steps over the packed 24-bit values.
std::optional<Rgb8> first_failure(Space space, const Decimals& decimals, std::uint32_t start = 0,
                                  std::uint32_t stride = 1) {
    for (std::uint32_t v = start; v < (1u << 24); v += stride) {
        const Rgb8 c{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                     static_cast<std::uint8_t>(v)};
        if (!reads_back(space, c, decimals)) return c;
    }
    return std::nullopt;
}

std::string hex(Rgb8 c) { return pm::css::HexOf(c); }

// The whole domain, every form with the decimals it prints; the colours
// shared by two threads. Where each step is emulated or sanitized, every
// seventh colour: each value of each channel still comes up.
TEST(CssReadBack, EveryColourReadsBackFromEveryForm) {
    constexpr std::uint32_t kStride = PM_READBACK_STRIDE;
    std::array<std::atomic<std::uint32_t>, std::size(kForms)> first_bad;
    for (auto& b : first_bad) b = 1u << 24;
    const auto walk = [&](std::uint32_t from, std::uint32_t to) {
        for (std::uint32_t v = from; v < to; v += kStride) {
            const Rgb8 c{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                         static_cast<std::uint8_t>(v)};
            const Values values = form_values(c);
            for (std::size_t f = 0; f < std::size(kForms); ++f) {
                const Space space = kForms[f].space;
                if (!reads_back(space, c, values[f], pm::css::Info(space).decimals)) {
                    std::uint32_t seen = first_bad[f];
                    while (v < seen && !first_bad[f].compare_exchange_weak(seen, v)) {}
                }
            }
        }
    };
    std::thread other(walk, 0, 1u << 23);
    walk(1u << 23, 1u << 24);
    other.join();
    for (std::size_t f = 0; f < std::size(kForms); ++f) {
        if (first_bad[f] == 1u << 24) continue;
        const std::uint32_t v = first_bad[f];
        const Rgb8 c{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                     static_cast<std::uint8_t>(v)};
        ADD_FAILURE() << hex(c) << " does not read back from "
                      << pm::css::FormsOf(c)[static_cast<std::size_t>(kForms[f].form)];
    }
}

// One decimal fewer on any number of a form, and some colour lands on a
// neighbour.
TEST(CssReadBack, EachNumberHasTheFewestDecimalsThatReadBack) {
    for (const auto& f : kForms) {
        const auto& info = pm::css::Info(f.space);
        for (std::size_t i = 0; i < 3; ++i) {
            if (info.decimals[i] == 0) continue;
            Decimals fewer = info.decimals;
            --fewer[i];
            // A coarse stride finds a failure quickly where there is one.
            auto bad = first_failure(f.space, fewer, 0, 9973);
            if (!bad) bad = first_failure(f.space, fewer);
            EXPECT_TRUE(bad) << info.name << " channel " << i << " reads back with " << fewer[i] << " decimals";
        }
    }
}

// The fast path against the parser's arithmetic, with the printed decimals
// and one fewer, and the printed texts read back by Parse itself, on random
// colours.
TEST(CssReadBack, PrintedTextsReadBackThroughTheParser) {
    std::mt19937 rng(11);
    pm::css::Forms forms;
    int differ = 0;
    for (int n = 0; n < 50000; ++n) {
        const std::uint32_t v = rng() & 0xffffff;
        const Rgb8 c{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                     static_cast<std::uint8_t>(v)};
        pm::css::WriteForms(c, forms);
        for (std::size_t i = 0; i + 1 < forms.size(); ++i) {  // the name is not a value to read back
            const std::string& text = forms[i];
            Rgb8 back;
            ASSERT_TRUE(pm::css::Parse(text, back)) << text;
            ASSERT_EQ(hex(back), hex(c)) << text;
        }
        for (const auto& f : kForms) {
            const Decimals d = pm::css::Info(f.space).decimals;
            for (int i = -1; i < 3; ++i) {
                Decimals fewer = d;
                if (i >= 0) fewer[static_cast<std::size_t>(i)] = std::max(0, d[static_cast<std::size_t>(i)] - 2);
                const bool fast = reads_back(f.space, c, fewer);
                ASSERT_EQ(fast, reads_back_exactly(f.space, c, fewer)) << hex(c) << " " << pm::css::Info(f.space).name;
                differ += !fast;
            }
        }
    }
    EXPECT_GT(differ, 0);  // the fewer decimals did meet colours that fail
}

}  // namespace
