/*
 * Tests the contrast helpers on colours parsed from CSS texts: Ratio between two colours,
 * RatioText truncating it to two decimals, VerdictsOf applying the AA and AAA thresholds to the
 * unrounded ratio, Suggest moving a failing foreground's OKLCH lightness away from the background
 * while keeping hue and chroma, and ReadableShade lightening a design colour until it reads on a
 * dark window.
 */
#include "colour/contrast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using pm::css::Rgb8;

Rgb8 parse(const std::string& text) {
    Rgb8 c;
    EXPECT_TRUE(pm::css::Parse(text, c)) << text;
    return c;
}

TEST(Contrast, RatioTextAndVerdicts) {
    struct Case {
        const char *a, *b, *text;
        bool aa_normal, aa_large, aaa_normal, aaa_large;
    };
    // Rows sit just either side of the thresholds 3, 4.5 and 7: the text is truncated while the
    // verdicts use the exact ratio, so 4.49994 prints "4.49" and fails AA normal.
    const Case cases[] = {
        {"#777", "white", "4.47", false, true, false, false},  // 4.478: down, not to nearest
        {"white", "#777", "4.47", false, true, false, false},  // lighter over darker either way
        {"black", "white", "21.00", true, true, true, true},      {"#abc", "#abc", "1.00", false, false, false, false},
        {"#d33980", "white", "4.49", false, true, false, false},   // 4.49994 fails AA
        {"#ec1400", "white", "4.50", true, true, false, true},     // 4.50003 passes
        {"#b178ff", "white", "2.99", false, false, false, false},  // 2.99999 misses AA large
        {"#767676", "white", "4.54", true, true, false, true},
    };
    for (const Case& c : cases) {
        const double ratio = pm::contrast::Ratio(parse(c.a), parse(c.b));
        const auto v = pm::contrast::VerdictsOf(ratio);
        EXPECT_EQ(pm::contrast::RatioText(ratio), c.text) << c.a << " " << c.b;
        EXPECT_EQ(v.aa_normal, c.aa_normal) << c.a << " " << c.b;
        EXPECT_EQ(v.aa_large, c.aa_large) << c.a << " " << c.b;
        EXPECT_EQ(v.aaa_normal, c.aaa_normal) << c.a << " " << c.b;
        EXPECT_EQ(v.aaa_large, c.aaa_large) << c.a << " " << c.b;
    }
}

// Ratios 1e-12 below a threshold must not print as that threshold: nearest rounding would print
// 4.5 − 1e-12 as "4.50", which reads as a pass.
TEST(Contrast, PrintedThresholdAlwaysPasses) {
    const double ratios[] = {4.5 - 1e-12, 3 - 1e-12, 7 - 1e-12, 4.5, 3, 7};
    for (const double r : ratios) {
        const double printed = std::stod(pm::contrast::RatioText(r));
        for (const double t : {3.0, 4.5, 7.0})
            if (printed >= t) {
                EXPECT_GE(r, t) << pm::contrast::RatioText(r);
            }
    }
}

TEST(Contrast, SuggestKeepsHueAndChromaAndPasses) {
    struct Case {
        const char *a, *b;
    };
    // Each pair fails AA normal as given, so Suggest must move the foreground.
    const Case moved[] = {{"#777", "white"}, {"#777", "#888"}, {"#3a7bd5", "#1e1e1e"}, {"#c06040", "white"}};
    for (const Case& c : moved) {
        const Rgb8 a = parse(c.a), b = parse(c.b);
        const auto s = pm::contrast::Suggest(a, b);
        ASSERT_TRUE(s.has_value()) << c.a << " " << c.b;
        EXPECT_GE(pm::contrast::Ratio(*s, b), pm::contrast::kAaNormal) << c.a << " " << c.b;
        const auto from = pm::css::ToOklch(a), to = pm::css::ToOklch(*s);
        EXPECT_NEAR(to.c, from.c, 0.01) << c.a << " " << c.b;
        // Below chroma 0.02 the hue angle is barely defined, so it is only checked for coloured
        // inputs.
        if (from.c > 0.02) {
            EXPECT_NEAR(to.h, from.h, 3.0) << c.a << " " << c.b;
        }
        // Moved away from the background, not past it.
        const bool b_lighter = pm::contrast::Luminance(b) > pm::contrast::Luminance(a);
        // On a lighter background the suggestion must be darker than the input, and lighter on a
        // darker one.
        EXPECT_EQ(to.l < from.l, b_lighter) << c.a << " " << c.b;
    }
    const Rgb8 passing = parse("#595959");
    // A foreground that already passes comes back unchanged.
    EXPECT_EQ(pm::contrast::Suggest(passing, parse("white")), passing);
    // Pure red's chroma exists at no lightness far enough from blue.
    EXPECT_FALSE(pm::contrast::Suggest(parse("red"), parse("blue")).has_value());
}

TEST(Contrast, SuggestIsTheNearestLightness) {
    // Every grey between #777 and the suggestion fails on white.
    const auto s = pm::contrast::Suggest(parse("#777"), parse("white"));
    ASSERT_TRUE(s.has_value());
    // Every grey from one step lighter than the suggestion up to 0x77 must fail on white, so no
    // passing grey lies nearer the input.
    for (int v = s->r + 1; v <= 0x77; ++v) {
        const Rgb8 grey{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v)};
        EXPECT_LT(pm::contrast::Ratio(grey, parse("white")), pm::contrast::kAaNormal) << v;
    }
    // A grey input stays grey: all three channels equal.
    EXPECT_EQ(s->r, s->g);
    EXPECT_EQ(s->g, s->b);
}

TEST(Contrast, ReadableShadesOfTheDesignColoursOnDarkWindows) {
    // The label colours the windows fix, on the window colours of dark
    // palettes (Fusion's, Breeze's, Adwaita's, black).
    const char* designs[] = {"#ff0000", "#008000", "#0000ff", "#000080"};
    const char* windows[] = {"#353535", "#31363b", "#242424", "#000000"};
    for (const char* d : designs)
        for (const char* w : windows) {
            const Rgb8 design = parse(d), window = parse(w);
            // The shade must pass AA normal, keep the design hue within 4 degrees, be no darker,
            // and keep chroma above 0.05.
            const Rgb8 shade = pm::contrast::ReadableShade(design, window);
            EXPECT_GE(pm::contrast::Ratio(shade, window), pm::contrast::kAaNormal) << d << " on " << w;
            const auto from = pm::css::ToOklch(design), to = pm::css::ToOklch(shade);
            EXPECT_NEAR(to.h, from.h, 4.0) << d << " on " << w;  // the same hue
            EXPECT_GE(to.l, from.l) << d << " on " << w;         // lighter, or as it was
            EXPECT_GT(to.c, 0.05) << d << " on " << w;           // still a colour, not a grey
        }
    // Where the design colour reads already, it stays.
    EXPECT_EQ(pm::contrast::ReadableShade(parse("#ff0000"), parse("#000000")), parse("#ff0000"));
    EXPECT_EQ(pm::contrast::ReadableShade(parse("#000080"), parse("#efefef")), parse("#000080"));
    // A grey keeps no hue: a lighter grey.
    const Rgb8 grey = pm::contrast::ReadableShade(parse("#404040"), parse("#353535"));
    // The result is a grey that passes AA normal on the window.
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_GE(pm::contrast::Ratio(grey, parse("#353535")), pm::contrast::kAaNormal);
}

}  // namespace
