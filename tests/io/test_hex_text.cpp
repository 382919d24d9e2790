/*
 * Checks the hex text helpers. AppendHex and PutHex must produce the same text for each case,
 * keeping only the last `digits` digits, and HexDigitValue maps digits of either case to 0..15 and
 * anything else to -1.
 */
#include "io/hex_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct HexCase {
    std::uint32_t value;
    int digits;
    bool upper;
    const char* text;
};

TEST(HexText, WritesTheLastDigitsInEitherCase) {
    // A digit count of 0 writes nothing, and 0x1FF with 2 digits keeps only FF.
    const HexCase cases[] = {
        {0x00, 2, false, "00"},     {0x0A, 2, true, "0A"},         {0xAB, 2, false, "ab"},
        {0x1FF, 2, true, "FF"},  // only the last two digits
        {0x202E, 4, false, "202e"}, {0xC04080, 6, true, "C04080"}, {0xFFFFFFFF, 8, false, "ffffffff"},
        {0x12, 0, false, ""},
    };
    for (const HexCase& c : cases) {
        std::string appended = "#";
        pm::AppendHex(appended, c.value, c.digits, c.upper);
        EXPECT_EQ(appended, std::string("#") + c.text) << c.value;
        // Eight bytes hold the widest case. PutHex's return value is used as the length, so no
        // terminator is needed.
        char buffer[8];
        EXPECT_EQ(std::string(buffer, pm::PutHex(buffer, c.value, c.digits, c.upper)), c.text) << c.value;
    }
}

TEST(HexText, ReadsEveryDigitAndNothingElse) {
    for (int v = 0; v < 16; ++v) {
        EXPECT_EQ(pm::HexDigitValue("0123456789abcdef"[v]), v);
        EXPECT_EQ(pm::HexDigitValue("0123456789ABCDEF"[v]), v);
    }
    for (const char c : {'g', 'G', ' ', '/', ':', '@', '`', '\0', '-'}) EXPECT_EQ(pm::HexDigitValue(c), -1) << c;
}

}  // namespace
