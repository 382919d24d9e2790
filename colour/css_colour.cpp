// The grammar of CSS colour texts on top of the tokens and the math: hex,
// names, the colour functions in their comma, space and relative syntaxes,
// color(), color-mix(), light-dark(), and what only a page can resolve.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colour/css_colour.h"
#include "colour/css_math.h"
#include "colour/css_names.h"
#include "colour/css_space.h"
#include "colour/css_tokens.h"
#include "io/hex_text.h"
#include "io/text_codec.h"

namespace pm::css {

namespace {

// Every message about a value that only the page can give begins with this text.
constexpr std::string_view kPage = "depends on the page: ";

// The system colours, current and deprecated: their values are the
// browser's and the platform's.
constexpr std::string_view kSystemColours[] = {
    "accentcolor",
    "accentcolortext",
    "activeborder",
    "activecaption",
    "activetext",
    "appworkspace",
    "background",
    "buttonborder",
    "buttonface",
    "buttonhighlight",
    "buttonshadow",
    "buttontext",
    "canvas",
    "canvastext",
    "captiontext",
    "field",
    "fieldtext",
    "graytext",
    "highlight",
    "highlighttext",
    "inactiveborder",
    "inactivecaption",
    "inactivecaptiontext",
    "infobackground",
    "infotext",
    "linktext",
    "mark",
    "marktext",
    "menu",
    "menutext",
    "scrollbar",
    "selecteditem",
    "selecteditemtext",
    "threeddarkshadow",
    "threedface",
    "threedhighlight",
    "threedlightshadow",
    "threedshadow",
    "visitedtext",
    "window",
    "windowframe",
    "windowtext",
};
// The link colours of the page, which browsers accept as colours.
constexpr std::string_view kBrowserColours[] = {"-webkit-link", "-webkit-activelink"};
// The CSS-wide keywords: run() refuses them with a page message when one is the whole text, and
// named() rejects them inside a colour.
constexpr std::string_view kWideKeywords[] = {"inherit", "initial", "unset", "revert", "revert-layer"};
// Functions whose value is substituted from the page before the colour is read.
constexpr std::string_view kPageFunctions[] = {"var", "env", "attr"};

// Linear scan of a fixed keyword list, comparing each entry with KeywordIs; true at the first
// match.
template <std::size_t N>
bool one_of(std::string_view word, const std::string_view (&list)[N]) {
    for (std::string_view k : list)
        if (KeywordIs(word, k)) return true;
    return false;
}

// Lowers ASCII letters only; other bytes are copied unchanged. Used for the names of page
// functions in messages and for the space and hue method names looked up by InterpolationSpace,
// HueMethodNamed and ColorFunctionSpace.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Aliases share one kind: rgb and rgba both map to Rgb, hsl and hsla to Hsl, so the grammar never
// tells them apart.
enum class Fn { Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, Color, Mix, LightDark };
struct FnInfo {
    std::string_view name;
    Fn fn;
    Space space;
};
// The space is where the components are read; color() replaces it with the space named in its
// arguments, and color-mix() and light-dark() do not use it. colour() keeps the last entry whose
// name matches.
constexpr FnInfo kFunctions[] = {
    {"rgb", Fn::Rgb, Space::Srgb},     {"rgba", Fn::Rgb, Space::Srgb},      {"hsl", Fn::Hsl, Space::Hsl},
    {"hsla", Fn::Hsl, Space::Hsl},     {"hwb", Fn::Hwb, Space::Hwb},        {"lab", Fn::Lab, Space::Lab},
    {"lch", Fn::Lch, Space::Lch},      {"oklab", Fn::Oklab, Space::Oklab},  {"oklch", Fn::Oklch, Space::Oklch},
    {"color", Fn::Color, Space::Srgb}, {"color-mix", Fn::Mix, Space::Srgb}, {"light-dark", Fn::LightDark, Space::Srgb},
};

// One part of a function's arguments: a component value or a separator.
enum class Part { Value, Comma, Slash };
// An item spans one whole component value, so a nested function with all its arguments is a single
// item, and the next item begins at ComponentEnd of this one.
struct Item {
    Part part;
    std::size_t at;  // the token index
};
// items() fails with "too many arguments" once this many items are collected, which bounds the
// work for each function.
constexpr std::size_t kMaxItems = 24;

// Reads one colour text from tokens already produced. page_ keeps the first reason the colour
// depends on the page, and fn_ names the innermost function being read, for messages. The tokens,
// options and error string are held by reference and must outlive the object.
class Grammar {
public:
    Grammar(const std::vector<Token>& t, const ParseOptions& options, std::string* error)
        : t_(t), options_(options), error_(error) {}

