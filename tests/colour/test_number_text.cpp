#include "colour/number_text.h"

#include <gtest/gtest.h>

namespace {

using pm::BaseConvert;

struct BaseCase {
    std::string text;
    int from, to;
    std::string expected;
};

TEST(BaseConvert, Table) {
    const BaseCase cases[] = {
        {"255", 10, 16, "FF"},
        {"10", 10, 16, "A"},
        {"ff", 16, 10, "255"},
        {"0", 10, 16, "0"},
        {"000", 10, 16, "0"},
        {"", 10, 16, "Error"},
        {"1A", 10, 16, "Error"},
        {"-5", 10, 16, "Error"},
        {"12 ", 10, 16, "Error"},
        {"1.5", 10, 16, "Error"},
        {"\xC3\xA9", 10, 16, "Error"},
        {"9223372036854775807", 10, 16, "7FFFFFFFFFFFFFFF"},
        {"9223372036854775808", 10, 16, "Error"},
        {"99999999999999999999999", 10, 16, "Error"},
        {"16777215", 10, 16, "FFFFFF"},
        {"Z", 36, 10, "35"},
        {"5", 37, 10, "Error"},
        {"5", 10, 1, "Error"},
        {"101", 2, 10, "5"},
        {"0000000000000000000000000000000000000000000000000000000000000001", 10, 16, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BaseConvert(c.text, c.from, c.to), c.expected) << c.text << " " << c.from << "->" << c.to;
}

TEST(RgbDecHex, PadsToTwoUpperCaseDigits) {
    EXPECT_EQ(pm::RgbDecHex({"255", "128", "0"}), (pm::ColourList{"FF", "80", "00"}));
    EXPECT_EQ(pm::RgbDecHex({"5", "16", "171"}), (pm::ColourList{"05", "10", "AB"}));
    EXPECT_EQ(pm::RgbDecHex({"256", "x", "0"}), (pm::ColourList{"100", "Error", "00"}));
}

TEST(DecimalChannel, ReadsDecimalsClampsAndCountsAnythingElseAsZero) {
    const struct {
        const char* text;
        int max;
        int value;
    } cases[] = {
        {"0", 255, 0},
        {"7", 255, 7},
        {"007", 255, 7},
        {"255", 255, 255},
        {"256", 255, 255},
        {"-1", 255, 0},
        {"-0", 255, 0},
        {"360", 360, 360},
        {"361", 360, 360},
        {"NAN", 360, 0},
        {"", 255, 0},
        {"-", 255, 0},
        {"+5", 255, 0},
        {" 5", 255, 0},
        {"5 ", 255, 0},
        {"12abc", 255, 0},
        {"0x10", 255, 0},
        {"1.5", 255, 0},
        {"99999999999999999999999", 255, 255},  // beyond every integer type: still the maximum
        {"2147483647", 2147483647, 2147483647},
    };
    for (const auto& c : cases) EXPECT_EQ(pm::DecimalChannel(c.text, c.max), c.value) << '"' << c.text << '"';
}

TEST(FormatZeros, Table) {
    const std::pair<std::pair<std::string, int>, std::string> cases[] = {
        {{"5", 3}, "[005]"}, {{"255", 3}, "[255]"},   {{"NAN", 3}, "[NAN]"},
        {{"A", 2}, "[0A]"},  {{"1000", 3}, "[1000]"}, {{"", 3}, "[000]"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(pm::FormatZeros(in.first, in.second), out) << in.first;
}

}  // namespace
