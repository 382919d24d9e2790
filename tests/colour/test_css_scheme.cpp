/*
 * Tests colour steps, schemes and gradient text. Steps(a, b, n, space, hue) must equal Interpolate
 * at positions i / (n - 1), give n colours for n from 2 to 256, and give none outside that range.
 * Scheme turns the oklch hue by fixed angles and keeps lightness and chroma exactly. A colour
 * whose chroma is too small to have a hue has no such scheme, only Monochrome. GradientCss writes
 * a linear-gradient() head from the trimmed colour texts, followed by the hex of each step.
 */
#include "colour/css_scheme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "colour/css_forms.h"

namespace {

using pm::css::Colour;
using pm::css::HueMethod;
using pm::css::SchemeKind;
using pm::css::Space;

// With five steps the positions are 0, 0.25, 0.5, 0.75 and 1. Components are compared exactly, so
// Steps must reach each colour by Interpolate's own arithmetic.
TEST(CssSteps, StepsAreTheInterpolationAtEqualPositions) {
    const Colour a = pm::css::FromRgb8({255, 128, 0}), b = pm::css::FromRgb8({0, 0, 128});
    for (const auto& s : pm::css::Spaces()) {
        for (const HueMethod hue : {HueMethod::Shorter, HueMethod::Longer}) {
            const auto steps = pm::css::Steps(a, b, 5, s.space, hue);
            ASSERT_EQ(steps.size(), 5u);
            for (int i = 0; i < 5; ++i) {
                const Colour want = pm::css::Interpolate(a, b, i / 4.0, s.space, hue);
                EXPECT_EQ(steps[static_cast<std::size_t>(i)].c, want.c) << s.name << " " << i;
                EXPECT_EQ(steps[static_cast<std::size_t>(i)].space, s.space);
            }
            // The ends are the two colours themselves.
            EXPECT_EQ(pm::css::ToRgb8(steps.front()), (pm::css::Rgb8{255, 128, 0})) << s.name;
            EXPECT_EQ(pm::css::ToRgb8(steps.back()), (pm::css::Rgb8{0, 0, 128})) << s.name;
        }
    }
    // Two steps is the smallest count accepted.
    EXPECT_EQ(pm::css::Steps(a, b, 2, Space::Oklab).size(), 2u);
    EXPECT_EQ(pm::css::Steps(a, b, 256, Space::Oklab).size(), 256u);
    // One step and 257 steps both fall outside the accepted range and give an empty list.
    EXPECT_TRUE(pm::css::Steps(a, b, 1, Space::Oklab).empty());
    EXPECT_TRUE(pm::css::Steps(a, b, 257, Space::Oklab).empty());
    // The long way round passes other hues than the short one.
    EXPECT_NE(pm::css::ToRgb8(pm::css::Steps(a, b, 3, Space::Oklch, HueMethod::Longer)[1]),
              pm::css::ToRgb8(pm::css::Steps(a, b, 3, Space::Oklch)[1]));
}

// Each expected hue is the original plus the turn, with 360 added before fmod so that negative
// turns stay in 0 to 360. For example, -30 on a hue of 10 gives 340.
TEST(CssScheme, KindsTurnTheOklchHueAndKeepLightnessAndChroma) {
    const Colour colour = pm::css::FromRgb8({102, 51, 153});
    const Colour lch = pm::css::Convert(colour, Space::Oklch);
    const struct {
        SchemeKind kind;
        std::vector<double> turns;
    } cases[] = {
        {SchemeKind::Complementary, {0, 180}},     {SchemeKind::Analogous, {-30, 0, 30}},
        {SchemeKind::Triadic, {0, 120, 240}},      {SchemeKind::Split, {0, 150, 210}},
        {SchemeKind::Tetradic, {0, 90, 180, 270}},
    };
    for (const auto& c : cases) {
        const auto scheme = pm::css::Scheme(colour, c.kind);
        ASSERT_TRUE(scheme) << SchemeKindName(c.kind);
        ASSERT_EQ(scheme->size(), c.turns.size());
        for (std::size_t i = 0; i < c.turns.size(); ++i) {
            const Colour& got = (*scheme)[i];
            EXPECT_EQ(got.space, Space::Oklch);
            EXPECT_EQ(got.c[0], lch.c[0]);
            EXPECT_EQ(got.c[1], lch.c[1]);
            EXPECT_NEAR(got.c[2], std::fmod(lch.c[2] + c.turns[i] + 360, 360), 1e-9) << SchemeKindName(c.kind);
        }
    }
    const auto mono = pm::css::Scheme(colour, SchemeKind::Monochrome);
    ASSERT_TRUE(mono);
    ASSERT_EQ(mono->size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        // Monochrome keeps chroma and hue and sets lightness to 0.30, 0.45, 0.60, 0.75 and 0.90.
        EXPECT_NEAR((*mono)[i].c[0], 0.30 + 0.15 * static_cast<double>(i), 1e-15);
        EXPECT_EQ((*mono)[i].c[1], lch.c[1]);
        EXPECT_EQ((*mono)[i].c[2], lch.c[2]);
    }
}

// Mid grey and black have no hue to turn, so every hue-turning kind gives no scheme. Monochrome
// still gives colours, and each one must come back as equal channels.
TEST(CssScheme, AnAchromaticColourHasOnlyItsGreys) {
    for (const pm::css::Rgb8 grey : {pm::css::Rgb8{128, 128, 128}, pm::css::Rgb8{0, 0, 0}}) {
        for (const SchemeKind kind : {SchemeKind::Complementary, SchemeKind::Analogous, SchemeKind::Triadic,
                                      SchemeKind::Split, SchemeKind::Tetradic})
            EXPECT_FALSE(pm::css::Scheme(pm::css::FromRgb8(grey), kind)) << SchemeKindName(kind);
        const auto mono = pm::css::Scheme(pm::css::FromRgb8(grey), SchemeKind::Monochrome);
        ASSERT_TRUE(mono);
        for (const Colour& c : *mono) {
            const auto rgb = pm::css::ToRgb8(c);
            EXPECT_TRUE(rgb.r == rgb.g && rgb.g == rgb.b) << c.c[0];
        }
    }
    // Just above the limit a colour has a hue, and a scheme.
    EXPECT_TRUE(pm::css::Scheme({Space::Oklch, {0.5, 0.00011, 40}}, SchemeKind::Triadic));
    // An oklch chroma of 0.00011 counts as having a hue and 0.00009 does not, so the limit lies
    // between the two.
    EXPECT_FALSE(pm::css::Scheme({Space::Oklch, {0.5, 0.00009, 40}}, SchemeKind::Triadic));
}

// The hue method is written only for a space with a hue and only when it is not shorter. Srgb with
// longer and xyz-d65 with increasing therefore name no method, while hsl with decreasing does. The
// head ends in a newline, then come the steps joined by ", ", then a final newline.
TEST(CssSteps, GradientCssNamesTheSpaceTheHueMethodAndListsTheSteps) {
    const Colour a = pm::css::FromRgb8({255, 0, 0}), b = pm::css::FromRgb8({0, 0, 255});
    const struct {
        Space space;
        HueMethod hue;
        const char* head;
    } cases[] = {
        {Space::Srgb, HueMethod::Shorter, "linear-gradient(in srgb, red, #00f)\n"},
        {Space::Srgb, HueMethod::Longer, "linear-gradient(in srgb, red, #00f)\n"},  // no hue, no method
        {Space::Oklch, HueMethod::Shorter, "linear-gradient(in oklch, red, #00f)\n"},
        {Space::Hsl, HueMethod::Decreasing, "linear-gradient(in hsl decreasing hue, red, #00f)\n"},
        {Space::XyzD65, HueMethod::Increasing, "linear-gradient(in xyz-d65, red, #00f)\n"},
    };
    for (const auto& c : cases) {
        const auto steps = pm::css::Steps(a, b, 4, c.space, c.hue);
        std::string list;
        // Builds the expected list from the steps' own 8-bit hex, so this case tests the layout
        // rather than the colours.
        for (const auto& s : steps) list += (list.empty() ? "" : ", ") + pm::css::HexOf(pm::css::ToRgb8(s));
        // Blanks around the texts are not part of them.
        EXPECT_EQ(pm::css::GradientCss(" \tred ", "#00f\n", steps, c.space, c.hue), c.head + list + "\n");
    }
    // Hand-checked: the sRGB middle of red and blue, 127.5, halves up.
    EXPECT_EQ(pm::css::GradientCss("red", "blue", pm::css::Steps(a, b, 3, Space::Srgb), Space::Srgb),
              "linear-gradient(in srgb, red, blue)\n#ff0000, #800080, #0000ff\n");
}

// Each name must map to a kind and back to the same text. Matching is exact: "Triadic" in capitals
// is refused, as is an unknown name.
TEST(CssScheme, NamesItsKinds) {
    for (const char* name : {"complementary", "analogous", "triadic", "split", "tetradic", "monochrome"}) {
        const auto kind = pm::css::SchemeKindNamed(name);
        ASSERT_TRUE(kind) << name;
        EXPECT_EQ(pm::css::SchemeKindName(*kind), name);
    }
    EXPECT_FALSE(pm::css::SchemeKindNamed("Triadic"));
    EXPECT_FALSE(pm::css::SchemeKindNamed("square"));
}

}  // namespace
