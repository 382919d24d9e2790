#include "colour/colour_math.h"

#include <cmath>

namespace pm::colour {

#if !(defined(__x86_64__) || defined(__i386__))
std::int64_t round_even(Ext x) {
    // rint honours the current rounding mode, which is never changed here
    // (round to nearest, ties to even).
    return static_cast<std::int64_t>(std::rint(x));
}
#endif

Hsv rgb_to_hsv(Ext r, Ext g, Ext b) {
    Ext max = r, min = r;
    if (g > max) max = g;
    if (b > max) max = b;
    if (g < min) min = g;
    if (b < min) min = b;
    const Ext delta = stored(max - min);
    const Ext s = max == 0 ? Ext(0) : stored(delta / max);
    Hsv out;
    if (s == 0) {
        out.hue_undefined = true;
    } else {
        Ext h;
        if (r == max)
            h = stored((g - b) * 60 / delta);
        else if (g == max)
            h = stored((b - r) * 60 / delta + 120);
        else
            h = stored((r - g) * 60 / delta + 240);
        if (h < 0) h = stored(h + 360);
        out.h = round_even(h);
    }
    out.s = round_even(s * 100);
    out.v = round_even(max);
    return out;
}

Rgb hsv_to_rgb(Ext hue, Ext sat, Ext v) {
    const Ext s = stored(sat / 100);
    if (s == 0) return {};
    Ext h = hue == 360 ? Ext(0) : hue;
    h = stored(h / 60);
    const auto i = static_cast<std::int64_t>(h);  // Trunc
    const Ext f = stored(h - i);
    const Ext p = stored((1 - s) * v);
    const Ext q = stored((1 - s * f) * v);
    const Ext t = stored((1 - (1 - f) * s) * v);
    Ext r = 0, g = 0, b = 0;
    switch (i) {
        case 0: r = v; g = t; b = p; break;
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        case 5: r = v; g = p; b = q; break;
        default: break;  // a hue beyond 360 has no sector: black
    }
    return {round_even(r), round_even(g), round_even(b)};
}

namespace {
std::int64_t percent_of_rgb(Ext x) { return round_even(stored(100 - x / k255Hundredths)); }
std::int64_t rgb_of_percent(Ext p) { return round_even(stored((100 - p) * k255Hundredths)); }

Cmyk extract_black(Ext c, Ext m, Ext y) {
    Ext k = 1;
    if (c < k) k = c;
    if (m < k) k = m;
    if (y < k) k = y;
    if (k == 1) {
        c = m = y = 0;
    } else {
        c = stored((c - k) / (1 - k));
        m = stored((m - k) / (1 - k));
        y = stored((y - k) / (1 - k));
    }
    return {round_even(c * 100), round_even(m * 100), round_even(y * 100), round_even(k * 100)};
}
}  // namespace

Cmy rgb_to_cmy(Ext r, Ext g, Ext b) { return {percent_of_rgb(r), percent_of_rgb(g), percent_of_rgb(b)}; }

Rgb cmy_to_rgb(Ext c, Ext m, Ext y) { return {rgb_of_percent(c), rgb_of_percent(m), rgb_of_percent(y)}; }

Cmy cmyk_to_cmy(Ext c, Ext m, Ext y, Ext k) {
    const Ext kk = stored(k / 100);
    auto one = [kk](Ext v) { return round_even(stored(((1 - kk) * stored(v / 100) + kk) * 100)); };
    // c, m, y, k are each stored after the division, in that order; the
    // order does not change the values.
    return {one(c), one(m), one(y)};
}

Cmyk cmy_to_cmyk(Ext c, Ext m, Ext y) { return extract_black(stored(c / 100), stored(m / 100), stored(y / 100)); }

Cmyk rgb_to_cmyk(Ext r, Ext g, Ext b) {
    return extract_black(stored(1 - r / 255), stored(1 - g / 255), stored(1 - b / 255));
}

Conversion convert(Model model, const std::int64_t* in) {
    Conversion out;
    const auto e = [in](int i) { return static_cast<Ext>(in[i]); };
    switch (model) {
        case Model::Rgb:
            out.rgb = {in[0], in[1], in[2]};
            out.hsv = rgb_to_hsv(e(0), e(1), e(2));
            out.cmy = rgb_to_cmy(e(0), e(1), e(2));
            out.cmyk = rgb_to_cmyk(e(0), e(1), e(2));
            break;
        case Model::Hsv:
            out.hsv = {false, in[0], in[1], in[2]};
            out.rgb = hsv_to_rgb(e(0), e(1), e(2));
            out.cmy = rgb_to_cmy(out.rgb.r, out.rgb.g, out.rgb.b);
            out.cmyk = rgb_to_cmyk(out.rgb.r, out.rgb.g, out.rgb.b);
            break;
        case Model::Cmy:
            out.cmy = {in[0], in[1], in[2]};
            out.rgb = cmy_to_rgb(e(0), e(1), e(2));
            out.hsv = rgb_to_hsv(out.rgb.r, out.rgb.g, out.rgb.b);
            out.cmyk = cmy_to_cmyk(e(0), e(1), e(2));
            break;
        case Model::Cmyk:
            out.cmyk = {in[0], in[1], in[2], in[3]};
            out.cmy = cmyk_to_cmy(e(0), e(1), e(2), e(3));
            out.rgb = cmy_to_rgb(out.cmy.c, out.cmy.m, out.cmy.y);
            out.hsv = rgb_to_hsv(out.rgb.r, out.rgb.g, out.rgb.b);
            break;
    }
    return out;
}

}  // namespace pm::colour