    // The order of checks decides which message wins: a page function anywhere refuses at once,
    // before any syntax error; otherwise the whole text is checked first, and only a text that is
    // otherwise valid is refused for what the page would give.
    bool run(Colour& out) {
        // Every token is scanned, nested ones included, so a var() deep inside rgb() still refuses
        // before anything is parsed.
        for (const Token& tok : t_)
            if (tok.type == TokenType::Function && one_of(tok.value, kPageFunctions))
                return page_fail(std::string(kPage) + lower(tok.value) + "() takes its value from the page");
        // Leading and trailing whitespace are trimmed off the token range, so only blanks make an
        // "empty color text".
        std::size_t i = 0, end = t_.size();
        skip(i, end);
        while (end > i && t_[end - 1].type == TokenType::Whitespace) --end;
        if (i >= end) return fail("empty color text");
        const Token& first = t_[i];
        if (first.type == TokenType::Ident) {
            // A name must be the only component value: in "red blue" the message quotes "blue",
            // with the blanks after the name skipped.
            if (ComponentEnd(t_, i) < end)
                return fail("unexpected \"" + ShownInput(TextOf(t_, i + 1 + skip_count(i + 1, end), end)) +
                            "\" after a color name");
            // Reached only when the keyword stands alone; inside a function named() rejects it as
            // a syntax error instead.
            if (one_of(first.value, kWideKeywords))
                return page_fail(std::string(kPage) + "\"" + ShownInput(first.text) +
                                 "\" takes its value from the page");
        }
        if (!colour(i, end, out)) return false;
        skip(i, end);
        if (i < end) {
            // Only a hex colour or a function can leave text here: a name followed by anything has
            // already failed above, and any other first token fails inside colour().
            const char* after = first.type == TokenType::Hash ? "after a hex color" : "after \")\"";
            return fail("unexpected \"" + ShownInput(TextOf(t_, i, end)) + "\" " + after);
        }
        // The page-dependent part was read as black so the rest could be checked; now the colour
        // is refused with the first reason recorded.
        if (!page_.empty()) return page_fail(page_);
        return true;
    }

private:
    // Writes the message only when the caller gave an error string; always returns false, so every
    // call site can `return fail(...)`.
    bool fail(std::string message) {
        if (error_) *error_ = std::move(message);
        return false;
    }
    // Behaves as fail(); its callers pass messages that begin with kPage.
    bool page_fail(std::string message) { return fail(std::move(message)); }
    // A part that only the page can give: read on as black, so that the rest
    // is still checked, and refuse at the end.
    void depends(std::string reason, Colour& out) {
        // Only the first reason is kept; later ones are dropped, while out is still reset to black
        // each time.
        if (page_.empty()) page_ = std::string(kPage) + std::move(reason);
        out = Colour{};
    }

    void skip(std::size_t& i, std::size_t end) const {
        while (i < end && t_[i].type == TokenType::Whitespace) ++i;
    }
    // The number of whitespace tokens starting at i, within [i, end).
    std::size_t skip_count(std::size_t i, std::size_t end) const {
        const std::size_t from = i;
        skip(i, end);
        return i - from;
    }

    // Quotes the whole component value at `at`; an index past the tokens stands for the end of the
    // text.
    std::string quoted(std::size_t at) const {
        if (at >= t_.size()) return "the end of the text";
        return "\"" + ShownInput(TextOf(t_, at, ComponentEnd(t_, at))) + "\"";
    }

