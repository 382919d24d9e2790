/*
 * Tests the CSS colour-space module against reference numbers and against itself. Conversions from
 * two sRGB colours into every space must match a reference table, and round trips between every
 * pair of spaces must return the start. Greys get a missing hue, and names resolve for `color()`
 * and for interpolation. Wide-gamut colours must map onto the sRGB edge rather than clip per
 * channel. Interpolation is checked for hue arcs, premultiplied alpha, missing components and mix
 * percentages. `shown` and the `PrintTo` overload make failure messages readable.
 */
#include "colour/css_space.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>

namespace pm::css {
// Lives in pm::css so GoogleTest finds it by argument-dependent lookup for Rgb8, printing e.g.
// {255, 128, 0} as #ff8000 instead of raw bytes.
inline void PrintTo(const Rgb8& c, std::ostream* os) {
    // Room for '#', six hex digits and the terminator; snprintf truncates rather than overruns if
    // a channel prints wider than two digits.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    *os << buf;
}
}  // namespace pm::css

namespace {

using pm::css::Colour;
using pm::css::Convert;
using pm::css::Rgb8;
using pm::css::Space;

// Renders a colour as its space's name, the three components with "?" after each missing one, and
// alpha; %.17g gives enough digits to tell apart any two doubles that differ.
std::string shown(const Colour& c) {
    // Holds the name plus four %.17g numbers (each at most about 24 characters); snprintf
    // truncates anything longer.
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s(%.17g%s %.17g%s %.17g%s / %.17g)", std::string(Info(c.space).name).c_str(),
                  c.c[0], c.missing[0] ? "?" : "", c.c[1], c.missing[1] ? "?" : "", c.c[2], c.missing[2] ? "?" : "",
                  c.alpha);
    return buf;
}

// Two sRGB colours in every space, as colorjs.io (written by the editors of
// the CSS colour specifications, on the same sample code matrices) gives them.
struct Known {
    // The space the reference numbers below are expressed in.
    Space space;
    std::array<double, 3> ff8000, green;  // #ff8000 and rgb(10 200 150)
};
// One entry per space, each giving the three components the sRGB colours #ff8000 and rgb(10 200
// 150) convert to.
constexpr Known kKnown[] = {
    {Space::Srgb, {1, 0.50196078431372548, 0}, {0.039215686274509803, 0.78431372549019607, 0.58823529411764708}},
    {Space::SrgbLinear, {1, 0.21586050011389923, 0}, {0.0030352698354883748, 0.57758044042965062, 0.30498731406988627}},
    {Space::DisplayP3,
     {0.93611793468877003, 0.52901786030138409, 0.19872978224792903},
     {0.35755482897820667, 0.77265306055169858, 0.60087089109349245}},
    {Space::DisplayP3Linear,
     {0.86078541693691690, 0.24188938260001197, 0.032710378469809523},
     {0.10503888830744673, 0.55850887378808822, 0.31956422349377811}},
    {Space::A98Rgb,
     {0.89140846731029255, 0.49801672975478817, 0.11674697361972577},
     {0.44281137526433012, 0.77911854574633543, 0.59242592341735556}},
    {Space::ProphotoRgb,
     {0.75330260490693257, 0.49974758194524094, 0.17246610898266701},
     {0.44747275806708536, 0.69045653550553476, 0.54192614703234021}},
    {Space::Rec2020,
     {0.86112254328106830, 0.57735855664879654, 0.24852328342904045},
     {0.51700757929404639, 0.77044364903352280, 0.62528356306528887}},
    {Space::XyzD50,
     {0.51920474435402453, 0.37724076628229958, 0.034879944663481176},
     {0.26741665875553733, 0.43322351655928354, 0.27390578168018931}},
    {Space::XyzD65,
     {0.48957913359826155, 0.36701567453611461, 0.045060263493025873},
     {0.26282978848142174, 0.43573059758289828, 0.35880349571333026}},
    {Space::Hsl, {30.117647058823529, 100, 50}, {164.21052631578948, 90.476190476190482, 41.176470588235290}},
    {Space::Hwb, {30.117647058823529, 0, 0}, {164.21052631578948, 3.9215686274509807, 21.568627450980387}},
    {Space::Lab,
     {67.816758681964274, 45.488276244854077, 74.840619085714494},
     {71.773213139010025, -52.273896619645434, 12.850892743200681}},
    {Space::Lch,
     {67.816758681964274, 87.580257711776397, 58.708683088363443},
     {71.773213139010025, 53.830341928122905, 166.18843110654552}},
    {Space::Oklab,
     {0.73189484719883324, 0.11185884368550036, 0.14835911475452118},
     {0.73947224557492519, -0.14673718306000388, 0.034420852861070994}},
    {Space::Oklch,
     {0.73189484719883324, 0.18580319653171307, 52.984673920233831},
     {0.73947224557492519, 0.15072025744427517, 166.79853539620581}},
};

