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
    const std::string bgr = cat({bb, gg, rr});
    const std::string rgb = cat({rr, gg, bb});
    return {{
        {"Delphi:", "$00" + bgr},
        {"C / C++:", "0x00" + bgr},
        {"Visual Basic:", "&H00" + bgr + "&"},
        {"Java:", "0x" + rgb},
        {"HTML / CSS:", "#" + rgb},
        {"PHP / GD:", std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b)},
    }};
}

}  // namespace pm
