// Reads one mix a line and writes its result, for the comparison with an
// independent implementation (oracle/colorjs_mix.mjs):
//   IN HUE PA PB SPACE c0 c1 c2 ALPHA SPACE c0 c1 c2 ALPHA
// PA and PB are percentages or "-" when absent; any number may be "none".
// Writes "c0 c1 c2 ALPHA #rrggbb" (numbers with 17 digits, "none" where
// missing) or "invalid" when the percentages add up to 0.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "colour/css_space.h"

namespace {

using pm::css::Colour;

bool number(const std::string& word, double& v, bool& none) {
    none = word == "none";
    if (none) {
        v = 0;
        return true;
    }
    const auto r = std::from_chars(word.data(), word.data() + word.size(), v);
    return r.ec == std::errc() && r.ptr == word.data() + word.size();
}

bool colour(std::istringstream& in, Colour& c) {
    std::string space, words[4];
    if (!(in >> space >> words[0] >> words[1] >> words[2] >> words[3])) return false;
    const auto s = pm::css::InterpolationSpace(space);
    if (!s) return false;
    c.space = *s;
    for (std::size_t i = 0; i < 4; ++i)
        if (!number(words[i], i < 3 ? c.c[i] : c.alpha, c.missing[i])) return false;
    return true;
}

void print(double v, bool missing) {
    if (missing)
        std::fputs("none", stdout);
    else
        std::printf("%.17g", v);
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string space, hue, pa, pb;
        Colour a, b;
        if (!(in >> space >> hue >> pa >> pb) || !colour(in, a) || !colour(in, b) ||
            !pm::css::InterpolationSpace(space) || !pm::css::HueMethodNamed(hue)) {
            std::cerr << "bad line: " << line << '\n';
            return 2;
        }
        const auto percent = [](const std::string& w) -> std::optional<double> {
            if (w == "-") return std::nullopt;
            return std::stod(w);
        };
        const auto mixed = pm::css::Mix(*pm::css::InterpolationSpace(space), *pm::css::HueMethodNamed(hue), a,
                                        percent(pa), b, percent(pb));
        if (!mixed) {
            std::puts("invalid");
            continue;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            print(mixed->c[i], mixed->missing[i]);
            std::putchar(' ');
        }
        print(mixed->alpha, mixed->missing[3]);
        const pm::css::Rgb8 rgb = pm::css::ToRgb8(*mixed);
        std::printf(" #%02x%02x%02x\n", rgb.r, rgb.g, rgb.b);
    }
    return 0;
}
