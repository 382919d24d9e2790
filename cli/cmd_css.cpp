// css: the nine web forms of CSS colour texts, one from the operands or one
// per line of standard input (--batch).
#include <charconv>
#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

#include "cli/line_batch.h"
#include "cli/pmx_command.h"
#include "colour/css_colour.h"

namespace pm::cli {

namespace {

// The operands as one text: `pmx css rgb(1 2 3)` needs no quotes in most shells
// that pass the parts as words.
std::string joined(const std::vector<std::string>& words, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < words.size(); ++i) {
        if (i > first) text += ' ';
        text += words[i];
    }
    return text;
}

// The forms' keys and texts, and "alpha" (a number, as the forms print it)
// when the forms show one.
void fill_forms(Json& out, const css::Forms& forms, double alpha) {
    const auto& keys = css::FormKeys();
    for (std::size_t i = 0; i < forms.size(); ++i) out[std::string(keys[i])] = forms[i];
    if (css::ShowsAlpha(alpha)) {
        const std::string text = css::AlphaText(alpha);
        double shown = 0;
        std::from_chars(text.data(), text.data() + text.size(), shown);
        out["alpha"] = JsonNumber(shown);
    } else {
        out.erase("alpha");
    }
}

Json forms_json(const css::Forms& forms, double alpha) {
    Json out = Json::object();
    fill_forms(out, forms, alpha);
    return out;
}

// The document is kept from one line of a batch to the next; only its values
// change.
void append_json(std::string& out, const css::Forms& forms, double alpha = 1) {
    thread_local Json doc = Json::object();
    fill_forms(doc, forms, alpha);
    AppendJson(out, doc);
}

css::ParseOptions CssOptions(const Call& call) {
    css::ParseOptions options;
    options.dark = call.has("--dark");
    return options;
}

// A missing alpha ("none") counts as 0.
double alpha_of(const css::Colour& c) { return c.missing[3] ? 0.0 : c.alpha; }

bool forms_line(std::string_view line, std::string& out, std::string& reason, bool json,
                const css::ParseOptions& options) {
    static thread_local css::Forms forms;
    css::Colour colour;
    if (!css::ParseColour(line, colour, &reason, options)) return false;
    const double alpha = alpha_of(colour);
    css::WriteForms(css::ToRgb8(colour), forms, alpha);
    if (json) {
        append_json(out, forms, alpha);
        return true;
    }
    for (std::size_t i = 0; i < forms.size(); ++i) {
        if (i) out += ';';
        out += forms[i];
    }
    return true;
}

}  // namespace

css::Rgb8 CssColour(const Call& call, std::size_t first) {
    css::Rgb8 colour;
    std::string reason;
    if (!css::Parse(joined(call.operands, first), colour, &reason, CssOptions(call)))
        throw Failure("bad colour: " + reason);
    return colour;
}

ColourInput CssOperand(const Call& call, std::size_t first) {
    const css::Rgb8 colour = CssColour(call, first);
    ColourInput input;
    input.info = FindFormat("rgb");
    input.values = {colour.r, colour.g, colour.b, 0};
    return input;
}

css::Colour CssExact(std::string_view text) {
    css::Colour colour;
    std::string reason;
    if (!css::ParseColour(text, colour, &reason)) throw Failure("bad colour: " + reason);
    return colour;
}

Json FormsJson(css::Rgb8 colour, double alpha) { return forms_json(css::FormsOf(colour, alpha), alpha); }

int RunCss(Call& call) {
    if (call.has("--batch")) {
        if (!call.operands.empty())
            throw UsageError("--batch reads its colours from standard input, not from operands");
        const bool json = call.json;
        const css::ParseOptions options = CssOptions(call);
        return RunLineBatch(call, [json, options](std::string_view line, std::string& out, std::string& reason) {
            return forms_line(line, out, reason, json, options);
        });
    }
    if (call.operands.empty()) throw UsageError("missing colour: TEXT");
    css::Colour colour;
    std::string reason;
    if (!css::ParseColour(joined(call.operands, 0), colour, &reason, CssOptions(call)))
        throw Failure("bad colour: " + reason);
    const double alpha = alpha_of(colour);
    const css::Forms forms = css::FormsOf(css::ToRgb8(colour), alpha);
    if (call.json) {
        std::string out;
        append_json(out, forms, alpha);
        call.out << out << '\n';
        return kOk;
    }
    const auto& keys = css::FormKeys();
    for (std::size_t i = 0; i < forms.size(); ++i) call.out << keys[i] << ": " << forms[i] << '\n';
    return kOk;
}

}  // namespace pm::cli
