/*
 * Checks pm::css parsing and printing of CSS colour text against fixed tables: each syntax with
 * its 8-bit result, the reason given for each kind of bad text, the nine printed forms with and
 * without alpha, names, and round trips through Lab, LCH, Oklab and Oklch. Parse checks start from
 * a sentinel Rgb8 {1, 2, 3}, so a failing Parse can be seen to leave its output as it was. Later
 * tests feed extreme and non-finite numbers and check that each call ends with a colour or a
 * non-empty reason, and that gamut mapping cuts chroma while keeping lightness and hue.
 */
#include "colour/css_colour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace pm::css {
// gtest finds this PrintTo by argument-dependent lookup in pm::css, so a failed Rgb8 comparison
// prints as #rrggbb; 8 bytes hold '#', six hex digits and the terminator.
inline void PrintTo(const Rgb8& c, std::ostream* os) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    *os << buf;
}
}  // namespace pm::css

namespace {

using pm::css::Rgb8;

// Splits 0xRRGGBB by shifting, and each cast keeps only the low byte: 0xff8000 gives 255, 128, 0.
constexpr Rgb8 rgb(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

// Expected values worked out by hand from the CSS definitions.
TEST(CssColour, ParsesEverySyntax) {
    // Alpha in the text is read and then dropped from the 8-bit result, so "#F80A" and the rgba()
    // case both give the opaque triple.
    const std::pair<const char*, Rgb8> cases[] = {
        {"#f80", rgb(0xff8800)},
        {"  #F80A  ", rgb(0xff8800)},
        {"#FF8000", rgb(0xff8000)},
        {"#ff800080", rgb(0xff8000)},
        {"rgb(255 128 0)", rgb(0xff8000)},
        {"RGBA(255, 128, 0, 0.5)", rgb(0xff8000)},
        {"rgb(50%, 0%, 100%)", rgb(0x8000ff)},        // 127.5 rounds up
        {"rgb(100% 128 none / 50%)", rgb(0xff8000)},  // the space syntax mixes and takes none
        {"rgb(300 -5 0)", rgb(0xff0000)},             // clamped
        {"rgb(+127.5 1e2 .5)", rgb(0x806401)},
        {"rgb(1-2-3)", rgb(0x010000)},  // three numbers, no blanks needed
        {"hsl(120deg 100% 25%)", rgb(0x008000)},
        {"hsla(240, 50%, 50%)", rgb(0x4040bf)},
        {"hsl(-120 50 50)", rgb(0x4040bf)},  // hue wraps; numbers are percentages
        {"hsl(0.6667turn 50% 50%)", rgb(0x4040bf)},
        {"hsl(266.667grad 50% 50%)", rgb(0x4040bf)},
        {"hsl(4.18879rad 50% 50% / 1)", rgb(0x4040bf)},
        {"hsl(30 -50% 50%)", rgb(0x808080)},  // a negative saturation is clamped to 0%
        {"hwb(0 100% 100%)", rgb(0x808080)},  // white + black >= 100%: grey 0.5
        {"hwb(none 0% 0%)", rgb(0xff0000)},
        {"lab(100 0 0)", rgb(0xffffff)},
        {"lab(0% 0 0)", rgb(0x000000)},
        {"lch(100 0 none)", rgb(0xffffff)},
        {"oklab(1.2 0.3 0.3)", rgb(0xffffff)},  // lightness of 1 or more is white
        {"oklch(-0.1 0.4 30)", rgb(0x000000)},  // 0 or less is black
        {"oklch(100% 0 0)", rgb(0xffffff)},
        {"color(srgb 1 0.5 0)", rgb(0xff8000)},
        {"color(srgb 100% 50% 0% / 0.2)", rgb(0xff8000)},
        {"color(srgb-linear 1 0 1)", rgb(0xff00ff)},
        {"color(display-p3 1 1 1)", rgb(0xffffff)},
        {"color(xyz-d65 0.9504559270516716 1 1.0890577507598784)", rgb(0xffffff)},
        {"color(XYZ-D50 0.9642956764295677 1 0.8251046025104602)", rgb(0xffffff)},
        {"color(xyz 0 0 0)", rgb(0x000000)},
        // #ff8000 in the wide spaces, as colorjs.io gives it
        {"color(a98-rgb 0.89140846731029255 0.49801672975478817 0.11674697361972577)", rgb(0xff8000)},
        {"color(prophoto-rgb 0.75330260490693257 0.49974758194524094 0.17246610898266701)", rgb(0xff8000)},
        {"color(rec2020 0.8611225432810683 0.5773585566487965 0.24852328342904045)", rgb(0xff8000)},
        {"color(Rec2020 1 1 1)", rgb(0xffffff)},
        {"rebeccapurple", rgb(0x663399)},
        {" ALICEBlue\t", rgb(0xf0f8ff)},
        {"rgb(/* comment */ 1 2 3)", rgb(0x010203)},
    };
    for (const auto& [text, expected] : cases) {
        // The sentinel start means a parse that returned true without writing the colour would
        // show up as a mismatch.
        Rgb8 out{1, 2, 3};
        std::string error;
        EXPECT_TRUE(pm::css::Parse(text, out, &error)) << text << ": " << error;
        EXPECT_EQ(out, expected) << text;
    }
}

TEST(CssColour, SaysWhatIsWrong) {
    // Without '#', hex digits are taken as a name by Parse, so "ff8000" fails as an unknown name;
    // only ParseLenient reads it as hex.
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty color text"},
        {"   ", "empty color text"},
        {"#12345", "a hex color has 3, 4, 6 or 8 digits, \"#12345\" has 5"},
        {"#ff80zz", "'z' is not a hex digit"},
        {"ff8000", "unknown color name \"ff8000\""},
        {"123", "\"123\" is not a color"},
        {"reddish", "unknown color name \"reddish\""},
        {"transparently", "unknown color name \"transparently\""},  // transparent itself is a colour
        {"red blue", "unexpected \"blue\" after a color name"},
        {"rgb(1 2)", "rgb(): expected 3 components, found 2"},
        {"rgb(1 2", "rgb(): expected 3 components, found 2"},  // the end closes rgb(1 2 3
        {"rgb(1 2 3 4)", "rgb(): expected \"/\" and alpha or \")\" after 3 components, found \"4\""},
        {"rgb(1, 2 3)", "rgb(): expected \",\" between the components, found \"3\""},
        {"rgb(1, 50%, 3)", "rgb(): the comma syntax takes all numbers or all percentages"},
        {"rgb(none, 2, 3)", "rgb(): \"none\" is not allowed in the comma syntax"},
        {"hsl(30, 50, 50)", "hsl(): the comma syntax takes percentages for saturation and lightness"},
        {"hwb(30, 50%, 50%)", "hwb(): commas are not allowed here"},
        {"hsl(30px 50% 50%)", "hsl(): \"30px\" is not an angle"},
        {"lab(50 10deg 0)", "lab(): \"10deg\" is not a number or a percentage"},
        {"rgb(1 2 3 / x)", "rgb(): alpha must be a number or a percentage, not \"x\""},
        {"rgb(1 2 3) x", "unexpected \"x\" after \")\""},
        {"rgb (1 2 3)", "unexpected \"(1 2 3)\" after a color name"},
        {"rgb(1e999 0)", "rgb(): expected 3 components, found 2"},  // 1e999 is read as the largest double
        {"colour(srgb 1 0 0)", "unknown color function \"colour()\""},
        {"color(rec2021 1 0 0)", "color(): unknown color space \"rec2021\""},
        {"color(1 0 0)", "color(): expected a color space first, found \"1\""},
        {"rgb(1 2 €)", "rgb(): \"€\" is not a number"},
    };
    for (const auto& [text, reason] : cases) {
        Rgb8 out{1, 2, 3};
        std::string error;
        EXPECT_FALSE(pm::css::Parse(text, out, &error)) << text;
        // The reason is matched as a substring, so text around it may vary, and the output must
        // still hold its sentinel.
        EXPECT_NE(error.find(reason), std::string::npos) << text << " gave: " << error;
        EXPECT_EQ(out, (Rgb8{1, 2, 3})) << text;
    }
}

// ParseLenient also takes hex without '#', trimming blanks and expanding three digits as "#abc"
// would; five digits still fall back to the name error.
TEST(CssColour, LenientParseTakesHexWithoutHash) {
    Rgb8 out;
    EXPECT_TRUE(pm::css::ParseLenient(" ff8000 ", out));
    EXPECT_EQ(out, rgb(0xff8000));
    EXPECT_TRUE(pm::css::ParseLenient("ABC", out));
    EXPECT_EQ(out, rgb(0xaabbcc));
    std::string error;
    EXPECT_FALSE(pm::css::ParseLenient("ff800", out, &error));
    EXPECT_EQ(error, "unknown color name \"ff800\"");
}

// Each form worked out by hand: ff8000 has hue 60 * 128/255, lightness 50%;
// 808080 is 128/255 = 50.196% grey; white is L 100 / 1 in both Labs.
TEST(CssColour, WritesTheNineForms) {
    // Forms are compared by index in FormKeys order (hex, rgb, hsl, hwb, lab, lch, oklab, oklch,
    // name); an empty expected string skips that index, and a leading '~' marks a nearest name,
    // not an exact one.
    const std::pair<Rgb8, pm::css::Forms> cases[] = {
        {rgb(0xff8000),
         {"#ff8000", "rgb(255 128 0)", "hsl(30.1 100% 50%)", "hwb(30.1 0% 0%)", "", "", "", "", "~darkorange"}},
        {rgb(0x808080),
         {"#808080", "rgb(128 128 128)", "hsl(none 0% 50.2%)", "hwb(none 50.2% 49.8%)", "", "lch(53.59 0 none)", "", "",
          "gray"}},
        {rgb(0xffffff),
         {"#ffffff", "rgb(255 255 255)", "hsl(none 0% 100%)", "hwb(none 100% 0%)", "lab(100 0 0)", "lch(100 0 none)",
          "oklab(1 0 0)", "oklch(1 0 none)", "white"}},
        {rgb(0x000000),
         {"#000000", "rgb(0 0 0)", "hsl(none 0% 0%)", "hwb(none 0% 100%)", "lab(0 0 0)", "lch(0 0 none)",
          "oklab(0 0 0)", "oklch(0 0 none)", "black"}},
        {rgb(0xff0001), {"#ff0001", "rgb(255 0 1)", "hsl(359.8 100% 50%)", "", "", "", "", "", "~red"}},
        {rgb(0xff0000), {"", "", "hsl(0 100% 50%)", "hwb(0 0% 0%)", "", "", "", "", "red"}},
    };
    for (const auto& [colour, expected] : cases) {
        const auto forms = pm::css::FormsOf(colour);
        // HexOf is checked against forms[0], tying the two ways of getting hex text together.
        EXPECT_EQ(pm::css::HexOf(colour), forms[0]);
        for (std::size_t i = 0; i < forms.size(); ++i) {
            if (expected[i].empty()) continue;
            EXPECT_EQ(forms[i], expected[i]) << pm::css::FormKeys()[i];
        }
    }
}

// Alpha below 1 shows in every form but the name; 1 (and NaN) leaves the
// forms as they are.
TEST(CssColour, FormsKeepAnAlphaBelowOne) {
    const struct {
        double alpha;
        const char* hex;
        const char* rgb;  // "" when alpha does not show
    } cases[] = {
        {4 / 255.0, "#0080ff04", "rgb(0 128 255 / 0.0157)"}, {0.5, "#0080ff80", "rgb(0 128 255 / 0.5)"},
        {0.99999, "#0080ffff", "rgb(0 128 255 / 1)"},        {0, "#0080ff00", "rgb(0 128 255 / 0)"},
        {-0.25, "#0080ff00", "rgb(0 128 255 / 0)"},          {1, "#0080ff", "rgb(0 128 255)"},
        {std::nan(""), "#0080ff", "rgb(0 128 255)"},
    };
    // The opaque forms are the baseline: with alpha shown, each of forms 1 to 7 is its opaque text
    // with " / alpha)" in place of the last ')'.
    const pm::css::Forms opaque = pm::css::FormsOf(rgb(0x0080ff));
    for (const auto& c : cases) {
        const pm::css::Forms forms = pm::css::FormsOf(rgb(0x0080ff), c.alpha);
        EXPECT_EQ(forms[0], c.hex) << c.alpha;
        EXPECT_EQ(forms[1], c.rgb) << c.alpha;
        const std::string tail = pm::css::ShowsAlpha(c.alpha) ? " / " + pm::css::AlphaText(c.alpha) + ")" : ")";
        // The 9-character #rrggbbaa form appears exactly when ShowsAlpha holds; e.g. 0.99999 still
        // shows, as ff, while 1 and NaN do not.
        EXPECT_EQ(pm::css::ShowsAlpha(c.alpha), forms[0].size() == 9) << c.alpha;
        for (std::size_t i = 1; i < 8; ++i) {
            EXPECT_EQ(forms[i], opaque[i].substr(0, opaque[i].size() - 1) + tail) << c.alpha;
            Rgb8 back;
            ASSERT_TRUE(pm::css::Parse(forms[i], back)) << forms[i];
            EXPECT_EQ(back, rgb(0x0080ff)) << forms[i];
        }
        // The name form is the same whatever the alpha.
        EXPECT_EQ(forms[8], opaque[8]);
    }
}

// Every 8-bit alpha printed in every form reads back to itself.
TEST(CssColour, PrintedAlphaReadsBack) {
    // For each alpha k/255 with k from 0 to 254, every form but the name must parse back to the
    // same channels and to an alpha that rounds to k.
    for (const Rgb8 c : {rgb(0x0080ff), rgb(0x000000), rgb(0xfafbfc)}) {
        for (int k = 0; k < 255; ++k) {
            const pm::css::Forms forms = pm::css::FormsOf(c, k / 255.0);
            for (std::size_t i = 0; i < 8; ++i) {
                pm::css::Colour back;
                ASSERT_TRUE(pm::css::ParseColour(forms[i], back)) << forms[i];
                EXPECT_EQ(std::lround(back.alpha * 255), k) << forms[i];
                EXPECT_EQ(pm::css::ToRgb8(back), c) << forms[i];
            }
        }
    }
}

// Forms 1 to 7 are checked from '(' on, with one "none" removed, against negative zero, bare
// leading or trailing points, exponents and a trailing ".0".
TEST(CssColour, NumbersHaveALeadingDigitNoExponentAndNoNegativeZero) {
    for (int v = 0; v < 256; v += 3) {
        const auto forms = pm::css::FormsOf({static_cast<std::uint8_t>(v), 1, static_cast<std::uint8_t>(255 - v)});
        for (std::size_t i = 1; i + 1 < forms.size(); ++i) {
            std::string f = forms[i];
            // Removing "none" keeps its letter 'e' from tripping the exponent check.
            if (const auto none = f.find("none"); none != std::string::npos) f.erase(none, 4);
            const std::string args = f.substr(f.find('('));
            for (const char* bad : {"-0 ", "-0)", "-0%", " .", "(.", "e", "E", ".0 ", ".0)", ".0%", "0. "})
                EXPECT_EQ(args.find(bad), std::string::npos) << forms[i];
        }
    }
}

TEST(CssColour, NamesTheExactColourOrTheNearestInOklab) {
    const std::pair<Rgb8, const char*> cases[] = {
        {rgb(0x00ffff), "aqua"},           {rgb(0xff00ff), "fuchsia"}, {rgb(0x808080), "gray"},
        {rgb(0x2f4f4f), "darkslategray"},  {rgb(0x00fffe), "~aqua"},  // aqua and cyan are equally near
        {rgb(0x663398), "~rebeccapurple"},
    };
    for (const auto& [colour, name] : cases) EXPECT_EQ(pm::css::NameOf(colour), name);
    // Every named colour parses to its value and names itself or its first equal.
    for (const auto& n : pm::css::NamedColours()) {
        Rgb8 out;
        ASSERT_TRUE(pm::css::Parse(n.name, out));
        EXPECT_EQ(out, n.rgb);
        const std::string name = pm::css::NameOf(n.rgb);
        Rgb8 named;
        ASSERT_TRUE(pm::css::Parse(name, named)) << name;
        EXPECT_EQ(named, n.rgb);
        // Where names share a value, the name given back sorts no later than the listed one, so
        // the first of equal names is chosen.
        EXPECT_LE(name, std::string(n.name));
    }
}

// Channels 0, 15, ..., 255 plus 1 and 254 give 20 values and 8000 colours, each of which must come
// back exactly from all four spaces.
TEST(CssColour, EightBitColoursSurviveTheRoundTripThroughEveryLab) {
    std::vector<std::uint8_t> steps;
    for (int v = 0; v < 256; v += 15) steps.push_back(static_cast<std::uint8_t>(v));
    steps.push_back(1);
    steps.push_back(254);
    for (auto r : steps)
        for (auto g : steps)
            for (auto b : steps) {
                const Rgb8 c{r, g, b};
                ASSERT_EQ(pm::css::FromOklab(pm::css::ToOklab(c)), c);
                ASSERT_EQ(pm::css::FromOklch(pm::css::ToOklch(c)), c);
                ASSERT_EQ(pm::css::FromLab(pm::css::ToLab(c)), c);
                ASSERT_EQ(pm::css::FromLch(pm::css::ToLch(c)), c);
            }
}

// Chroma reduction lands within the JND (0.02, plus 8-bit rounding) of the
// line of the same lightness and hue, where clipping each channel would turn
// the hue.
TEST(CssColour, GamutMappingReducesChromaAndKeepsHue) {
    // Oklch targets outside sRGB, each mapped to 8 bits and read back as Oklab.
    const pm::css::Lch cases[] = {{0.7, 0.4, 150}, {0.5, 0.37, 300}, {0.9, 0.3, 90}, {0.3, 0.3, 20}};
    for (const auto& want : cases) {
        const pm::css::Lab got = pm::css::ToOklab(pm::css::FromOklch(want));
        const double h = want.h * std::acos(-1.0) / 180;
        // Projects (a, b) onto the target hue and its normal: along is the chroma kept, across the
        // drift off the hue.
        const double along = got.a * std::cos(h) + got.b * std::sin(h);
        const double across = -got.a * std::sin(h) + got.b * std::cos(h);
        // Chroma below the target shows it was reduced, and the lightness and cross-hue error
        // together stay within the bound.
        EXPECT_LT(along, want.c) << want.h;
        EXPECT_LT(std::hypot(got.l - want.l, across), 0.025) << want.h;
    }
}

}  // namespace