// For each space, converts both sample colours and also converts the reference numbers back to
// 8-bit sRGB, so both directions are checked against the same table.
TEST(CssSpace, ConvertsIntoEverySpaceAsTheReferenceDoes) {
    const Colour ff8000 = pm::css::FromRgb8({255, 128, 0});
    const Colour green = pm::css::FromRgb8({10, 200, 150});
    for (const auto& k : kKnown) {
        for (const auto& [from, want] : {std::pair{ff8000, k.ff8000}, std::pair{green, k.green}}) {
            // The result must be tagged with the target space, not just carry the right numbers.
            const Colour got = Convert(from, k.space);
            EXPECT_EQ(got.space, k.space);
            // Relative tolerance of 1e-12 for components above 1 and absolute below, e.g. a hue of
            // 166.188 may be off by about 1.7e-10.
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_NEAR(got.c[i], want[i], 1e-12 * std::max(1.0, std::fabs(want[i]))) << shown(got);
            // And back, from the reference's numbers.
            EXPECT_EQ(pm::css::ToRgb8({k.space, want}), pm::css::ToRgb8(from)) << Info(k.space).name;
        }
    }
}

// Every pair of spaces, both ways, on random colours: the matrices of each
// pair are each other's inverse and the transfer functions undo each other.
TEST(CssSpace, EveryConversionHasItsInverse) {
    // Fixed seed so a failing case reproduces exactly.
    std::mt19937 rng(7);
    // Channels are drawn from 0.02 to 0.98, never exactly 0 or 1.
    std::uniform_real_distribution<double> unit(0.02, 0.98);
    for (int n = 0; n < 200; ++n) {
        // Alpha 0.25 is set to check that conversion carries alpha through unchanged.
        const Colour srgb{Space::Srgb, {unit(rng), unit(rng), unit(rng)}, 0.25};
        for (const auto& from : pm::css::Spaces()) {
            // Each random colour is first put into every space, and that value becomes the
            // starting point of the round trips.
            const Colour a = Convert(srgb, from.space);
            EXPECT_EQ(a.alpha, 0.25);
            for (const auto& to : pm::css::Spaces()) {
                // Goes out to `to` and back to `from`; `to` may equal `from`, which checks that
                // same-space conversion is the identity.
                const Colour back = Convert(Convert(a, to.space), from.space);
                for (std::size_t i = 0; i < 3; ++i) {
                    double d = std::fabs(back.c[i] - a.c[i]);
                    // `hue` is the hue channel's index, or negative for rectangular spaces. Hues
                    // compare around the circle, so 359.9 and 0.1 differ by 0.2.
                    if (static_cast<int>(i) == from.hue) d = std::min(d, 360 - d);
                    // ASSERT rather than EXPECT stops at the first bad pair instead of flooding up
                    // to 200 × spaces² messages.
                    ASSERT_LT(d, 1e-9 * std::max(1.0, std::fabs(a.c[i])))
                        << from.name << " -> " << to.name << ": " << shown(a) << " came back as " << shown(back);
                }
            }
        }
    }
}

