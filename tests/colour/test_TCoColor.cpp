#include "colour/TCoColor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>

#include "colour/colour_math.h"

namespace {

using pm::ColourList;
using pm::TCoColor;

struct Case {
    int type;  // 1 RGB, 2 HSV, 3 CMY, 4 CMYK
    ColourList input;
    ColourList rgb, hsv, cmy, cmyk;
};

std::string join(const ColourList& l) {
    std::string s;
    for (const auto& t : l) s += (s.empty() ? "" : ",") + t;
    return s;
}

void PrintTo(const Case& c, std::ostream* os) { *os << "type " << c.type << " input " << join(c.input); }

TCoColor run(const Case& c) {
    TCoColor conv;
    switch (c.type) {
        case 1: conv.SetRgbList(c.input); break;
        case 2: conv.SetHsvList(c.input); break;
        case 3: conv.SetCmyList(c.input); break;
        default: conv.SetCmykList(c.input); break;
    }
    conv.SetConvertType(c.type);
    conv.ColorConvert();
    return conv;
}

class Conversions : public testing::TestWithParam<Case> {};

TEST_P(Conversions, GiveTheExactIntegers) {
    const Case& c = GetParam();
    TCoColor conv = run(c);
    EXPECT_EQ(join(conv.RgbList), join(c.rgb));
    EXPECT_EQ(join(conv.HsvList), join(c.hsv));
    EXPECT_EQ(join(conv.CmyList), join(c.cmy));
    EXPECT_EQ(join(conv.CmykList), join(c.cmyk));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, Conversions,
    testing::Values(
        Case{1, {"255", "128", "0"}, {"255", "128", "0"}, {"30", "100", "255"}, {"0", "50", "100"}, {"0", "50", "100", "0"}},
        Case{2, {"30", "100", "255"}, {"255", "128", "0"}, {"30", "100", "255"}, {"0", "50", "100"}, {"0", "50", "100", "0"}},
        Case{1, {"51", "102", "153"}, {"51", "102", "153"}, {"210", "67", "153"}, {"80", "60", "40"}, {"67", "33", "0", "40"}},
        Case{1, {"0", "0", "0"}, {"0", "0", "0"}, {"NAN", "0", "0"}, {"100", "100", "100"}, {"0", "0", "0", "100"}},
        Case{1, {"255", "255", "255"}, {"255", "255", "255"}, {"NAN", "0", "255"}, {"0", "0", "0"}, {"0", "0", "0", "0"}},
        Case{1, {"128", "128", "128"}, {"128", "128", "128"}, {"NAN", "0", "128"}, {"50", "50", "50"}, {"0", "0", "0", "50"}},
        Case{1, {"255", "0", "1"}, {"255", "0", "1"}, {"360", "100", "255"}, {"0", "100", "100"}, {"0", "100", "100", "0"}},
        Case{2, {"0", "0", "200"}, {"0", "0", "0"}, {"0", "0", "200"}, {"100", "100", "100"}, {"0", "0", "0", "100"}},
        Case{2, {"360", "100", "255"}, {"255", "0", "0"}, {"360", "100", "255"}, {"0", "100", "100"}, {"0", "100", "100", "0"}},
        Case{2, {"120", "50", "128"}, {"64", "128", "64"}, {"120", "50", "128"}, {"75", "50", "75"}, {"50", "0", "50", "50"}},
        Case{3, {"50", "10", "90"}, {"128", "230", "26"}, {"90", "89", "230"}, {"50", "10", "90"}, {"44", "0", "89", "10"}},
        Case{4, {"0", "50", "100", "20"}, {"204", "102", "0"}, {"30", "100", "204"}, {"20", "60", "100"}, {"0", "50", "100", "20"}},
        Case{4, {"0", "0", "0", "100"}, {"0", "0", "0"}, {"NAN", "0", "0"}, {"100", "100", "100"}, {"0", "0", "0", "100"}},
        Case{4, {"100", "100", "100", "0"}, {"0", "0", "0"}, {"NAN", "0", "0"}, {"100", "100", "100"}, {"100", "100", "100", "0"}},
        // CMYK of a CMY input comes from CMY directly, not from the rounded RGB.
        Case{3, {"3", "7", "22"}, {"247", "237", "199"}, {"48", "19", "247"}, {"3", "7", "22"}, {"0", "4", "20", "3"}},
        Case{1, {"247", "237", "199"}, {"247", "237", "199"}, {"48", "19", "247"}, {"3", "7", "22"}, {"0", "4", "19", "3"}}));
// clang-format on

// Inputs where plain doubles or exact arithmetic would print other integers.
struct PrecisionCase {
    int type;
    ColourList input;
    int result_list;  // 0 RGB, 1 HSV, 2 CMY, 3 CMYK
    ColourList expected;
};
void PrintTo(const PrecisionCase& c, std::ostream* os) { *os << "type " << c.type << " input " << join(c.input); }

class Precision : public testing::TestWithParam<PrecisionCase> {};

TEST_P(Precision, FollowsTheExtendedModel) {
    const auto& p = GetParam();
    TCoColor conv = run(Case{p.type, p.input, {}, {}, {}, {}});
    const ColourList* lists[] = {&conv.RgbList, &conv.HsvList, &conv.CmyList, &conv.CmykList};
    EXPECT_EQ(join(*lists[p.result_list]), join(p.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, Precision,
                         testing::Values(PrecisionCase{3, {"10", "50", "30"}, 0, {"230", "128", "178"}},
                                         PrecisionCase{1, {"40", "39", "39"}, 1, {"0", "3", "40"}},
                                         PrecisionCase{4, {"10", "0", "0", "5"}, 2, {"14", "5", "5"}},
                                         PrecisionCase{3, {"26", "20", "100"}, 3, {"7", "0", "100", "20"}},
                                         PrecisionCase{3, {"23", "12", "100"}, 3, {"13", "0", "100", "12"}},
                                         PrecisionCase{1, {"4", "32", "0"}, 3, {"87", "0", "100", "87"}},
                                         PrecisionCase{2, {"6", "100", "255"}, 0, {"255", "26", "0"}},
                                         PrecisionCase{2, {"260", "15", "255"}, 0, {"230", "217", "255"}},
                                         PrecisionCase{2, {"275", "24", "255"}, 0, {"229", "194", "255"}}));

TEST(ColourMath, ConstantIsTheExtendedNumberNearestTo255Hundredths) {
    // A333333333333333h x 2^-62
    const long double expected = std::ldexp(static_cast<long double>(0xA333333333333333ULL), -62);
    EXPECT_TRUE(pm::colour::k255Hundredths == pm::colour::Ext(expected));
}

TEST(ColourMath, RoundsHalvesToEven) {
    using pm::colour::Ext;
    using pm::colour::round_even;
    EXPECT_EQ(round_even(Ext(2.5L)), 2);
    EXPECT_EQ(round_even(Ext(3.5L)), 4);
    EXPECT_EQ(round_even(Ext(25.5L)), 26);
    EXPECT_EQ(round_even(Ext(178.5L)), 178);
}

TEST(ColourMath, CmyHalvesAtTheTenths) {
    // CMY to RGB meets exact halves at 10, 30, 50, 70, 90.
    const int percents[] = {10, 30, 50, 70, 90};
    const long long rgb[] = {230, 178, 128, 76, 26};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pm::colour::cmy_to_rgb(percents[i], 0, 0).r, rgb[i]) << percents[i];
}

TEST(TCoColor, UnknownTypeDoesNothingAndBadTextThrows) {
    TCoColor conv;
    conv.SetRgbList({"1", "2", "3"});
    conv.SetConvertType(0);
    conv.ColorConvert();
    EXPECT_TRUE(conv.HsvList.empty());
    EXPECT_TRUE(conv.CmykList.empty());

    TCoColor bad;
    bad.SetRgbList({"1", "x", "3"});
    bad.SetConvertType(1);
    EXPECT_THROW(bad.ColorConvert(), std::invalid_argument);
}

TEST(TCoColor, KeepsTheInputListAsTyped) {
    TCoColor conv;
    conv.SetCmykList({"007", "50", "100", "20"});
    conv.SetConvertType(4);
    conv.ColorConvert();
    EXPECT_EQ(join(conv.CmykList), "007,50,100,20");
}

}  // namespace
