// contrast: the WCAG ratio and verdicts of two CSS colour texts, a lightness
// that reaches AA for normal text, and the APCA contrast.
#include <charconv>
#include <optional>
#include <ostream>

#include "cli/json.h"
#include "cli/pmx_command.h"
#include "colour/apca.h"
#include "colour/contrast.h"
#include "colour/css_colour.h"

namespace pm::cli {

namespace {

css::Rgb8 colour_operand(const std::string& text) {
    css::Rgb8 c;
    std::string reason;
    if (!css::Parse(text, c, &reason)) throw Failure("bad colour: " + reason);
    return c;
}

std::string number(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

const char* verdict(bool pass) { return pass ? "pass" : "fail"; }
const char* boolean(bool v) { return v ? "true" : "false"; }

}  // namespace

int RunContrast(Call& call) {
    const css::Rgb8 a = colour_operand(call.operands.at(0));
    const css::Rgb8 b = colour_operand(call.operands.at(1));
    const double ratio = contrast::Ratio(a, b);
    const contrast::Verdicts v = contrast::VerdictsOf(ratio);
    std::optional<std::optional<css::Rgb8>> suggestion;
    if (call.has("--suggest")) suggestion = contrast::Suggest(a, b);
    if (call.json) {
        call.out << "{\"ratio\": " << number(ratio) << ", \"aa_normal\": " << boolean(v.aa_normal)
                 << ", \"aa_large\": " << boolean(v.aa_large) << ", \"aaa_normal\": " << boolean(v.aaa_normal)
                 << ", \"aaa_large\": " << boolean(v.aaa_large);
        if (suggestion) call.out << ", \"suggest\": " << (*suggestion ? JsonString(css::HexOf(**suggestion)) : "null");
        if (call.has("--apca")) call.out << ", \"apca\": " << number(contrast::Apca(a, b));
        call.out << "}\n";
        return kOk;
    }
    call.out << "ratio: " << contrast::RatioText(ratio) << "\nAA normal: " << verdict(v.aa_normal)
             << "\nAA large: " << verdict(v.aa_large) << "\nAAA normal: " << verdict(v.aaa_normal)
             << "\nAAA large: " << verdict(v.aaa_large) << '\n';
    if (suggestion) call.out << "suggest: " << (*suggestion ? css::HexOf(**suggestion) : "none") << '\n';
    if (call.has("--apca")) call.out << "APCA Lc: " << contrast::ApcaText(contrast::Apca(a, b)) << '\n';
    return kOk;
}

}  // namespace pm::cli