// Black, mid grey, white and the darkest non-black grey are converted into every space.
TEST(CssSpace, GreysHaveAMissingHueAndMissingComponentsCountAsZero) {
    for (const Rgb8 grey : {Rgb8{0, 0, 0}, Rgb8{128, 128, 128}, Rgb8{255, 255, 255}, Rgb8{1, 1, 1}}) {
        for (const auto& s : pm::css::Spaces()) {
            const Colour c = Convert(pm::css::FromRgb8(grey), s.space);
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_EQ(c.missing[i], static_cast<int>(i) == s.hue) << s.name << " " << shown(c);
            // A grey with a missing hue still comes back as the same bytes.
            EXPECT_EQ(pm::css::ToRgb8(c), grey) << shown(c);
        }
    }
    // A hue is powerless only where a grey is: a faint colour keeps it.
    EXPECT_FALSE(Convert(pm::css::FromRgb8({128, 128, 129}), Space::Oklch).missing[2]);
    // rgb(128 128 129) is one step off grey, and both OKLCH and HSL must still report a hue for
    // it.
    EXPECT_FALSE(Convert(pm::css::FromRgb8({128, 128, 129}), Space::Hsl).missing[0]);

    // Hue and alpha flags are set (index 3 is alpha) while keeping a nonzero stored hue of 200.
    Colour none{Space::Oklch, {0.7, 0.15, 200}};
    none.missing = {false, false, true, true};
    // Reference: the same colour with hue 0, since a missing hue converts as if it were zero.
    const Colour zero_hue = Convert({Space::Oklch, {0.7, 0.15, 0}}, Space::Srgb);
    const Colour got = Convert(none, Space::Srgb);
    // Exact equality: the stored 200 must play no part once the hue is missing.
    EXPECT_EQ(got.c, zero_hue.c);
    EXPECT_TRUE(got.missing[3]);  // alpha's flag travels with it
    EXPECT_FALSE(got.missing[0] || got.missing[1] || got.missing[2]);
    // The same space is left as it is, missing flags and all.
    EXPECT_EQ(Convert(none, Space::Oklch).c[2], 200);
    EXPECT_TRUE(Convert(none, Space::Oklch).missing[2]);
}

// Checks which names `color()` accepts, which names interpolation accepts, and that the Spaces()
// table is consistent.
TEST(CssSpace, NamesColorAndInterpolationSpaces) {
    // The predefined `color()` spaces; "xyz" is an alias of "xyz-d65".
    const std::pair<const char*, Space> color_fn[] = {
        {"srgb", Space::Srgb},
        {"srgb-linear", Space::SrgbLinear},
        {"display-p3", Space::DisplayP3},
        {"a98-rgb", Space::A98Rgb},
        {"prophoto-rgb", Space::ProphotoRgb},
        {"rec2020", Space::Rec2020},
        {"xyz", Space::XyzD65},
        {"xyz-d50", Space::XyzD50},
        {"xyz-d65", Space::XyzD65},
        {"display-p3-linear", Space::DisplayP3Linear},
    };
    for (const auto& [name, space] : color_fn) {
        // Every `color()` name is also a valid interpolation space.
        EXPECT_EQ(pm::css::ColorFunctionSpace(name), space) << name;
        EXPECT_EQ(pm::css::InterpolationSpace(name), space) << name;
    }
    // Polar and Lab-family names are valid only as interpolation spaces, and their table name
    // matches the string exactly.
    for (const char* name : {"hsl", "hwb", "lab", "lch", "oklab", "oklch"}) {
        EXPECT_FALSE(pm::css::ColorFunctionSpace(name)) << name;
        ASSERT_TRUE(pm::css::InterpolationSpace(name)) << name;
        EXPECT_EQ(Info(*pm::css::InterpolationSpace(name)).name, name);
    }
    // Matching is exact: no case folding, no trimming, no short aliases, and the empty name is
    // refused.
    for (const char* name : {"", "SRGB", "rgb", "xyz-d60", "p3", "oklab "}) {
        EXPECT_FALSE(pm::css::ColorFunctionSpace(name)) << name;
        EXPECT_FALSE(pm::css::InterpolationSpace(name)) << name;
    }
    // Spaces() is indexed by enum value, and a space counts as polar exactly when it has a hue
    // index whose channel is labelled "h".
    for (std::size_t i = 0; i < pm::css::kSpaceCount; ++i) {
        const auto& s = pm::css::Spaces()[i];
        EXPECT_EQ(static_cast<std::size_t>(s.space), i);
        EXPECT_EQ(s.polar, s.hue >= 0);
        if (s.polar) {
            EXPECT_EQ(s.channels[static_cast<std::size_t>(s.hue)], "h");
        }
    }
}

