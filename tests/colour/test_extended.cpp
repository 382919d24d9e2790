/*
 * Tests SoftExtended, a software float with a 64-bit significand. A table checks +, −, ×, ÷ and
 * rounding through a double against exact expected bits. Further tests cover rounding to integers
 * and comparison. When PIGMENTA_HAVE_X87 is defined, random operations are compared with native
 * long double, and the colour Engine is run with both number types over strided walks of each
 * Model's inputs, which must agree exactly.
 */
#include "colour/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "colour/colour_math.h"

namespace pm::colour {
// Sign, significand and exponent: a failure shows the bits that differ.
void PrintTo(const SoftExtended& x, std::ostream* os) {
    *os << (x.negative() ? "-" : "+") << "0x" << std::hex << x.significand() << std::dec << "p" << x.exponent();
}
}  // namespace pm::colour

namespace {

using pm::colour::SoftExtended;
// Only the top bit set: the normalised significand of one, since kTop·2^−63 = 1.
constexpr std::uint64_t kTop = std::uint64_t(1) << 63;

// Builds the value sig·2^exp; for example, parts(3, −1) is 1.5 and parts(kTop, −63) is 1.
SoftExtended parts(std::uint64_t sig, int exp, bool neg = false) { return SoftExtended::from_parts(neg, sig, exp); }

// One table row: operands, operator character ('s' for the double round trip) and the exact
// expected result.
struct OpCase {
    const char* what;
    char op;
    SoftExtended a, b, expected;
};
// Names each parameter by its description in test output instead of dumping bytes.
void PrintTo(const OpCase& c, std::ostream* os) { *os << c.what; }

class SoftRounding : public testing::TestWithParam<OpCase> {};

// Compares sign, significand and exponent separately, so a result must match bit for bit. For
// example, 1 + 2^−64 is a tie that must stay at the even 1, while (kTop+1)·2^−63 + 2^−64 must
// round up to kTop+2.
TEST_P(SoftRounding, RoundsToNearestEvenAt64Bits) {
    const OpCase& c = GetParam();
    SoftExtended got;
    switch (c.op) {
        case '+': got = c.a + c.b; break;
        case '-': got = c.a - c.b; break;
        case '*': got = c.a * c.b; break;
        case '/': got = c.a / c.b; break;
        // For 's', b is ignored and a is rounded to a double and widened again. With 11 low bits
        // dropped, adding 1<<10 to kTop is an exact tie.
        default: got = stored(c.a); break;  // 's': to a double and back
    }
    EXPECT_EQ(got.negative(), c.expected.negative());
    EXPECT_EQ(got.significand(), c.expected.significand());
    EXPECT_EQ(got.exponent(), c.expected.exponent());
}

// One is kTop x 2^-63; its last significand bit is 2^-63.
INSTANTIATE_TEST_SUITE_P(
    Table, SoftRounding,
    testing::Values(
        OpCase{"1 + half an ulp ties to the even 1", '+', 1, parts(1, -64), 1},
        OpCase{"odd + half an ulp ties up", '+', parts(kTop + 1, -63), parts(1, -64), parts(kTop + 2, -63)},
        OpCase{"just over half an ulp rounds up", '+', 1, parts(kTop + 1, -127), parts(kTop + 1, -63)},
        OpCase{"1 - half an ulp below 1 ties to 1", '-', 1, parts(1, -65), 1},
        OpCase{"1 - 3/4 ulp below 1 rounds down", '-', 1, parts(3, -66), parts(~std::uint64_t(0), -64)},
        OpCase{"far operand leaves a sticky bit", '-', 1, parts(kTop + 1, -127), parts(~std::uint64_t(0), -64)},
        OpCase{"cancellation is exact", '-', parts(kTop + 5, -63), parts(kTop + 4, -63), parts(1, -63)},
        OpCase{"x - x is +0", '-', 7, 7, 0}, OpCase{"signs: -3 + 1", '+', -3, 1, -2},
        OpCase{"product tie stays even", '*', std::int64_t{(1LL << 32) + 1}, std::int64_t{(1LL << 32) + 1},
               parts(kTop + (1ULL << 32), 1)},
        OpCase{"product tie rounds odd up", '*', std::int64_t{(1LL << 32) + 1}, std::int64_t{(1LL << 32) + 3},
               parts(kTop + (1ULL << 33) + 2, 1)},
        OpCase{"255 / 100 is the constant 2.55", '/', 255, 100, parts(0xA333333333333333u, -62)},
        OpCase{"1 / 3 rounds up", '/', 1, 3, parts(0xAAAAAAAAAAAAAAABu, -65)},
        OpCase{"-6 / 4 is exact", '/', -6, 4, parts(3, -1, true)},
        OpCase{"a double tie stays even", 's', parts(kTop + (1u << 10), -63), 0, 1},
        OpCase{"a double tie rounds odd up", 's', parts(kTop + (3u << 10), -63), 0, parts(kTop + (4u << 10), -63)},
        OpCase{"below a double tie rounds down", 's', parts(kTop + (1u << 10) - 1, -63), 0, 1}));

TEST(SoftExtended, RoundsHalvesToEvenAndTruncates) {
    const struct {
        SoftExtended x;
        std::int64_t nearest, trunc;
    } cases[] = {{parts(5, -1), 2, 2},         {parts(7, -1), 4, 3},         {parts(5, -1, true), -2, -2},
                 {parts(1, -1), 0, 0},         {parts(3, -1), 2, 1},         {parts(51, -1), 26, 25},
                 {parts(357, -1), 178, 178},   {parts(kTop - 1, -64), 0, 0}, {parts(kTop + 1, -64), 1, 0},
                 {parts(29, -3, true), -4, -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(round_even(c.x), c.nearest) << testing::PrintToString(c.x);
        EXPECT_EQ(static_cast<std::int64_t>(c.x), c.trunc) << testing::PrintToString(c.x);
    }
}

TEST(SoftExtended, ComparesByValue) {
    // −0 equals +0 by value, even though their sign bits differ.
    EXPECT_TRUE(SoftExtended(-0.0L) == SoftExtended(0));
    EXPECT_TRUE(SoftExtended(-2) < SoftExtended(-1));
    EXPECT_TRUE(SoftExtended(-1) < SoftExtended(0));
    // 2^−200 is far below one ulp of one but still greater than zero.
    EXPECT_TRUE(SoftExtended(0) < parts(1, -200));
    EXPECT_TRUE(parts(kTop + 1, -63) > 1);
    EXPECT_FALSE(SoftExtended(3) < SoftExtended(3));
    EXPECT_TRUE(SoftExtended(360) == SoftExtended(360.0L));
}

#ifdef PIGMENTA_HAVE_X87
// The emulation against the x87 unit itself.

SoftExtended soft(long double x) { return SoftExtended(x); }

// Requires equal value and equal sign bit, so a −0 against +0 counts as a mismatch.
bool same(long double x87, SoftExtended s) {
    const auto back = static_cast<long double>(s);
    return back == x87 && std::signbit(back) == std::signbit(x87);
}

TEST(SoftExtendedAgainstX87, OperationsGiveTheSameBits) {
    // Fixed seed so any mismatch reproduces.
    std::mt19937_64 rng(20261214);
    // |value| in [2^exp_low, 2^(exp_high + 1)).
    auto random_value = [&rng](int exp_low, int exp_high) {
        // Short significands make ties frequent; full ones exercise sticky bits.
        const int width = 1 + static_cast<int>(rng() % 64);
        // Keeps the top `width` bits of a random word with the top bit forced on. Width 1 gives
        // just kTop, and width 64 gives a full random significand.
        const std::uint64_t sig = (rng() | kTop) >> (64 - width) << (64 - width);
        // Uniform exponent in [exp_low, exp_high]; subtracting 63 places the significand's top bit
        // at 2^exp.
        const int exp = exp_low + static_cast<int>(rng() % static_cast<std::uint64_t>(exp_high - exp_low + 1));
        const bool neg = rng() & 1;
        return static_cast<long double>(parts(sig, exp - 63, neg));
    };
    int failures = 0;
    // Stops early after ten mismatches to keep the output short.
    for (int n = 0; n < 200000 && failures < 10; ++n) {
        const long double a = random_value(-60, 60);
        long double b = random_value(-60, 60);
        // On every fourth draw, b is a·(1 + ε) with |ε| in [2^−70, 1), so a − b cancels most
        // leading bits.
        if (n % 4 == 0) b = a * (1 + random_value(-70, -1));  // near a: cancellation
        const SoftExtended sa = soft(a), sb = soft(b);
        const struct {
            char op;
            long double x87;
            SoftExtended s;
        } results[] = {{'+', a + b, sa + sb},
                       {'-', a - b, sa - sb},
                       {'*', a * b, sa * sb},
                       {'/', a / b, sa / sb},
                       {'s', pm::colour::stored(a), stored(sa)}};
        for (const auto& r : results) {
            if (!same(r.x87, r.s)) {
                ++failures;
                ADD_FAILURE() << "a=" << testing::PrintToString(sa) << " b=" << testing::PrintToString(sb) << " op "
                              << r.op << " x87=" << testing::PrintToString(soft(r.x87))
                              << " soft=" << testing::PrintToString(r.s);
            }
        }
        // Rounding to integers must also agree with the native long double.
        EXPECT_EQ(round_even(sa), pm::colour::round_even(a)) << testing::PrintToString(sa);
        EXPECT_EQ(static_cast<std::int64_t>(sa), static_cast<std::int64_t>(a)) << testing::PrintToString(sa);
    }
}

// Field-by-field exact equality over every part of a Conversion result, used to compare the two
// engines.
bool operator==(const pm::colour::Conversion& a, const pm::colour::Conversion& b) {
    return a.rgb.r == b.rgb.r && a.rgb.g == b.rgb.g && a.rgb.b == b.rgb.b &&
           a.hsv.hue_undefined == b.hsv.hue_undefined && a.hsv.h == b.hsv.h && a.hsv.s == b.hsv.s &&
           a.hsv.v == b.hsv.v && a.cmy.c == b.cmy.c && a.cmy.m == b.cmy.m && a.cmy.y == b.cmy.y &&
           a.cmyk.c == b.cmyk.c && a.cmyk.m == b.cmyk.m && a.cmyk.y == b.cmyk.y && a.cmyk.k == b.cmyk.k;
}

// A model, each input channel's maximum value and the walk's step.
struct Domain {
    pm::colour::Model model;
    std::vector<std::int64_t> maxima;
    std::int64_t stride;  // a prime, so every channel value meets many others
};
void PrintTo(const Domain& d, std::ostream* os) { *os << "model " << static_cast<int>(d.model); }

class EngineAgainstX87 : public testing::TestWithParam<Domain> {};

// Decodes each index n as mixed-radix digits, with the first channel least significant. RGB has
// 256³ = 16,777,216 inputs, so stride 97 visits about 173,000 of them.
TEST_P(EngineAgainstX87, GivesTheSameIntegersOnAStridedWalk) {
    const Domain& d = GetParam();
    std::int64_t size = 1;
    for (auto m : d.maxima) size *= m + 1;
    int failures = 0;
    std::ostringstream first;
    for (std::int64_t n = 0; n < size; n += d.stride) {
        std::int64_t in[4] = {0, 0, 0, 0};
        std::int64_t rest = n;
        for (std::size_t i = 0; i < d.maxima.size(); ++i) {
            in[i] = rest % (d.maxima[i] + 1);
            rest /= d.maxima[i] + 1;
        }
        using pm::colour::Engine;
        // Every mismatch is counted, but only the first five inputs are recorded for the message.
        if (!(Engine<SoftExtended>::convert(d.model, in) == Engine<long double>::convert(d.model, in)) &&
            failures++ < 5)
            first << " " << in[0] << "," << in[1] << "," << in[2] << "," << in[3];
    }
    EXPECT_EQ(failures, 0) << "first inputs:" << first.str();
}

using pm::colour::Model;
// Strides are chosen per domain to keep the walks a similar size; CMYK's 101⁴ inputs at stride 593
// give about 175,000 visits.
INSTANTIATE_TEST_SUITE_P(Domains, EngineAgainstX87,
                         testing::Values(Domain{Model::Rgb, {255, 255, 255}, 97},
                                         Domain{Model::Hsv, {360, 100, 255}, 53},
                                         Domain{Model::Cmy, {100, 100, 100}, 7},
                                         Domain{Model::Cmyk, {100, 100, 100, 100}, 593}));
#endif

}  // namespace
