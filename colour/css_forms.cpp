/*
 * Writes the printed forms of an 8-bit colour. WriteForms fills the hex and rgb forms straight
 * from the bytes, converts once to HSL for both hsl and hwb, and converts to Lab and Oklab and
 * their polar forms for the rest, leaving the name to WriteName. Alpha is added last, by appending
 * hex digits and inserting " / A" before each closing parenthesis, so every form must already be
 * written by then. All non-integer numbers go through append_number, which rounds by scaling to an
 * integer.
 */
#include "colour/css_forms.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "io/hex_text.h"

namespace pm::css {

namespace {

// 24 characters hold any long long: at most 19 digits and a sign.
void append_int(std::string& out, long long v) {
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// v rounded to `decimals` (0..6) places, halves away from zero, without
// trailing zeros or point, never "-0". Scaling to an integer first is much
// faster than printing a double and is exact far beyond the printed digits.
void append_number(std::string& out, double v, int decimals) {
    static constexpr long long kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    // For example, 30.149 with 1 decimal scales to 301.49 and rounds to 301, printing "30.1"; 0.5
    // with 2 decimals gives 50, whose trailing zero is stripped below to print "0.5".
    const double scaled = std::round(v * static_cast<double>(kScale[decimals]));
    if (!(std::fabs(scaled) < 1e15)) {  // huge or NaN: no colour form gets here
        char buf[64];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals).ptr);
        return;
    }
    long long n = static_cast<long long>(scaled);
    // A value that rounds to zero from below, such as -0.004 with 2 decimals, ends here as "0",
    // never "-0".
    if (n == 0) {
        out += '0';
        return;
    }
    if (n < 0) {
        out += '-';
        n = -n;
    }
    append_int(out, n / kScale[decimals]);
    long long frac = n % kScale[decimals];
    if (frac == 0) return;
    // The fraction is printed with its leading zeros: 1.05 with 2 decimals leaves frac 5 and
    // digits 2, giving "05".
    int digits = decimals;
    while (frac % 10 == 0) {
        frac /= 10;
        --digits;
    }
    out += '.';
    char buf[8];
    for (int i = digits - 1; i >= 0; --i) {
        buf[i] = static_cast<char>('0' + frac % 10);
        frac /= 10;
    }
    out.append(buf, static_cast<std::size_t>(digits));
}

void append_hue(std::string& out, double h, bool none, int decimals) {
    if (none) {
        out += "none";
        return;
    }
    const std::size_t at = out.size();
    append_number(out, h, decimals);
    // Rounding can lift a hue just below a full turn to "360" (359.97 with one decimal); it is
    // printed as the same angle, 0.
    if (std::string_view(out).substr(at) == "360") out.replace(at, 3, "0");
}

// "name(x y z)" with each channel's decimals from the space table; `hue`
// tells whether the space's hue prints as "none".
void write_function(std::string& out, std::string_view name, Space space, const std::array<double, 3>& v, bool no_hue,
                    std::string_view suffix1 = "", std::string_view suffix2 = "") {
    const SpaceInfo& info = Info(space);
    out.assign(name);
    out += '(';
    for (std::size_t i = 0; i < 3; ++i) {
        if (i) out += ' ';
        // The hue channel takes no suffix. In hsl the hue is channel 0, so suffix1 and suffix2 put
        // "%" on saturation and lightness.
        if (static_cast<int>(i) == info.hue) {
            append_hue(out, v[i], no_hue, info.decimals[i]);
            continue;
        }
        append_number(out, v[i], info.decimals[i]);
        out += i == 1 ? suffix1 : i == 2 ? suffix2 : "";
    }
    out += ')';
}

}  // namespace

const std::array<std::string_view, kFormCount>& FormKeys() {
    static constexpr std::array<std::string_view, kFormCount> keys{"hex", "rgb",   "hsl",   "hwb", "lab",
                                                                   "lch", "oklab", "oklch", "name"};
    return keys;
}

bool ShowsAlpha(double alpha) { return alpha < 1; }

std::string AlphaText(double alpha) {
    std::string out;
    append_number(out, std::max(alpha, 0.0), 4);
    return out;
}

void WriteForms(Rgb8 c, Forms& out, double alpha) {
    auto& hex = out[0];
    hex.assign("#");
    for (const std::uint8_t v : {c.r, c.g, c.b}) AppendHex(hex, v, 2);

    auto& rgb = out[1];
    rgb.assign("rgb(");
    append_int(rgb, c.r);
    rgb += ' ';
    append_int(rgb, c.g);
    rgb += ' ';
    append_int(rgb, c.b);
    rgb += ')';

    const Colour hsl = Convert(FromRgb8(c), Space::Hsl);
    const bool no_hue = hsl.missing[0];
    write_function(out[2], "hsl", Space::Hsl, hsl.c, no_hue, "%", "%");
    const std::uint8_t min = std::min({c.r, c.g, c.b}), max = std::max({c.r, c.g, c.b});
    // hwb reuses the hsl hue and its "none". Whiteness and blackness come from the byte extremes:
    // (255, 128, 0) has min 0 and max 255, so both are 0.
    write_function(out[3], "hwb", Space::Hwb, {hsl.c[0], min / 255.0 * 100, (1 - max / 255.0) * 100}, no_hue, "%", "%");

    const Lab lab = ToLab(c);
    const Lch lch = Polar(lab);
    write_function(out[4], "lab", Space::Lab, {lab.l, lab.a, lab.b}, false);
    write_function(out[5], "lch", Space::Lch, {lch.l, lch.c, lch.h}, lch.c < kNoHueChroma);

    const Lab ok = ToOklab(c);
    const Lch okc = Polar(ok);
    write_function(out[6], "oklab", Space::Oklab, {ok.l, ok.a, ok.b}, false);
    write_function(out[7], "oklch", Space::Oklch, {okc.l, okc.c, okc.h}, okc.c < kNoHueChroma);

    WriteName(c, ok, out[8]);

    // NaN and any alpha of 1 or more fail alpha < 1, so neither shows.
    if (!ShowsAlpha(alpha)) return;
    alpha = std::max(alpha, 0.0);
    // For example, 0.0157 * 255 is about 4.0035, which gives 4 and the hex digits "04".
    const auto a8 = static_cast<unsigned>(std::floor(alpha * 255 + 0.5));
    AppendHex(hex, a8, 2);
    const std::string text = " / " + AlphaText(alpha);
    // Forms 1 to 7 each end in ")" and take the alpha just before it. The hex form was extended
    // above, and the name (index 8) is left without alpha.
    for (std::size_t i = 1; i < 8; ++i) out[i].insert(out[i].size() - 1, text);
}

Forms FormsOf(Rgb8 c, double alpha) {
    Forms f;
    WriteForms(c, f, alpha);
    return f;
}

std::string HexOf(Rgb8 c) {
    std::string out = "#";
    for (const std::uint8_t v : {c.r, c.g, c.b}) AppendHex(out, v, 2);
    return out;
}

}  // namespace pm::css