    // One colour at t_[i], i moved past it.
    bool colour(std::size_t& i, std::size_t end, Colour& out) {
        // Dispatches on the first token. A function's close index is clamped to the token count,
        // so an unclosed function reads to the end of the tokens.
        const Token& tok = t_[i];
        switch (tok.type) {
            case TokenType::Hash: ++i; return hex(tok, out);
            case TokenType::Ident: ++i; return named(tok, out);
            case TokenType::Function: {
                const FnInfo* info = nullptr;
                for (const auto& f : kFunctions)
                    if (KeywordIs(tok.value, f.name)) info = &f;
                if (!info) return fail("unknown color function \"" + ShownInput(tok.value) + "()\"");
                const std::size_t close = std::min(tok.close, t_.size());
                // fn_ is saved and restored around the arguments, so after a nested function
                // returns, messages name the outer one again.
                const std::string_view outer = fn_;
                fn_ = info->name;
                if (!function(*info, i + 1, close, out)) return false;
                fn_ = outer;
                // i moves past the ")" but never past end, which also covers an unclosed function
                // whose close equals the token count.
                i = std::min(close + 1, end);
                return true;
            }
            case TokenType::Delim:
                // A "#" with no digits after it comes as a delimiter rather than a hash, so it
                // gets the same length message as the hash tokens in hex().
                if (tok.text == "#") return fail("a hex color has 3, 4, 6 or 8 digits, \"#\" has 0");
                [[fallthrough]];
            default: return fail(quoted_rest(i, end) + " is not a color");
        }
    }
    // Quotes everything from i to end, not just one component value.
    std::string quoted_rest(std::size_t i, std::size_t end) const {
        return "\"" + ShownInput(TextOf(t_, i, end)) + "\"";
    }

    // Every digit is checked before the length, so a bad digit is reported even in a text of the
    // wrong length; only the first 8 values are stored.
    bool hex(const Token& tok, Colour& out) {
        const std::string_view digits = tok.value;
        int v[8] = {};
        for (std::size_t k = 0; k < digits.size(); ++k) {
            const int d = HexDigitValue(digits[k]);
            if (d < 0)
                return fail("\"" + ShownInput(tok.text) + "\" is not a hex color ('" + ShownInput(digits.substr(k, 1)) +
                            "' is not a hex digit)");
            if (k < 8) v[k] = d;
        }
        double ch[4];
        switch (digits.size()) {
            case 3:
            case 4:
                // Each short digit is doubled: #abc gives 10·17 = 170, 187 and 204. With 3 digits
                // v[3] is still 0, and alpha is then set to 255.
                for (int k = 0; k < 4; ++k) ch[k] = v[k] * 17;
                if (digits.size() == 3) ch[3] = 255;
                break;
            case 6:
            case 8:
                // Digit pairs make each byte: #ff8000 gives 15·16+15 = 255, 128 and 0.
                for (int k = 0; k < 4; ++k) ch[k] = v[2 * k] * 16 + v[2 * k + 1];
                if (digits.size() == 6) ch[3] = 255;
                break;
            default:
                return fail("a hex color has 3, 4, 6 or 8 digits, \"" + ShownInput(tok.text) + "\" has " +
                            std::to_string(digits.size()));
        }
        // The channels and alpha are stored in 0..1 in sRGB with no channel missing.
        out = Colour{Space::Srgb, {ch[0] / 255, ch[1] / 255, ch[2] / 255}, ch[3] / 255, {}};
        return true;
    }

    bool named(const Token& tok, Colour& out) {
        // The order matters: the table of named colours first, then transparent, then the names
        // only the page can resolve, which read as black and succeed so that parsing goes on.
        if (const NamedColour* n = FindNamed(tok.value)) {
            out = FromRgb8(n->rgb);
            return true;
        }
        if (KeywordIs(tok.value, "transparent")) {
            out = Colour{Space::Srgb, {0, 0, 0}, 0, {}};
            return true;
        }
        const std::string shown = "\"" + ShownInput(tok.text) + "\"";
        if (KeywordIs(tok.value, "currentcolor")) {
            depends(shown + " is the text color of the element", out);
            return true;
        }
        if (one_of(tok.value, kSystemColours)) {
            depends(shown + " is a system color, set by the browser and the desktop", out);
            return true;
        }
        if (one_of(tok.value, kBrowserColours)) {
            depends(shown + " is a color of the browser's own", out);
            return true;
        }
        // Reached only inside a function, because run() refuses a wide keyword that stands alone
        // before colour() is called.
        if (one_of(tok.value, kWideKeywords)) return fail(shown + " stands only alone, not inside a color");
        return fail("unknown color name " + shown);
    }