// Outside sRGB: the wide spaces' primaries map onto the sRGB gamut's edge,
// their hue kept by the chroma reduction (not clipped to another hue).
TEST(CssSpace, WideGamutColoursAreMappedNotClipped) {
    // Each case pairs a wide-gamut primary with the byte triple that clamping each sRGB channel to
    // [0, 1] would give.
    const struct {
        Colour colour;
        Rgb8 clipped;  // what clipping each channel would give
    } cases[] = {
        {{Space::DisplayP3, {0, 1, 0}}, {0, 255, 0}},
        {{Space::Rec2020, {1, 0, 0}}, {255, 0, 0}},
        {{Space::A98Rgb, {0, 1, 0}}, {0, 255, 0}},
        {{Space::ProphotoRgb, {0, 0, 1}}, {0, 0, 255}},
    };
    // Each result is judged in OKLCH. The hue must stay within 5°, chroma must drop, lightness
    // must stay within 0.03, and the bytes must differ from the per-channel clip.
    for (const auto& c : cases) {
        const Rgb8 got = pm::css::ToRgb8(c.colour);
        const Colour want = Convert(c.colour, Space::Oklch);
        const Colour seen = Convert(pm::css::FromRgb8(got), Space::Oklch);
        // Circular hue distance, as in the round-trip test.
        double dh = std::fabs(seen.c[2] - want.c[2]);
        dh = std::min(dh, 360 - dh);
        EXPECT_LT(dh, 5) << shown(c.colour) << " gave hue " << seen.c[2];
        EXPECT_LT(seen.c[1], want.c[1]);
        EXPECT_NEAR(seen.c[0], want.c[0], 0.03);
        EXPECT_NE(got, c.clipped) << shown(c.colour);
    }
    // Lightness outside the range decides alone: OKLab L 1.2 gives white and Lab L −5 gives black,
    // whatever the chroma.
    EXPECT_EQ(pm::css::ToRgb8({Space::Oklab, {1.2, 0.3, 0}}), (Rgb8{255, 255, 255}));
    EXPECT_EQ(pm::css::ToRgb8({Space::Lab, {-5, 30, 0}}), (Rgb8{0, 0, 0}));
}

using pm::css::HueMethod;

// Returns a copy with all four flags replaced, alpha's being the last.
Colour with_missing(Colour c, std::array<bool, 4> missing) {
    c.missing = missing;
    return c;
}

// Hue fix-up per method, halfway between two OKLCH colours of the same
// lightness and chroma.
TEST(CssInterpolation, HueMethodsChooseTheArc) {
    // Each case interpolates halfway between two OKLCH colours that share lightness 0.6 and chroma
    // 0.1. For example, 10→350 Shorter crosses 0 for a midpoint of 0, while Longer takes the 340°
    // arc for 180. For 10→30 Longer, 30 drops to −330, so the midpoint is −160, which is 200.
    const struct {
        double from, to;
        HueMethod method;
        double mid;
    } cases[] = {
        {10, 350, HueMethod::Shorter, 0},    {350, 10, HueMethod::Shorter, 0},
        {10, 100, HueMethod::Shorter, 55},   {10, 350, HueMethod::Longer, 180},
        {10, 30, HueMethod::Longer, 200},    {120, 120, HueMethod::Longer, 300},
        {350, 10, HueMethod::Increasing, 0}, {10, 350, HueMethod::Increasing, 180},
        {10, 350, HueMethod::Decreasing, 0}, {350, 10, HueMethod::Decreasing, 180},
        {-30, 390, HueMethod::Shorter, 0},   {200, 20, HueMethod::Shorter, 110},
    };
    // Three more cases: 120→120 Longer turns a full 360° to reach 300, and −30→390 normalises to
    // 330→30 for a midpoint of 0. In 200→20 Shorter the gap is exactly 180°, which is left
    // unadjusted, so the midpoint is 110.
    for (const auto& c : cases) {
        const Colour mid = pm::css::Interpolate({Space::Oklch, {0.6, 0.1, c.from}}, {Space::Oklch, {0.6, 0.1, c.to}},
                                                0.5, Space::Oklch, c.method);
        // Hues are expected already normalised into [0, 360), since 0 and 360 would not pass a
        // 1e-9 check.
        EXPECT_NEAR(mid.c[2], c.mid, 1e-9) << c.from << " -> " << c.to << " " << HueMethodName(c.method);
        // Both ends have chroma 0.1, so the hue fix-up must not disturb the other channels.
        EXPECT_NEAR(mid.c[1], 0.1, 1e-12);
    }
    // Rectangular spaces have no hue to fix: every method gives the same.
    const Colour a = pm::css::FromRgb8({255, 0, 0}), b = pm::css::FromRgb8({0, 0, 255});
    // OKLab has no hue channel, so the method argument must have no effect on the result.
    EXPECT_EQ(pm::css::Interpolate(a, b, 0.3, Space::Oklab, HueMethod::Longer).c,
              pm::css::Interpolate(a, b, 0.3, Space::Oklab, HueMethod::Shorter).c);
}

