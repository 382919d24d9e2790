#include "picker/pick_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Case {
    std::uint32_t pixel;
    const char* dollar;
    const char* red;
    const char* green;
    const char* blue;
};

void PrintTo(const Case& c, std::ostream* os) { *os << "pixel " << c.pixel; }

class PickText : public testing::TestWithParam<Case> {};

TEST_P(PickText, DollarTextAndChannels) {
    const Case& c = GetParam();
    EXPECT_EQ(pm::PixelDollarText(c.pixel), c.dollar);
    const pm::PickTexts t = pm::PixelTexts(c.pixel);
    EXPECT_EQ(t.red, c.red);
    EXPECT_EQ(t.green, c.green);
    EXPECT_EQ(t.blue, c.blue);
}

INSTANTIATE_TEST_SUITE_P(Pixels, PickText,
                         testing::Values(Case{pm::PixelFromRgb(255, 0, 0), "$000000FF", "FF", "00", "00"},  // pure red
                                         Case{pm::PixelFromRgb(0, 0, 255), "$00FF0000", "00", "00", "FF"},  // pure blue
                                         Case{pm::PixelFromRgb(1, 2, 3), "$00030201", "01", "02", "03"},
                                         Case{pm::PixelFromRgb(0x80, 0x40, 0xC0), "$00C04080", "80", "40", "C0"},
                                         Case{0, "$00000000", "00", "00", "00"},
                                         // Unreadable: eight digits, not cut, each channel FF.
                                         Case{pm::kUnreadablePixel, "$00FFFFFFFF", "FF", "FF", "FF"}));

}  // namespace
