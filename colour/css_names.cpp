/*
 * Holds the named colours of CSS in one table sorted by name, with each name's 8-bit sRGB value,
 * and answers lookups both ways. FindNamed lower-cases its input and binary-searches that table.
 * WriteName first looks for an exact value in an index sorted by packed value, and otherwise scans
 * the table's OKLab values, held in a second table with the same indices, for the nearest one and
 * prefixes it with "~". Both derived tables are built on first use and kept for the life of the
 * program.
 */
#include "colour/css_names.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace pm::css {

namespace {

// Splits a 0xRRGGBB literal into its three bytes; for example 0x123456 gives r 0x12, g 0x34 and b
// 0x56.
constexpr Rgb8 hex(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

// Entries must stay in ascending byte order of name, because FindNamed binary-searches by name.
// The count must match the 148 of every array and loop that mirrors this table. Several names
// share one value; WriteName's index resolves that case.
constexpr std::array<NamedColour, 148> kNamed{{
    {"aliceblue", hex(0xf0f8ff)},
    {"antiquewhite", hex(0xfaebd7)},
    {"aqua", hex(0x00ffff)},
    {"aquamarine", hex(0x7fffd4)},
    {"azure", hex(0xf0ffff)},
    {"beige", hex(0xf5f5dc)},
    {"bisque", hex(0xffe4c4)},
    {"black", hex(0x000000)},
    {"blanchedalmond", hex(0xffebcd)},
    {"blue", hex(0x0000ff)},
    {"blueviolet", hex(0x8a2be2)},
    {"brown", hex(0xa52a2a)},
    {"burlywood", hex(0xdeb887)},
    {"cadetblue", hex(0x5f9ea0)},
    {"chartreuse", hex(0x7fff00)},
    {"chocolate", hex(0xd2691e)},
    {"coral", hex(0xff7f50)},
    {"cornflowerblue", hex(0x6495ed)},
    {"cornsilk", hex(0xfff8dc)},
    {"crimson", hex(0xdc143c)},
    {"cyan", hex(0x00ffff)},
    {"darkblue", hex(0x00008b)},
    {"darkcyan", hex(0x008b8b)},
    {"darkgoldenrod", hex(0xb8860b)},
    {"darkgray", hex(0xa9a9a9)},
    {"darkgreen", hex(0x006400)},
    {"darkgrey", hex(0xa9a9a9)},
    {"darkkhaki", hex(0xbdb76b)},
    {"darkmagenta", hex(0x8b008b)},
    {"darkolivegreen", hex(0x556b2f)},
    {"darkorange", hex(0xff8c00)},
    {"darkorchid", hex(0x9932cc)},
    {"darkred", hex(0x8b0000)},
    {"darksalmon", hex(0xe9967a)},
    {"darkseagreen", hex(0x8fbc8f)},
    {"darkslateblue", hex(0x483d8b)},
    {"darkslategray", hex(0x2f4f4f)},
    {"darkslategrey", hex(0x2f4f4f)},
    {"darkturquoise", hex(0x00ced1)},
    {"darkviolet", hex(0x9400d3)},
    {"deeppink", hex(0xff1493)},
    {"deepskyblue", hex(0x00bfff)},
    {"dimgray", hex(0x696969)},
    {"dimgrey", hex(0x696969)},
    {"dodgerblue", hex(0x1e90ff)},
    {"firebrick", hex(0xb22222)},
    {"floralwhite", hex(0xfffaf0)},
    {"forestgreen", hex(0x228b22)},
    {"fuchsia", hex(0xff00ff)},
    {"gainsboro", hex(0xdcdcdc)},
    {"ghostwhite", hex(0xf8f8ff)},
    {"gold", hex(0xffd700)},
    {"goldenrod", hex(0xdaa520)},
    {"gray", hex(0x808080)},
    {"green", hex(0x008000)},
    {"greenyellow", hex(0xadff2f)},
    {"grey", hex(0x808080)},
    {"honeydew", hex(0xf0fff0)},
    {"hotpink", hex(0xff69b4)},
    {"indianred", hex(0xcd5c5c)},
    {"indigo", hex(0x4b0082)},
    {"ivory", hex(0xfffff0)},
    {"khaki", hex(0xf0e68c)},
    {"lavender", hex(0xe6e6fa)},
    {"lavenderblush", hex(0xfff0f5)},
    {"lawngreen", hex(0x7cfc00)},
    {"lemonchiffon", hex(0xfffacd)},
    {"lightblue", hex(0xadd8e6)},
    {"lightcoral", hex(0xf08080)},
    {"lightcyan", hex(0xe0ffff)},
    {"lightgoldenrodyellow", hex(0xfafad2)},
    {"lightgray", hex(0xd3d3d3)},
    {"lightgreen", hex(0x90ee90)},
    {"lightgrey", hex(0xd3d3d3)},
    {"lightpink", hex(0xffb6c1)},
    {"lightsalmon", hex(0xffa07a)},
    {"lightseagreen", hex(0x20b2aa)},
    {"lightskyblue", hex(0x87cefa)},
    {"lightslategray", hex(0x778899)},
    {"lightslategrey", hex(0x778899)},
    {"lightsteelblue", hex(0xb0c4de)},
    {"lightyellow", hex(0xffffe0)},
    {"lime", hex(0x00ff00)},
    {"limegreen", hex(0x32cd32)},
    {"linen", hex(0xfaf0e6)},
    {"magenta", hex(0xff00ff)},
    {"maroon", hex(0x800000)},
    {"mediumaquamarine", hex(0x66cdaa)},
    {"mediumblue", hex(0x0000cd)},
    {"mediumorchid", hex(0xba55d3)},
    {"mediumpurple", hex(0x9370db)},
    {"mediumseagreen", hex(0x3cb371)},
    {"mediumslateblue", hex(0x7b68ee)},
    {"mediumspringgreen", hex(0x00fa9a)},
    {"mediumturquoise", hex(0x48d1cc)},
    {"mediumvioletred", hex(0xc71585)},
    {"midnightblue", hex(0x191970)},
    {"mintcream", hex(0xf5fffa)},
    {"mistyrose", hex(0xffe4e1)},
    {"moccasin", hex(0xffe4b5)},
    {"navajowhite", hex(0xffdead)},
    {"navy", hex(0x000080)},
    {"oldlace", hex(0xfdf5e6)},
    {"olive", hex(0x808000)},
    {"olivedrab", hex(0x6b8e23)},
    {"orange", hex(0xffa500)},
    {"orangered", hex(0xff4500)},
    {"orchid", hex(0xda70d6)},
    {"palegoldenrod", hex(0xeee8aa)},
    {"palegreen", hex(0x98fb98)},
    {"paleturquoise", hex(0xafeeee)},
    {"palevioletred", hex(0xdb7093)},
    {"papayawhip", hex(0xffefd5)},
    {"peachpuff", hex(0xffdab9)},
    {"peru", hex(0xcd853f)},
    {"pink", hex(0xffc0cb)},
    {"plum", hex(0xdda0dd)},
    {"powderblue", hex(0xb0e0e6)},
    {"purple", hex(0x800080)},
    {"rebeccapurple", hex(0x663399)},
    {"red", hex(0xff0000)},
    {"rosybrown", hex(0xbc8f8f)},
    {"royalblue", hex(0x4169e1)},
    {"saddlebrown", hex(0x8b4513)},
    {"salmon", hex(0xfa8072)},
    {"sandybrown", hex(0xf4a460)},
    {"seagreen", hex(0x2e8b57)},
    {"seashell", hex(0xfff5ee)},
    {"sienna", hex(0xa0522d)},
    {"silver", hex(0xc0c0c0)},
    {"skyblue", hex(0x87ceeb)},
    {"slateblue", hex(0x6a5acd)},
    {"slategray", hex(0x708090)},
    {"slategrey", hex(0x708090)},
    {"snow", hex(0xfffafa)},
    {"springgreen", hex(0x00ff7f)},
    {"steelblue", hex(0x4682b4)},
    {"tan", hex(0xd2b48c)},
    {"teal", hex(0x008080)},
    {"thistle", hex(0xd8bfd8)},
    {"tomato", hex(0xff6347)},
    {"turquoise", hex(0x40e0d0)},
    {"violet", hex(0xee82ee)},
    {"wheat", hex(0xf5deb3)},
    {"white", hex(0xffffff)},
    {"whitesmoke", hex(0xf5f5f5)},
    {"yellow", hex(0xffff00)},
    {"yellowgreen", hex(0x9acd32)},
}};

// Same indices as kNamed, so a nearest match found here names kNamed[i]; the conversion runs once,
// on the first call.
const std::array<Lab, 148>& named_oklab() {
    static const std::array<Lab, 148> table = [] {
        std::array<Lab, 148> t{};
        for (std::size_t i = 0; i < kNamed.size(); ++i) t[i] = ToOklab(kNamed[i].rgb);
        return t;
    }();
    return table;
}

// Inverse of hex: 0x12, 0x34, 0x56 pack back to 0x123456, giving a single integer key to sort and
// search by.
std::uint32_t packed(Rgb8 c) { return static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b; }

}  // namespace

const std::array<NamedColour, 148>& NamedColours() { return kNamed; }

// A name longer than 20 characters cannot match, since the longest name in the table has 20; the
// same bound keeps buf from overflowing. Only ASCII A-Z are lowered, so other bytes must match
// exactly. An empty name finds no entry and gives null.
const NamedColour* FindNamed(std::string_view name) {
    if (name.size() > 20) return nullptr;
    char buf[20];
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        buf[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const std::string_view key(buf, name.size());
    // lower_bound finds the first name not less than the key, and the equality test afterwards
    // rejects a near miss such as a prefix.
    const auto it = std::lower_bound(kNamed.begin(), kNamed.end(), key,
                                     [](const NamedColour& n, std::string_view k) { return n.name < k; });
    return it != kNamed.end() && it->name == key ? &*it : nullptr;
}

// `out` is cleared first, so any earlier text is dropped. `ok` is read only when no named colour
// has exactly this value.
void WriteName(Rgb8 c, const Lab& ok, std::string& out) {
    out.clear();
    // Packed values sorted, each with the alphabetically first name of that
    // value: a binary search instead of 148 comparisons per colour.
    static const std::vector<std::pair<std::uint32_t, std::size_t>> by_value = [] {
        std::vector<std::pair<std::uint32_t, std::size_t>> v;
        for (std::size_t i = 0; i < kNamed.size(); ++i) v.emplace_back(packed(kNamed[i].rgb), i);
        // A stable sort keeps equal values in alphabetical order, so the lower_bound below lands
        // on the alphabetically first of the names sharing a value.
        std::stable_sort(v.begin(), v.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        return v;
    }();
    const std::uint32_t key = packed(c);
    const auto it = std::lower_bound(by_value.begin(), by_value.end(), key,
                                     [](const auto& e, std::uint32_t k) { return e.first < k; });
    if (it != by_value.end() && it->first == key) {
        out = kNamed[it->second].name;
        return;
    }
    // Squared distance ranks colours the same way as distance, so no sqrt is needed. The strict <
    // keeps the lowest index on a tie, which is the alphabetically first name.
    const auto& table = named_oklab();
    std::size_t best = 0;
    double best_d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double dl = table[i].l - ok.l, da = table[i].a - ok.a, db = table[i].b - ok.b;
        const double d = dl * dl + da * da + db * db;
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    // The "~" marks an approximate name: no named colour has exactly this value.
    out += '~';
    out += kNamed[best].name;
}

// Converts to OKLab itself and returns a fresh string; WriteName suits callers that already hold
// the OKLab value or want to reuse a buffer.
std::string NameOf(Rgb8 c) {
    std::string out;
    WriteName(c, ToOklab(c), out);
    return out;
}

}  // namespace pm::css
