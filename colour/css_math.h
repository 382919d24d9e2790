// CSS math where a colour takes a number, a percentage or an angle: the
// literal tokens, the keywords of a relative colour's channels, and calc()
// (browsers also take its old name -webkit-calc()),
// min(), max(), clamp(), round(), mod(), rem(), abs(), sign(), the
// trigonometric functions, pow(), sqrt(), hypot(), log() and exp() with the
// constants e, pi, infinity, -infinity and NaN, typed as CSS types them and
// evaluated in double precision. Standard library only.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "colour/css_tokens.h"

namespace pm::css {

// What a value is once read: a plain number, a percentage (its number, 50
// for 50%), an angle (in degrees) or anything else CSS can type (a length,
// a percentage squared ...), which no colour takes.
enum class Unit { Number, Percent, Angle, Other };

struct Numeric {
    double value = 0;
    Unit unit = Unit::Number;
};

// A relative colour's channel keyword ("r", "h", "alpha" ...) and the
// origin's value for it, a number.
struct ChannelKeyword {
    std::string_view name;
    double value;
};

enum class ReadResult {
    Ok,          // `out` holds the value
    NotNumeric,  // the token is no number, percentage, dimension, keyword or math function
    Error,       // it is one but wrong: `error` says why
};

// Reads the component value at tokens[i]: a number, percentage or dimension
// token, one of `keywords` (ASCII case-insensitive), or a math function.
// Angles come back in degrees; a math function's NaN comes back as 0 and an
// infinity as the largest double of its sign, as CSS clamps a calculation.
// On Ok `next` is the index after the value. Recursion is bounded by the
// tokenizer's nesting limit; time is linear in the tokens read.
ReadResult ReadNumeric(const std::vector<Token>& tokens, std::size_t i, std::span<const ChannelKeyword> keywords,
                       Numeric& out, std::size_t& next, std::string& error);

// True when `name` (any case) is one of the math functions above.
bool IsMathFunction(std::string_view name);

}  // namespace pm::css