    // The prefix of every message about a function's arguments, such as "rgb(): ".
    std::string where() const { return std::string(fn_) + "(): "; }

    // The arguments [from, to) as component values and separators.
    bool items(std::size_t from, std::size_t to, std::vector<Item>& out) {
        out.clear();
        for (std::size_t i = from; i < to;) {
            const Token& tok = t_[i];
            if (tok.type == TokenType::Whitespace) {
                ++i;
                continue;
            }
            if (out.size() == kMaxItems) return fail(where() + "too many arguments");
            Part part = Part::Value;
            if (tok.type == TokenType::Comma) part = Part::Comma;
            if (tok.type == TokenType::Delim && tok.text == "/") part = Part::Slash;
            out.push_back({part, i});
            i = ComponentEnd(t_, i);
        }
        return true;
    }

    // True only for a Value item whose token is an identifier matching the word as KeywordIs
    // compares.
    bool is_ident(const Item& it, std::string_view word) const {
        return it.part == Part::Value && t_[it.at].type == TokenType::Ident && KeywordIs(t_[it.at].value, word);
    }

    // The arguments are split into items once, then handed to the reader for the function's kind.
    bool function(const FnInfo& info, std::size_t from, std::size_t to, Colour& out) {
        std::vector<Item> list;
        list.reserve(12);
        if (!items(from, to, list)) return false;
        if (info.fn == Fn::Mix) return mix(list, out);
        if (info.fn == Fn::LightDark) return light_dark(list, out);
        return components(info, list, out);
    }

    // A colour given as one item: its component value must be all of it.
    bool item_colour(const Item& it, Colour& out) {
        std::size_t i = it.at;
        const std::size_t end = ComponentEnd(t_, i);
        return colour(i, end, out);
    }

    // Needs exactly three items: a colour, a comma, a colour. The colour not chosen is read first
    // and page_ is then restored, so its syntax is still checked while its page reasons are
    // forgotten. The chosen colour is read second, and what it needs from the page is kept.
    bool light_dark(const std::vector<Item>& list, Colour& out) {
        if (list.size() != 3 || list[0].part != Part::Value || list[1].part != Part::Comma ||
            list[2].part != Part::Value)
            return fail(where() + "takes two colors separated by \",\"");
        Colour light, dark;
        const bool use_dark = options_.dark;
        // The colour not chosen must be valid, but what it needs from the page does not matter.
        const std::string page_before = page_;
        if (!item_colour(list[use_dark ? 0 : 2], use_dark ? light : dark)) return false;
        page_ = page_before;
        if (!item_colour(list[use_dark ? 2 : 0], use_dark ? dark : light)) return false;
        out = use_dark ? dark : light;
        return true;
    }

    // A percentage of color-mix(): a literal 0%..100% or math, clamped.
    bool mix_percent(const Item& it, std::optional<double>& out) {
        Numeric n;
        std::size_t next = 0;
        std::string why;
        if (ReadNumeric(t_, it.at, {}, n, next, why) == ReadResult::Error) return fail(where() + why);
        if (n.unit != Unit::Percent) return fail(where() + quoted(it.at) + " is not a percentage");
        if (t_[it.at].type == TokenType::Percentage && (n.value < 0 || n.value > 100))
            return fail(where() + quoted(it.at) + " is outside 0% to 100%");
        out = std::clamp(n.value, 0.0, 100.0);
        return true;
    }
    // Numbers and dimensions count too, so that they reach mix_percent and get "not a percentage"
    // instead of being read as colours.
    bool is_percent_item(const Item& it) const {
        const Token& tok = t_[it.at];
        return tok.type == TokenType::Percentage || tok.type == TokenType::Number || tok.type == TokenType::Dimension ||
               (tok.type == TokenType::Function && IsMathFunction(tok.value));
    }

