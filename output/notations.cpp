/*
 * Writes one colour as a literal in six programming and markup notations.
 */
#include "output/notations.h"

#include <initializer_list>
#include <string>

namespace pm {

std::array<Notation, 6> Notations(std::string_view rr, std::string_view gg, std::string_view bb, int r, int g, int b) {
    const auto cat = [](std::initializer_list<std::string_view> parts) {
        std::string s;
        for (const auto p : parts) s.append(p);
        return s;
    };
    // The first three notations take the channels in blue, green, red order. For example, rr "12",
    // gg "AB", bb "F0" give Delphi "$00F0AB12", but HTML "#12ABF0".
    const std::string bgr = cat({bb, gg, rr});
    const std::string rgb = cat({rr, gg, bb});
    return {{
        {kNotationCaptions[0], "$00" + bgr},
        {kNotationCaptions[1], "0x00" + bgr},
        {kNotationCaptions[2], "&H00" + bgr + "&"},
        {kNotationCaptions[3], "0x" + rgb},
        {kNotationCaptions[4], "#" + rgb},
        {kNotationCaptions[5], std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b)},
    }};
}

}  // namespace pm
