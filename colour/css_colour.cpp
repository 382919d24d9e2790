#include "colour/css_colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "prefs/text_codec.h"

namespace pm::css {

namespace {

// ---- colour arithmetic --------------------------------------------------

struct V3 {
    double x, y, z;
};
using M3 = std::array<std::array<double, 3>, 3>;

V3 mul(const M3& m, V3 v) {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

constexpr M3 kLinSrgbToXyz{{{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
                            {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
                            {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}}};
constexpr M3 kXyzToLinSrgb{{{12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
                            {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                            {705.0 / 12673, -2585.0 / 12673, 705.0 / 667}}};
constexpr M3 kLinP3ToXyz{{{608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
                          {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
                          {0.0, 32229.0 / 714400, 5220557.0 / 5000800}}};
// Bradford chromatic adaptation between the D65 and D50 whites.
constexpr M3 kD65ToD50{{{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
                        {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
                        {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}}};
constexpr M3 kD50ToD65{{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                        {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                        {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};
constexpr M3 kXyzToLms{{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                        {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                        {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
constexpr M3 kLmsToOklab{{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                          {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
                          {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
constexpr M3 kLmsToXyz{{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
                        {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
                        {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};
constexpr M3 kOklabToLms{{{1.0, 0.3963377773761749, 0.2158037573099136},
                          {1.0, -0.1055613458156586, -0.0638541728258133},
                          {1.0, -0.0894841775298119, -1.2914855480194092}}};

// The D50 white from its chromaticity, as CSS's sample code has it.
constexpr V3 kD50{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
constexpr double kLabEpsilon = 216.0 / 24389;
constexpr double kLabKappa = 24389.0 / 27;

double linearise(double v) {
    const double a = std::fabs(v);
    if (a <= 0.04045) return v / 12.92;
    return std::copysign(std::pow((a + 0.055) / 1.055, 2.4), v);
}
double gamma_encode(double v) {
    const double a = std::fabs(v);
    if (a > 0.0031308) return std::copysign(1.055 * std::pow(a, 1 / 2.4) - 0.055, v);
    return 12.92 * v;
}
V3 linearise(V3 v) { return {linearise(v.x), linearise(v.y), linearise(v.z)}; }
V3 gamma_encode(V3 v) { return {gamma_encode(v.x), gamma_encode(v.y), gamma_encode(v.z)}; }

Lab xyz_to_oklab(V3 xyz) {
    const V3 lms = mul(kXyzToLms, xyz);
    const V3 o = mul(kLmsToOklab, {std::cbrt(lms.x), std::cbrt(lms.y), std::cbrt(lms.z)});
    return {o.x, o.y, o.z};
}
V3 oklab_to_xyz(Lab c) {
    const V3 lms = mul(kOklabToLms, {c.l, c.a, c.b});
    return mul(kLmsToXyz, {lms.x * lms.x * lms.x, lms.y * lms.y * lms.y, lms.z * lms.z * lms.z});
}

Lab xyz_d50_to_lab(V3 xyz) {
    auto f = [](double v) { return v > kLabEpsilon ? std::cbrt(v) : (kLabKappa * v + 16) / 116; };
    const double fx = f(xyz.x / kD50.x), fy = f(xyz.y / kD50.y), fz = f(xyz.z / kD50.z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}
V3 lab_to_xyz_d50(Lab c) {
    const double fy = (c.l + 16) / 116;
    const double fx = c.a / 500 + fy;
    const double fz = fy - c.b / 200;
    const double x = fx * fx * fx > kLabEpsilon ? fx * fx * fx : (116 * fx - 16) / kLabKappa;
    const double y = c.l > kLabKappa * kLabEpsilon ? fy * fy * fy : c.l / kLabKappa;
    const double z = fz * fz * fz > kLabEpsilon ? fz * fz * fz : (116 * fz - 16) / kLabKappa;
    return {x * kD50.x, y * kD50.y, z * kD50.z};
}

constexpr double kDegPerRad = 180 / std::numbers::pi;

Lch to_polar(Lab c) {
    // hypot: the sum of squares overflows from a chroma of about 1.3e154.
    const double chroma = std::hypot(c.a, c.b);
    double h = 0;
    if (chroma >= kNoHueChroma) {
        h = std::atan2(c.b, c.a) * kDegPerRad;
        if (h < 0) h += 360;
        if (h >= 360) h -= 360;
    }
    return {c.l, chroma, h};
}
Lab from_polar(Lch c) {
    const double h = c.h / kDegPerRad;
    return {c.l, c.c * std::cos(h), c.c * std::sin(h)};
}

// A component that is not a finite number, as CSS clamps a calculation:
// NaN is 0 and an infinity the largest finite value of its sign.
double finite(double v) {
    if (std::isnan(v)) return 0.0;
    return std::clamp(v, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
}

// Beyond this size a component or a chroma is far outside any gamut, and
// cubing it on the way to sRGB would overflow; a larger one is brought down
// to it (a chroma keeping its hue).
constexpr double kLargest = 1e100;
Lab finite_lab(Lab c) {
    c = {finite(c.l), finite(c.a), finite(c.b)};
    // Halved, so that even the largest components give a finite length.
    const double half = std::hypot(c.a / 2, c.b / 2);
    if (half > kLargest / 2) {
        const double scale = (kLargest / 2) / half;
        c.a *= scale;
        c.b *= scale;
    }
    return c;
}

// 8 bits, halves up, after clamping into 0..1.
std::uint8_t to8(double v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<std::uint8_t>(std::floor(v * 255 + 0.5));
}
Rgb8 to8(V3 v) { return {to8(v.x), to8(v.y), to8(v.z)}; }

bool in_gamut(V3 rgb) { return rgb.x >= 0 && rgb.x <= 1 && rgb.y >= 0 && rgb.y <= 1 && rgb.z >= 0 && rgb.z <= 1; }
V3 clip(V3 rgb) {
    auto c = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return {c(rgb.x), c(rgb.y), c(rgb.z)};
}

V3 oklab_to_srgb(Lab c) { return gamma_encode(mul(kXyzToLinSrgb, oklab_to_xyz(c))); }
Lab srgb_to_oklab(V3 rgb) { return xyz_to_oklab(mul(kLinSrgbToXyz, linearise(rgb))); }

double delta_eok(Lab p, Lab q) {
    const double dl = p.l - q.l, da = p.a - q.a, db = p.b - q.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

// CSS Color 4's gamut mapping into sRGB: `ok` is the colour in OKLab and
// `rgb` the same colour as (possibly out of range) gamma-encoded sRGB.
Rgb8 gamut_map(Lab ok, V3 rgb) {
    if (ok.l >= 1) return {255, 255, 255};
    if (ok.l <= 0) return {0, 0, 0};
    if (in_gamut(rgb)) return to8(rgb);
    constexpr double kJnd = 0.02;
    constexpr double kEpsilon = 0.0001;
    const Lch origin = to_polar(ok);
    Lab current = ok;
    V3 clipped = clip(rgb);
    double e = delta_eok(srgb_to_oklab(clipped), current);
    if (e < kJnd) return to8(clipped);
    double min = 0, max = origin.c;
    bool min_in_gamut = true;
    // Each step halves the interval, so this many steps bring even the
    // largest double below kEpsilon; the bound holds whatever the arithmetic.
    constexpr int kMaxSteps = 1100;
    for (int step = 0; step < kMaxSteps && max - min > kEpsilon; ++step) {
        const double chroma = (min + max) / 2;
        current = from_polar({origin.l, chroma, origin.h});
        const V3 candidate = oklab_to_srgb(current);
        if (min_in_gamut && in_gamut(candidate)) {
            min = chroma;
            continue;
        }
        clipped = clip(candidate);
        e = delta_eok(srgb_to_oklab(clipped), current);
        if (e < kJnd) {
            if (kJnd - e < kEpsilon) return to8(clipped);
            min_in_gamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return to8(clipped);
}

Rgb8 map_xyz(V3 xyz) { return gamut_map(xyz_to_oklab(xyz), gamma_encode(mul(kXyzToLinSrgb, xyz))); }
Rgb8 map_oklab(Lab ok) { return gamut_map(ok, oklab_to_srgb(ok)); }

const std::array<double, 256>& linear_table() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = linearise(i / 255.0);
        return t;
    }();
    return table;
}
V3 xyz_of(Rgb8 c) {
    const auto& lin = linear_table();
    return mul(kLinSrgbToXyz, {lin[c.r], lin[c.g], lin[c.b]});
}

// hue in degrees, s and l in 0..1; CSS's hslToRgb.
V3 hsl_to_srgb(double hue, double s, double l) {
    auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12.0);
        const double a = s * std::min(l, 1 - l);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}
V3 hwb_to_srgb(double hue, double w, double b) {
    if (w + b >= 1) {
        const double grey = w / (w + b);
        return {grey, grey, grey};
    }
    const V3 rgb = hsl_to_srgb(hue, 1, 0.5);
    const double k = 1 - w - b;
    return {rgb.x * k + w, rgb.y * k + w, rgb.z * k + w};
}

double normalise_hue(double h) {
    h = std::fmod(h, 360.0);
    if (h < 0) h += 360;
    if (h >= 360) h -= 360;  // a tiny negative plus 360 can round to 360
    return h;
}

// ---- named colours ------------------------------------------------------

constexpr Rgb8 hex(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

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

const std::array<Lab, 148>& named_oklab() {
    static const std::array<Lab, 148> table = [] {
        std::array<Lab, 148> t{};
        for (std::size_t i = 0; i < kNamed.size(); ++i) t[i] = xyz_to_oklab(xyz_of(kNamed[i].rgb));
        return t;
    }();
    return table;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool iequals(std::string_view a, std::string_view lower_b) {
    if (a.size() != lower_b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower_b[i]) return false;
    return true;
}

const NamedColour* find_named(std::string_view name) {
    if (name.size() > 20) return nullptr;
    char buf[20];
    for (std::size_t i = 0; i < name.size(); ++i) buf[i] = lower(name[i]);
    const std::string_view key(buf, name.size());
    const auto it = std::lower_bound(kNamed.begin(), kNamed.end(), key,
                                     [](const NamedColour& n, std::string_view k) { return n.name < k; });
    return it != kNamed.end() && it->name == key ? &*it : nullptr;
}

// ---- the parser ---------------------------------------------------------

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || is_digit(c) || c == '-'; }
int hex_value(char c) {
    if (is_digit(c)) return c - '0';
    c = lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

enum class Kind { Number, Percent, Dimension, Ident, Comma, Slash, Close, End, Bad };

struct Token {
    Kind kind = Kind::End;
    double value = 0;
    std::string_view text;  // the whole token as written
    std::string_view unit;  // the dimension's unit or the identifier
};

class Lexer {
public:
    explicit Lexer(std::string_view s, std::size_t pos = 0) : s_(s), i_(pos) {}

    Token next() {
        skip_blanks();
        Token t;
        const std::size_t start = i_;
        if (i_ >= s_.size()) return t;
        const char c = s_[i_];
        if (c == ',' || c == '/' || c == ')') {
            ++i_;
            t.kind = c == ',' ? Kind::Comma : c == '/' ? Kind::Slash : Kind::Close;
        } else if (starts_number()) {
            read_number(t);
        } else if (is_name_start(c) || (c == '-' && i_ + 1 < s_.size() && is_name_start(s_[i_ + 1]))) {
            t.kind = Kind::Ident;
            t.unit = read_name();
        } else {
            // One whole UTF-8 character, so the message shows what was typed.
            ++i_;
            while (i_ < s_.size() && (static_cast<unsigned char>(s_[i_]) & 0xC0) == 0x80) ++i_;
            t.kind = Kind::Bad;
        }
        t.text = s_.substr(start, i_ - start);
        return t;
    }

    void skip_blanks() {
        for (;;) {
            while (i_ < s_.size() && is_blank(s_[i_])) ++i_;
            if (i_ + 1 < s_.size() && s_[i_] == '/' && s_[i_ + 1] == '*') {
                const auto end = s_.find("*/", i_ + 2);
                i_ = end == std::string_view::npos ? s_.size() : end + 2;
                continue;
            }
            return;
        }
    }
    std::size_t pos() const { return i_; }
    bool at_end() {
        skip_blanks();
        return i_ >= s_.size();
    }

private:
    bool digit_at(std::size_t k) const { return k < s_.size() && is_digit(s_[k]); }
    bool starts_number() const {
        std::size_t k = i_;
        if (s_[k] == '+' || s_[k] == '-') ++k;
        return digit_at(k) || (k < s_.size() && s_[k] == '.' && digit_at(k + 1));
    }
    std::string_view read_name() {
        const std::size_t start = i_;
        while (i_ < s_.size() && is_name_char(s_[i_])) ++i_;
        return s_.substr(start, i_ - start);
    }
    void read_number(Token& t) {
        std::size_t k = i_;
        if (s_[k] == '+') ++k;  // from_chars takes no plus sign
        const std::size_t num_start = k;
        if (s_[k] == '-') ++k;
        while (digit_at(k)) ++k;
        if (k < s_.size() && s_[k] == '.' && digit_at(k + 1)) {
            ++k;
            while (digit_at(k)) ++k;
        }
        if (k < s_.size() && (s_[k] == 'e' || s_[k] == 'E')) {
            std::size_t e = k + 1;
            if (e < s_.size() && (s_[e] == '+' || s_[e] == '-')) ++e;
            if (digit_at(e)) {
                k = e;
                while (digit_at(k)) ++k;
            }
        }
        const auto r = std::from_chars(s_.data() + num_start, s_.data() + k, t.value);
        t.kind = Kind::Number;
        if (r.ec != std::errc() || !std::isfinite(t.value)) t.kind = Kind::Bad;
        i_ = k;
        if (i_ < s_.size() && s_[i_] == '%') {
            ++i_;
            if (t.kind == Kind::Number) t.kind = Kind::Percent;
        } else if (i_ < s_.size() && is_name_start(s_[i_])) {
            t.unit = read_name();
            if (t.kind == Kind::Number) t.kind = Kind::Dimension;
        }
    }

    std::string_view s_;
    std::size_t i_;
};

enum class Fn { Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, Color };

struct FnInfo {
    std::string_view name;
    Fn fn;
};
constexpr FnInfo kFunctions[] = {
    {"rgb", Fn::Rgb}, {"rgba", Fn::Rgb}, {"hsl", Fn::Hsl},     {"hsla", Fn::Hsl},    {"hwb", Fn::Hwb},
    {"lab", Fn::Lab}, {"lch", Fn::Lch},  {"oklab", Fn::Oklab}, {"oklch", Fn::Oklch}, {"color", Fn::Color},
};

enum class Space { Srgb, SrgbLinear, DisplayP3, XyzD50, XyzD65 };
struct SpaceInfo {
    std::string_view name;
    Space space;
};
constexpr SpaceInfo kSpaces[] = {
    {"srgb", Space::Srgb},  {"srgb-linear", Space::SrgbLinear}, {"display-p3", Space::DisplayP3},
    {"xyz", Space::XyzD65}, {"xyz-d50", Space::XyzD50},         {"xyz-d65", Space::XyzD65},
};

// What one component slot of a function takes: a hue (number or angle), and
// what 100% means for it (0 when percentages are not allowed).
struct Slot {
    bool hue;
    double percent_ref;
    bool number_ok;
};

class Parser {
public:
    Parser(std::string_view text, std::string* error) : text_(text), error_(error) {}

    bool run(Rgb8& out) {
        Lexer lx(text_);
        lx.skip_blanks();
        const std::size_t start = lx.pos();
        if (start >= text_.size()) return fail("empty color text");
        if (text_[start] == '#') return parse_hex(start, out);
        const Token t = lx.next();
        if (t.kind != Kind::Ident) return fail("\"" + ShownInput(text_.substr(start)) + "\" is not a color");
        if (lx.pos() < text_.size() && text_[lx.pos()] == '(') return parse_function(t.unit, lx.pos() + 1, out);
        if (!lx.at_end()) return fail("unexpected \"" + ShownInput(text_.substr(lx.pos())) + "\" after a color name");
        if (const NamedColour* n = find_named(t.unit)) {
            out = n->rgb;
            return true;
        }
        return fail("unknown color name \"" + ShownInput(t.unit) + "\"");
    }

private:
    bool fail(std::string message) {
        if (error_) *error_ = std::move(message);
        return false;
    }

    bool parse_hex(std::size_t hash, Rgb8& out) {
        std::size_t end = text_.size();
        while (end > hash && is_blank(text_[end - 1])) --end;
        const std::string_view digits = text_.substr(hash + 1, end - hash - 1);
        int v[8];
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const int d = hex_value(digits[i]);
            if (d < 0)
                return fail("\"" + ShownInput(text_.substr(hash, end - hash)) + "\" is not a hex color ('" +
                            ShownInput(digits.substr(i, 1)) + "' is not a hex digit)");
            if (i < 8) v[i] = d;
        }
        switch (digits.size()) {
            case 3:
            case 4:
                out = {static_cast<std::uint8_t>(v[0] * 17), static_cast<std::uint8_t>(v[1] * 17),
                       static_cast<std::uint8_t>(v[2] * 17)};
                return true;
            case 6:
            case 8:
                out = {static_cast<std::uint8_t>(v[0] * 16 + v[1]), static_cast<std::uint8_t>(v[2] * 16 + v[3]),
                       static_cast<std::uint8_t>(v[4] * 16 + v[5])};
                return true;
            default:
                return fail("a hex color has 3, 4, 6 or 8 digits, \"" + ShownInput(text_.substr(hash, end - hash)) +
                            "\" has " + std::to_string(digits.size()));
        }
    }

    std::string where() const { return std::string(fn_name_) + "(): "; }

    bool parse_function(std::string_view name, std::size_t args, Rgb8& out) {
        const FnInfo* info = nullptr;
        for (const auto& f : kFunctions)
            if (iequals(name, f.name)) info = &f;
        if (!info) return fail("unknown color function \"" + ShownInput(name) + "()\"");
        fn_name_ = info->name;
        Lexer lx(text_, args);
        Space space = Space::Srgb;
        if (info->fn == Fn::Color) {
            const Token t = lx.next();
            if (t.kind != Kind::Ident) return fail(where() + "expected a color space first, found " + shown(t));
            const SpaceInfo* s = nullptr;
            for (const auto& k : kSpaces)
                if (iequals(t.unit, k.name)) s = &k;
            if (!s)
                return fail(where() + "unknown color space \"" + ShownInput(t.unit) +
                            "\" (expected srgb, srgb-linear, display-p3, xyz, xyz-d50 or xyz-d65)");
            space = s->space;
        }
        const std::array<Slot, 3> slots = slots_of(info->fn);

        // The first separator decides between the comma and the space syntax.
        Token tok[3];
        bool none[3] = {false, false, false};
        tok[0] = lx.next();
        Token sep = lx.next();
        const bool legacy = sep.kind == Kind::Comma;
        if (legacy && info->fn != Fn::Rgb && info->fn != Fn::Hsl)
            return fail(where() + "commas are not allowed here; separate the components with blanks");
        for (int i = 1; i < 3; ++i) {
            if (legacy) {
                if (i == 2) sep = lx.next();
                if (sep.kind != Kind::Comma)
                    return fail(where() + "expected \",\" between the components, found " + shown(sep));
                tok[i] = lx.next();
            } else {
                tok[i] = i == 1 ? sep : lx.next();
            }
        }
        for (int i = 0; i < 3; ++i) {
            if (tok[i].kind == Kind::Close || tok[i].kind == Kind::End || tok[i].kind == Kind::Slash ||
                tok[i].kind == Kind::Comma)
                return fail(where() + "expected 3 components, found " + std::to_string(i));
            none[i] = tok[i].kind == Kind::Ident && iequals(tok[i].unit, "none");
            if (none[i] && legacy) return fail(where() + "\"none\" is not allowed in the comma syntax");
        }
        Token t = lx.next();
        const Kind alpha_sep = legacy ? Kind::Comma : Kind::Slash;
        if (t.kind == alpha_sep) {
            const Token a = lx.next();
            const bool ok = a.kind == Kind::Number || a.kind == Kind::Percent ||
                            (!legacy && a.kind == Kind::Ident && iequals(a.unit, "none"));
            if (!ok) return fail(where() + "alpha must be a number or a percentage, not " + shown(a));
            t = lx.next();
        }
        if (t.kind != Kind::Close) {
            if (t.kind == Kind::End) return fail(where() + "missing \")\"");
            return fail(where() + "expected " + (legacy ? "\",\" and alpha" : "\"/\" and alpha") +
                        " or \")\" after 3 components, found " + shown(t));
        }
        if (!lx.at_end()) return fail("unexpected \"" + ShownInput(text_.substr(lx.pos())) + "\" after \")\"");

        double v[3];
        for (int i = 0; i < 3; ++i) {
            if (none[i]) {
                v[i] = 0;
                continue;
            }
            if (!value_of(tok[i], slots[static_cast<std::size_t>(i)], legacy, v[i])) return false;
        }
        if (legacy) {
            // The comma syntax does not mix numbers and percentages.
            const int first = info->fn == Fn::Hsl ? 1 : 0;
            for (int i = first + 1; i < 3; ++i)
                if (tok[i].kind != tok[first].kind)
                    return fail(where() + "the comma syntax takes " +
                                (info->fn == Fn::Hsl ? std::string("percentages for saturation and lightness")
                                                     : std::string("all numbers or all percentages")));
            if (info->fn == Fn::Hsl && tok[1].kind != Kind::Percent)
                return fail(where() + "the comma syntax takes percentages for saturation and lightness");
        }
        out = resolve(info->fn, space, v);
        return true;
    }

    static std::array<Slot, 3> slots_of(Fn fn) {
        switch (fn) {
            case Fn::Rgb: return {{{false, 255, true}, {false, 255, true}, {false, 255, true}}};
            case Fn::Hsl:
            case Fn::Hwb: return {{{true, 0, true}, {false, 100, true}, {false, 100, true}}};
            case Fn::Lab: return {{{false, 100, true}, {false, 125, true}, {false, 125, true}}};
            case Fn::Lch: return {{{false, 100, true}, {false, 150, true}, {true, 0, true}}};
            case Fn::Oklab: return {{{false, 1, true}, {false, 0.4, true}, {false, 0.4, true}}};
            case Fn::Oklch: return {{{false, 1, true}, {false, 0.4, true}, {true, 0, true}}};
            case Fn::Color: break;
        }
        return {{{false, 1, true}, {false, 1, true}, {false, 1, true}}};
    }

    static std::string shown(const Token& t) {
        if (t.kind == Kind::End) return "the end of the text";
        return "\"" + ShownInput(t.text) + "\"";
    }

    bool value_of(const Token& t, const Slot& slot, bool legacy, double& out) {
        (void)legacy;
        if (t.kind == Kind::Number && slot.number_ok) {
            out = t.value;
            return true;
        }
        if (t.kind == Kind::Percent && slot.percent_ref > 0) {
            out = t.value / 100 * slot.percent_ref;
            return true;
        }
        if (slot.hue && t.kind == Kind::Dimension) {
            static constexpr std::pair<std::string_view, double> units[] = {
                {"deg", 1.0}, {"grad", 0.9}, {"rad", kDegPerRad}, {"turn", 360.0}};
            for (const auto& [unit, factor] : units)
                if (iequals(t.unit, unit)) {
                    out = finite(t.value * factor);
                    return true;
                }
            return fail(where() + "\"" + ShownInput(t.text) + "\" is not an angle (use deg, grad, rad or turn)");
        }
        if (t.kind == Kind::Bad) return fail(where() + "\"" + ShownInput(t.text) + "\" is not a number");
        if (slot.hue) return fail(where() + "\"" + ShownInput(t.text) + "\" is not a hue");
        return fail(where() + "\"" + ShownInput(t.text) + "\" is not a number or a percentage");
    }

    static Rgb8 resolve(Fn fn, Space space, const double* v) {
        switch (fn) {
            case Fn::Rgb: {
                auto c = [](double x) {
                    if (!(x > 0)) return std::uint8_t{0};
                    if (x >= 255) return std::uint8_t{255};
                    return static_cast<std::uint8_t>(std::floor(x + 0.5));
                };
                return {c(v[0]), c(v[1]), c(v[2])};
            }
            case Fn::Hsl:
                return to8(hsl_to_srgb(normalise_hue(v[0]), std::clamp(v[1], 0.0, 100.0) / 100,
                                       std::clamp(v[2], 0.0, 100.0) / 100));
            case Fn::Hwb:
                return to8(hwb_to_srgb(normalise_hue(v[0]), std::clamp(v[1], 0.0, 100.0) / 100,
                                       std::clamp(v[2], 0.0, 100.0) / 100));
            case Fn::Lab: return FromLab({v[0], v[1], v[2]});
            case Fn::Lch: return FromLch({v[0], v[1], v[2]});
            case Fn::Oklab: return FromOklab({v[0], v[1], v[2]});
            case Fn::Oklch: return FromOklch({v[0], v[1], v[2]});
            case Fn::Color: break;
        }
        const auto bounded = [](double x) { return std::clamp(x, -kLargest, kLargest); };
        const V3 c{bounded(v[0]), bounded(v[1]), bounded(v[2])};
        switch (space) {
            case Space::Srgb: return gamut_map(srgb_to_oklab(c), c);
            case Space::SrgbLinear: return map_xyz(mul(kLinSrgbToXyz, c));
            case Space::DisplayP3: return map_xyz(mul(kLinP3ToXyz, linearise(c)));
            case Space::XyzD50: return map_xyz(mul(kD50ToD65, c));
            case Space::XyzD65: break;
        }
        return map_xyz(c);
    }

    std::string_view text_;
    std::string* error_;
    std::string_view fn_name_;
};

// ---- number texts -------------------------------------------------------

void append_int(std::string& out, long long v) {
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// v rounded to `decimals` (0..4) places, halves away from zero, without
// trailing zeros or point, never "-0". Scaling to an integer first is much
// faster than printing a double and is exact far beyond the printed digits.
void append_number(std::string& out, double v, int decimals) {
    static constexpr long long kScale[] = {1, 10, 100, 1000, 10000};
    const double scaled = std::round(v * static_cast<double>(kScale[decimals]));
    if (!(std::fabs(scaled) < 1e15)) {  // huge or NaN: no colour form gets here
        char buf[64];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals).ptr);
        return;
    }
    long long n = static_cast<long long>(scaled);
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

void append_hue(std::string& out, double h, bool none) {
    if (none) {
        out += "none";
        return;
    }
    const std::size_t at = out.size();
    append_number(out, h, 2);
    if (std::string_view(out).substr(at) == "360") out.replace(at, 3, "0");
}

constexpr char kHexDigits[] = "0123456789abcdef";

std::uint32_t packed(Rgb8 c) { return static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b; }

void name_form(Rgb8 c, const Lab& ok, std::string& out) {
    out.clear();
    // Packed values sorted, each with the alphabetically first name of that
    // value: a binary search instead of 148 comparisons per colour.
    static const std::vector<std::pair<std::uint32_t, std::size_t>> by_value = [] {
        std::vector<std::pair<std::uint32_t, std::size_t>> v;
        for (std::size_t i = 0; i < kNamed.size(); ++i) v.emplace_back(packed(kNamed[i].rgb), i);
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
    out += '~';
    out += kNamed[best].name;
}

}  // namespace

bool Parse(std::string_view text, Rgb8& out, std::string* error) { return Parser(text, error).run(out); }

bool ParseLenient(std::string_view text, Rgb8& out, std::string* error) {
    if (Parse(text, out, error)) return true;
    std::size_t b = 0, e = text.size();
    while (b < e && is_blank(text[b])) ++b;
    while (e > b && is_blank(text[e - 1])) --e;
    const std::string_view core = text.substr(b, e - b);
    if (core.size() != 3 && core.size() != 4 && core.size() != 6 && core.size() != 8) return false;
    for (char c : core)
        if (hex_value(c) < 0) return false;
    return Parse("#" + std::string(core), out, nullptr);
}

double LinearChannel(std::uint8_t v) { return linear_table()[v]; }
std::uint8_t EncodeChannel(double linear) { return to8(gamma_encode(std::clamp(finite(linear), 0.0, 1.0))); }

Lab ToOklab(Rgb8 c) { return xyz_to_oklab(xyz_of(c)); }
Lch ToOklch(Rgb8 c) { return to_polar(ToOklab(c)); }
Lab ToLab(Rgb8 c) { return xyz_d50_to_lab(mul(kD65ToD50, xyz_of(c))); }
Lch ToLch(Rgb8 c) { return to_polar(ToLab(c)); }

Rgb8 FromOklab(Lab c) {
    c = finite_lab(c);
    return map_oklab({std::clamp(c.l, 0.0, 1.0), c.a, c.b});
}
// The hue is taken modulo 360 first: a huge one in radians would lose the
// digits that say where on the circle it is.
Rgb8 FromOklch(Lch c) {
    return FromOklab(from_polar({finite(c.l), std::max(finite(c.c), 0.0), normalise_hue(finite(c.h))}));
}
Rgb8 FromLab(Lab c) {
    c = finite_lab(c);
    return map_xyz(mul(kD50ToD65, lab_to_xyz_d50({std::clamp(c.l, 0.0, 100.0), c.a, c.b})));
}
Rgb8 FromLch(Lch c) {
    return FromLab(from_polar({finite(c.l), std::max(finite(c.c), 0.0), normalise_hue(finite(c.h))}));
}

const std::array<std::string_view, kFormCount>& FormKeys() {
    static constexpr std::array<std::string_view, kFormCount> keys{"hex", "rgb",   "hsl",   "hwb", "lab",
                                                                   "lch", "oklab", "oklch", "name"};
    return keys;
}

const std::array<NamedColour, 148>& NamedColours() { return kNamed; }

void WriteForms(Rgb8 c, Forms& out) {
    auto& hex = out[0];
    hex.assign("#000000");
    const std::uint8_t ch[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        hex[static_cast<std::size_t>(1 + 2 * i)] = kHexDigits[ch[i] >> 4];
        hex[static_cast<std::size_t>(2 + 2 * i)] = kHexDigits[ch[i] & 15];
    }

    auto& rgb = out[1];
    rgb.assign("rgb(");
    append_int(rgb, c.r);
    rgb += ' ';
    append_int(rgb, c.g);
    rgb += ' ';
    append_int(rgb, c.b);
    rgb += ')';

    // CSS's rgbToHsl and rgbToHwb on the 0..1 channels.
    const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    const double light = (min + max) / 2, d = max - min;
    double hue = 0, sat = 0;
    if (d != 0) {
        sat = (light == 0 || light == 1) ? 0 : (max - light) / std::min(light, 1 - light);
        if (max == r)
            hue = (g - b) / d + (g < b ? 6 : 0);
        else if (max == g)
            hue = (b - r) / d + 2;
        else
            hue = (r - g) / d + 4;
        hue *= 60;
        if (hue >= 360) hue -= 360;
    }
    const bool no_hue = d == 0 || sat == 0;
    auto& hsl = out[2];
    hsl.assign("hsl(");
    append_hue(hsl, hue, no_hue);
    hsl += ' ';
    append_number(hsl, sat * 100, 2);
    hsl += "% ";
    append_number(hsl, light * 100, 2);
    hsl += "%)";

    auto& hwb = out[3];
    hwb.assign("hwb(");
    append_hue(hwb, hue, no_hue);
    hwb += ' ';
    append_number(hwb, min * 100, 2);
    hwb += "% ";
    append_number(hwb, (1 - max) * 100, 2);
    hwb += "%)";

    const V3 xyz = xyz_of(c);
    const Lab lab = xyz_d50_to_lab(mul(kD65ToD50, xyz));
    const Lch lch = to_polar(lab);
    auto& lab_text = out[4];
    lab_text.assign("lab(");
    append_number(lab_text, lab.l, 2);
    lab_text += ' ';
    append_number(lab_text, lab.a, 2);
    lab_text += ' ';
    append_number(lab_text, lab.b, 2);
    lab_text += ')';

    auto& lch_text = out[5];
    lch_text.assign("lch(");
    append_number(lch_text, lch.l, 2);
    lch_text += ' ';
    append_number(lch_text, lch.c, 2);
    lch_text += ' ';
    append_hue(lch_text, lch.h, lch.c < kNoHueChroma);
    lch_text += ')';

    const Lab ok = xyz_to_oklab(xyz);
    const Lch okc = to_polar(ok);
    auto& oklab = out[6];
    oklab.assign("oklab(");
    append_number(oklab, ok.l, 4);
    oklab += ' ';
    append_number(oklab, ok.a, 4);
    oklab += ' ';
    append_number(oklab, ok.b, 4);
    oklab += ')';

    auto& oklch = out[7];
    oklch.assign("oklch(");
    append_number(oklch, okc.l, 4);
    oklch += ' ';
    append_number(oklch, okc.c, 4);
    oklch += ' ';
    append_hue(oklch, okc.h, okc.c < kNoHueChroma);
    oklch += ')';

    name_form(c, ok, out[8]);
}

Forms FormsOf(Rgb8 c) {
    Forms f;
    WriteForms(c, f);
    return f;
}

std::string NameOf(Rgb8 c) {
    std::string out;
    name_form(c, ToOklab(c), out);
    return out;
}

std::string HexOf(Rgb8 c) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out = "#";
    for (const std::uint8_t v : {c.r, c.g, c.b}) {
        out += kDigits[v >> 4];
        out += kDigits[v & 15];
    }
    return out;
}

}  // namespace pm::css