    // color-mix([in SPACE [METHOD hue],] C1 [P1], C2 [P2]); without "in" the
    // colours mix in oklab.
    bool mix(const std::vector<Item>& list, Colour& out) {
        if (list.empty()) return fail(where() + "expected \"in\" and a color space, or a color");
        std::size_t k = 0;
        std::optional<Space> space = Space::Oklab;
        HueMethod hue = HueMethod::Shorter;
        if (is_ident(list[0], "in")) {
            ++k;
            if (k >= list.size() || list[k].part != Part::Value || t_[list[k].at].type != TokenType::Ident)
                return fail(where() + "expected a color space after \"in\"");
            space = InterpolationSpace(lower(t_[list[k].at].value));
            if (!space) return fail(where() + "unknown color space " + quoted(list[k].at));
            ++k;
        }
        // A hue method is only looked for after "in" and its space (k > 0). Without "in" an
        // identifier here is taken as the first colour.
        if (k > 0 && k < list.size() && list[k].part == Part::Value && t_[list[k].at].type == TokenType::Ident) {
            const std::optional<HueMethod> m = HueMethodNamed(lower(t_[list[k].at].value));
            if (!m) return fail(where() + "unknown hue interpolation method " + quoted(list[k].at));
            if (!Info(*space).polar)
                return fail(where() + "a hue interpolation method needs a color space with a hue, not " +
                            quoted(list[1].at));
            if (k + 1 >= list.size() || !is_ident(list[k + 1], "hue"))
                return fail(where() + "expected \"hue\" after " + quoted(list[k].at));
            hue = *m;
            k += 2;
        }
        Colour colours[2];
        std::optional<double> percents[2];
        for (int n = 0; n < 2; ++n) {
            if (k > 0) {
                if (k >= list.size() || list[k].part != Part::Comma)
                    return fail(where() + "expected \",\" and a color, found " +
                                (k >= list.size() ? std::string("the end") : quoted(list[k].at)));
                ++k;
            }
            bool have_colour = false;
            // All value items up to the next comma belong to this colour: at most one percentage
            // and exactly one colour, in either order.
            for (; k < list.size() && list[k].part == Part::Value; ++k) {
                if (is_percent_item(list[k])) {
                    if (percents[n]) return fail(where() + "two percentages for one color");
                    if (!mix_percent(list[k], percents[n])) return false;
                } else {
                    if (have_colour) return fail(where() + "expected \",\" between the colors");
                    if (!item_colour(list[k], colours[n])) return false;
                    have_colour = true;
                }
            }
            if (!have_colour) return fail(where() + "expected a color");
        }
        if (k < list.size()) return fail(where() + "unexpected " + quoted(list[k].at) + " after the second color");
        // Two zeros mix half and half, and nothing of it shows, as browsers
        // read them.
        const bool none_of_either = percents[0] && percents[1] && *percents[0] + *percents[1] == 0;
        if (none_of_either) percents[0] = percents[1] = std::nullopt;
        const std::optional<Colour> mixed = Mix(*space, hue, colours[0], percents[0], colours[1], percents[1]);
        // A missing result from Mix is reported as percentages that add up to 0%.
        if (!mixed) return fail(where() + "the percentages add up to 0%");
        out = *mixed;
        if (none_of_either) out.alpha = 0;
        return true;
    }

