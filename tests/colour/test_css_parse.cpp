/*
 * Tests the CSS colour parser from the outside. Each accepted text is read twice, once by
 * ParseColour into a Colour and then ToRgb8, and once by Parse straight into an Rgb8, and both
 * results must agree. ParseOptions::dark selects the second colour of light-dark(). A refusal must
 * do one of two things: start its message with "depends on the page: " for values only a document
 * could resolve, or name the syntax fault in one line without that prefix. In both cases the
 * output colour is left unchanged.
 */
#include "colour/css_colour.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <utility>

namespace pm::css {
// Declared inside pm::css so that gtest finds it by argument-dependent lookup and prints a failing
// Rgb8 as #rrggbb. Eight bytes hold '#', six hex digits and the terminator, because %02x of a
// uint8_t never prints more than two digits.
void PrintTo(const Rgb8& c, std::ostream* os) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    *os << buf;
}
}  // namespace pm::css

namespace {

using pm::css::Rgb8;

// Unpacks 0xRRGGBB. Each cast keeps the low eight bits after the shift, so 0x4000bf gives r 0x40,
// g 0x00 and b 0xbf.
constexpr Rgb8 rgb(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

// One accepted text with the 8-bit colour and the alpha (0 to 1) it must read as.
struct Case {
    const char* text;
    Rgb8 colour;
    double alpha;
};

// Checks both entry points on the same text and options. An ASSERT failing here returns from this
// helper only, so a caller looping over cases still goes on to the next one.
void expect_reads(const Case& c, const pm::css::ParseOptions& options = {}) {
    pm::css::Colour colour;
    std::string error;
    ASSERT_TRUE(pm::css::ParseColour(c.text, colour, &error, options)) << c.text << ": " << error;
    EXPECT_EQ(pm::css::ToRgb8(colour), c.colour) << c.text;
    // The tolerance allows for alphas such as 128 / 255 that no short decimal in the table can
    // match exactly.
    EXPECT_NEAR(colour.alpha, c.alpha, 1e-12) << c.text;
    Rgb8 eight;
    // Passes no error string: this second path checks only success and the colour.
    ASSERT_TRUE(pm::css::Parse(c.text, eight, nullptr, options)) << c.text;
    EXPECT_EQ(eight, c.colour) << c.text;
}

// Each value worked out by hand: 127.5 rounds up to 128 (0x80), a quarter of
// 255 is 63.75 (0x40), three quarters 191.25 (0xbf).
TEST(CssParse, ReadsWhatBrowsersRead) {
    // A missing closing parenthesis at the end of the text is accepted, comments count as blanks,
    // and escapes in a name are resolved before lookup. In color-mix, "red 25%, blue" leaves blue
    // 75%: 0.25 * 255 = 63.75 gives 0x40, and 0.75 * 255 = 191.25 gives 0xbf. With 20% and 20% the
    // weights are rescaled to half each, and the 40% total becomes the alpha 0.4.
    const Case cases[] = {
        {"transparent", rgb(0x000000), 0},
        {"TransParent", rgb(0x000000), 0},
        {"#abc /* x */", rgb(0xaabbcc), 1},
        {"/**/red/**/", rgb(0xff0000), 1},
        {"rgb(/**/1/**/2/**/3/**/)", rgb(0x010203), 1},
        {"#ff800080", rgb(0xff8000), 128 / 255.0},
        {"rgb(1 2 3", rgb(0x010203), 1},
        {"rgb(1, 2, 3", rgb(0x010203), 1},
        {"rgb(1 2 3 / 0.5", rgb(0x010203), 0.5},
        {"r\\65 d", rgb(0xff0000), 1},
        {"\\72 gb(1 2 3)", rgb(0x010203), 1},
        {"rgb(1e999 0 0)", rgb(0xff0000), 1},
        {"rgb(-1e999 1e-999 0)", rgb(0x000000), 1},
        {"rgb(calc(255) 0 0)", rgb(0xff0000), 1},
        {"rgb(calc(100% / 2) 0 0)", rgb(0x800000), 1},
        {"rgb(calc(50%), 0%, 0%)", rgb(0x800000), 1},
        {"rgb(calc(127.5), 0, 0, calc(1 / 4))", rgb(0x800000), 0.25},
        {"rgb(min(255, 300) max(0, -5) clamp(0, 128, 255))", rgb(0xff0080), 1},
        {"rgb(calc(infinity) 0 calc(-infinity))", rgb(0xff0000), 1},
        {"rgb(calc(NaN) 0 0)", rgb(0x000000), 1},
        {"rgb(0 0 0 / calc(50% + 10%))", rgb(0x000000), 0.6},
        {"rgb(0 0 0 / 150%)", rgb(0x000000), 1},
        {"rgb(0 0 0 / none)", rgb(0x000000), 0},
        {"hsl(calc(1turn / 3) 100% 50%)", rgb(0x00ff00), 1},
        {"hsl(calc(120) 100% 50%)", rgb(0x00ff00), 1},
        {"hsl(atan2(1, 0) 100% 50%)", rgb(0x80ff00), 1},  // 90deg
        {"hsl(calc(-240deg), 100%, 50%)", rgb(0x00ff00), 1},
        {"color(srgb calc(1 / 2) 0 0)", rgb(0x800000), 1},
        {"color(srgb 50% 0 0 / 25%)", rgb(0x800000), 0.25},
        {"color-mix(in srgb, red, blue)", rgb(0x800080), 1},
        {"color-mix(in srgb, red 25%, blue)", rgb(0x4000bf), 1},
        {"color-mix(in srgb, 25% red, blue)", rgb(0x4000bf), 1},
        {"color-mix(in srgb, red, 75% blue)", rgb(0x4000bf), 1},
        {"color-mix(in srgb, red 20%, blue 20%)", rgb(0x800080), 0.4},
        {"color-mix(in srgb, red, transparent)", rgb(0xff0000), 0.5},  // premultiplied
        {"color-mix(in srgb, red calc(25%), blue)", rgb(0x4000bf), 1},
        {"color-mix(in srgb, red 0%, blue 0%)", rgb(0x800080), 0},  // half and half, and none of it shows
        {"rgb(-webkit-calc(255) 0 0)", rgb(0xff0000), 1},
        {"hwb(0 150% 50%)", rgb(0xbfbfbf), 1},             // the grey 150 / 200
        {"color(srgb 1e308 0.5 0.25)", rgb(0xffffff), 1},  // lighter than white, not clipped to red
        {"color(srgb -1e400 0.5 0.25)", rgb(0x000000), 1},
        {"hsl(1e400 100% 50%)", rgb(0xff0000), 1},  // a hue beyond a double is 0
        {"hsl(calc(-infinity) 100% 50%)", rgb(0xff0000), 1},
        {"hsl(30 150% 100%)", rgb(0xffffff), 1},                    // lightness clamped to 100%
        {"hsl(30 150% 50%)", rgb(0xff8000), 1},                     // (1.25, 0.5, -0.25) clipped
        {"hsl(none 200% 50% / 0.5)", rgb(0xff0000), 0.5},           // (1.5, -0.5, -0.5) clipped
        {"rgb(from #fafafa calc(r + 100) g b)", rgb(0xffffff), 1},  // 350 is kept: lighter than white
        {"color-mix(in hsl, red, lime)", rgb(0xffff00), 1},
        {"color-mix(in hsl shorter hue, red, lime)", rgb(0xffff00), 1},
        {"color-mix(in hsl longer hue, red, lime)", rgb(0x0000ff), 1},
        {"color-mix(in hsl increasing hue, red, lime)", rgb(0xffff00), 1},
        {"color-mix(in hsl decreasing hue, red, lime)", rgb(0x0000ff), 1},
        {"color-mix(in hsl, white, red)", rgb(0xdf9f9f), 1},  // white's hue is missing: red's is taken
        {"COLOR-MIX(IN SRGB, RED, BLUE)", rgb(0x800080), 1},
        {"rgb(from red r g b)", rgb(0xff0000), 1},
        {"rgb(from #102030 b g r)", rgb(0x302010), 1},
        {"rgb(from red calc(r / 2) g b / 0.5)", rgb(0x800000), 0.5},
        {"rgb(from red 50% 0 0)", rgb(0x800000), 1},
        {"rgb(from rgb(0 0 0 / 0.3) r g b)", rgb(0x000000), 0.3},
        {"rgb(from rgb(0 0 0 / 0.3) r g b / calc(alpha * 2))", rgb(0x000000), 0.6},
        {"rgb(from red R G B / ALPHA)", rgb(0xff0000), 1},
        {"hsl(from red calc(h + 120) s l)", rgb(0x00ff00), 1},
        {"hsl(from red h s calc(l / 2))", rgb(0x800000), 1},
        {"hwb(from white h w b)", rgb(0xffffff), 1},
        {"oklch(from #ff8000 l c h)", rgb(0xff8000), 1},
        {"oklab(from #ff8000 l a b)", rgb(0xff8000), 1},
        {"lab(from #123456 l a b)", rgb(0x123456), 1},
        {"lch(from #123456 l c h)", rgb(0x123456), 1},
        {"color(from red srgb r g b)", rgb(0xff0000), 1},
        {"color(from red xyz x y z)", rgb(0xff0000), 1},
        {"color(from red srgb-linear g r b)", rgb(0x00ff00), 1},
        {"rgb(from color-mix(in srgb, red, blue) r g b)", rgb(0x800080), 1},
        {"color-mix(in srgb, rgb(from red r g b), light-dark(blue, red))", rgb(0x800080), 1},
        {"light-dark(red, blue)", rgb(0xff0000), 1},
        {"light-dark(red, currentcolor)", rgb(0xff0000), 1},  // the other colour is not needed
    };
    // Each case is checked with default options, that is, the light side of light-dark().
    for (const auto& c : cases) expect_reads(c);
}

// Without "in SPACE" color-mix() mixes in oklab.
TEST(CssParse, ColorMixMixesInOklabByDefault) {
    // The leading "30% #123456" is expected to mean the same as the trailing "#123456 30%".
    for (const auto& [plain, in_oklab] : {std::pair{"color-mix(red, blue)", "color-mix(in oklab, red, blue)"},
                                          std::pair{"color-mix(30% #123456, hsl(200 50% 50% / 0.5))",
                                                    "color-mix(in oklab, #123456 30%, hsl(200 50% 50% / 0.5))"}}) {
        pm::css::Colour a, b;
        std::string error;
        ASSERT_TRUE(pm::css::ParseColour(plain, a, &error)) << plain << ": " << error;
        ASSERT_TRUE(pm::css::ParseColour(in_oklab, b, &error)) << in_oklab << ": " << error;
        // Space, components and alpha are compared exactly, not after rounding to 8 bits, so the
        // two texts must take the same arithmetic.
        EXPECT_EQ(a.space, b.space);
        EXPECT_EQ(a.c, b.c);
        EXPECT_EQ(a.alpha, b.alpha);
        // The sRGB midpoint of red and blue is #800080. An oklab mix of the same colours must land
        // elsewhere once brought to 8 bits.
        EXPECT_NE(pm::css::ToRgb8(a), pm::css::ToRgb8(pm::css::FromRgb8({128, 0, 128})));  // not an sRGB mix
    }
}

// In each RGB-based predefined space 1 1 1 is white and 0 0 0 is black. The xyz spaces are checked
// only at black, which is 0 0 0 in each of them.
TEST(CssParse, EveryPredefinedSpaceHasBlackAndWhite) {
    for (const char* space : {"srgb", "srgb-linear", "display-p3", "a98-rgb", "prophoto-rgb", "rec2020"}) {
        // The temporary string lives until the end of the full expression, so c_str() stays valid
        // for the whole expect_reads call.
        expect_reads({(std::string("color(") + space + " 1 1 1)").c_str(), rgb(0xffffff), 1});
        expect_reads({(std::string("color(") + space + " 0 0 0 / 0.5)").c_str(), rgb(0x000000), 0.5});
    }
    for (const char* space : {"xyz", "xyz-d65", "xyz-d50"})
        expect_reads({(std::string("color(") + space + " 0 0 0)").c_str(), rgb(0x000000), 1});
}

// In dark mode the first colour is never used, so currentcolor there is not refused. In the mix,
// white and black are chosen, and their sRGB midpoint 127.5 rounds to 0x80 grey.
TEST(CssParse, DarkReadsTheSecondColourOfLightDark) {
    pm::css::ParseOptions dark;
    dark.dark = true;
    expect_reads({"light-dark(red, blue)", rgb(0x0000ff), 1}, dark);
    expect_reads({"light-dark(currentcolor, blue)", rgb(0x0000ff), 1}, dark);
    expect_reads({"color-mix(in srgb, light-dark(red, white), light-dark(red, black))", rgb(0x808080), 1}, dark);
}

// Covers system colours, the CSS-wide keywords in any case, var(), env() and attr(). It also
// covers page-dependent values nested inside color-mix(), a relative colour and light-dark().
TEST(CssParse, RefusesWhatDependsOnThePageWithThatReason) {
    pm::css::ParseOptions dark;
    dark.dark = true;
    const char* texts[] = {
        "currentcolor",
        "CurrentColor",
        "Canvas",
        "canvastext",
        "LinkText",
        "AccentColor",
        "ButtonFace",
        "-webkit-link",
        "var(--x)",
        "rgb(var(--r) 0 0)",
        "env(x)",
        "attr(data-c)",
        "inherit",
        "initial",
        "unset",
        "revert",
        "revert-layer",
        "INHERIT",
        "color-mix(in srgb, currentcolor, red)",
        "rgb(from Canvas r g b)",
        "light-dark(Canvas, red)",
    };
    for (const char* text : texts) {
        // Seeded with a colour no refusal may overwrite, to show that a failed parse leaves the
        // output as it was.
        Rgb8 out{1, 2, 3};
        std::string error;
        EXPECT_FALSE(pm::css::Parse(text, out, &error)) << text;
        // rfind with position 0 can only match at the start, so this is a starts-with check on the
        // reason.
        EXPECT_EQ(error.rfind("depends on the page: ", 0), 0u) << text << " gave: " << error;
        EXPECT_EQ(out, (Rgb8{1, 2, 3})) << text;
    }
    std::string error;
    Rgb8 out;
    // The light side of this text parses in ReadsWhatBrowsersRead. Dark mode picks currentcolor
    // and must therefore refuse it.
    EXPECT_FALSE(pm::css::Parse("light-dark(red, currentcolor)", out, &error, dark));
    EXPECT_EQ(error.rfind("depends on the page: ", 0), 0u) << error;
}

// Each reason only has to appear somewhere in the message. The message must be one line and must
// not carry the page prefix, so syntax faults stay distinct from page-dependent values. A syntax
// fault wins even when currentcolor is also present.
TEST(CssParse, SaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"rgb(r g b)", "rgb(): \"r\" is not a number or a percentage"},
        {"rgb(calc(1 + 2%) 0 0)", "rgb(): calc(): cannot add or subtract values of different types"},
        {"rgb(calc(10deg) 0 0)", "rgb(): \"calc(10deg)\" is not a number or a percentage"},
        {"hsl(calc(10%) 50% 50%)", "hsl(): \"calc(10%)\" is not a hue"},
        {"rgb(calc(50%), 0, 0)", "rgb(): the comma syntax takes all numbers or all percentages"},
        {"rgb(from red r g)", "rgb(): expected 3 components, found 2"},
        {"rgb(from red r, g, b)", "rgb(): a relative color takes no commas"},
        {"rgb(from r g b)", "unknown color name \"r\""},
        {"rgb(from)", "rgb(): expected a color after \"from\""},
        {"color(from red r g b)", "color(): unknown color space \"r\""},
        {"color-mix(in srgb, red 101%, blue)", "color-mix(): \"101%\" is outside 0% to 100%"},
        {"color-mix(in srgb, red -1%, blue)", "color-mix(): \"-1%\" is outside 0% to 100%"},
        {"color-mix(in foo, red, blue)", "color-mix(): unknown color space \"foo\""},
        {"color-mix(srgb, red, blue)", "unknown color name \"srgb\""},
        {"color-mix()", "color-mix(): expected \"in\" and a color space, or a color"},
        {"color-mix(red blue)", "color-mix(): expected \",\" between the colors"},
        {"color-mix(in srgb longer hue, red, blue)", "color-mix(): a hue interpolation method needs a color space"},
        {"color-mix(in hsl longer, red, blue)", "color-mix(): expected \"hue\" after \"longer\""},
        {"color-mix(in hsl sideways hue, red, blue)", "color-mix(): unknown hue interpolation method \"sideways\""},
        {"color-mix(in srgb, red)", "color-mix(): expected \",\" and a color, found the end"},
        {"color-mix(in srgb, red, blue, green)", "color-mix(): unexpected \",\" after the second color"},
        {"color-mix(in srgb, red blue, green)", "color-mix(): expected \",\" between the colors"},
        {"color-mix(in srgb, red 10% 20%, green)", "color-mix(): two percentages for one color"},
        {"color-mix(in srgb, red 50, green)", "color-mix(): \"50\" is not a percentage"},
        {"color-mix(in srgb, 50%, green)", "color-mix(): expected a color"},
        {"color-mix(in srgb, inherit, red)", "\"inherit\" stands only alone"},
        {"color-mix(in srgb, currentcolor, nonsense)", "unknown color name \"nonsense\""},
        {"light-dark(red)", "light-dark(): takes two colors separated by \",\""},
        {"light-dark(red, blue, green)", "light-dark(): takes two colors separated by \",\""},
        {"rgb(1 2 3 / 4 / 5)", "rgb(): unexpected \"/\" after the alpha"},
        {"rgb(1 2 3 /)", "rgb(): alpha must be a number or a percentage, not nothing"},
        {"#", "a hex color has 3, 4, 6 or 8 digits, \"#\" has 0"},
        {"#abc def", "unexpected \"def\" after a hex color"},
        {"rgb(1 2 \x1b)", "rgb(): \"\\x1b\" is not a number"},
    };
    for (const auto& [text, reason] : cases) {
        Rgb8 out{1, 2, 3};
        std::string error;
        EXPECT_FALSE(pm::css::Parse(text, out, &error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << " gave: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << text;
        EXPECT_EQ(error.rfind("depends on the page", 0), std::string::npos) << text;
    }
}

// Nesting beyond the limit ends with a reason, as deep as a paste may go.
TEST(CssParse, DeepNestingEndsWithAReason) {
    // Each opening is repeated 5000 times and never closed, yet the reason must be the nesting
    // limit rather than the missing end.
    for (const std::string open : {"calc(", "(", "color-mix(in srgb, red, ", "rgb(from "}) {
        std::string text = "rgb(";
        for (int i = 0; i < 5000; ++i) text += open;
        Rgb8 out;
        std::string error;
        EXPECT_FALSE(pm::css::Parse(text, out, &error)) << open;
        EXPECT_NE(error.find("nested more than"), std::string::npos) << open << ": " << error;
    }
    // "rgb(" plus twenty calc( levels around 1, closed by twenty ")" and then " 2 3)". The limit
    // must let at least this depth through.
    std::string ok = "rgb(";
    for (int i = 0; i < 20; ++i) ok += "calc(";
    ok += "1" + std::string(20, ')') + " 2 3)";
    Rgb8 out;
    std::string error;
    EXPECT_TRUE(pm::css::Parse(ok, out, &error)) << error;
}

}  // namespace
