// convert, notations, expand: a colour from the command line (or, for
// convert --batch, from standard input) in the window's formats.
#include <charconv>
#include <cstring>
#include <istream>
#include <ostream>
#include <string_view>

#include "cli/pmx_command.h"
#include "colour/number_text.h"
#include "io/hex_text.h"
#include "io/json.h"
#include "io/text_codec.h"
#include "output/TTemplate.h"
#include "output/notations.h"

namespace pm::cli {

// The operand at first names the format and the rest are its values. The count is checked only
// when the format is known, so an unknown name is reported by ParseColourInput. Example: a format
// with 3 channels given operands "F 1 2" at first=0 has count 2 and raises a usage error.
ColourInput ColourOperands(const Call& call, std::size_t first) {
    const auto& ops = call.operands;
    if (ops.size() <= first) throw UsageError("missing colour: FORMAT V1 V2 V3 [V4]");
    const std::size_t count = ops.size() - first - 1;
    if (const FormatInfo* info = FindFormat(ops[first]); info && count != static_cast<std::size_t>(info->channels))
        throw UsageError(std::string(info->name) + " takes " + std::to_string(info->channels) + " values, got " +
                         std::to_string(count));
    std::vector<std::string_view> values(ops.begin() + static_cast<std::ptrdiff_t>(first) + 1, ops.end());
    ColourInput input;
    // An empty reason means the parse succeeded.
    const std::string reason = ParseColourInput(ops[first], values.data(), values.size(), input);
    if (!reason.empty()) throw Failure("bad colour: " + reason);
    return input;
}

namespace {

// 24 bytes is more than any int64 needs (at most 20 characters with the sign); the caller must
// leave that much room.
char* put_int(char* p, std::int64_t v) { return std::to_chars(p, p + 24, v).ptr; }

// Values 0..255 are written straight as two hex digits. Any other value goes through RgbDecHex as
// the red channel, and its first text is used, so out-of-range values look the same as in the
// window's lists.
char* put_hex2(char* p, std::int64_t v) {
    if (v >= 0 && v <= 255) return PutHex(p, static_cast<std::uint32_t>(v), 2, true);
    const std::string h = RgbDecHex({std::to_string(v), "0", "0"})[0];
    std::memcpy(p, h.data(), h.size());
    return p + h.size();
}

// One batch line: R,G,B;RR,GG,BB;H,S,V;C,M,Y;C,M,Y,K
// clang-format off
char* put_batch_line(char* p, const colour::Conversion& c) {
    // The longest possible line has to fit the 160-byte buffer in run_batch.
    p = put_int(p, c.rgb.r); *p++ = ',';
    p = put_int(p, c.rgb.g); *p++ = ',';
    p = put_int(p, c.rgb.b); *p++ = ';';
    p = put_hex2(p, c.rgb.r); *p++ = ',';
    p = put_hex2(p, c.rgb.g); *p++ = ',';
    p = put_hex2(p, c.rgb.b); *p++ = ';';
    // A grey has no hue, so it is printed as NAN, the same text the lists use.
    if (c.hsv.hue_undefined) {
        std::memcpy(p, "NAN", 3);
        p += 3;
    } else {
        p = put_int(p, c.hsv.h);
    }
    *p++ = ',';
    p = put_int(p, c.hsv.s); *p++ = ',';
    p = put_int(p, c.hsv.v); *p++ = ';';
    p = put_int(p, c.cmy.c); *p++ = ',';
    p = put_int(p, c.cmy.m); *p++ = ',';
    p = put_int(p, c.cmy.y); *p++ = ';';
    p = put_int(p, c.cmyk.c); *p++ = ',';
    p = put_int(p, c.cmyk.m); *p++ = ',';
    p = put_int(p, c.cmyk.y); *p++ = ',';
    p = put_int(p, c.cmyk.k);
    *p++ = '\n';
    return p;
}
// clang-format on

// A list's channels as numbers; the hue of a grey ("NAN") is null.
void set_list(Json& out, const ColourList& list) {
    // Resizing and then assigning by index reuses the existing array instead of building a new one
    // for every line.
    auto& items = out.get_ref<Json::array_t&>();
    items.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) items[i] = JsonInteger(list[i]);
}

// {"rgb":[..],"hex":"RRGGBB","hsv":[..],"cmy":[..],"cmyk":[..]}, appended.
// The document is kept from one line of a batch to the next; only its
// values change.
void append_conversion(std::string& out, const ConversionLists& lists) {
    // Each thread builds this document once. The keys already exist, so the doc["..."] lookups
    // below find them and never insert; later calls only overwrite values.
    thread_local Json doc = {
        {"rgb", Json::array()}, {"hex", ""}, {"hsv", Json::array()}, {"cmy", Json::array()}, {"cmyk", Json::array()}};
    set_list(doc["rgb"], lists[0]);
    auto& hex = doc["hex"].get_ref<std::string&>();
    hex.clear();
    // The hex list is joined, e.g. "FF", "80", "07" becomes "FF8007".
    for (const auto& v : lists[1]) hex += v;
    set_list(doc["hsv"], lists[2]);
    set_list(doc["cmy"], lists[3]);
    set_list(doc["cmyk"], lists[4]);
    AppendJson(out, doc);
}

// The input is read in 64 KiB chunks and split on '\n'. Output builds up in one buffer and is
// written once it reaches 192 KiB, and again at the end.
int run_batch(Call& call) {
    constexpr std::size_t kChunk = 1 << 16;
    std::string carry;  // a line split across two reads
    std::vector<char> in(kChunk);
    std::vector<char> out;
    out.reserve(kChunk * 4);
    std::size_t lines = 0, bad = 0;

    auto handle_line = [&](std::string_view line) {
        ++lines;
        // This accepts CRLF line endings.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Words are split on spaces and tabs. Only the first seven are stored, but all are
        // counted, so n > 6 still catches a line with extra values.
        std::string_view words[7];
        std::size_t n = 0;
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            if (i >= line.size()) break;
            const std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
            if (n < 7) words[n] = line.substr(start, i - start);
            ++n;
        }
        std::string reason;
        ColourInput input;
        // An empty or blank-only line is an error too. Each input line gives exactly one output
        // line, so the outputs stay in step with the inputs.
        if (n == 0)
            reason = "empty line";
        else if (n > 6)
            reason = "too many values";
        else
            reason = ParseColourInput(words[0], words + 1, n - 1, input);
        std::string text;
        if (!reason.empty()) {
            ++bad;
            text = call.json ? JsonDump({{"error", reason}}) + "\n" : "error: " + reason + "\n";
        } else if (call.json) {
            append_conversion(text, ToConversionLists(Convert(input)));
            text += '\n';
        } else {
            // The plain format is written straight into the output buffer without building a
            // string.
            char line_out[160];
            char* end = put_batch_line(line_out, Convert(input));
            out.insert(out.end(), line_out, end);
            return;
        }
        out.insert(out.end(), text.begin(), text.end());
    };

