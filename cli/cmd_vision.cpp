// vision: a colour as people with a colour-vision deficiency see it; colors
// check: the pairs of custom colours they may confuse.
#include <charconv>
#include <ostream>
#include <string>

#include "cli/line_batch.h"
#include "cli/pmx_command.h"
#include "colour/vision.h"
#include "io/text_codec.h"
#include "store/palette.h"
#include "store/record_store.h"

namespace pm::cli {

namespace {

// Without --severity the simulation is at full strength (1.0); a value that ParseSeverity refuses
// is a usage error.
double severity_of(const Call& call) {
    const auto it = call.options.find("--severity");
    if (it == call.options.end()) return 1.0;
    const auto s = vision::ParseSeverity(it->second);
    if (!s) throw UsageError("--severity takes a number from 0 to 1, not '" + ShownInput(it->second) + "'");
    return *s;
}

// "#p;#d;#t;#a", or the JSON object of the four.
void append_seen(std::string& out, css::Rgb8 colour, double severity, bool json) {
    // One pass over kTypes serves both output forms: JSON collects the hex texts under their keys
    // in seen, and text appends them joined by ';'.
    Json seen = Json::object();
    for (std::size_t i = 0; i < vision::kTypes.size(); ++i) {
        const vision::Type type = vision::kTypes[i];
        const std::string hex = css::HexOf(vision::Simulate(colour, type, severity));
        if (json) {
            seen[std::string(vision::KeyOf(type))] = hex;
        } else {
            if (i) out += ';';
            out += hex;
        }
    }
    if (json) out += JsonDump(seen);
}

// The distance as the text listing prints it, one decimal, as a JSON number.
Json delta_json(const std::string& text) {
    // If the text cannot be parsed, v stays 0; "3.4" gives 3.4.
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

}  // namespace

int RunVision(Call& call) {
    const double severity = severity_of(call);
    const bool json = call.json;
    if (call.has("--batch")) {
        if (!call.operands.empty())
            throw UsageError("--batch reads its colours from standard input, not from operands");
        // The lambda captures severity and json by reference; both are locals of RunVision and
        // outlive RunLineBatch. Batch lines are parsed with default options.
        return RunLineBatch(call, [&](std::string_view line, std::string& out, std::string& reason) {
            css::Rgb8 colour;
            if (!css::Parse(line, colour, &reason)) return false;
            append_seen(out, colour, severity, json);
            return true;
        });
    }
    if (call.operands.empty()) throw UsageError("missing colour: COLOR");
    const css::Rgb8 colour = CssColour(call, 0);
    if (json) {
        std::string out;
        append_seen(out, colour, severity, true);
        call.out << out << '\n';
        return kOk;
    }
    // The text form prints one "key: #hex" line per type, in kTypes order.
    for (const vision::Type type : vision::kTypes)
        call.out << vision::KeyOf(type) << ": " << css::HexOf(vision::Simulate(colour, type, severity)) << '\n';
    return kOk;
}

int RunColorsCheck(Call& call) {
    const double severity = severity_of(call);
    // When there are no stores yet the palette is empty, so there are no pairs and JSON prints
    // "[]".
    const auto records = StoresNotMadeYet(call.folders()) ? std::vector<store::ColourRecord>()
                                                          : store::LoadColours(StoreLocation(call.folders()));
    std::vector<css::Rgb8> palette;
    palette.reserve(records.size());
    for (const auto& r : records) palette.push_back(palette::ColourOf(r));
    const auto pairs = vision::Confusions(palette, severity);
    std::string out;
    Json all = Json::array();
    for (const auto& p : pairs) {
        const std::string type(vision::KeyOf(p.type));
        // Text output shows DeltaText; JSON re-reads that same text as a number, so both forms
        // show the same rounded value.
        const std::string delta = vision::DeltaText(p.delta);
        if (call.json)
            all.push_back({{"type", type}, {"first", p.first}, {"second", p.second}, {"delta", delta_json(delta)}});
        else
            out += type + '\t' + std::to_string(p.first) + '\t' + std::to_string(p.second) + '\t' + delta + '\n';
    }
    // In JSON mode the whole array replaces the output, so no pairs still prints "[]".
    if (call.json) out = JsonDump(all) + '\n';
    call.out << out;
    return kOk;
}

}  // namespace pm::cli
