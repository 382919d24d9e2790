// css: the nine web forms of CSS colour texts, one from the operands or one
// per line of standard input (--batch).
#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

#include "cli/json.h"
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

void append_json(std::string& out, const css::Forms& forms) {
    const auto& keys = css::FormKeys();
    out += '{';
    for (std::size_t i = 0; i < forms.size(); ++i) {
        if (i) out += ',';
        out += JsonString(keys[i]);
        out += ':';
        out += JsonString(forms[i]);
    }
    out += '}';
}

int run_batch(Call& call) {
    constexpr std::size_t kChunk = 1 << 16;
    std::vector<char> buffer(kChunk);
    std::string carry;  // a line split across two reads
    std::string pending;
    pending.reserve(kChunk * 4);
    css::Forms forms;
    std::string reason;
    std::size_t lines = 0, bad = 0;

    auto handle_line = [&](std::string_view line) {
        ++lines;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        css::Rgb8 colour;
        if (!css::Parse(line, colour, &reason)) {
            ++bad;
            if (call.json)
                pending += "{\"error\":" + JsonString(reason) + "}\n";
            else
                pending += "error: " + reason + '\n';
            return;
        }
        css::WriteForms(colour, forms);
        if (call.json) {
            append_json(pending, forms);
        } else {
            for (std::size_t i = 0; i < forms.size(); ++i) {
                if (i) pending += ';';
                pending += forms[i];
            }
        }
        pending += '\n';
    };

    while (call.in && call.out) {
        call.in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(call.in.gcount());
        if (got == 0) break;
        const std::string_view chunk(buffer.data(), got);
        std::size_t pos = 0;
        for (std::size_t nl; (nl = chunk.find('\n', pos)) != std::string_view::npos; pos = nl + 1) {
            if (carry.empty()) {
                handle_line(chunk.substr(pos, nl - pos));
            } else {
                carry.append(chunk.substr(pos, nl - pos));
                handle_line(carry);
                carry.clear();
            }
        }
        carry.append(chunk.substr(pos));
        if (pending.size() >= kChunk * 3) {
            call.out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
            pending.clear();
        }
    }
    // A read or write error is reported by the caller, as for every command.
    if (call.in.bad() || !call.out) return kFailed;
    if (!carry.empty()) handle_line(carry);
    call.out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
    if (bad > 0) return call.fail(std::to_string(bad) + " of " + std::to_string(lines) + " lines were not colours");
    return kOk;
}

}  // namespace

ColourInput CssOperand(const Call& call, std::size_t first) {
    css::Rgb8 colour;
    std::string reason;
    if (!css::Parse(joined(call.operands, first), colour, &reason)) throw Failure("bad colour: " + reason);
    ColourInput input;
    input.info = FindFormat("rgb");
    input.values = {colour.r, colour.g, colour.b, 0};
    return input;
}

int RunCss(Call& call) {
    if (call.has("--batch")) {
        if (!call.operands.empty())
            throw UsageError("--batch reads its colours from standard input, not from operands");
        return run_batch(call);
    }
    if (call.operands.empty()) throw UsageError("missing colour: TEXT");
    css::Rgb8 colour;
    std::string reason;
    if (!css::Parse(joined(call.operands, 0), colour, &reason)) throw Failure("bad colour: " + reason);
    const css::Forms forms = css::FormsOf(colour);
    if (call.json) {
        std::string out;
        append_json(out, forms);
        call.out << out << '\n';
        return kOk;
    }
    const auto& keys = css::FormKeys();
    for (std::size_t i = 0; i < forms.size(); ++i) call.out << keys[i] << ": " << forms[i] << '\n';
    return kOk;
}

}  // namespace pm::cli
