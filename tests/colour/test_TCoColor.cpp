/*
 * Checks TCoColor from outside through three tables: inputs in each of the four models with the
 * exact integer texts expected in all four lists, inputs whose printed integers depend on the
 * extended-precision arithmetic, and inputs compared against ToConversionLists of the numeric
 * engine's convert. Every case goes through run, which fills the list named by the type, sets the
 * type, then calls ColorConvert. Further tests pin the colour_math helpers (the constant,
 * half-to-even rounding, CMY halves) and how the class reads its texts, throws before appending
 * anything and leaves the input list as typed.
 */
#include "colour/TCoColor.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "colour/colour_input.h"
#include "colour/colour_math.h"

namespace {

using pm::ColourList;
using pm::TCoColor;

// One table row: type picks which list is filled and read. All four expected lists are compared,
// including the one that was the input, which must come back unchanged.
struct Case {
    int type;  // 1 RGB, 2 HSV, 3 CMY, 4 CMYK
    ColourList input;
    ColourList rgb, hsv, cmy, cmyk;
};

// Joins the texts with a comma between entries and no spaces, so a failing EXPECT_EQ prints a
// whole list as one string: {"1", "2", "3"} gives "1,2,3", an empty list gives "".
std::string join(const ColourList& l) {
    std::string s;
    for (const auto& t : l) s += (s.empty() ? "" : ",") + t;
    return s;
}

// Lets gtest name a failing parameter by its type and input texts instead of dumping the struct's
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << "type " << c.type << " input " << join(c.input); }

// Only the list matching the type is filled; every type other than 1, 2 and 3 fills the CMYK list,
// while the type passed to SetConvertType stays as given.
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

// Lists are compared as joined texts, so "NAN" and leading zeros must match exactly, not just
// numerically.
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
    // Same numbering as Case::type: 1 RGB, 2 HSV, 3 CMY, 4 CMYK.
    int type;
    ColourList input;
    int result_list;  // 0 RGB, 1 HSV, 2 CMY, 3 CMYK
    // Only this one list is checked; the other three are not compared in this table.
    ColourList expected;
};
void PrintTo(const PrecisionCase& c, std::ostream* os) { *os << "type " << c.type << " input " << join(c.input); }

class Precision : public testing::TestWithParam<PrecisionCase> {};

TEST_P(Precision, FollowsTheExtendedModel) {
    const auto& p = GetParam();
    // The expected lists passed to run are left empty; only p.expected matters here.
    TCoColor conv = run(Case{p.type, p.input, {}, {}, {}, {}});
    // The array order matches the result_list numbering, so result_list 2 picks CmyList.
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
    // Compared with == rather than a tolerance, so the constant must equal that extended value
    // exactly.
    EXPECT_TRUE(pm::colour::k255Hundredths == pm::colour::Ext(expected));
}

// Each value is an exact half, and the expected result is its even neighbour: 2.5 gives 2 and
// 178.5 gives 178, where std::round would give 3 and 179.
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
    // The expected values are the even neighbours of 255 × (100 − C) / 100: 30 gives 178.5 and
    // expects 178, 70 gives 76.5 and expects 76.
    const long long rgb[] = {230, 178, 128, 76, 26};
    // M and Y are 0 and only r is checked; the percent streamed after the check labels a failure.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pm::colour::cmy_to_rgb(percents[i], 0, 0).r, rgb[i]) << percents[i];
}

// The class is a face over the numeric engine: for inputs across every
// model, including the ends of each range and the greys, its lists are the
// engine's results written as texts, and the input list stays as handed in.
struct FaceCase {
    int type;
    // The fourth value is read only for type 4; the other types carry 0 there.
    std::array<std::int64_t, 4> in;
};
void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << "type " << c.type << " input " << c.in[0] << "," << c.in[1] << "," << c.in[2] << "," << c.in[3];
}

class Face : public testing::TestWithParam<FaceCase> {};

