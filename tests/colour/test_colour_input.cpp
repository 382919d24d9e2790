/*
 * Tests ParseColourInput, which checks a format name, the count of value texts, their syntax and
 * each field's range, fills a ColourInput, and returns an empty string on success or a message
 * naming the first fault. Convert and ToConversionLists then turn a parsed input into the lists
 * indexed by model, and Rgb8Of reads the RGB list back as eight-bit channels.
 */
#include "colour/colour_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Passes the vector's data and size, so a braced list of literals becomes the value span; the same
// ColourInput is reused across calls within a test.
std::string parse(std::string_view format, std::vector<std::string_view> values, pm::ColourInput& out) {
    return pm::ParseColourInput(format, values.data(), values.size(), out);
}

TEST(ColourInput, AcceptsEachFormatWithinTheFieldRanges) {
    pm::ColourInput in;
    // Leading zeros are accepted in decimal fields: "007" reads as 7.
    EXPECT_EQ(parse("rgb", {"255", "0", "007"}, in), "");
    EXPECT_EQ(in.values[2], 7);
    // Hex channels take one or two digits in either case: "fF" is 255, "8" is 8.
    EXPECT_EQ(parse("hex", {"fF", "8", "00"}, in), "");
    EXPECT_EQ(in.values[0], 255);
    EXPECT_EQ(in.values[1], 8);
    EXPECT_EQ(parse("hsv", {"360", "100", "255"}, in), "");
    EXPECT_EQ(parse("cmyk", {"0", "0", "0", "100"}, in), "");
}

TEST(ColourInput, SaysWhatIsWrong) {
    pm::ColourInput in;
    // Syntax is checked before range: "-2" is reported as not a decimal integer rather than out of
    // range, and 99999999999 is still read and reported with its value.
    const std::pair<std::pair<std::string_view, std::vector<std::string_view>>, std::string> cases[] = {
        {{"lab", {"1", "2", "3"}}, "unknown format 'lab' (expected rgb, hex, hsv, cmy or cmyk)"},
        {{"rgb", {"1", "2"}}, "rgb takes 3 values, got 2"},
        {{"cmyk", {"1", "2", "3"}}, "cmyk takes 4 values, got 3"},
        {{"rgb", {"1", "x", "3"}}, "'x' is not a decimal integer"},
        {{"rgb", {"1", "-2", "3"}}, "'-2' is not a decimal integer"},
        {{"rgb", {"256", "0", "0"}}, "R value 256 is out of range 0..255"},
        {{"hsv", {"361", "0", "0"}}, "H value 361 is out of range 0..360"},
        {{"hsv", {"0", "0", "99999999999"}}, "V value 99999999999 is out of range 0..255"},
        {{"hex", {"100", "0", "0"}}, "'100' is not a hexadecimal channel (one or two digits)"},
        {{"hex", {"g", "0", "0"}}, "'g' is not a hexadecimal channel (one or two digits)"},
    };
    for (const auto& [in_args, reason] : cases) EXPECT_EQ(parse(in_args.first, in_args.second, in), reason);
}

TEST(ColourInput, ConversionListsKeepTheTypedFormatAndDeriveHexFromRgb) {
    pm::ColourInput in;
    ASSERT_EQ(parse("hsv", {"0", "0", "200"}, in), "");
    // Index 1 holds hex texts derived from the RGB list, two digits each; index 2 keeps the typed
    // HSV values.
    const auto lists = pm::ToConversionLists(pm::Convert(in));
    EXPECT_EQ(lists[0], (pm::ColourList{"0", "0", "0"}));
    EXPECT_EQ(lists[1], (pm::ColourList{"00", "00", "00"}));
    EXPECT_EQ(lists[2], (pm::ColourList{"0", "0", "200"}));
    EXPECT_EQ(lists[4], (pm::ColourList{"0", "0", "0", "100"}));
}

TEST(ColourInput, CurrentColourAsEightBitsFromTheRgbList) {
    pm::ColourInput in;
    ASSERT_EQ(parse("cmy", {"0", "50", "100"}, in), "");
    // CMY 0, 50, 100 gives RGB 255, 128, 0: the 127.5 for 50 percent rounds to its even neighbour
    // 128.
    EXPECT_EQ(pm::Rgb8Of(pm::ToConversionLists(pm::Convert(in))), (pm::css::Rgb8{255, 128, 0}));
    pm::ConversionLists odd;
    // Never made by a conversion: read as every decimal channel is read.
    odd[0] = {"7", "256", "x"};
    // "256" is clamped to 255 and "x" becomes 0.
    EXPECT_EQ(pm::Rgb8Of(odd), (pm::css::Rgb8{7, 255, 0}));
    // Empty lists yield a value-initialised Rgb8.
    EXPECT_EQ(pm::Rgb8Of(pm::ConversionLists{}), (pm::css::Rgb8{}));
}

}  // namespace
