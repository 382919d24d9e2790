#include "colour/css_tokens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using pm::css::Token;
using pm::css::TokenType;

// The tokens of a text in a compact notation: type letter, then the value
// or number, e.g. "I:red", "N:1", "D:10deg", "F:rgb", "W", ",", ")".
std::string shown(const std::vector<Token>& tokens) {
    std::string out;
    for (const Token& t : tokens) {
        if (!out.empty()) out += ' ';
        switch (t.type) {
            case TokenType::Ident: out += "I:" + t.value; break;
            case TokenType::Function: out += "F:" + t.value; break;
            case TokenType::Hash: out += "H:" + t.value; break;
            case TokenType::Number: out += "N:" + std::to_string(t.number); break;
            case TokenType::Percentage: out += "P:" + std::to_string(t.number); break;
            case TokenType::Dimension: out += "D:" + std::to_string(t.number) + t.value; break;
            case TokenType::Whitespace: out += "W"; break;
            case TokenType::Delim: out += "d:" + std::string(t.text); break;
            case TokenType::String: out += "S:" + t.value; break;
            case TokenType::BadString: out += "BadString"; break;
            case TokenType::Url: out += "U:" + t.value; break;
            case TokenType::BadUrl: out += "BadUrl"; break;
            default: out += std::string(t.text); break;
        }
    }
    return out;
}

TEST(CssTokens, CutsTextAsCssDoes) {
    const std::pair<std::string_view, const char*> cases[] = {
        {"red/**/blue", "I:red I:blue"},  // a comment separates without a blank
        {"#abc /* x */", "H:abc W"},      // and may stand where a blank may
        {"red /* never closed", "I:red W"},
        {"r\\65 d", "I:red"},  // a hex escape eats one blank after it
        {"\\72\\65\\64", "I:red"},
        {"-webkit-link", "I:-webkit-link"},
        {"--x", "I:--x"},
        {"1-2-3", "N:1.000000 N:-2.000000 N:-3.000000"},
        {"+.5e1 10deg 50% 1e", "N:5.000000 W D:10.000000deg W P:50.000000 W D:1.000000e"},
        {"1e+", "D:1.000000e d:+"},
        {"1.5.5", "N:1.500000 N:0.500000"},
        {"rgb(1,2/3)", "F:rgb N:1.000000 , N:2.000000 d:/ N:3.000000 )"},
        {"a (b) [c] {d}", "I:a W ( I:b ) W [ I:c ] W { I:d }"},
        {"'a\\62 c' \"x", "S:abc W S:x"},
        {"'a\nb", "BadString W I:b"},
        {"url( x ) url(a b)", "U:x W BadUrl"},
        {"# #-", "d:# W H:-"},
        {"x€", "I:x€"},
        {std::string_view("a\0b", 3), "I:a\uFFFDb"},  // NUL reads as U+FFFD
        {"€ ¤", "I:€ W I:¤"},
        {"@media <!-- -->", "@media W <!-- W -->"},
        {"\\\nx", "d:\\ W I:x"},  // a backslash before a newline escapes nothing
        {"\\", "I:\uFFFD"},
    };
    std::vector<Token> tokens;
    for (const auto& [text, expected] : cases) {
        ASSERT_TRUE(pm::css::Tokenize(text, tokens)) << text;
        EXPECT_EQ(shown(tokens), expected) << text;
    }
}

TEST(CssTokens, NumbersBeyondADoubleAreClampedNotRefused) {
    const double max = std::numeric_limits<double>::max();
    const std::pair<const char*, double> cases[] = {
        {"1e999", max},         {"-1e999", -max},  {"9e9999999999", max},
        {"1e-999", 0.0},        {"-1e-400", -0.0}, {"1.7976931348623157e308", max},
        {"4.9e-324", 4.9e-324}, {"12", 12.0},
    };
    std::vector<Token> tokens;
    for (const auto& [text, expected] : cases) {
        ASSERT_TRUE(pm::css::Tokenize(text, tokens)) << text;
        ASSERT_EQ(tokens.size(), 1u) << text;
        EXPECT_EQ(tokens[0].number, expected) << text;
        EXPECT_EQ(std::signbit(tokens[0].number), std::signbit(expected)) << text;
    }
    ASSERT_TRUE(pm::css::Tokenize("12 1.0 1e0", tokens));
    EXPECT_TRUE(tokens[0].integer);
    EXPECT_FALSE(tokens[2].integer);
    EXPECT_FALSE(tokens[4].integer);
}

// Each opening token knows its closing one; the end of the text closes what
// is still open, and a closer of the wrong kind closes nothing.
TEST(CssTokens, PairsOpenersWithTheirClosers) {
    std::vector<Token> tokens;
    ASSERT_TRUE(pm::css::Tokenize("f(a(b) [)] c", tokens));
    // 0 f( 1 a( 2 b 3 ) 4 W 5 [ 6 ) 7 ] 8 W 9 c
    EXPECT_EQ(tokens[1].close, 3u);
    EXPECT_EQ(tokens[5].close, 7u);
    EXPECT_EQ(tokens[0].close, tokens.size());
    EXPECT_EQ(pm::css::ComponentEnd(tokens, 0), tokens.size());
    EXPECT_EQ(pm::css::ComponentEnd(tokens, 1), 4u);
    EXPECT_EQ(pm::css::TextOf(tokens, 1, 4), "a(b)");
}

TEST(CssTokens, RefusesNestingBeyondTheLimit) {
    std::vector<Token> tokens;
    std::string error;
    const std::string ok(pm::css::kMaxNesting, '(');
    EXPECT_TRUE(pm::css::Tokenize(ok + "1", tokens, &error)) << error;
    const std::string deep = std::string(pm::css::kMaxNesting + 1, '(') + "1";
    EXPECT_FALSE(pm::css::Tokenize(deep, tokens, &error));
    EXPECT_NE(error.find("nested more than"), std::string::npos) << error;
    // Closed blocks do not add up: the depth is what is open at once.
    std::string flat;
    for (int i = 0; i < 1000; ++i) flat += "calc(1) ";
    EXPECT_TRUE(pm::css::Tokenize(flat, tokens));
}

}  // namespace