TEST(CssInterpolation, AlphaIsPremultiplied) {
    Colour red = pm::css::FromRgb8({255, 0, 0});
    Colour clear_blue = pm::css::FromRgb8({0, 0, 255}, 0);
    // A fully transparent end adds no colour, only transparency.
    const Colour mid = pm::css::Interpolate(red, clear_blue, 0.5, Space::Srgb);
    EXPECT_DOUBLE_EQ(mid.alpha, 0.5);
    EXPECT_EQ(mid.c, (std::array<double, 3>{1, 0, 0}));
    // 0.25 * 1 * 0.8 of red against 0.75 * 0.5 * 0.2 of blue, over alpha 0.625.
    red.alpha = 0.8;
    clear_blue.alpha = 0.5;
    // At t = 0.75, alpha is 0.25·0.8 + 0.75·0.5 = 0.575. Red is 0.25·0.8·1 / 0.575 and blue is
    // 0.75·0.5·1 / 0.575.
    const Colour q = pm::css::Interpolate(red, clear_blue, 0.75, Space::Srgb);
    EXPECT_DOUBLE_EQ(q.alpha, 0.575);
    EXPECT_NEAR(q.c[0], 0.25 * 0.8 / 0.575, 1e-15);
    EXPECT_NEAR(q.c[2], 0.75 * 0.5 / 0.575, 1e-15);
    // The hue is not premultiplied.
    const Colour h =
        pm::css::Interpolate({Space::Hsl, {40, 100, 50}, 0.2}, {Space::Hsl, {80, 100, 50}, 1}, 0.5, Space::Hsl);
    // Hues 40 and 80 average to 60 although the alphas are 0.2 and 1. Saturation is 100 at both
    // ends, so it stays 100 after premultiplying and dividing back.
    EXPECT_DOUBLE_EQ(h.c[0], 60);
    EXPECT_DOUBLE_EQ(h.c[1], 100);
}