    // rgb() ... oklch() and color(): their comma, space and relative syntaxes.
    bool components(const FnInfo& info, const std::vector<Item>& list, Colour& out) {
        std::size_t k = 0;
        std::optional<Colour> origin;
        if (!list.empty() && is_ident(list[0], "from")) {
            if (list.size() < 2 || list[1].part != Part::Value)
                return fail(where() + "expected a color after \"from\"");
            Colour o;
            if (!item_colour(list[1], o)) return false;
            origin = o;
            k = 2;
        }
        Space space = info.space;
        if (info.fn == Fn::Color) {
            if (k >= list.size() || list[k].part != Part::Value || t_[list[k].at].type != TokenType::Ident)
                return fail(where() + "expected a color space first, found " +
                            (k >= list.size() ? std::string("nothing") : quoted(list[k].at)));
            const std::optional<Space> s = ColorFunctionSpace(lower(t_[list[k].at].value));
            if (!s)
                return fail(
                    where() + "unknown color space " + quoted(list[k].at) +
                    " (expected srgb, srgb-linear, display-p3, display-p3-linear, a98-rgb, prophoto-rgb, rec2020, xyz, "
                    "xyz-d50 or "
                    "xyz-d65)");
            space = *s;
            ++k;
        }
        const SpaceInfo& si = Info(space);

        // Channel keywords of a relative colour: the origin in this space.
        std::array<ChannelKeyword, 4> keywords{};
        std::span<const ChannelKeyword> kw;
        if (origin) {
            const Colour o = Convert(*origin, space);
            const double scale = info.fn == Fn::Rgb ? 255 : 1;
            for (std::size_t c = 0; c < 3; ++c)
                keywords[c] = {si.channels[c], o.missing[c] ? 0.0 : Finite(o.c[c]) * scale};
            keywords[3] = {"alpha", o.missing[3] ? 0.0 : o.alpha};
            kw = keywords;
        }

        bool legacy = false;
        // One comma anywhere after the origin or space switches the whole function to the comma
        // syntax.
        for (std::size_t n = k; n < list.size(); ++n) legacy = legacy || list[n].part == Part::Comma;
        if (legacy) {
            if (origin) return fail(where() + "a relative color takes no commas; separate the components with blanks");
            if (info.fn != Fn::Rgb && info.fn != Fn::Hsl)
                return fail(where() + "commas are not allowed here; separate the components with blanks");
        }

        // The three components and the alpha item, if any.
        std::size_t comp[3];
        std::optional<std::size_t> alpha;
        int found = 0;
        for (; found < 3; ++found) {
            // The comma syntax needs a comma before the second and third components; running out
            // of items stops the loop, so the count message reports how many were found.
            if (legacy && found > 0) {
                if (k >= list.size()) break;
                if (list[k].part != Part::Comma)
                    return fail(where() + "expected \",\" between the components, found " + quoted(list[k].at));
                ++k;
            }
            if (k >= list.size() || list[k].part != Part::Value) break;
            comp[found] = list[k++].at;
        }
        if (found < 3) return fail(where() + "expected 3 components, found " + std::to_string(found));
        // The alpha follows a comma in the comma syntax and a "/" otherwise; nothing may come
        // after it.
        const Part alpha_sep = legacy ? Part::Comma : Part::Slash;
        if (k < list.size()) {
            if (list[k].part != alpha_sep)
                return fail(where() + "expected " + (legacy ? "\",\" and alpha" : "\"/\" and alpha") +
                            " or \")\" after 3 components, found " + quoted(list[k].at));
            ++k;
            if (k >= list.size() || list[k].part != Part::Value)
                return fail(where() + "alpha must be a number or a percentage, not " +
                            (k >= list.size() ? std::string("nothing") : quoted(list[k].at)));
            alpha = list[k++].at;
            if (k < list.size()) return fail(where() + "unexpected " + quoted(list[k].at) + " after the alpha");
        }

        out = Colour{};
        out.space = space;
        Unit units[3] = {};
        for (std::size_t c = 0; c < 3; ++c) {
            const bool hue = static_cast<int>(c) == si.hue;
            const std::size_t at = comp[c];
            // "none" marks the channel missing and leaves its value at 0; its unit is set to Other
            // so that it never matches in the comma syntax unit checks.
            if (t_[at].type == TokenType::Ident && KeywordIs(t_[at].value, "none")) {
                if (legacy) return fail(where() + "\"none\" is not allowed in the comma syntax");
                out.missing[c] = true;
                units[c] = Unit::Other;
                continue;
            }
            Numeric n;
            if (!numeric(at, kw, hue, n)) return false;
            units[c] = n.unit;
            double v = n.value;
            if (n.unit == Unit::Percent) {
                // Percentages of rgb() scale to 255, so 50% becomes 127.5 and later 0.5; other
                // spaces scale by the space's own reference for that channel.
                const double ref = info.fn == Fn::Rgb ? 255 : si.percent_ref[c];
                v = v / 100 * ref;
            }
            out.c[c] = v;
        }
        if (legacy) {
            // rgb(255, 50%, 0) fails because its units differ; hsl() with commas needs percentages
            // for both saturation and lightness, whatever unit the hue has.
            if (info.fn == Fn::Rgb && (units[1] != units[0] || units[2] != units[0]))
                return fail(where() + "the comma syntax takes all numbers or all percentages");
            if (info.fn == Fn::Hsl && (units[1] != Unit::Percent || units[2] != Unit::Percent))
                return fail(where() + "the comma syntax takes percentages for saturation and lightness");
        }
        // Without an alpha item, a relative colour keeps the origin's alpha and whether it was
        // missing; an absolute one is opaque.
        out.alpha = origin ? keywords[3].value : 1;
        if (origin && !alpha) out.missing[3] = Convert(*origin, space).missing[3];
        if (alpha) {
            const std::size_t at = *alpha;
            // "none" as alpha is allowed only outside the comma syntax; there it marks alpha
            // missing at 0, and in the comma syntax it goes on to fail as not a number.
            if (t_[at].type == TokenType::Ident && KeywordIs(t_[at].value, "none") && !legacy) {
                out.missing[3] = true;
                out.alpha = 0;
            } else {
                Numeric n;
                std::size_t next = 0;
                std::string why;
                const ReadResult r = ReadNumeric(t_, at, kw, n, next, why);
                if (r == ReadResult::Error) return fail(where() + why);
                if (r != ReadResult::Ok || (n.unit != Unit::Number && n.unit != Unit::Percent))
                    return fail(where() + "alpha must be a number or a percentage, not " + quoted(at));
                out.alpha = n.unit == Unit::Percent ? n.value / 100 : n.value;
            }
        }
        // Alpha is clamped to 0..1 for every form, so "/ 150%" gives 1 and "/ -2" gives 0.
        out.alpha = std::clamp(out.alpha, 0.0, 1.0);
        clamp_components(info.fn, origin.has_value(), out);
        // Only absolute hsl() and hwb() are clipped into sRGB; relative ones keep their
        // out-of-range values.
        if ((info.fn == Fn::Hsl || info.fn == Fn::Hwb) && !origin) clip_to_srgb(out);
        return true;
    }