namespace {

// Every function form with numbers at and beyond the ends of a double, as a
// hostile paste may hold them ("@" stands for the number). Each text must
// come back with a colour or a reason; a hang ends the test at its time
// limit. A huge chroma squared overflows, which once kept the gamut mapping
// searching for ever.
TEST(CssColour, HostileNumbersEndWithAColourOrAReason) {
    // Each '@' marks where a number goes; every form is filled with every number, so 25 forms meet
    // 19 numbers.
    const std::string forms[] = {
        "rgb(@ 0 0)",
        "rgba(0, 0, @, @)",
        "hsl(@ 50% 50%)",
        "hsl(@deg 50% 50%)",
        "hsl(120 @% 50%)",
        "hwb(@turn 10% 10%)",
        "hwb(0 @% @%)",
        "lab(50 @ 0)",
        "lab(@ @ @)",
        "lab(50% @% -@%)",
        "lch(50 @ 30)",
        "lch(50 100 @rad)",
        "lch(@ @ @grad)",
        "oklab(0.5 @ 0)",
        "oklab(0.5 0 -@)",
        "oklab(@ @ @ / @)",
        "oklch(0.5 @ 30)",
        "oklch(0.5 0.2 @grad)",
        "oklch(@% @% @)",
        "color(srgb @ 0 0)",
        "color(srgb-linear 0 @ 0)",
        "color(display-p3 @ @ @)",
        "color(xyz @ 0 0)",
        "color(xyz-d50 0 0 @)",
        "color(xyz-d65 @% -@% 0)",
    };
    // Values just around the point where squaring overflows (about 1.34e154), the ends of a
    // double, subnormals, exponents beyond range, the keywords, and exponents cut off.
    const std::string numbers[] = {
        "1e155",
        "-1e155",
        "1.35e154",
        "1e300",
        "1.7976931348623157e308",
        "-1.7976931348623157e308",
        "1e308",
        "1e-300",
        "4.9e-324",
        "1e999",
        "-1e999",
        "1e-999",
        "9e9999999999",
        "inf",
        "-infinity",
        "nan",
        "1e",
        "1e+",
        ".5e-",
    };
    for (const auto& form : forms) {
        for (const auto& number : numbers) {
            std::string text = form;
            // Each search restarts past the text just inserted, so a replacement is never scanned
            // again.
            for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + number.size()))
                text.replace(at, 1, number);
            // ParseLenient is what the windows' paste fields and Use call.
            Rgb8 got;
            std::string error;
            // A successful parse needs no further check; the test fails only on a failure that
            // gives no reason.
            if (!pm::css::ParseLenient(text, got, &error)) {
                EXPECT_FALSE(error.empty()) << text;
            }
        }
    }
}