TEST_P(Face, WritesTheEnginesResultsAsTexts) {
    const FaceCase& c = GetParam();
    // The type is cast straight to Model, so the same number selects the model on both sides. The
    // engine's lists are indexed 0 RGB, 2 HSV, 3 CMY, 4 CMYK; index 1 holds the hex list, which
    // TCoColor has no counterpart for.
    const auto lists = pm::ToConversionLists(pm::colour::convert(static_cast<pm::colour::Model>(c.type), c.in.data()));
    Case face{c.type, {}, {}, {}, {}, {}};
    // Three texts for types 1 to 3 and four for CMYK, written by std::to_string as plain decimals.
    for (int i = 0; i < (c.type == 4 ? 4 : 3); ++i)
        face.input.push_back(std::to_string(c.in[static_cast<std::size_t>(i)]));
    const TCoColor conv = run(face);
    EXPECT_EQ(join(conv.RgbList), join(lists[0]));
    EXPECT_EQ(join(conv.HsvList), join(lists[2]));
    EXPECT_EQ(join(conv.CmyList), join(lists[3]));
    EXPECT_EQ(join(conv.CmykList), join(lists[4]));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, Face,
    testing::Values(
        FaceCase{1, {0, 0, 0, 0}}, FaceCase{1, {255, 255, 255, 0}}, FaceCase{1, {255, 0, 1, 0}},
        FaceCase{1, {0, 255, 0, 0}}, FaceCase{1, {1, 2, 254, 0}}, FaceCase{1, {40, 39, 39, 0}},
        FaceCase{1, {4, 32, 0, 0}}, FaceCase{1, {200, 13, 77, 0}}, FaceCase{1, {17, 17, 18, 0}},
        FaceCase{2, {0, 0, 0, 0}}, FaceCase{2, {360, 100, 255, 0}}, FaceCase{2, {359, 1, 1, 0}},
        FaceCase{2, {60, 100, 255, 0}}, FaceCase{2, {180, 37, 99, 0}}, FaceCase{2, {300, 100, 128, 0}},
        FaceCase{2, {275, 24, 255, 0}}, FaceCase{2, {123, 0, 255, 0}},
        FaceCase{3, {0, 0, 0, 0}}, FaceCase{3, {100, 100, 100, 0}}, FaceCase{3, {10, 50, 30, 0}},
        FaceCase{3, {23, 12, 100, 0}}, FaceCase{3, {99, 1, 50, 0}},
        FaceCase{4, {0, 0, 0, 0}}, FaceCase{4, {100, 100, 100, 100}}, FaceCase{4, {10, 0, 0, 5}},
        FaceCase{4, {33, 66, 99, 1}}, FaceCase{4, {0, 100, 0, 99}}));
// clang-format on

// How the texts of a list are read: decimal numbers only, never a locale's
// comma; a bad text or a short list throws before anything is appended.
TEST(TCoColor, ReadsDecimalTextsAndThrowsBeforeAppendingAnything) {
    const struct {
        ColourList input;
        const char* hsv;  // the HSV list appended, or nullptr when it throws
    } cases[] = {
        {{"0255", "0128", "000"}, "30,100,255"},   // leading zeros are read
        {{"255", "128", "0", "x"}, "30,100,255"},  // entries past the third are not read
        {{"255", "127.5", "0"}, "30,100,255"},     // a decimal fraction is a number
        {{"1", "x", "3"}, nullptr},
        {{"1", "", "3"}, nullptr},
        {{"1", " 2", "3"}, nullptr},
        {{"1", "+2", "3"}, nullptr},
        {{"1", "2,5", "3"}, nullptr},
        {{"1", "1e2", "3"}, nullptr},
        {{"1", "0x10", "3"}, nullptr},
        {{"1", "2"}, nullptr},
    };
    // Each case uses a fresh converter under type 1, so only the RGB list is read.
    for (const auto& c : cases) {
        TCoColor conv;
        conv.SetRgbList(c.input);
        conv.SetConvertType(1);
        if (c.hsv) {
            conv.ColorConvert();
            EXPECT_EQ(join(conv.HsvList), c.hsv) << join(c.input);
        } else {
            EXPECT_THROW(conv.ColorConvert(), std::invalid_argument) << join(c.input);
            // After a throw, no output list holds even a partial result.
            EXPECT_TRUE(conv.HsvList.empty() && conv.CmyList.empty() && conv.CmykList.empty()) << join(c.input);
        }
        // In both branches the RGB list is exactly what was handed in, leading zeros and the
        // unread fourth entry included.
        EXPECT_EQ(conv.RgbList, c.input);
    }
}

TEST(TCoColor, UnknownTypeDoesNothingAndAMissingInputListThrows) {
    // Types outside 1 to 4: ColorConvert returns without throwing, and neither writes output lists
    // nor touches the RGB list.
    for (const int type : {0, 5, -1}) {
        TCoColor conv;
        conv.SetRgbList({"1", "2", "3"});
        conv.SetConvertType(type);
        conv.ColorConvert();
        EXPECT_TRUE(conv.HsvList.empty() && conv.CmyList.empty() && conv.CmykList.empty()) << type;
        EXPECT_EQ(join(conv.RgbList), "1,2,3");
    }
    // The type names the list that is read: an RGB list under type CMYK is no input.
    TCoColor wrong;
    wrong.SetRgbList({"1", "2", "3"});
    wrong.SetConvertType(4);
    // Type 4 reads the CMYK list, which is empty here, so this throws.
    EXPECT_THROW(wrong.ColorConvert(), std::invalid_argument);
}

TEST(TCoColor, KeepsTheInputListAsTyped) {
    TCoColor conv;
    // Leading zeros in "000" and "020" are read as 0 and 20.
    conv.SetCmykList({"000", "50", "100", "020"});
    conv.SetConvertType(4);
    conv.ColorConvert();
    // The input list keeps its typed texts while RGB is derived: CMYK 0, 50, 100, 20 gives 204,
    // 102, 0, as in the Conversions table.
    EXPECT_EQ(join(conv.CmykList), "000,50,100,020");
    EXPECT_EQ(join(conv.RgbList), "204,102,0");
}

}  // namespace
