/*
 * Computes the APCA contrast of two 8-bit colours. Each colour becomes a screen luminance and its
 * black level is softly raised, then the polarity picks one pair of exponents. ApcaText and
 * ApcaLevelsReached only format and grade the resulting Lc.
 */
#include "colour/apca.h"

#include <charconv>
#include <cmath>

namespace pm::contrast {

namespace {

// The 0.0.98G-4g constants.
constexpr double kTrc = 2.4;
constexpr double kRco = 0.2126729, kGco = 0.7151522, kBco = 0.0721750;
constexpr double kNormBg = 0.56, kNormText = 0.57, kRevText = 0.62, kRevBg = 0.65;
constexpr double kBlackThreshold = 0.022, kBlackClamp = 1.414;
constexpr double kScale = 1.14, kOffset = 0.027;
constexpr double kDeltaYMin = 0.0005, kLowClip = 0.1;

// APCA's screen luminance: a plain 2.4 power, not the sRGB curve.
double screen_y(css::Rgb8 c) {
    auto e = [](std::uint8_t v) { return std::pow(v / 255.0, kTrc); };
    return kRco * e(c.r) + kGco * e(c.g) + kBco * e(c.b);
}

// Below the threshold, a luminance is raised by a power of its distance to it, so very dark
// colours keep some separation; at the threshold itself both branches give the same value.
double soft_clamp_black(double y) { return y > kBlackThreshold ? y : y + std::pow(kBlackThreshold - y, kBlackClamp); }

}  // namespace

double Apca(css::Rgb8 text, css::Rgb8 background) {
    const double t = soft_clamp_black(screen_y(text));
    const double b = soft_clamp_black(screen_y(background));
    // Nearly equal luminances, such as black on black, give 0 before any exponent is applied.
    if (std::fabs(b - t) < kDeltaYMin) return 0;
    if (b > t) {
        const double sapc = (std::pow(b, kNormBg) - std::pow(t, kNormText)) * kScale;
        // A result under the low clip is reported as 0; otherwise the offset is removed and the
        // value is scaled by 100.
        return sapc < kLowClip ? 0 : (sapc - kOffset) * 100;
    }
    const double sapc = (std::pow(b, kRevBg) - std::pow(t, kRevText)) * kScale;
    // Light text on a dark background: sapc is negative, so the clip and the offset are mirrored.
    return sapc > -kLowClip ? 0 : (sapc + kOffset) * 100;
}

std::string ApcaText(double lc) {
    char buf[32];
    // Fixed notation with precision 1 gives exactly one decimal; Lc's range of about ±108 fits the
    // buffer.
    const auto r = std::to_chars(buf, buf + sizeof buf, lc, std::chars_format::fixed, 1);
    return std::string(buf, r.ptr);
}

std::vector<int> ApcaLevelsReached(double lc) {
    std::vector<int> out;
    // kApcaLevels is in descending order, so the result is a tail; for example, -68.5 gives 60,
    // 45, 30, 15.
    for (const int level : kApcaLevels)
        if (std::fabs(lc) >= level) out.push_back(level);
    return out;
}

}  // namespace pm::contrast
