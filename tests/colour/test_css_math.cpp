/*
 * Checks the CSS math reader in pm::css: text is tokenized, then ReadNumeric reads one value and
 * returns Ok with a value and unit, NotNumeric when the text does not start with a number, keyword
 * or math function, or Error with a reason. The read helper runs both steps and, on Ok, checks
 * that every token was used. The tables cover evaluation with CSS types, channel keywords that
 * stand for numbers, and the error texts.
 */
#include "colour/css_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using pm::css::ChannelKeyword;
using pm::css::Numeric;
using pm::css::ReadResult;
using pm::css::Unit;

// Outcome, value and error text of one read.
struct Read {
    ReadResult result;
    Numeric value;
    std::string error;
};

// A tokenizer failure becomes Error with its message; otherwise the read starts at token 0, and
// next, which ends past what was read, must equal the token count on Ok so trailing tokens are
// caught.
Read read(const std::string& text, std::span<const ChannelKeyword> keywords = {}) {
    std::vector<pm::css::Token> tokens;
    Read r{ReadResult::NotNumeric, {}, {}};
    if (!pm::css::Tokenize(text, tokens, &r.error)) return {ReadResult::Error, {}, r.error};
    std::size_t next = 0;
    r.result = pm::css::ReadNumeric(tokens, 0, keywords, r.value, next, r.error);
    if (r.result == ReadResult::Ok) {
        EXPECT_EQ(next, tokens.size()) << text;
    }
    return r;
}

// Results that overflow, such as infinity or 1/0, are expected as the largest finite double of
// their sign.
constexpr double kMax = std::numeric_limits<double>::max();

// Values worked out by hand from the CSS definitions of each function.
TEST(CssMath, EvaluatesWithCssTypes) {
    // NaN results are expected as 0, and the unit is Other where a length or a product of
    // percentages remains, as with 10px and 10% * 10%.
    const struct {
        const char* text;
        double value;
        Unit unit;
    } cases[] = {
        {"7", 7, Unit::Number},
        {"50%", 50, Unit::Percent},
        {"0.25turn", 90, Unit::Angle},
        {"100grad", 90, Unit::Angle},
        {"10px", 10, Unit::Other},
        {"calc(1 + 2 * 3)", 7, Unit::Number},
        {"-webkit-calc(1 + 2)", 3, Unit::Number},
        {"calc((1 + 2) * 3)", 9, Unit::Number},
        {"calc(1 - -2)", 3, Unit::Number},
        {"calc(2*3/4)", 1.5, Unit::Number},
        {"calc(50% * 2)", 100, Unit::Percent},
        {"calc(10% / 5%)", 2, Unit::Number},
        {"calc(96px / 1in)", 1, Unit::Number},
        {"calc(1turn / 4)", 90, Unit::Angle},
        {"calc(pi * 1rad)", 180, Unit::Angle},
        {"calc(10%)", 10, Unit::Percent},
        {"calc(10% * 10%)", 100, Unit::Other},
        {"CALC(E)", std::numbers::e, Unit::Number},
        {"calc(Pi)", std::numbers::pi, Unit::Number},
        {"calc(infinity)", kMax, Unit::Number},
        {"calc(-infinity)", -kMax, Unit::Number},
        {"calc(1 / 0)", kMax, Unit::Number},
        {"calc(-1 / 0)", -kMax, Unit::Number},
        {"calc(NaN)", 0, Unit::Number},
        {"calc(infinity - infinity)", 0, Unit::Number},
        {"min(3, 1, 2)", 1, Unit::Number},
        {"max(1%, 5%)", 5, Unit::Percent},
        {"min(1, NaN)", 0, Unit::Number},
        {"clamp(1, 5, 3)", 3, Unit::Number},
        {"clamp(4, 1, 3)", 4, Unit::Number},  // the minimum wins
        {"clamp(none, 5, 3)", 3, Unit::Number},
        {"clamp(4, 1, none)", 4, Unit::Number},
        {"round(2.5)", 3, Unit::Number},
        {"round(-2.5)", -2, Unit::Number},  // a tie goes up
        {"round(7, 5)", 5, Unit::Number},
        {"round(nearest, 15deg, 10deg)", 20, Unit::Angle},
        {"round(up, 2.1, 1)", 3, Unit::Number},
        {"round(down, -2.1, 1)", -3, Unit::Number},
        {"round(to-zero, -2.7, 1)", -2, Unit::Number},
        {"round(to-zero, 2.7, 1)", 2, Unit::Number},
        {"round(5, 0)", 0, Unit::Number},  // NaN
        {"round(up, 1, infinity)", kMax, Unit::Number},
        {"round(1, infinity)", 0, Unit::Number},
        {"mod(-7, 3)", 2, Unit::Number},
        {"mod(7, -3)", -2, Unit::Number},
        {"rem(-7, 3)", -1, Unit::Number},
        {"mod(-1, infinity)", 0, Unit::Number},  // NaN: opposite signs
        {"rem(-1, infinity)", -1, Unit::Number},
        {"abs(-4%)", 4, Unit::Percent},
        {"sign(-3deg)", -1, Unit::Number},
        {"sign(0)", 0, Unit::Number},
        {"sin(90deg)", 1, Unit::Number},
        {"cos(0)", 1, Unit::Number},
        {"cos(0.5turn)", -1, Unit::Number},
        {"tan(90deg)", kMax, Unit::Number},
        {"tan(-90deg)", -kMax, Unit::Number},
        {"asin(1)", 90, Unit::Angle},
        {"acos(-1)", 180, Unit::Angle},
        {"atan(1)", 45, Unit::Angle},
        {"atan2(1, -1)", 135, Unit::Angle},
        {"atan2(1deg, 0deg)", 90, Unit::Angle},
        {"asin(2)", 0, Unit::Angle},  // NaN, an angle
        {"pow(2, 10)", 1024, Unit::Number},
        {"sqrt(16)", 4, Unit::Number},
        {"hypot(3, 4)", 5, Unit::Number},
        {"hypot(3%, -4%)", 5, Unit::Percent},
        {"hypot(1e300, 1e300)", 1e300 * std::numbers::sqrt2, Unit::Number},
        {"log(e)", 1, Unit::Number},
        {"log(8, 2)", 3, Unit::Number},
        {"exp(0)", 1, Unit::Number},
        {"calc(min(2, 3) * max(1, clamp(1, 4, 9)) + round(down, 7.9, 2))", 14, Unit::Number},
        {"calc(1 * 2", 2, Unit::Number},  // closed by the end of the text
    };
    for (const auto& c : cases) {
        const Read r = read(c.text);
        ASSERT_EQ(r.result, ReadResult::Ok) << c.text << ": " << r.error;
        // A relative tolerance of 1e-14 plus the same absolute term, so cases that expect exactly
        // 0 still pass with rounding noise.
        EXPECT_NEAR(r.value.value, c.value, std::fabs(c.value) * 1e-14 + 1e-14) << c.text;
        EXPECT_EQ(r.value.unit, c.unit) << c.text;
    }
}

