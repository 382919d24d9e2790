/*
 * Evaluates CSS math in colour channels over an already tokenised text. ReadNumeric reads one
 * component; when it is a math function, an Evaluator sharing the tokens, channel keywords and
 * error string evaluates it. Evaluator::function splits its arguments at the commas of its own
 * level and reads each by recursive descent: sum over product over value, where value recurses
 * into parentheses and nested math functions. Each Value carries its type as an exponent per base
 * unit; types are checked at + and - and by each function. numeric_of then reduces the result to a
 * finite number with one of four units.
 */
#include "colour/css_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

#include "io/text_codec.h"

namespace pm::css {

namespace {

// The base types a calculation can carry, each with its exponent: 10px * 2deg
// is length¹·angle¹; a plain number has all zero.
enum Base { kLength, kAngle, kTime, kFrequency, kResolution, kPercent, kBaseCount };
using Type = std::array<std::int8_t, kBaseCount>;

// A number in its base's canonical unit, together with its type: 1turn is held as 360 with an
// angle exponent of 1.
struct Value {
    double v = 0;
    Type type{};
};

struct UnitInfo {
    std::string_view name;
    Base base;
    double canonical;  // the value of 1 of it in px, deg, s, Hz or dppx
};
// Factors to the canonical unit: 1grad is 0.9deg, 1in is 96px and 1cm is 96/2.54, about 37.8px.
constexpr UnitInfo kUnits[] = {
    {"deg", kAngle, 1.0},
    {"grad", kAngle, 0.9},
    {"rad", kAngle, 180 / std::numbers::pi},
    {"turn", kAngle, 360.0},
    {"px", kLength, 1.0},
    {"cm", kLength, 96 / 2.54},
    {"mm", kLength, 96 / 25.4},
    {"q", kLength, 96 / 101.6},
    {"in", kLength, 96.0},
    {"pt", kLength, 96.0 / 72},
    {"pc", kLength, 16.0},
    {"s", kTime, 1.0},
    {"ms", kTime, 0.001},
    {"hz", kFrequency, 1.0},
    {"khz", kFrequency, 1000.0},
    {"dppx", kResolution, 1.0},
    {"x", kResolution, 1.0},
    {"dpi", kResolution, 1 / 96.0},
    {"dpcm", kResolution, 2.54 / 96},
};

// Linear scan; returns nullptr for an unlisted unit such as em. value() refuses such a unit, and
// ReadNumeric keeps it as Unit::Other.
const UnitInfo* find_unit(std::string_view unit) {
    for (const auto& u : kUnits)
        if (KeywordIs(unit, u.name)) return &u;
    return nullptr;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool is_number(const Type& t) { return t == Type{}; }
Type only(Base b) {
    Type t{};
    t[b] = 1;
    return t;
}

enum class Fn {
    Calc,
    Min,
    Max,
    Clamp,
    Round,
    Mod,
    Rem,
    Abs,
    Sign,
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Atan2,
    Pow,
    Sqrt,
    Hypot,
    Log,
    Exp
};
struct FnInfo {
    std::string_view name;
    Fn fn;
    int min_args, max_args;  // max -1: any number
};
// Argument counts checked after splitting; min, max and hypot take any number of one or more.
constexpr FnInfo kFunctions[] = {
    {"calc", Fn::Calc, 1, 1},   {"-webkit-calc", Fn::Calc, 1, 1}, {"min", Fn::Min, 1, -1},  {"max", Fn::Max, 1, -1},
    {"clamp", Fn::Clamp, 3, 3}, {"round", Fn::Round, 1, 3},       {"mod", Fn::Mod, 2, 2},   {"rem", Fn::Rem, 2, 2},
    {"abs", Fn::Abs, 1, 1},     {"sign", Fn::Sign, 1, 1},         {"sin", Fn::Sin, 1, 1},   {"cos", Fn::Cos, 1, 1},
    {"tan", Fn::Tan, 1, 1},     {"asin", Fn::Asin, 1, 1},         {"acos", Fn::Acos, 1, 1}, {"atan", Fn::Atan, 1, 1},
    {"atan2", Fn::Atan2, 2, 2}, {"pow", Fn::Pow, 2, 2},           {"sqrt", Fn::Sqrt, 1, 1}, {"hypot", Fn::Hypot, 1, -1},
    {"log", Fn::Log, 1, 2},     {"exp", Fn::Exp, 1, 1},
};

const FnInfo* find_function(std::string_view name) {
    for (const auto& f : kFunctions)
        if (KeywordIs(name, f.name)) return &f;
    return nullptr;
}

enum class Rounding { Nearest, Up, Down, ToZero };

// Edge cases come first. A zero step, or both values infinite, gives NaN; an infinite value is
// returned as is. With an infinite step, up and down give an infinity on their own side and the
// rest give a zero carrying a's sign. After that the step's sign is ignored and a lies between two
// multiples of it.
double round_to(Rounding how, double a, double b) {
    if (b == 0 || (std::isinf(a) && std::isinf(b))) return kNaN;
    if (std::isinf(a)) return a;
    if (std::isinf(b)) {
        switch (how) {
            case Rounding::Up: return a > 0 ? kInf : std::copysign(0.0, a);
            case Rounding::Down: return a < 0 ? -kInf : std::copysign(0.0, a);
            default: return std::copysign(0.0, a);
        }
    }
    b = std::fabs(b);
    const double lower = std::floor(a / b) * b, upper = std::ceil(a / b) * b;
    switch (how) {
        case Rounding::Up: return upper;
        case Rounding::Down: return lower;
        case Rounding::ToZero: return std::fabs(lower) < std::fabs(upper) ? lower : upper;
        case Rounding::Nearest: break;
    }
    // A tie goes up, towards +infinity.
    return a - lower < upper - a ? lower : upper;
}

// rem keeps the sign of a, as fmod does; mod moves the result to the sign of b. With an infinite
// b, rem gives a, and mod gives a only when the signs agree, otherwise NaN.
double mod_of(double a, double b, bool rem) {
    if (b == 0 || std::isinf(a)) return kNaN;
    if (std::isinf(b)) {
        if (rem) return a;
        return (std::signbit(a) == std::signbit(b)) ? a : kNaN;
    }
    double r = std::fmod(a, b);
    // mod(-7, 3): fmod gives -1, whose sign differs from 3, so the result is 2; rem(-7, 3) stays
    // -1.
    if (!rem && r != 0 && std::signbit(r) != std::signbit(b)) r += b;
    return r;
}

// tan() at its asymptotes gives infinities, not huge finite values.
double tan_of(double radians, std::optional<double> degrees) {
    // Only an argument given as an angle has degrees. It is folded into 0..360, so tan(450deg)
    // gives +infinity and tan(-90deg), folded to 270, gives -infinity; a plain number goes to
    // std::tan as radians.
    if (degrees) {
        double d = std::fmod(*degrees, 360.0);
        if (d < 0) d += 360;
        if (d == 90) return kInf;
        if (d == 270) return -kInf;
    }
    return std::tan(radians);
}

class Evaluator {
public:
    // Holds references only, so the tokens, keywords and error string must outlive the evaluator.
    // name_ is the function that errors are reported against.
    Evaluator(const std::vector<Token>& t, std::span<const ChannelKeyword> keywords, std::string& error)
        : t_(t), keywords_(keywords), error_(error) {}

    // A math function whose token is at `i`.
    bool function(std::size_t i, Value& out) {
        // t_[i] must be a function token whose name is a math function, because f is used
        // unchecked; both callers check this first.
        const FnInfo* f = find_function(t_[i].value);
        // A function left open at the end has a close past the tokens, so the end is clamped.
        const std::size_t end = std::min(t_[i].close, t_.size());
        std::size_t at = i + 1;
        name_ = f->name;
        Rounding rounding = Rounding::Nearest;
        if (f->fn == Fn::Round) {
            skip_blanks(at, end);
            // An identifier that is not a rounding word stays as the start of the first argument,
            // so round(pi, 1) reads pi as a value.
            if (at < end && t_[at].type == TokenType::Ident) {
                static constexpr std::pair<std::string_view, Rounding> kinds[] = {{"nearest", Rounding::Nearest},
                                                                                  {"up", Rounding::Up},
                                                                                  {"down", Rounding::Down},
                                                                                  {"to-zero", Rounding::ToZero}};
                for (const auto& [word, how] : kinds)
                    if (KeywordIs(t_[at].value, word)) {
                        rounding = how;
                        ++at;
                        skip_blanks(at, end);
                        if (at >= end || t_[at].type != TokenType::Comma)
                            return fail("expected \",\" after \"" + ShownInput(t_[at - 1].text) + "\"");
                        ++at;
                        break;
                    }
            }
        }
        // The arguments, split at the commas of this level.
        std::array<Value, 3> few{};
        std::vector<Value> many;
        std::array<bool, 3> none{};
        int count = 0;
        for (;;) {
            const std::size_t from = at;
            while (at < end && t_[at].type != TokenType::Comma) at = ComponentEnd(t_, at);
            Value v;
            // Only clamp's first and third arguments may be "none"; they stand for -infinity and
            // +infinity below.
            const bool may_be_none = f->fn == Fn::Clamp && count != 1;
            if (may_be_none && is_none(from, at)) {
                none[static_cast<std::size_t>(count)] = true;
            } else if (!sum(from, at, v)) {
                return false;
            }
            name_ = f->name;
            // Variadic functions collect into many and the others into few. Arguments beyond
            // max_args are counted but not stored, and are then refused below.
            if (f->max_args < 0) {
                many.push_back(v);
            } else if (count < f->max_args) {
                few[static_cast<std::size_t>(count)] = v;
            }
            ++count;
            if (at >= end) break;
            ++at;  // the comma
        }
        // mod(1) fails with "mod(): takes 2 arguments, not 1"; log(1, 2, 3) fails with "log():
        // takes 1 to 2 arguments, not 3".
        if (count < f->min_args || (f->max_args >= 0 && count > f->max_args)) {
            if (f->min_args == f->max_args)
                return fail("takes " + std::to_string(f->min_args) + " argument" + (f->min_args > 1 ? "s" : "") +
                            ", not " + std::to_string(count));
            return fail("takes " + std::to_string(f->min_args) + " to " + std::to_string(f->max_args) +
                        " arguments, not " + std::to_string(count));
        }
        const Value a = few[0], b = few[1];
        switch (f->fn) {
            case Fn::Calc: out = a; return true;
            case Fn::Min:
            case Fn::Max: {
                // many has at least one entry, since min_args is 1. Any NaN argument makes the
                // result NaN, which std::min and std::max alone would not do reliably.
                out = many[0];
                for (const Value& v : many) {
                    if (v.type != out.type) return fail("takes arguments of one type");
                    if (std::isnan(v.v) || std::isnan(out.v))
                        out.v = kNaN;
                    else
                        out.v = f->fn == Fn::Min ? std::min(out.v, v.v) : std::max(out.v, v.v);
                }
                return true;
            }
            case Fn::Clamp: {
                // The result takes the middle argument's type. When the bounds cross, the lower
                // one wins: clamp(10, 5, 1) is max(10, min(5, 1)), which is 10.
                out = few[1];
                for (int k : {0, 2})
                    if (!none[static_cast<std::size_t>(k)] && few[static_cast<std::size_t>(k)].type != out.type)
                        return fail("takes arguments of one type");
                const double lo = none[0] ? -kInf : few[0].v, hi = none[2] ? kInf : few[2].v;
                if (std::isnan(lo) || std::isnan(hi) || std::isnan(out.v))
                    out.v = kNaN;
                else
                    out.v = std::max(lo, std::min(out.v, hi));
                return true;
            }
            case Fn::Round: {
                if (count == 1 && !is_number(a.type))
                    return fail("needs a step when the value is not a number: round(" + ShownInput(t_[i + 1].text) +
                                "..., STEP)");
                // Two arguments use b as the step; otherwise the step is the plain number 1.
                const Value step = count == 2 ? b : Value{1, {}};
                if (step.type != a.type) return fail("takes a value and a step of one type");
                out = {round_to(rounding, a.v, step.v), a.type};
                return true;
            }
            case Fn::Mod:
            case Fn::Rem:
                if (a.type != b.type) return fail("takes arguments of one type");
                out = {mod_of(a.v, b.v, f->fn == Fn::Rem), a.type};
                return true;
            case Fn::Abs: out = {std::fabs(a.v), a.type}; return true;
            // The result is always a plain number. Zero and NaN come back as themselves, so -0
            // stays -0.
            case Fn::Sign: out = {a.v > 0 ? 1.0 : a.v < 0 ? -1.0 : a.v, {}}; return true;
            case Fn::Sin:
            case Fn::Cos:
            case Fn::Tan: {
                std::optional<double> degrees;
                double radians = a.v;
                // An angle is converted from degrees to radians; a plain number is taken as
                // radians already.
                if (a.type == only(kAngle)) {
                    degrees = a.v;
                    radians = a.v * std::numbers::pi / 180;
                } else if (!is_number(a.type)) {
                    return fail("takes a number or an angle");
                }
                const double r = f->fn == Fn::Sin   ? std::sin(radians)
                                 : f->fn == Fn::Cos ? std::cos(radians)
                                                    : tan_of(radians, degrees);
                out = {r, {}};
                return true;
            }
            case Fn::Asin:
            case Fn::Acos:
            case Fn::Atan: {
                if (!is_number(a.type)) return fail("takes a number");
                const double r = f->fn == Fn::Asin   ? std::asin(a.v)
                                 : f->fn == Fn::Acos ? std::acos(a.v)
                                                     : std::atan(a.v);
                // Inverse functions return degrees, typed as an angle.
                out = {r * 180 / std::numbers::pi, only(kAngle)};
                return true;
            }
            case Fn::Atan2:
                if (a.type != b.type) return fail("takes arguments of one type");
                // Any two arguments of one type work, because their ratio cancels the unit.
                out = {std::atan2(a.v, b.v) * 180 / std::numbers::pi, only(kAngle)};
                return true;
            case Fn::Pow:
                if (!is_number(a.type) || !is_number(b.type)) return fail("takes numbers");
                out = {std::pow(a.v, b.v), {}};
                return true;
            case Fn::Sqrt:
            case Fn::Exp:
                if (!is_number(a.type)) return fail("takes a number");
                out = {f->fn == Fn::Sqrt ? std::sqrt(a.v) : std::exp(a.v), {}};
                return true;
            case Fn::Log:
                if (!is_number(a.type) || (count == 2 && !is_number(b.type))) return fail("takes numbers");
                // With a base, the logarithm is changed to that base: log(8, 2) is ln 8 / ln 2,
                // which is 3.
                out = {count == 2 ? std::log(a.v) / std::log(b.v) : std::log(a.v), {}};
                return true;
            // For hypot(3, 4), largest is 4, sum_sq is 0.5625 + 1 = 1.5625, and 4 * sqrt(1.5625)
            // gives 5. All zeros give 0, and any infinity gives infinity unless some argument is
            // NaN.
            case Fn::Hypot: {
                // Scaled by the largest, so that huge arguments do not overflow
                // on the way to a finite result.
                double largest = 0;
                for (const Value& v : many) {
                    if (v.type != many[0].type) return fail("takes arguments of one type");
                    largest = std::max(largest, std::fabs(v.v));
                }
                double sum_sq = 0;
                bool nan = false;
                for (const Value& v : many) {
                    nan = nan || std::isnan(v.v);
                    if (largest > 0 && !std::isinf(largest)) sum_sq += (v.v / largest) * (v.v / largest);
                }
                const double r = nan ? kNaN : std::isinf(largest) ? kInf : largest * std::sqrt(sum_sq);
                out = {r, many[0].type};
                return true;
            }
        }
        return fail("is not supported");
    }

private:
    // Errors read "NAME(): why", naming the innermost function being read.
    bool fail(std::string why) {
        error_ = std::string(name_) + "(): " + why;
        return false;
    }

    void skip_blanks(std::size_t& at, std::size_t end) const {
        while (at < end && t_[at].type == TokenType::Whitespace) ++at;
    }

    // True only when the range holds "none" and nothing else but blanks.
    bool is_none(std::size_t from, std::size_t to) const {
        skip_blanks(from, to);
        if (from >= to || t_[from].type != TokenType::Ident || !KeywordIs(t_[from].value, "none")) return false;
        ++from;
        skip_blanks(from, to);
        return from == to;
    }

    bool is_delim(std::size_t at, char c) const {
        return t_[at].type == TokenType::Delim && t_[at].text.size() == 1 && t_[at].text[0] == c;
    }

    // calc-sum over tokens [from, to), which it must use up.
    bool sum(std::size_t from, std::size_t to, Value& out) {
        std::size_t at = from;
        skip_blanks(at, to);
        if (at >= to) return fail("expected a value, found nothing");
        if (!product(at, to, out)) return false;
        for (;;) {
            const std::size_t before = at;
            skip_blanks(at, to);
            if (at >= to) return true;
            if (!is_delim(at, '+') && !is_delim(at, '-'))
                return fail("unexpected \"" + ShownInput(t_[at].text) + "\" (expected an operator)");
            // CSS wants blanks on both sides of + and -.
            if (at == before || at + 1 >= to || t_[at + 1].type != TokenType::Whitespace)
                return fail("\"" + ShownInput(t_[at].text) + "\" needs a blank on each side");
            const bool minus = t_[at].text[0] == '-';
            // Skips the operator and the blank checked above.
            at += 2;
            skip_blanks(at, to);
            Value rhs;
            if (at >= to) return fail("expected a value after \"" + std::string(minus ? "-" : "+") + "\"");
            if (!product(at, to, rhs)) return false;
            // Types must match exactly, so 10px + 5 and 50% + 1 are refused.
            if (rhs.type != out.type) return fail("cannot add or subtract values of different types");
            out.v = minus ? out.v - rhs.v : out.v + rhs.v;
        }
    }

    // Blanks are optional around * and /. Multiplying adds the exponents and dividing subtracts
    // them: 10px * 2deg is length·angle, and 10px / 5px is the plain number 2.
    bool product(std::size_t& at, std::size_t to, Value& out) {
        if (!value(at, to, out)) return false;
        for (;;) {
            std::size_t k = at;
            skip_blanks(k, to);
            if (k >= to || !(is_delim(k, '*') || is_delim(k, '/'))) return true;
            const bool divide = t_[k].text[0] == '/';
            ++k;
            skip_blanks(k, to);
            if (k >= to) return fail("expected a value after \"" + std::string(divide ? "/" : "*") + "\"");
            Value rhs;
            if (!value(k, to, rhs)) return false;
            for (std::size_t b = 0; b < kBaseCount; ++b)
                out.type[b] = static_cast<std::int8_t>(divide ? out.type[b] - rhs.type[b] : out.type[b] + rhs.type[b]);
            // Division by zero is not refused; it gives an infinity or NaN as IEEE doubles do.
            out.v = divide ? out.v / rhs.v : out.v * rhs.v;
            at = k;
        }
    }

    bool value(std::size_t& at, std::size_t to, Value& out) {
        const Token& tok = t_[at];
        switch (tok.type) {
            // A percentage keeps its number as written: 50% is 50 with the percent type.
            case TokenType::Number: out = {tok.number, {}}; break;
            case TokenType::Percentage: out = {tok.number, only(kPercent)}; break;
            case TokenType::Dimension: {
                const UnitInfo* u = find_unit(tok.value);
                if (!u) return fail("\"" + ShownInput(tok.text) + "\" has a unit no color takes");
                out = {tok.number * u->canonical, only(u->base)};
                break;
            }
            case TokenType::Ident: {
                // Constants are tried before channel keywords, so a channel keyword with a
                // constant's name is never reached here.
                static constexpr std::pair<std::string_view, double> constants[] = {{"e", std::numbers::e},
                                                                                    {"pi", std::numbers::pi},
                                                                                    {"infinity", kInf},
                                                                                    {"-infinity", -kInf},
                                                                                    {"nan", kNaN}};
                bool found = false;
                for (const auto& [word, v] : constants)
                    if (KeywordIs(tok.value, word)) {
                        out = {v, {}};
                        found = true;
                    }
                for (const auto& k : keywords_)
                    if (!found && KeywordIs(tok.value, k.name)) {
                        out = {k.value, {}};
                        found = true;
                    }
                if (!found) return fail("unknown keyword \"" + ShownInput(tok.text) + "\"");
                break;
            }
            case TokenType::OpenParen: {
                // Reads the parenthesised sum up to its close, or up to the end of the range if
                // that comes first.
                const std::size_t end = std::min(tok.close, to);
                if (!sum(at + 1, end, out)) return false;
                break;
            }
            case TokenType::Function: {
                if (!find_function(tok.value))
                    return fail("\"" + ShownInput(tok.value) + "()\" is not a math function");
                // The nested function sets name_ while it runs; restoring it makes later errors
                // name this function again.
                const std::string_view outer = name_;
                if (!function(at, out)) return false;
                name_ = outer;
                break;
            }
            default: return fail("unexpected \"" + ShownInput(tok.text) + "\"");
        }
        // Clamped so that a component running past the range cannot move reading beyond it.
        at = std::min(ComponentEnd(t_, at), to);
        return true;
    }

    const std::vector<Token>& t_;
    std::span<const ChannelKeyword> keywords_;
    std::string& error_;
    std::string_view name_ = "calc";
};

// NaN becomes 0 and infinities become the largest finite doubles. Any type other than a plain
// number, percentage or angle, such as a length or length·angle, becomes Unit::Other.
Numeric numeric_of(const Value& v) {
    double x = v.v;
    if (std::isnan(x)) x = 0;
    x = std::clamp(x, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    Unit unit = Unit::Other;
    if (is_number(v.type))
        unit = Unit::Number;
    else if (v.type == only(kPercent))
        unit = Unit::Percent;
    else if (v.type == only(kAngle))
        unit = Unit::Angle;
    return {x, unit};
}

}  // namespace

bool IsMathFunction(std::string_view name) { return find_function(name) != nullptr; }

// Returns NotNumeric when the token is not a number, a percentage, a dimension, a channel keyword
// or a math function; Error when a math function fails, with the reason in error; Ok with next
// past the component otherwise.
ReadResult ReadNumeric(const std::vector<Token>& tokens, std::size_t i, std::span<const ChannelKeyword> keywords,
                       Numeric& out, std::size_t& next, std::string& error) {
    if (i >= tokens.size()) return ReadResult::NotNumeric;
    const Token& t = tokens[i];
    switch (t.type) {
        case TokenType::Number: out = {t.number, Unit::Number}; break;
        case TokenType::Percentage: out = {t.number, Unit::Percent}; break;
        case TokenType::Dimension: {
            const UnitInfo* u = find_unit(t.value);
            // Only angle units are converted (to degrees) and clamped to finite values. Other
            // units, known or not, keep their raw number as Other.
            out = {t.number, Unit::Other};
            if (u && u->base == kAngle)
                out = {std::clamp(t.number * u->canonical, std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::max()),
                       Unit::Angle};
            break;
        }
        case TokenType::Ident: {
            const ChannelKeyword* found = nullptr;
            // With duplicate names, the last keyword listed wins.
            for (const auto& k : keywords)
                if (KeywordIs(t.value, k.name)) found = &k;
            // Math constants such as pi are accepted only inside a math function, not as a bare
            // channel.
            if (!found) return ReadResult::NotNumeric;
            out = {found->value, Unit::Number};
            break;
        }
        case TokenType::Function: {
            if (!IsMathFunction(t.value)) return ReadResult::NotNumeric;
            Evaluator e(tokens, keywords, error);
            Value v;
            if (!e.function(i, v)) return ReadResult::Error;
            out = numeric_of(v);
            break;
        }
        default: return ReadResult::NotNumeric;
    }
    // next is set only on Ok; the other results leave it unchanged.
    next = ComponentEnd(tokens, i);
    return ReadResult::Ok;
}

}  // namespace pm::css
