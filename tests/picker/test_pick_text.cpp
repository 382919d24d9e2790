/*
 * Checks that PixelTexts gives each channel of a pixel as two upper-case hex digits, with one
 * parameterised case per pixel.
 */
#include "picker/pick_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Case {
    std::uint32_t pixel;
    const char* red;
    const char* green;
    const char* blue;
};

// Lets gtest name a failing case by its pixel value instead of printing the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << "pixel " << c.pixel; }

class PickText : public testing::TestWithParam<Case> {};

TEST_P(PickText, Channels) {
    const Case& c = GetParam();
    // The three channels come back as separate strings, so a swapped channel fails on its own
    // expectation.
    const pm::PickTexts t = pm::PixelTexts(c.pixel);
    EXPECT_EQ(t.red, c.red);
    EXPECT_EQ(t.green, c.green);
    EXPECT_EQ(t.blue, c.blue);
}

INSTANTIATE_TEST_SUITE_P(Pixels, PickText,
                         testing::Values(Case{pm::PixelFromRgb(255, 0, 0), "FF", "00", "00"},  // pure red
                                         Case{pm::PixelFromRgb(0, 0, 255), "00", "00", "FF"},  // pure blue
                                         Case{pm::PixelFromRgb(1, 2, 3), "01", "02", "03"},
                                         Case{pm::PixelFromRgb(0x80, 0x40, 0xC0), "80", "40", "C0"},
                                         Case{0, "00", "00", "00"},
                                         // Unreadable: eight digits, not cut, each channel FF.
                                         Case{pm::kUnreadablePixel, "FF", "FF", "FF"}));

}  // namespace
