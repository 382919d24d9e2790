/*
 * Holds the seven colour conversions, written once over an arithmetic type E and instantiated for
 * SoftExtended and, on x87 builds, long double. Each step computes in E and rounds intermediate
 * values to double through stored() at fixed points. round_even turns the final values into
 * integers. convert_values chains the steps for one input model, feeding rounded integers into
 * later steps where the chain requires it. convert wraps it for integer input and writes that
 * input back into its own entry.
 */
#include "colour/colour_math.h"

namespace pm::colour {

template <typename E>
Hsv Engine<E>::rgb_to_hsv(E r, E g, E b) {
    E max = r, min = r;
    if (g > max) max = g;
    if (b > max) max = b;
    if (g < min) min = g;
    if (b < min) min = b;
    const E delta = stored(max - min);
    // Black (max 0) gets saturation 0 without dividing by zero.
    const E s = max == 0 ? E(0) : stored(delta / max);
    Hsv out;
    // s 0 means r, g and b are equal: the hue stays 0 and is flagged undefined; for example,
    // (128,128,128) gives s 0, v 128.
    if (s == 0) {
        out.hue_undefined = true;
    } else {
        E h;
        // The largest channel picks the base angle 0, 120 or 240, with ties going to red, then
        // green. For example, (255,0,0) gives h 0, s 100, v 255.
        if (r == max)
            h = stored((g - b) * 60 / delta);
        else if (g == max)
            h = stored((b - r) * 60 / delta + 120);
        else
            h = stored((r - g) * 60 / delta + 240);
        // The red sector gives a negative hue when b exceeds g: (255,0,128) gives about -30.1,
        // wrapped to 329.9, which rounds to 330.
        if (h < 0) h = stored(h + 360);
        out.h = round_even(h);
    }
    out.s = round_even(s * 100);
    out.v = round_even(max);
    return out;
}

template <typename E>
Rgb Engine<E>::hsv_to_rgb(E hue, E sat, E v) {
    const E s = stored(sat / 100);
    if (s == 0) return {};
    // 360 is the same hue as 0; left as is, it would give sector 6, which the switch leaves black.
    E h = hue == 360 ? E(0) : hue;
    h = stored(h / 60);
    // The truncation picks sector 0..5, and f is the position within it. For hue 90, s 100, v 255:
    // i is 1, f is 0.5, and q is 127.5. Rounding ties to even gives RGB (128,255,0).
    const auto i = static_cast<std::int64_t>(h);  // Trunc
    const E f = stored(h - E(i));
    const E p = stored((1 - s) * v);
    const E q = stored((1 - s * f) * v);
    const E t = stored((1 - (1 - f) * s) * v);
    E r = 0, g = 0, b = 0;
    // clang-format off
    switch (i) {
        case 0: r = v; g = t; b = p; break;
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        case 5: r = v; g = p; b = q; break;
        default: break;  // a hue beyond 360 has no sector: black
    }
    // clang-format on
    return {round_even(r), round_even(g), round_even(b)};
}

namespace {
template <typename E>
std::int64_t percent_of_rgb(E x) {
    // x / 2.55 is x as a percent of 255, and the complement is the ink; for example, r 255 gives 0
    // and r 0 gives 100.
    return round_even(stored(100 - x / k255HundredthsOf<E>));
}
template <typename E>
std::int64_t rgb_of_percent(E p) {
    return round_even(stored((100 - p) * k255HundredthsOf<E>));
}

template <typename E>
Cmyk extract_black(E c, E m, E y) {
    // k is the smallest of the three fractions c, m and y, each 0..1.
    E k = 1;
    if (c < k) k = c;
    if (m < k) k = m;
    if (y < k) k = y;
    // k is 1 only when all three are 1 (black); dividing by 1 - k would be by zero, so the colour
    // parts are set to 0, giving CMYK 0,0,0,100.
    if (k == 1) {
        c = m = y = 0;
    } else {
        c = stored((c - k) / (1 - k));
        m = stored((m - k) / (1 - k));
        y = stored((y - k) / (1 - k));
    }
    // For example, c 0.5, m 0.25, y 0.25 gives k 0.25 and c 0.25/0.75, which is about 0.333, so
    // the result is 33, 0, 0, 25.
    return {round_even(c * 100), round_even(m * 100), round_even(y * 100), round_even(k * 100)};
}
}  // namespace

template <typename E>
Cmy Engine<E>::rgb_to_cmy(E r, E g, E b) {
    return {percent_of_rgb(r), percent_of_rgb(g), percent_of_rgb(b)};
}

template <typename E>
Rgb Engine<E>::cmy_to_rgb(E c, E m, E y) {
    return {rgb_of_percent(c), rgb_of_percent(m), rgb_of_percent(y)};
}

template <typename E>
Cmy Engine<E>::cmyk_to_cmy(E c, E m, E y, E k) {
    const E kk = stored(k / 100);
    // Puts black back into each channel as (1 - k)·v + k, in percent.
    auto one = [kk](E v) { return round_even(stored(((1 - kk) * stored(v / 100) + kk) * 100)); };
    // c, m, y, k are each stored after the division, in that order; the
    // order does not change the values.
    return {one(c), one(m), one(y)};
}

template <typename E>
Cmyk Engine<E>::cmy_to_cmyk(E c, E m, E y) {
    return extract_black(stored(c / 100), stored(m / 100), stored(y / 100));
}

template <typename E>
Cmyk Engine<E>::rgb_to_cmyk(E r, E g, E b) {
    // The fractions of ink are the complements of each channel over 255.
    return extract_black(stored(1 - r / 255), stored(1 - g / 255), stored(1 - b / 255));
}

template <typename E>
Conversion Engine<E>::convert_values(Model model, const E* in) {
    Conversion out;
    switch (model) {
        case Model::Rgb:
            out.hsv = rgb_to_hsv(in[0], in[1], in[2]);
            out.cmy = rgb_to_cmy(in[0], in[1], in[2]);
            out.cmyk = rgb_to_cmyk(in[0], in[1], in[2]);
            break;
        case Model::Hsv:
            out.rgb = hsv_to_rgb(in[0], in[1], in[2]);
            // Later steps start from the rounded RGB integers, so CMY and CMYK agree with the RGB
            // entry shown.
            out.cmy = rgb_to_cmy(E(out.rgb.r), E(out.rgb.g), E(out.rgb.b));
            out.cmyk = rgb_to_cmyk(E(out.rgb.r), E(out.rgb.g), E(out.rgb.b));
            break;
        case Model::Cmy:
            out.rgb = cmy_to_rgb(in[0], in[1], in[2]);
            out.hsv = rgb_to_hsv(E(out.rgb.r), E(out.rgb.g), E(out.rgb.b));
            // CMYK comes straight from the CMY input, not from the rounded RGB.
            out.cmyk = cmy_to_cmyk(in[0], in[1], in[2]);
            break;
        case Model::Cmyk:
            out.cmy = cmyk_to_cmy(in[0], in[1], in[2], in[3]);
            out.rgb = cmy_to_rgb(E(out.cmy.c), E(out.cmy.m), E(out.cmy.y));
            out.hsv = rgb_to_hsv(E(out.rgb.r), E(out.rgb.g), E(out.rgb.b));
            break;
    }
    return out;
}

template <typename E>
Conversion Engine<E>::convert(Model model, const std::int64_t* in) {
    // The fourth slot is 0 for three-channel models, so in[3] is read only for CMYK.
    const E e[4] = {E(in[0]), E(in[1]), E(in[2]), model == Model::Cmyk ? E(in[3]) : E(0)};
    Conversion out = convert_values(model, e);
    switch (model) {
        case Model::Rgb: out.rgb = {in[0], in[1], in[2]}; break;
        // Integer HSV input always has a defined hue, even for a grey.
        case Model::Hsv: out.hsv = {false, in[0], in[1], in[2]}; break;
        case Model::Cmy: out.cmy = {in[0], in[1], in[2]}; break;
        case Model::Cmyk: out.cmyk = {in[0], in[1], in[2], in[3]}; break;
    }
    return out;
}

// These explicit instantiations match the extern declarations in the header, so the templates are
// compiled only here.
template struct Engine<SoftExtended>;
#ifdef PIGMENTA_HAVE_X87
template struct Engine<long double>;
#endif

}  // namespace pm::colour
