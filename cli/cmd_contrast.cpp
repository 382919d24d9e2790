// contrast: the WCAG ratio and verdicts of two CSS colour texts, a lightness
// that reaches AA for normal text, and the APCA contrast.
#include <optional>
#include <ostream>

#include "cli/pmx_command.h"
#include "colour/apca.h"
#include "colour/contrast.h"
#include "colour/css_colour.h"
#include "io/json.h"

namespace pm::cli {

namespace {

// A text that fails to parse raises Failure carrying the parser's reason.
css::Rgb8 colour_operand(const std::string& text) {
    css::Rgb8 c;
    std::string reason;
    if (!css::Parse(text, c, &reason)) throw Failure("bad colour: " + reason);
    return c;
}

const char* verdict(bool pass) { return pass ? "pass" : "fail"; }

}  // namespace

// at() throws std::out_of_range when fewer than two colours are given.
int RunContrast(Call& call) {
    const css::Rgb8 a = colour_operand(call.operands.at(0));
    const css::Rgb8 b = colour_operand(call.operands.at(1));
    const double ratio = contrast::Ratio(a, b);
    const contrast::Verdicts v = contrast::VerdictsOf(ratio);
    // The outer optional is set only with --suggest. The inner one is empty when Suggest finds no
    // colour, and that shows as JSON null or "none".
    std::optional<std::optional<css::Rgb8>> suggestion;
    if (call.has("--suggest")) suggestion = contrast::Suggest(a, b);
    if (call.json) {
        Json out = {{"ratio", JsonNumber(ratio)},
                    {"aa_normal", v.aa_normal},
                    {"aa_large", v.aa_large},
                    {"aaa_normal", v.aaa_normal},
                    {"aaa_large", v.aaa_large}};
        if (suggestion) out["suggest"] = *suggestion ? Json(css::HexOf(**suggestion)) : Json(nullptr);
        // APCA is computed only with --apca, separately in each output branch.
        if (call.has("--apca")) out["apca"] = JsonNumber(contrast::Apca(a, b));
        call.out << JsonDump(out, JsonLayout::Spaced) << '\n';
        return kOk;
    }
    call.out << "ratio: " << contrast::RatioText(ratio) << "\nAA normal: " << verdict(v.aa_normal)
             << "\nAA large: " << verdict(v.aa_large) << "\nAAA normal: " << verdict(v.aaa_normal)
             << "\nAAA large: " << verdict(v.aaa_large) << '\n';
    // The suggestion is printed as a hex colour, the same way as in the JSON branch.
    if (suggestion) call.out << "suggest: " << (*suggestion ? css::HexOf(**suggestion) : "none") << '\n';
    if (call.has("--apca")) call.out << "APCA Lc: " << contrast::ApcaText(contrast::Apca(a, b)) << '\n';
    return kOk;
}

}  // namespace pm::cli
