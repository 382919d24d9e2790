#include "colour/icon_ink.h"

#include <gtest/gtest.h>

#include <string>

#include "colour/contrast.h"

namespace {

constexpr pm::css::Rgb8 kDark{0x35, 0x35, 0x35};
constexpr pm::css::Rgb8 kLight{0xEC, 0xEC, 0xEC};

TEST(IconInk, LinesThatVanishOnTheWindowTakeItsReadableShade) {
    const struct {
        std::string svg;
        pm::css::Rgb8 window;
        std::string want;
    } rows[] = {
        // Drawn for the light window: nothing changes there.
        {R"(<path stroke="#2f3e4e" fill="#e8f1fb"/>)", kLight, R"(<path stroke="#2f3e4e" fill="#e8f1fb"/>)"},
        // The faint sheet stays; the dark line becomes a light one.
        {R"(<path stroke="#2F3E4E" fill="#e8f1fb"/>)", kDark, ""},
        // Not colours: a longer hex run, a short one, a lone '#' at the end.
        {"#2f3e4e0 #2f3 x#", kDark, "#2f3e4e0 #2f3 x#"},
    };
    for (const auto& r : rows) {
        const std::string got = pm::icon::Inked(r.svg, r.window);
        if (!r.want.empty()) {
            EXPECT_EQ(got, r.want) << r.svg;
            continue;
        }
        const std::string shade = got.substr(got.find("stroke=\"#") + 8, 7);
        EXPECT_NE(shade, "#2F3E4E");
        pm::css::Rgb8 parsed;
        ASSERT_TRUE(pm::css::Parse(shade, parsed)) << shade;
        EXPECT_GE(pm::contrast::Ratio(parsed, r.window), pm::icon::kLineContrast) << shade;
        EXPECT_NE(got.find("fill=\"#e8f1fb\""), std::string::npos) << got;
    }
}

}  // namespace