TEST(CssMath, ChannelKeywordsAreNumbers) {
    // Keyword names match in any case, as calc(R + 1) reads r as 10.
    const ChannelKeyword keywords[] = {{"r", 10}, {"h", 30}, {"alpha", 0.5}};
    const std::pair<const char*, double> cases[] = {
        {"r", 10}, {"calc(R + 1)", 11}, {"calc(h * 2)", 60}, {"max(alpha, 0.7)", 0.7}, {"calc(h + 180)", 210},
    };
    for (const auto& [text, value] : cases) {
        const Read r = read(text, keywords);
        ASSERT_EQ(r.result, ReadResult::Ok) << text << ": " << r.error;
        EXPECT_EQ(r.value.value, value) << text;
        EXPECT_EQ(r.value.unit, Unit::Number) << text;
    }
    // A bare name with no matching keyword is NotNumeric, but inside calc() the same name is an
    // Error.
    EXPECT_EQ(read("g", keywords).result, ReadResult::NotNumeric);
    EXPECT_EQ(read("calc(g)").result, ReadResult::Error);
}

TEST(CssMath, SaysWhatIsWrong) {
    // '+' and '-' need a blank on each side; a comment in between does not count, and "+2" is read
    // as a signed number.
    const std::pair<const char*, const char*> cases[] = {
        {"calc(1+2)", "calc(): unexpected \"+2\""},
        {"calc(1/**/+/**/2)", "calc(): \"+\" needs a blank on each side"},  // a comment is no blank
        {"calc(1 +2)", "calc(): unexpected \"+2\""},
        {"calc(1 + 2%)", "calc(): cannot add or subtract values of different types"},
        {"calc()", "calc(): expected a value, found nothing"},
        {"calc(1 2)", "calc(): unexpected \"2\""},
        {"calc(1 *)", "calc(): expected a value after \"*\""},
        {"calc(foo)", "calc(): unknown keyword \"foo\""},
        {"calc(1em)", "calc(): \"1em\" has a unit no color takes"},
        {"calc(rgb(1 2 3))", "calc(): \"rgb()\" is not a math function"},
        {"sin(1%)", "sin(): takes a number or an angle"},
        {"round(1deg)", "round(): needs a step"},
        {"pow(2deg, 2)", "pow(): takes numbers"},
        {"min(1, 2%)", "min(): takes arguments of one type"},
        {"calc(1, 2)", "calc(): takes 1 argument, not 2"},
        {"log(1, 2, 3)", "log(): takes 1 to 2 arguments, not 3"},
        {"calc(1 + max(1deg))", "calc(): cannot add"},
        {"calc(2 * sqrt(1%))", "sqrt(): takes a number"},
        {"clamp(1, none, 2)", "clamp(): unknown keyword \"none\""},
    };
    for (const auto& [text, reason] : cases) {
        const Read r = read(text);
        EXPECT_EQ(r.result, ReadResult::Error) << text;
        EXPECT_NE(r.error.find(reason), std::string::npos) << text << " gave: " << r.error;
    }
    // Text that is not numeric at its start, a colour function included, comes back as NotNumeric
    // rather than Error.
    EXPECT_EQ(read("none").result, ReadResult::NotNumeric);
    EXPECT_EQ(read("rgb(1 2 3)").result, ReadResult::NotNumeric);
}

}  // namespace
