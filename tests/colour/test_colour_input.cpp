#include "colour/colour_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

std::string parse(std::string_view format, std::vector<std::string_view> values, pm::ColourInput& out) {
    return pm::ParseColourInput(format, values.data(), values.size(), out);
}

TEST(ColourInput, AcceptsEachFormatWithinTheFieldRanges) {
    pm::ColourInput in;
    EXPECT_EQ(parse("rgb", {"255", "0", "007"}, in), "");
    EXPECT_EQ(in.values[2], 7);
    EXPECT_EQ(parse("hex", {"fF", "8", "00"}, in), "");
    EXPECT_EQ(in.values[0], 255);
    EXPECT_EQ(in.values[1], 8);
    EXPECT_EQ(parse("hsv", {"360", "100", "255"}, in), "");
    EXPECT_EQ(parse("cmyk", {"0", "0", "0", "100"}, in), "");
}

TEST(ColourInput, SaysWhatIsWrong) {
    pm::ColourInput in;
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
    const auto lists = pm::ToConversionLists(pm::Convert(in));
    EXPECT_EQ(lists[0], (pm::ColourList{"0", "0", "0"}));
    EXPECT_EQ(lists[1], (pm::ColourList{"00", "00", "00"}));
    EXPECT_EQ(lists[2], (pm::ColourList{"0", "0", "200"}));
    EXPECT_EQ(lists[4], (pm::ColourList{"0", "0", "0", "100"}));
}

TEST(ColourInput, CurrentColourAsEightBitsFromTheRgbList) {
    pm::ColourInput in;
    ASSERT_EQ(parse("cmy", {"0", "50", "100"}, in), "");
    EXPECT_EQ(pm::Rgb8Of(pm::ToConversionLists(pm::Convert(in))), (pm::css::Rgb8{255, 128, 0}));
    pm::ConversionLists odd;
    odd[0] = {"7", "256", "x"};  // never made by a conversion: unreadable channels are 0
    EXPECT_EQ(pm::Rgb8Of(odd), (pm::css::Rgb8{7, 0, 0}));
    EXPECT_EQ(pm::Rgb8Of(pm::ConversionLists{}), (pm::css::Rgb8{}));
}

}  // namespace

namespace {

// The numeric chain (pmx) and the colour-list class (the window) must agree
// on every input; walk each domain with a stride that still visits its ends.
TEST(ColourInput, NumericChainAgreesWithTheColourListClassAcrossTheDomains) {
    const std::pair<int, std::array<int, 4>> domains[] = {
        {1, {255, 255, 255, 0}}, {2, {360, 100, 255, 0}}, {3, {100, 100, 100, 0}}, {4, {100, 100, 100, 100}}};
    for (const auto& [type, maxima] : domains) {
        const int channels = type == 4 ? 4 : 3;
        const int stride = type == 1 ? 5 : type == 2 ? 7 : 3;
        std::array<int, 4> v{0, 0, 0, 0};
        auto step = [&](int& x, int max) {
            if (x == max) return false;
            x = std::min(max, x + stride);
            return true;
        };
        int mismatches = 0;
        for (v[0] = 0;;) {
            for (v[1] = 0;;) {
                for (v[2] = 0;;) {
                    for (v[3] = 0;;) {
                        std::int64_t in[4] = {v[0], v[1], v[2], v[3]};
                        const auto lists =
                            pm::ToConversionLists(pm::colour::convert(static_cast<pm::colour::Model>(type), in));
                        pm::TCoColor c;
                        pm::ColourList input;
                        for (int i = 0; i < channels; ++i) input.push_back(std::to_string(v[i]));
                        if (type == 1) c.SetRgbList(input);
                        if (type == 2) c.SetHsvList(input);
                        if (type == 3) c.SetCmyList(input);
                        if (type == 4) c.SetCmykList(input);
                        c.SetConvertType(type);
                        c.ColorConvert();
                        if (c.RgbList != lists[0] || c.HsvList != lists[2] || c.CmyList != lists[3] ||
                            c.CmykList != lists[4])
                            ++mismatches;
                        if (channels < 4 || !step(v[3], maxima[3])) break;
                    }
                    if (!step(v[2], maxima[2])) break;
                }
                if (!step(v[1], maxima[1])) break;
            }
            if (!step(v[0], maxima[0])) break;
        }
        EXPECT_EQ(mismatches, 0) << "type " << type;
    }
}

}  // namespace