    while (call.in && call.out) {
        call.in.read(in.data(), static_cast<std::streamsize>(in.size()));
        const auto got = static_cast<std::size_t>(call.in.gcount());
        // A gcount of 0 means the end of input.
        if (got == 0) break;
        std::string_view chunk(in.data(), got);
        std::size_t pos = 0;
        while (true) {
            const std::size_t nl = chunk.find('\n', pos);
            if (nl == std::string_view::npos) break;
            // carry holds the unfinished tail of earlier chunks, and this joins it to the start of
            // the current chunk.
            if (!carry.empty()) {
                carry.append(chunk.substr(pos, nl - pos));
                handle_line(carry);
                carry.clear();
            } else {
                handle_line(chunk.substr(pos, nl - pos));
            }
            pos = nl + 1;
        }
        // The text after the last newline waits for the next read. A very long line can build up
        // across several chunks.
        carry.append(chunk.substr(pos));
        if (out.size() >= kChunk * 3) {
            call.out.write(out.data(), static_cast<std::streamsize>(out.size()));
            out.clear();
        }
    }
    // A read or write error is reported by the caller, as for every command.
    if (call.in.bad() || !call.out) return kFailed;
    // A last line without a trailing newline is still converted.
    if (!carry.empty()) handle_line(carry);
    call.out.write(out.data(), static_cast<std::streamsize>(out.size()));
    // The good lines are already written; e.g. 2 failures in 10 lines gives "2 of 10 lines were
    // not colours".
    if (bad > 0) return call.fail(std::to_string(bad) + " of " + std::to_string(lines) + " lines were not colours");
    return kOk;
}

ConversionLists lists_of(const Call& call, std::size_t first) {
    return ToConversionLists(Convert(ColourOperands(call, first)));
}

// convert also takes `css TEXT`.
ConversionLists convert_lists(const Call& call) {
    // A first operand of "css" switches to parsing CSS text from operand 1.
    if (!call.operands.empty() && call.operands[0] == "css") {
        if (call.operands.size() < 2) throw UsageError("missing colour: css TEXT");
        return ToConversionLists(Convert(CssOperand(call, 1)));
    }
    return lists_of(call, 0);
}

}  // namespace

int RunConvert(Call& call) {
    if (call.has("--batch")) {
        if (!call.operands.empty())
            throw UsageError("--batch reads its colours from standard input, not from operands");
        return run_batch(call);
    }
    const ConversionLists lists = convert_lists(call);
    if (call.json) {
        std::string text;
        append_conversion(text, lists);
        call.out << text << '\n';
        return kOk;
    }
    // The first five entries of Formats() give the captions, so their order must match the order
    // of the five lists.
    for (std::size_t i = 0; i < 5; ++i) {
        call.out << Formats()[i].caption << ':';
        for (const auto& v : lists[i]) call.out << ' ' << v;
        call.out << '\n';
    }
    return kOk;
}

int RunNotations(Call& call) {
    const ConversionLists lists = lists_of(call, 0);
    const auto channel = [&](std::size_t i) { return DecimalChannel(lists[0][i], 255); };
    const auto notations = Notations(lists[1][0], lists[1][1], lists[1][2], channel(0), channel(1), channel(2));
    if (call.json) {
        Json out = Json::object();
        for (const auto& n : notations) out[std::string(NotationName(n.caption))] = n.text;
        call.out << JsonDump(out) << '\n';
        return kOk;
    }
    for (const auto& n : notations) call.out << n.caption << ' ' << n.text << '\n';
    return kOk;
}

int RunExpand(Call& call) {
    // Operand 0 is the template. lists_of has already checked that a colour follows it, so
    // operands[0] exists.
    const ConversionLists lists = lists_of(call, 1);
    const std::string text = TTemplate::Expand(lists, call.operands[0]);
    if (call.json)
        call.out << JsonDump({{"text", text}}) << '\n';
    else
        call.out << text << '\n';
    return kOk;
}

}  // namespace pm::cli
