/*
 * Holds the symbol tables that drive template expansion and the single-pass expander itself.
 * Expand walks the text once, looking up single-letter colour symbols in ColourSymbols and braced
 * web symbols in WebSymbols. For web symbols, it works out the CSS forms from the RGB decimal list
 * at most once per call.
 */
#include "output/TTemplate.h"

#include <charconv>
#include <optional>

#include "colour/css_colour.h"

namespace pm {

// Each row names a conversion list and an item in it; for example, %k reads item 3 of list 4.
const std::array<TemplateSymbol, 16>& ColourSymbols() {
    static const std::array<TemplateSymbol, 16> table{{
        {"%r", "RGB Decimal: Red", 0, 0},
        {"%g", "RGB Decimal: Green", 0, 1},
        {"%b", "RGB Decimal: Blue", 0, 2},
        {"%R", "RGB Hexadecimal: Red", 1, 0},
        {"%G", "RGB Hexadecimal: Green", 1, 1},
        {"%B", "RGB Hexadecimal: Blue", 1, 2},
        {"%h", "HSV: Hue", 2, 0},
        {"%s", "HSV: Saturation", 2, 1},
        {"%v", "HSV: Value", 2, 2},
        {"%C", "CMY: Cyan", 3, 0},
        {"%M", "CMY: Magenta", 3, 1},
        {"%Y", "CMY: Yellow", 3, 2},
        {"%c", "CMYK: Cyan", 4, 0},
        {"%m", "CMYK: Magenta", 4, 1},
        {"%y", "CMYK: Yellow", 4, 2},
        {"%k", "CMYK: Black", 4, 3},
    }};
    return table;
}

const std::array<WebSymbol, 9>& WebSymbols() {
    static const std::array<WebSymbol, 9> table{{
        {"%{hex}", "Hex: six lower-case digits, no #", 0},
        {"%{rgb}", "CSS rgb()", 1},
        {"%{hsl}", "CSS hsl()", 2},
        {"%{hwb}", "CSS hwb()", 3},
        {"%{lab}", "CSS lab() (CIE Lab, D50)", 4},
        {"%{lch}", "CSS lch()", 5},
        {"%{oklab}", "CSS oklab()", 6},
        {"%{oklch}", "CSS oklch()", 7},
        {"%{name}", "Color name (~ nearest)", 8},
    }};
    return table;
}

// Expand reads none of this table; of its symbols, only %% has its own case there, and the others
// are copied as plain characters.
const std::array<CommonSymbol, 14>& CommonSymbols() {
    static const std::array<CommonSymbol, 14> table{{
        {"%%", "Percent"},
        {",", "Comma"},
        {".", "Full Stop"},
        {"$", "Dollar"},
        {"!", "Exclamation Mark"},
        {"\"", "Quotation Mark"},
        {"#", "Number"},
        {"&", "Ampersand"},
        {"'", "Apostrophe"},
        {"*", "Asterisk"},
        {"+", "Plus"},
        {"-", "Minus"},
        {":", "Colon"},
        {";", "Semicolon"},
    }};
    return table;
}

namespace {

// Matches on the letter after the %, case-sensitively; each letter appears once in the table.
const TemplateSymbol* find_symbol(char letter) {
    for (const auto& s : ColourSymbols())
        if (s.symbol[1] == letter) return &s;
    return nullptr;
}

// The web symbol "%{name}" starting at text[i], if one is there.
const WebSymbol* find_web_symbol(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size() || text[i + 1] != '{') return nullptr;
    // The first closing brace after "%{" ends the candidate, so "%{foo}" is looked up whole and
    // fails, as does "%{hex" with no closing brace.
    const std::size_t close = text.find('}', i + 2);
    if (close == std::string_view::npos) return nullptr;
    const std::string_view symbol = text.substr(i, close + 1 - i);
    for (const auto& s : WebSymbols())
        if (s.symbol == symbol) return &s;
    return nullptr;
}

// Each of the first three items must be a whole decimal number from 0 to 255. For example, "255"
// passes, while "256", " 12" and "+5" all fail, because from_chars neither skips spaces nor
// accepts a plus sign.
std::optional<css::Rgb8> rgb_of(const ColourList& list) {
    if (list.size() < 3) return std::nullopt;
    int v[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& t = list[i];
        const auto r = std::from_chars(t.data(), t.data() + t.size(), v[i]);
        if (r.ec != std::errc() || r.ptr != t.data() + t.size() || v[i] < 0 || v[i] > 255) return std::nullopt;
    }
    return css::Rgb8{static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2])};
}

}  // namespace

std::string TTemplate::Expand(const ConversionLists& lists, std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    // forms is filled at the first web symbol. no_forms records a failed rgb_of, so a template
    // with many web symbols checks the RGB list only once.
    std::optional<css::Forms> forms;  // worked out at the first web symbol
    bool no_forms = false;
    // Trace: "%r,%%,%x" with RGB items "12","34","56" gives "12,%,%x"; the x has no symbol, so
    // both characters are kept.
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // A % in the last position cannot start a symbol and is copied as is.
        if (c != '%' || i + 1 == text.size()) {
            out += c;
            ++i;
            continue;
        }
        const char next = text[i + 1];
        if (next == '%') {
            out += '%';
            i += 2;
        } else if (const WebSymbol* w = next == '{' ? find_web_symbol(text, i) : nullptr) {
            if (!forms && !no_forms) {
                if (const auto rgb = rgb_of(lists[0]))
                    forms = css::FormsOf(*rgb);
                else
                    no_forms = true;
            }
            if (forms) {
                const std::string& form = (*forms)[w->form];
                // For form 0, the first character is dropped, since the table describes %{hex} as
                // written without #.
                out += w->form == 0 ? std::string_view(form).substr(1) : std::string_view(form);
            }
            // The symbol is skipped whole even when no forms exist, so it then inserts nothing.
            i += w->symbol.size();
        } else if (const TemplateSymbol* s = find_symbol(next)) {
            const auto& list = lists[static_cast<std::size_t>(s->list)];
            const auto item = static_cast<std::size_t>(s->item);
            if (item < list.size()) out += list[item];  // a short list inserts nothing
            i += 2;
        } else {
            out += '%';
            ++i;
        }
    }
    return out;
}

}  // namespace pm