// A channel missing on one end takes blue's value in the target space at every t.
TEST(CssInterpolation, MissingComponentsTakeTheOtherColoursValue) {
    const Colour blue = pm::css::FromRgb8({0, 0, 255});
    // Blue's values in each target space are what the missing channels must equal.
    const Colour blue_lch = Convert(blue, Space::Lch), blue_xyz = Convert(blue, Space::XyzD65);
    const Colour blue_oklch = Convert(blue, Space::Oklch);
    const struct {
        const char* what;
        Colour a;
        Space in;
        std::size_t channel;  // of `in`, where the result must be blue's
        double want;
    } cases[] = {
        {"same space", with_missing({Space::Lch, {60, 30, 10}}, {false, false, true, false}), Space::Lch, 2,
         blue_lch.c[2]},
        {"hue into another polar space", with_missing({Space::Oklch, {0.6, 0.1, 10}}, {false, false, true, false}),
         Space::Lch, 2, blue_lch.c[2]},
        {"red into x", with_missing({Space::Srgb, {0.3, 0.5, 0.5}}, {true, false, false, false}), Space::XyzD65, 0,
         blue_xyz.c[0]},
        {"lightness of lab into oklch", with_missing({Space::Lab, {40, 20, 30}}, {true, false, false, false}),
         Space::Oklch, 0, blue_oklch.c[0]},
        {"saturation into chroma", with_missing({Space::Hsl, {40, 50, 50}}, {false, true, false, false}), Space::Oklch,
         1, blue_oklch.c[1]},
        {"a grey's hue", pm::css::FromRgb8({200, 200, 200}), Space::Oklch, 2, blue_oklch.c[2]},
        {"a grey's hue in hsl", pm::css::FromRgb8({20, 20, 20}), Space::Hsl, 0, 240},
    };
    // At t = 0, 0.3 and 1 the result must equal blue's value, since both ends then carry the same
    // number there.
    for (const auto& c : cases) {
        for (const double t : {0.0, 0.3, 1.0}) {
            const Colour got = pm::css::Interpolate(c.a, blue, t, c.in);
            EXPECT_FALSE(got.missing[c.channel]) << c.what;
            EXPECT_NEAR(got.c[c.channel], c.want, 1e-9) << c.what << " at " << t << ": " << shown(got);
        }
    }
    // Whiteness and blackness have no analogues: converted, they are present.
    const Colour hwb = with_missing({Space::Hwb, {40, 20, 30}}, {false, true, false, false});
    const Colour got = pm::css::Interpolate(hwb, blue, 0, Space::Srgb);
    EXPECT_EQ(got.c, Convert(hwb, Space::Srgb).c);
    // Missing in both: missing in the result; alpha alike.
    const Colour both = pm::css::Interpolate(
        with_missing({Space::Oklch, {0.5, 0.1, 30}, 0.4}, {false, true, false, true}),
        with_missing({Space::Oklch, {0.7, 0.2, 90}, 1}, {false, true, false, true}), 0.5, Space::Oklch);
    EXPECT_EQ(both.missing, (std::array<bool, 4>{false, true, false, true}));
    // Alpha missing on one end only takes the other end's 0.6, whatever t is.
    const Colour one =
        pm::css::Interpolate(with_missing({Space::Oklch, {0.5, 0.1, 30}, 0.4}, {false, false, false, true}),
                             {Space::Oklch, {0.7, 0.2, 90}, 0.6}, 0.25, Space::Oklch);
    EXPECT_FALSE(one.missing[3]);
    EXPECT_DOUBLE_EQ(one.alpha, 0.6);
}

// Checks Mix against Interpolate. t is pb / (pa + pb), and an omitted percentage is 100 minus the
// other, or 50 each if both are omitted. When the sum is below 100, alpha is scaled by sum/100;
// for 20 and 60, t is 0.75 and alpha is scaled by 0.8. Sums above 100 only normalise, so 60 and 60
// give t = 0.5 with no scaling.
TEST(CssInterpolation, MixNormalisesThePercentages) {
    const Colour a{Space::Oklab, {0.3, 0.1, -0.1}, 0.9}, b{Space::Oklab, {0.8, -0.05, 0.2}, 0.5};
    const struct {
        std::optional<double> pa, pb;
        double t, alpha_scale;
    } cases[] = {
        {std::nullopt, std::nullopt, 0.5, 1},
        {30, std::nullopt, 0.7, 1},
        {std::nullopt, 30, 0.3, 1},
        {20, 60, 0.75, 0.8},
        {60, 60, 0.5, 1},
        {0, 25, 1, 0.25},
        {100, 0, 0, 1},
    };
    for (const auto& c : cases) {
        const auto got = pm::css::Mix(Space::Oklab, HueMethod::Shorter, a, c.pa, b, c.pb);
        ASSERT_TRUE(got);
        const Colour want = pm::css::Interpolate(a, b, c.t, Space::Oklab);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got->c[i], want.c[i], 1e-15) << c.t;
        EXPECT_NEAR(got->alpha, want.alpha * c.alpha_scale, 1e-15) << c.t;
    }
    // Percentages summing to zero give no result.
    EXPECT_FALSE(pm::css::Mix(Space::Oklab, HueMethod::Shorter, a, 0.0, b, 0.0));
}

}  // namespace
