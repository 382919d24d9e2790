#include "output/TTemplate.h"

namespace pm {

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

const TemplateSymbol* find_symbol(char letter) {
    for (const auto& s : ColourSymbols())
        if (s.symbol[1] == letter) return &s;
    return nullptr;
}

}  // namespace

std::string TTemplate::Expand(const ConversionLists& lists, std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '%' || i + 1 == text.size()) {
            out += c;
            ++i;
            continue;
        }
        const char next = text[i + 1];
        if (next == '%') {
            out += '%';
            i += 2;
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