// A chroma far beyond any gamut still maps to the edge of sRGB on its own
// hue and lightness, as a sane one does.
TEST(CssColour, HugeAndInfiniteChromaMapOntoTheirHue) {
    const double inf = std::numeric_limits<double>::infinity();
    // The hue for 1e300deg is fmod(1e300, 360); Oklab a and b both at -1e300 lie at hue 225.
    const struct {
        const char* text;  // or empty: `lch` given directly
        pm::css::Lch lch;  // the lightness and hue wanted
    } cases[] = {
        {"oklab(0.5 1e155 0)", {0.5, inf, 0}},
        {"oklab(0.6 -1e300 -1e300)", {0.6, inf, 225}},
        {"oklch(0.7 1e308 150)", {0.7, inf, 150}},
        {"oklch(50% 1.7976931348623157e308 1e300deg)", {0.5, inf, std::fmod(1e300, 360.0)}},
        {"", {0.5, inf, 300}},
        {"", {0.4, std::numeric_limits<double>::max(), 20}},
    };
    for (const auto& c : cases) {
        Rgb8 mapped;
        // An empty text selects FromOklch on the given Lch instead of parsing.
        if (*c.text) {
            ASSERT_TRUE(pm::css::Parse(c.text, mapped)) << c.text;
        } else {
            mapped = pm::css::FromOklch(c.lch);
        }
        const pm::css::Lab got = pm::css::ToOklab(mapped);
        const double h = c.lch.h * std::acos(-1.0) / 180;
        const double along = got.a * std::cos(h) + got.b * std::sin(h);
        const double across = -got.a * std::sin(h) + got.b * std::cos(h);
        // Along above 0.05 shows that real chroma is kept on the wanted hue rather than falling to
        // grey.
        EXPECT_GT(along, 0.05) << c.text << c.lch.h;
        EXPECT_LT(std::hypot(got.l - c.lch.l, across), 0.025) << c.text << c.lch.h;
    }
}

// Non-finite components through the direct functions: NaN counts as 0, an
// infinity as the largest double of its sign.
TEST(CssColour, NonFiniteComponentsAreClampedAsCssDoes) {
    // NaN and infinities go straight into the From functions, bypassing the parser; each case is
    // compared with the colour built from the clamped values.
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const struct {
        Rgb8 got, want;
    } cases[] = {
        {pm::css::FromOklab({nan, nan, nan}), rgb(0x000000)},
        {pm::css::FromOklab({inf, 0, 0}), rgb(0xffffff)},
        {pm::css::FromOklab({-inf, inf, -inf}), rgb(0x000000)},
        {pm::css::FromOklch({0.5, nan, 30}), pm::css::FromOklch({0.5, 0, 30})},
        {pm::css::FromOklch({0.5, 0.1, nan}), pm::css::FromOklch({0.5, 0.1, 0})},
        {pm::css::FromOklch({0.5, -inf, 30}), pm::css::FromOklch({0.5, 0, 30})},
        {pm::css::FromLab({inf, nan, nan}), rgb(0xffffff)},
        {pm::css::FromLch({50, nan, inf}), pm::css::FromLab({50, 0, 0})},
        {pm::css::FromLch({nan, 0, 0}), rgb(0x000000)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
