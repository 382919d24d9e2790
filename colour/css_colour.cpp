#include "colour/css_colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "prefs/text_codec.h"

namespace pm::css {

namespace {

constexpr double kDegPerRad = 180 / std::numbers::pi;

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool iequals(std::string_view a, std::string_view lower_b) {
    if (a.size() != lower_b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower_b[i]) return false;
    return true;
}

// ---- the parser ---------------------------------------------------------

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || is_digit(c) || c == '-'; }
int hex_value(char c) {
    if (is_digit(c)) return c - '0';
    c = lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

enum class Kind { Number, Percent, Dimension, Ident, Comma, Slash, Close, End, Bad };

struct Token {
    Kind kind = Kind::End;
    double value = 0;
    std::string_view text;  // the whole token as written
    std::string_view unit;  // the dimension's unit or the identifier
};

class Lexer {
public:
    explicit Lexer(std::string_view s, std::size_t pos = 0) : s_(s), i_(pos) {}

    Token next() {
        skip_blanks();
        Token t;
        const std::size_t start = i_;
        if (i_ >= s_.size()) return t;
        const char c = s_[i_];
        if (c == ',' || c == '/' || c == ')') {
            ++i_;
            t.kind = c == ',' ? Kind::Comma : c == '/' ? Kind::Slash : Kind::Close;
        } else if (starts_number()) {
            read_number(t);
        } else if (is_name_start(c) || (c == '-' && i_ + 1 < s_.size() && is_name_start(s_[i_ + 1]))) {
            t.kind = Kind::Ident;
            t.unit = read_name();
        } else {
            // One whole UTF-8 character, so the message shows what was typed.
            ++i_;
            while (i_ < s_.size() && (static_cast<unsigned char>(s_[i_]) & 0xC0) == 0x80) ++i_;
            t.kind = Kind::Bad;
        }
        t.text = s_.substr(start, i_ - start);
        return t;
    }

    void skip_blanks() {
        for (;;) {
            while (i_ < s_.size() && is_blank(s_[i_])) ++i_;
            if (i_ + 1 < s_.size() && s_[i_] == '/' && s_[i_ + 1] == '*') {
                const auto end = s_.find("*/", i_ + 2);
                i_ = end == std::string_view::npos ? s_.size() : end + 2;
                continue;
            }
            return;
        }
    }
    std::size_t pos() const { return i_; }
    bool at_end() {
        skip_blanks();
        return i_ >= s_.size();
    }

private:
    bool digit_at(std::size_t k) const { return k < s_.size() && is_digit(s_[k]); }
    bool starts_number() const {
        std::size_t k = i_;
        if (s_[k] == '+' || s_[k] == '-') ++k;
        return digit_at(k) || (k < s_.size() && s_[k] == '.' && digit_at(k + 1));
    }
    std::string_view read_name() {
        const std::size_t start = i_;
        while (i_ < s_.size() && is_name_char(s_[i_])) ++i_;
        return s_.substr(start, i_ - start);
    }
    void read_number(Token& t) {
        std::size_t k = i_;
        if (s_[k] == '+') ++k;  // from_chars takes no plus sign
        const std::size_t num_start = k;
        if (s_[k] == '-') ++k;
        while (digit_at(k)) ++k;
        if (k < s_.size() && s_[k] == '.' && digit_at(k + 1)) {
            ++k;
            while (digit_at(k)) ++k;
        }
        if (k < s_.size() && (s_[k] == 'e' || s_[k] == 'E')) {
            std::size_t e = k + 1;
            if (e < s_.size() && (s_[e] == '+' || s_[e] == '-')) ++e;
            if (digit_at(e)) {
                k = e;
                while (digit_at(k)) ++k;
            }
        }
        const auto r = std::from_chars(s_.data() + num_start, s_.data() + k, t.value);
        t.kind = Kind::Number;
        if (r.ec != std::errc() || !std::isfinite(t.value)) t.kind = Kind::Bad;
        i_ = k;
        if (i_ < s_.size() && s_[i_] == '%') {
            ++i_;
            if (t.kind == Kind::Number) t.kind = Kind::Percent;
        } else if (i_ < s_.size() && is_name_start(s_[i_])) {
            t.unit = read_name();
            if (t.kind == Kind::Number) t.kind = Kind::Dimension;
        }
    }

    std::string_view s_;
    std::size_t i_;
};

enum class Fn { Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, Color };

struct FnInfo {
    std::string_view name;
    Fn fn;
};
constexpr FnInfo kFunctions[] = {
    {"rgb", Fn::Rgb}, {"rgba", Fn::Rgb}, {"hsl", Fn::Hsl},     {"hsla", Fn::Hsl},    {"hwb", Fn::Hwb},
    {"lab", Fn::Lab}, {"lch", Fn::Lch},  {"oklab", Fn::Oklab}, {"oklch", Fn::Oklch}, {"color", Fn::Color},
};

// What one component slot of a function takes: a hue (number or angle), and
// what 100% means for it (0 when percentages are not allowed).
struct Slot {
    bool hue;
    double percent_ref;
    bool number_ok;
};

class Parser {
public:
    Parser(std::string_view text, std::string* error) : text_(text), error_(error) {}

    bool run(Rgb8& out) {
        Lexer lx(text_);
        lx.skip_blanks();
        const std::size_t start = lx.pos();
        if (start >= text_.size()) return fail("empty color text");
        if (text_[start] == '#') return parse_hex(start, out);
        const Token t = lx.next();
        if (t.kind != Kind::Ident) return fail("\"" + ShownInput(text_.substr(start)) + "\" is not a color");
        if (lx.pos() < text_.size() && text_[lx.pos()] == '(') return parse_function(t.unit, lx.pos() + 1, out);
        if (!lx.at_end()) return fail("unexpected \"" + ShownInput(text_.substr(lx.pos())) + "\" after a color name");
        if (const NamedColour* n = FindNamed(t.unit)) {
            out = n->rgb;
            return true;
        }
        return fail("unknown color name \"" + ShownInput(t.unit) + "\"");
    }

private:
    bool fail(std::string message) {
        if (error_) *error_ = std::move(message);
        return false;
    }

    bool parse_hex(std::size_t hash, Rgb8& out) {
        std::size_t end = text_.size();
        while (end > hash && is_blank(text_[end - 1])) --end;
        const std::string_view digits = text_.substr(hash + 1, end - hash - 1);
        int v[8];
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const int d = hex_value(digits[i]);
            if (d < 0)
                return fail("\"" + ShownInput(text_.substr(hash, end - hash)) + "\" is not a hex color ('" +
                            ShownInput(digits.substr(i, 1)) + "' is not a hex digit)");
            if (i < 8) v[i] = d;
        }
        switch (digits.size()) {
            case 3:
            case 4:
                out = {static_cast<std::uint8_t>(v[0] * 17), static_cast<std::uint8_t>(v[1] * 17),
                       static_cast<std::uint8_t>(v[2] * 17)};
                return true;
            case 6:
            case 8:
                out = {static_cast<std::uint8_t>(v[0] * 16 + v[1]), static_cast<std::uint8_t>(v[2] * 16 + v[3]),
                       static_cast<std::uint8_t>(v[4] * 16 + v[5])};
                return true;
            default:
                return fail("a hex color has 3, 4, 6 or 8 digits, \"" + ShownInput(text_.substr(hash, end - hash)) +
                            "\" has " + std::to_string(digits.size()));
        }
    }

    std::string where() const { return std::string(fn_name_) + "(): "; }

    bool parse_function(std::string_view name, std::size_t args, Rgb8& out) {
        const FnInfo* info = nullptr;
        for (const auto& f : kFunctions)
            if (iequals(name, f.name)) info = &f;
        if (!info) return fail("unknown color function \"" + ShownInput(name) + "()\"");
        fn_name_ = info->name;
        Lexer lx(text_, args);
        Space space = Space::Srgb;
        if (info->fn == Fn::Color) {
            const Token t = lx.next();
            if (t.kind != Kind::Ident) return fail(where() + "expected a color space first, found " + shown(t));
            std::string name(t.unit);
            std::transform(name.begin(), name.end(), name.begin(), lower);
            const auto s = ColorFunctionSpace(name);
            if (!s)
                return fail(where() + "unknown color space \"" + ShownInput(t.unit) +
                            "\" (expected srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb, rec2020, xyz, "
                            "xyz-d50 or xyz-d65)");
            space = *s;
        }
        const std::array<Slot, 3> slots = slots_of(info->fn);

        // The first separator decides between the comma and the space syntax.
        Token tok[3];
        bool none[3] = {false, false, false};
        tok[0] = lx.next();
        Token sep = lx.next();
        const bool legacy = sep.kind == Kind::Comma;
        if (legacy && info->fn != Fn::Rgb && info->fn != Fn::Hsl)
            return fail(where() + "commas are not allowed here; separate the components with blanks");
        for (int i = 1; i < 3; ++i) {
            if (legacy) {
                if (i == 2) sep = lx.next();
                if (sep.kind != Kind::Comma)
                    return fail(where() + "expected \",\" between the components, found " + shown(sep));
                tok[i] = lx.next();
            } else {
                tok[i] = i == 1 ? sep : lx.next();
            }
        }
        for (int i = 0; i < 3; ++i) {
            if (tok[i].kind == Kind::Close || tok[i].kind == Kind::End || tok[i].kind == Kind::Slash ||
                tok[i].kind == Kind::Comma)
                return fail(where() + "expected 3 components, found " + std::to_string(i));
            none[i] = tok[i].kind == Kind::Ident && iequals(tok[i].unit, "none");
            if (none[i] && legacy) return fail(where() + "\"none\" is not allowed in the comma syntax");
        }
        Token t = lx.next();
        const Kind alpha_sep = legacy ? Kind::Comma : Kind::Slash;
        if (t.kind == alpha_sep) {
            const Token a = lx.next();
            const bool ok = a.kind == Kind::Number || a.kind == Kind::Percent ||
                            (!legacy && a.kind == Kind::Ident && iequals(a.unit, "none"));
            if (!ok) return fail(where() + "alpha must be a number or a percentage, not " + shown(a));
            t = lx.next();
        }
        if (t.kind != Kind::Close) {
            if (t.kind == Kind::End) return fail(where() + "missing \")\"");
            return fail(where() + "expected " + (legacy ? "\",\" and alpha" : "\"/\" and alpha") +
                        " or \")\" after 3 components, found " + shown(t));
        }
        if (!lx.at_end()) return fail("unexpected \"" + ShownInput(text_.substr(lx.pos())) + "\" after \")\"");

        double v[3];
        for (int i = 0; i < 3; ++i) {
            if (none[i]) {
                v[i] = 0;
                continue;
            }
            if (!value_of(tok[i], slots[static_cast<std::size_t>(i)], legacy, v[i])) return false;
        }
        if (legacy) {
            // The comma syntax does not mix numbers and percentages.
            const int first = info->fn == Fn::Hsl ? 1 : 0;
            for (int i = first + 1; i < 3; ++i)
                if (tok[i].kind != tok[first].kind)
                    return fail(where() + "the comma syntax takes " +
                                (info->fn == Fn::Hsl ? std::string("percentages for saturation and lightness")
                                                     : std::string("all numbers or all percentages")));
            if (info->fn == Fn::Hsl && tok[1].kind != Kind::Percent)
                return fail(where() + "the comma syntax takes percentages for saturation and lightness");
        }
        out = resolve(info->fn, space, v);
        return true;
    }

    static std::array<Slot, 3> slots_of(Fn fn) {
        switch (fn) {
            case Fn::Rgb: return {{{false, 255, true}, {false, 255, true}, {false, 255, true}}};
            case Fn::Hsl:
            case Fn::Hwb: return {{{true, 0, true}, {false, 100, true}, {false, 100, true}}};
            case Fn::Lab: return {{{false, 100, true}, {false, 125, true}, {false, 125, true}}};
            case Fn::Lch: return {{{false, 100, true}, {false, 150, true}, {true, 0, true}}};
            case Fn::Oklab: return {{{false, 1, true}, {false, 0.4, true}, {false, 0.4, true}}};
            case Fn::Oklch: return {{{false, 1, true}, {false, 0.4, true}, {true, 0, true}}};
            case Fn::Color: break;
        }
        return {{{false, 1, true}, {false, 1, true}, {false, 1, true}}};
    }

    static std::string shown(const Token& t) {
        if (t.kind == Kind::End) return "the end of the text";
        return "\"" + ShownInput(t.text) + "\"";
    }

    bool value_of(const Token& t, const Slot& slot, bool legacy, double& out) {
        (void)legacy;
        if (t.kind == Kind::Number && slot.number_ok) {
            out = t.value;
            return true;
        }
        if (t.kind == Kind::Percent && slot.percent_ref > 0) {
            out = t.value / 100 * slot.percent_ref;
            return true;
        }
        if (slot.hue && t.kind == Kind::Dimension) {
            static constexpr std::pair<std::string_view, double> units[] = {
                {"deg", 1.0}, {"grad", 0.9}, {"rad", kDegPerRad}, {"turn", 360.0}};
            for (const auto& [unit, factor] : units)
                if (iequals(t.unit, unit)) {
                    out = Finite(t.value * factor);
                    return true;
                }
            return fail(where() + "\"" + ShownInput(t.text) + "\" is not an angle (use deg, grad, rad or turn)");
        }
        if (t.kind == Kind::Bad) return fail(where() + "\"" + ShownInput(t.text) + "\" is not a number");
        if (slot.hue) return fail(where() + "\"" + ShownInput(t.text) + "\" is not a hue");
        return fail(where() + "\"" + ShownInput(t.text) + "\" is not a number or a percentage");
    }

    static Rgb8 resolve(Fn fn, Space space, const double* v) {
        const auto clamped = [](double x, double hi) { return std::clamp(x, 0.0, hi); };
        switch (fn) {
            case Fn::Rgb: {
                auto c = [](double x) {
                    if (!(x > 0)) return std::uint8_t{0};
                    if (x >= 255) return std::uint8_t{255};
                    return static_cast<std::uint8_t>(std::floor(x + 0.5));
                };
                return {c(v[0]), c(v[1]), c(v[2])};
            }
            case Fn::Hsl: return ToRgb8({Space::Hsl, {NormaliseHue(v[0]), clamped(v[1], 100), clamped(v[2], 100)}});
            case Fn::Hwb: return ToRgb8({Space::Hwb, {NormaliseHue(v[0]), clamped(v[1], 100), clamped(v[2], 100)}});
            case Fn::Lab: return FromLab({v[0], v[1], v[2]});
            case Fn::Lch: return FromLch({v[0], v[1], v[2]});
            case Fn::Oklab: return FromOklab({v[0], v[1], v[2]});
            case Fn::Oklch: return FromOklch({v[0], v[1], v[2]});
            case Fn::Color: break;
        }
        // Beyond 1e100 a component is far outside every gamut, and cubing it
        // on the way to sRGB would overflow.
        const auto bounded = [](double x) { return std::clamp(x, -1e100, 1e100); };
        return ToRgb8({space, {bounded(v[0]), bounded(v[1]), bounded(v[2])}});
    }

    std::string_view text_;
    std::string* error_;
    std::string_view fn_name_;
};
}  // namespace

bool Parse(std::string_view text, Rgb8& out, std::string* error) { return Parser(text, error).run(out); }

bool ParseLenient(std::string_view text, Rgb8& out, std::string* error) {
    if (Parse(text, out, error)) return true;
    std::size_t b = 0, e = text.size();
    while (b < e && is_blank(text[b])) ++b;
    while (e > b && is_blank(text[e - 1])) --e;
    const std::string_view core = text.substr(b, e - b);
    if (core.size() != 3 && core.size() != 4 && core.size() != 6 && core.size() != 8) return false;
    for (char c : core)
        if (hex_value(c) < 0) return false;
    return Parse("#" + std::string(core), out, nullptr);
}

}  // namespace pm::css