    // One channel: a number or percentage, for a hue a number or an angle.
    bool numeric(std::size_t at, std::span<const ChannelKeyword> kw, bool hue, Numeric& n) {
        std::size_t next = 0;
        std::string why;
        switch (ReadNumeric(t_, at, kw, n, next, why)) {
            case ReadResult::Error: return fail(where() + why);
            case ReadResult::NotNumeric:
                if (t_[at].type == TokenType::Delim || t_[at].type == TokenType::BadString ||
                    t_[at].type == TokenType::BadUrl)
                    return fail(where() + quoted(at) + " is not a number");
                return fail(where() + quoted(at) + (hue ? " is not a hue" : " is not a number or a percentage"));
            case ReadResult::Ok: break;
        }
        if (hue) {
            if (n.unit == Unit::Number || n.unit == Unit::Angle) return true;
            if (t_[at].type == TokenType::Dimension)
                return fail(where() + quoted(at) + " is not an angle (use deg, grad, rad or turn)");
            return fail(where() + quoted(at) + " is not a hue (a number or an angle)");
        }
        if (n.unit == Unit::Number || n.unit == Unit::Percent) return true;
        return fail(where() + quoted(at) + " is not a number or a percentage");
    }

    // What CSS clamps when the colour is read; hues are brought into 0..360.
    // A relative rgb() keeps channels beyond 0..255 (they are gamut mapped).
    static void clamp_components(Fn fn, bool relative, Colour& c) {
        auto& v = c.c;
        for (double& x : v) x = Finite(x);
        switch (fn) {
            case Fn::Rgb:
                for (double& x : v) x = (relative ? x : std::clamp(x, 0.0, 255.0)) / 255;
                break;
            case Fn::Hsl:
                // Only a negative saturation is clamped here; beyond 100% the
                // colour leaves sRGB (see clip_to_srgb).
                v[0] = hue(v[0]);
                v[1] = std::max(v[1], 0.0);
                v[2] = std::clamp(v[2], 0.0, 100.0);
                break;
            case Fn::Hwb:
                // Whiteness and blackness beyond 100% still weigh the grey
                // they make together, as browsers weigh them.
                v[0] = hue(v[0]);
                v[1] = std::max(v[1], 0.0);
                v[2] = std::max(v[2], 0.0);
                break;
            case Fn::Lab: v[0] = std::clamp(v[0], 0.0, 100.0); break;
            case Fn::Lch:
                v[0] = std::clamp(v[0], 0.0, 100.0);
                v[1] = std::max(v[1], 0.0);
                v[2] = hue(v[2]);
                break;
            case Fn::Oklab: v[0] = std::clamp(v[0], 0.0, 1.0); break;
            case Fn::Oklch:
                v[0] = std::clamp(v[0], 0.0, 1.0);
                v[1] = std::max(v[1], 0.0);
                v[2] = hue(v[2]);
                break;
            case Fn::Color:
                // Far beyond any gamut already; a larger one would overflow
                // on its way through the transfer functions and matrices.
                for (double& x : v) x = std::clamp(x, -1e100, 1e100);
                break;
            default: break;
        }
    }
    // hsl() and hwb() are sRGB colours: one beyond it (a saturation over
    // 100%) is clipped channel by channel, as rgb() clamps, not gamut mapped.
    static void clip_to_srgb(Colour& c) {
        Colour rgb = Convert(c, Space::Srgb);
        bool outside = false;
        for (double& x : rgb.c) {
            outside = outside || x < 0 || x > 1;
            x = std::clamp(x, 0.0, 1.0);
        }
        if (outside) c = rgb;
    }
    // A hue as large as a double goes (an infinity clamped) says nothing of
    // where on the circle it is: 0, as browsers take it.
    static double hue(double h) {
        if (std::fabs(h) >= std::numeric_limits<double>::max()) return 0;
        return NormaliseHue(h);
    }

