#include "colour/icon_ink.h"

#include <cctype>
#include <cstdio>
#include <optional>

#include "colour/contrast.h"
#include "io/hex_text.h"

namespace pm::icon {

namespace {

// The colour of "#rrggbb" at `at`, not followed by another hex digit.
std::optional<css::Rgb8> ColourAt(std::string_view svg, std::size_t at) {
    if (at + 7 > svg.size() || svg[at] != '#') return std::nullopt;
    int v[6];
    for (int i = 0; i < 6; ++i)
        if ((v[i] = HexDigitValue(svg[at + 1 + static_cast<std::size_t>(i)])) < 0) return std::nullopt;
    if (at + 7 < svg.size() && HexDigitValue(svg[at + 7]) >= 0) return std::nullopt;
    return css::Rgb8{static_cast<std::uint8_t>(v[0] * 16 + v[1]), static_cast<std::uint8_t>(v[2] * 16 + v[3]),
                     static_cast<std::uint8_t>(v[4] * 16 + v[5])};
}

}  // namespace

std::string Inked(std::string_view svg, css::Rgb8 window) {
    std::string out;
    out.reserve(svg.size());
    for (std::size_t i = 0; i < svg.size();) {
        const auto c = ColourAt(svg, i);
        if (!c || contrast::Ratio(*c, kDrawnOn) < kLineContrast || contrast::Ratio(*c, window) >= kLineContrast) {
            // Not a line colour, or one that still stands out: copied as it is.
            const std::size_t n = c ? 7 : 1;
            out.append(svg.substr(i, n));
            i += n;
            continue;
        }
        const css::Rgb8 s = contrast::ReadableShade(*c, window);
        out += '#';
        for (const std::uint8_t v : {s.r, s.g, s.b}) AppendHex(out, v, 2);
        i += 7;
    }
    return out;
}

}  // namespace pm::icon
