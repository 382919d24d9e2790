// steps and scheme: the colours between two colours, and the colour schemes
// of one.
#include <charconv>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/pmx_command.h"
#include "colour/css_scheme.h"
#include "io/text_codec.h"
#include "prefs/message_texts.h"

namespace pm::cli {

namespace {

// Lowers only ASCII A to Z, so "--in OKLab" finds "oklab"; every other byte, including UTF-8
// bytes, is left as it is.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Strips spaces, tabs, CR, LF and form feeds from both ends, so "  red\n" gives "red"; a text of
// nothing but these gives an empty string.
std::string trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n\f");
    if (b == std::string_view::npos) return {};
    return std::string(s.substr(b, s.find_last_not_of(" \t\r\n\f") - b + 1));
}

// The colours as #rrggbb lines, or as one JSON array of their nine forms.
void print(Call& call, const std::vector<css::Colour>& colours) {
    // The whole listing is built first and then written to call.out in one go.
    std::string out;
    if (call.json) {
        Json all = Json::array();
        // A missing alpha ("none") is passed on as 0, as for the css command, and each colour
        // becomes the object of its nine forms.
        for (const auto& c : colours) all.push_back(FormsJson(css::ToRgb8(c), c.missing[3] ? 0 : c.alpha));
        out += JsonDump(all) + '\n';
    } else {
        for (const auto& c : colours) {
            out += css::HexOf(css::ToRgb8(c));
            out += '\n';
        }
    }
    call.out << out;
}

}  // namespace

// Both ends are parsed exactly, keeping alpha and missing components, and then the count, --in and
// --hue are read before any step is computed.
int RunSteps(Call& call) {
    const css::Colour a = CssExact(call.operands[0]);
    const css::Colour b = CssExact(call.operands[1]);
    const std::string& count = call.operands[2];
    int n = 0;
    const auto r = std::from_chars(count.data(), count.data() + count.size(), n);
    // The whole operand must be read as a number: "12x" stops at 'x', so ptr falls short of the
    // end, and "" sets an error code; numbers outside kMinSteps to kMaxSteps are refused too.
    if (r.ec != std::errc() || r.ptr != count.data() + count.size() || n < css::kMinSteps || n > css::kMaxSteps)
        throw UsageError("N is a whole number from 2 to 256, not '" + ShownInput(count) + "'");
    // Without --in or --hue the steps go through Oklab along the shorter hue arc.
    css::Space space = css::Space::Oklab;
    if (const auto it = call.options.find("--in"); it != call.options.end()) {
        // The name is lowered first, so "--in LAB" is accepted.
        const auto s = css::InterpolationSpace(lower(it->second));
        if (!s)
            throw UsageError(
                "--in takes srgb, srgb-linear, display-p3, display-p3-linear, a98-rgb, prophoto-rgb, rec2020, lab, "
                "oklab, "
                "xyz, xyz-d50, xyz-d65, hsl, hwb, lch or oklch, not '" +
                ShownInput(it->second) + "'");
        space = *s;
    }
    css::HueMethod hue = css::HueMethod::Shorter;
    if (const auto it = call.options.find("--hue"); it != call.options.end()) {
        const auto m = css::HueMethodNamed(lower(it->second));
        if (!m)
            throw UsageError("--hue takes shorter, longer, increasing or decreasing, not '" + ShownInput(it->second) +
                             "'");
        hue = *m;
    }
    // --css prints a gradient text rather than colours, so it cannot be combined with the JSON
    // listing.
    if (call.has("--css") && call.json) throw UsageError("--css and --json exclude each other");
    const auto steps = css::Steps(a, b, n, space, hue);
    if (!call.has("--css")) {
        print(call, steps);
        return kOk;
    }
    // The gradient is written with the colour operands as they were typed, together with the
    // computed steps.
    call.out << css::GradientCss(call.operands[0], call.operands[1], steps, space, hue);
    return kOk;
}

int RunScheme(Call& call) {
    const css::Colour colour = CssExact(call.operands[0]);
    // KIND is lowered before the lookup, so "Triadic" works as well.
    const auto kind = css::SchemeKindNamed(lower(call.operands[1]));
    if (!kind)
        throw UsageError("KIND is complementary, analogous, triadic, split, tetradic or monochrome, not '" +
                         ShownInput(call.operands[1]) + "'");
    const auto scheme = css::Scheme(colour, *kind);
    // An empty result is reported with the text under kNoHueKey, filled with the trimmed colour
    // operand and the name of the kind.
    if (!scheme) throw Failure(Filled(kNoHueKey, ShownInput(trimmed(call.operands[0])), css::SchemeKindName(*kind)));
    print(call, *scheme);
    return kOk;
}

}  // namespace pm::cli