    // The tokens, options and error string belong to the caller; page_ and fn_ change as the
    // colour is read.
    const std::vector<Token>& t_;
    const ParseOptions& options_;
    std::string* error_;
    std::string page_;
    std::string_view fn_;
};

// The five CSS whitespace characters; used only to trim the text before the bare-hex fallback.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

}  // namespace

// The token buffer is reused across calls on the same thread. out is written only on success, so a
// failed parse leaves the caller's colour unchanged.
bool ParseColour(std::string_view text, Colour& out, std::string* error, const ParseOptions& options) {
    static thread_local std::vector<Token> tokens;
    if (!Tokenize(text, tokens, error)) return false;
    Colour c;
    if (!Grammar(tokens, options, error).run(c)) return false;
    out = c;
    return true;
}

// The byte length from the start of the text to the end of its first component value, leading
// blanks included. A text that fails to tokenize or holds only blanks counts as a whole. The
// subtraction depends on TextOf giving a view into `text` itself.
std::size_t LeadingColourLength(std::string_view text) {
    static thread_local std::vector<Token> tokens;
    if (!Tokenize(text, tokens)) return text.size();
    std::size_t i = 0;
    while (i < tokens.size() && tokens[i].type == TokenType::Whitespace) ++i;
    if (i >= tokens.size()) return text.size();
    const std::string_view value = TextOf(tokens, i, ComponentEnd(tokens, i));
    return static_cast<std::size_t>(value.data() + value.size() - text.data());
}

// The strict parse, then conversion to 8-bit sRGB through ToRgb8; out is untouched on failure.
bool Parse(std::string_view text, Rgb8& out, std::string* error, const ParseOptions& options) {
    Colour c;
    if (!ParseColour(text, c, error, options)) return false;
    out = ToRgb8(c);
    return true;
}

// The same as Parse, with ParseColourLenient as the reader.
bool ParseLenient(std::string_view text, Rgb8& out, std::string* error, const ParseOptions& options) {
    Colour c;
    if (!ParseColourLenient(text, c, error, options)) return false;
    out = ToRgb8(c);
    return true;
}

// The strict parse comes first; only when it fails is a bare run of 3, 4, 6 or 8 hex digits
// accepted, so "ff8800" reads as "#ff8800". The retry passes no error string, so a failure leaves
// the first attempt's message in place.
bool ParseColourLenient(std::string_view text, Colour& out, std::string* error, const ParseOptions& options) {
    if (ParseColour(text, out, error, options)) return true;
    std::size_t b = 0, e = text.size();
    while (b < e && is_blank(text[b])) ++b;
    while (e > b && is_blank(text[e - 1])) --e;
    const std::string_view core = text.substr(b, e - b);
    if (core.size() != 3 && core.size() != 4 && core.size() != 6 && core.size() != 8) return false;
    for (char c : core)
        if (HexDigitValue(c) < 0) return false;
    return ParseColour("#" + std::string(core), out, nullptr, options);
}

}  // namespace pm::css
