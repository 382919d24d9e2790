#include "cli/pmx_app.h"

#include <charconv>
#include <cstring>
#include <exception>
#include <functional>
#include <istream>
#include <ostream>
#include <string_view>

#include "colour/colour_input.h"
#include "colour/number_text.h"
#include "output/TTemplate.h"
#include "output/notations.h"
#include "prefs/ini_file.h"
#include "prefs/text_codec.h"
#include "store/record_store.h"

namespace pm::cli {

namespace {

using Args = std::vector<std::string>;

struct Command {
    std::string_view name;
    std::string_view usage;    // one line: the arguments
    std::string_view example;  // one line
    std::function<int(Context&, const Args&)> run;
};

int usage_error(Context& ctx, const std::string& message) {
    ctx.err << "pmx: " << message << " (see pmx --help)\n";
    return kUsage;
}

// Parses FORMAT V... from args[first..]; on failure reports a usage error.
bool parse_colour_args(Context& ctx, const Args& args, std::size_t first, ColourInput& out, int& status) {
    if (args.size() <= first) {
        status = usage_error(ctx, "missing colour: FORMAT V1 V2 V3 [V4]");
        return false;
    }
    std::vector<std::string_view> values(args.begin() + static_cast<std::ptrdiff_t>(first) + 1, args.end());
    const std::string reason = ParseColourInput(args[first], values.data(), values.size(), out);
    if (!reason.empty()) {
        status = usage_error(ctx, reason);
        return false;
    }
    return true;
}

// ---- convert ---------------------------------------------------------------

char* put_int(char* p, std::int64_t v) { return std::to_chars(p, p + 24, v).ptr; }

char* put_hex2(char* p, std::int64_t v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    if (v >= 0 && v <= 255) {
        *p++ = kDigits[(v >> 4) & 15];
        *p++ = kDigits[v & 15];
        return p;
    }
    const std::string h = RgbDecHex({std::to_string(v), "0", "0"})[0];
    std::memcpy(p, h.data(), h.size());
    return p + h.size();
}

// One batch line: R,G,B;RR,GG,BB;H,S,V;C,M,Y;C,M,Y,K
char* put_batch_line(char* p, const colour::Conversion& c) {
    p = put_int(p, c.rgb.r); *p++ = ',';
    p = put_int(p, c.rgb.g); *p++ = ',';
    p = put_int(p, c.rgb.b); *p++ = ';';
    p = put_hex2(p, c.rgb.r); *p++ = ',';
    p = put_hex2(p, c.rgb.g); *p++ = ',';
    p = put_hex2(p, c.rgb.b); *p++ = ';';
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

int run_batch(Context& ctx) {
    constexpr std::size_t kChunk = 1 << 16;
    std::string carry;          // a line split across two reads
    std::vector<char> in(kChunk);
    std::vector<char> out;
    out.reserve(kChunk * 4);
    bool any_bad = false;

    auto handle_line = [&](std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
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
        if (n == 0)
            reason = "empty line";
        else if (n > 6)
            reason = "too many values";
        else
            reason = ParseColourInput(words[0], words + 1, n - 1, input);
        if (!reason.empty()) {
            any_bad = true;
            static constexpr std::string_view kPrefix = "error: ";
            out.insert(out.end(), kPrefix.begin(), kPrefix.end());
            out.insert(out.end(), reason.begin(), reason.end());
            out.push_back('\n');
            return;
        }
        char line_out[160];
        char* end = put_batch_line(line_out, Convert(input));
        out.insert(out.end(), line_out, end);
    };

    while (ctx.in) {
        ctx.in.read(in.data(), static_cast<std::streamsize>(in.size()));
        const auto got = static_cast<std::size_t>(ctx.in.gcount());
        if (got == 0) break;
        std::string_view chunk(in.data(), got);
        std::size_t pos = 0;
        while (true) {
            const std::size_t nl = chunk.find('\n', pos);
            if (nl == std::string_view::npos) break;
            if (!carry.empty()) {
                carry.append(chunk.substr(pos, nl - pos));
                handle_line(carry);
                carry.clear();
            } else {
                handle_line(chunk.substr(pos, nl - pos));
            }
            pos = nl + 1;
        }
        carry.append(chunk.substr(pos));
        if (out.size() >= kChunk * 3) {
            ctx.out.write(out.data(), static_cast<std::streamsize>(out.size()));
            out.clear();
        }
    }
    if (!carry.empty()) handle_line(carry);
    ctx.out.write(out.data(), static_cast<std::streamsize>(out.size()));
    ctx.out.flush();
    return any_bad ? kFailed : kOk;
}

int cmd_convert(Context& ctx, const Args& args) {
    if (args.size() == 1 && args[0] == "--batch") return run_batch(ctx);
    ColourInput input;
    int status = kOk;
    if (!parse_colour_args(ctx, args, 0, input, status)) return status;
    const ConversionLists lists = ToConversionLists(Convert(input));
    static constexpr std::string_view kCaptions[5] = {"RGB [dec]", "RGB [hex]", "HSV", "CMY", "CMYK"};
    for (std::size_t i = 0; i < 5; ++i) {
        ctx.out << kCaptions[i] << ':';
        for (const auto& v : lists[i]) ctx.out << ' ' << v;
        ctx.out << '\n';
    }
    return kOk;
}

// ---- notations, expand -----------------------------------------------------

int failure(Context& ctx, const std::string& message) {
    ctx.err << "pmx: " << message << "\n";
    return kFailed;
}

// FORMAT V... from args[first..] as the conversion panel would convert it.
// Too few or too many values is bad usage (2); a format or value that is not
// a colour is a failed command (1).
bool colour_lists(Context& ctx, const Args& args, std::size_t first, ConversionLists& lists, int& status) {
    if (args.size() <= first) {
        status = usage_error(ctx, "missing colour: FORMAT V1 V2 V3 [V4]");
        return false;
    }
    const std::size_t count = args.size() - first - 1;
    if (const FormatInfo* info = FindFormat(args[first]); info && count != static_cast<std::size_t>(info->channels)) {
        status = usage_error(ctx, std::string(info->name) + " takes " + std::to_string(info->channels) +
                                      " values, got " + std::to_string(count));
        return false;
    }
    std::vector<std::string_view> values(args.begin() + static_cast<std::ptrdiff_t>(first) + 1, args.end());
    ColourInput input;
    const std::string reason = ParseColourInput(args[first], values.data(), values.size(), input);
    if (!reason.empty()) {
        status = failure(ctx, "bad colour: " + reason);
        return false;
    }
    lists = ToConversionLists(Convert(input));
    return true;
}

int cmd_notations(Context& ctx, const Args& args) {
    ConversionLists lists;
    int status = kOk;
    if (!colour_lists(ctx, args, 0, lists, status)) return status;
    const auto channel = [&](std::size_t i) { return static_cast<int>(std::stoll(lists[0][i])); };
    for (const auto& n : Notations(lists[1][0], lists[1][1], lists[1][2], channel(0), channel(1), channel(2)))
        ctx.out << n.caption << ' ' << n.text << '\n';
    return kOk;
}

int cmd_expand(Context& ctx, const Args& args) {
    if (args.empty()) return usage_error(ctx, "missing template: expand TEMPLATE FORMAT V1 V2 V3 [V4]");
    ConversionLists lists;
    int status = kOk;
    if (!colour_lists(ctx, args, 1, lists, status)) return status;
    ctx.out << TTemplate::Expand(lists, args[0]) << '\n';
    return kOk;
}

// ---- stores ----------------------------------------------------------------

constexpr std::size_t kTemplateNameLimit = 100;
constexpr std::size_t kColourNameLimit = 50;
constexpr std::size_t kDescriptionLimit = 200;

bool parse_position(const std::string& text, std::size_t& out) {
    if (text.empty()) return false;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out, 10);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// The windows drop "|" as it is typed and stop at their length limits;
// scripts get the same rules as a refusal.
bool check_text(Context& ctx, std::string_view what, std::string_view text, std::size_t limit, int& status) {
    if (text.find('|') != std::string_view::npos) {
        status = failure(ctx, std::string(what) + " must not contain \"|\"");
        return false;
    }
    if (CharacterCount(text) > limit) {
        status = failure(ctx, std::string(what) + " is longer than " + std::to_string(limit) + " characters");
        return false;
    }
    return true;
}

// Runs a store operation; its errors name the file or the position.
int store_op(Context& ctx, const std::function<void()>& op) {
    try {
        op();
        return kOk;
    } catch (const std::exception& e) {
        return failure(ctx, e.what());
    }
}

std::string three_digits(const std::string& v) { return v.size() >= 3 ? v : std::string(3 - v.size(), '0') + v; }

int cmd_templates(Context& ctx, const Args& args) {
    const store::Location at{ctx.dir, {}};
    const std::string sub = args.empty() ? std::string() : args[0];
    const auto arity = [&](std::size_t n) { return args.size() == n + 1; };
    int status = kOk;
    std::size_t pos = 0;
    if (sub == "list" && arity(0)) {
        return store_op(ctx, [&] {
            for (const auto& r : store::LoadTemplates(at)) ctx.out << r.id << '\t' << r.name << '\t' << r.text << '\n';
        });
    }
    if (sub == "add" && arity(2)) {
        if (!check_text(ctx, "the name", args[1], kTemplateNameLimit, status)) return status;
        return store_op(ctx, [&] { store::AddTemplate(at, args[1], args[2]); });
    }
    if (sub == "replace" && arity(2) && parse_position(args[1], pos)) {
        return store_op(ctx, [&] {
            const auto records = store::LoadTemplates(at);
            if (pos >= records.size())
                throw store::RecordGone("No record at position " + args[1] + " in " +
                                        at.records(store::Store::Templates).string());
            store::ReplaceTemplate(at, pos, records[pos].id, records[pos].name, args[2]);
        });
    }
    if (sub == "delete" && arity(1) && parse_position(args[1], pos))
        return store_op(ctx, [&] { store::DeleteRecord(at, store::Store::Templates, pos); });
    if (sub == "reindex" && arity(0)) return store_op(ctx, [&] { store::Reindex(at, store::Store::Templates); });
    if (sub == "empty" && arity(0)) return store_op(ctx, [&] { store::Empty(at, store::Store::Templates); });
    return usage_error(ctx, "templates list|add NAME TEXT|replace POS TEXT|delete POS|reindex|empty");
}

int cmd_colors(Context& ctx, const Args& args) {
    const store::Location at{ctx.dir, {}};
    const std::string sub = args.empty() ? std::string() : args[0];
    const auto arity = [&](std::size_t n) { return args.size() == n + 1; };
    int status = kOk;
    std::size_t pos = 0;
    ConversionLists lists;
    if (sub == "list" && arity(0)) {
        return store_op(ctx, [&] {
            for (const auto& r : store::LoadColours(at))
                ctx.out << r.id << '\t' << r.name << '\t' << r.r << '\t' << r.g << '\t' << r.b << '\t'
                        << r.description << '\n';
        });
    }
    if (sub == "add" && args.size() >= 4) {
        if (!colour_lists(ctx, args, 3, lists, status)) return status;
        if (!check_text(ctx, "the name", args[1], kColourNameLimit, status) ||
            !check_text(ctx, "the description", args[2], kDescriptionLimit, status))
            return status;
        return store_op(ctx, [&] {
            store::AddColour(at, args[1], args[2], three_digits(lists[0][0]), three_digits(lists[0][1]),
                             three_digits(lists[0][2]));
        });
    }
    if (sub == "replace" && args.size() >= 3 && parse_position(args[1], pos)) {
        if (!colour_lists(ctx, args, 2, lists, status)) return status;
        return store_op(ctx, [&] {
            const auto records = store::LoadColours(at);
            if (pos >= records.size())
                throw store::RecordGone("No record at position " + args[1] + " in " +
                                        at.records(store::Store::Colors).string());
            const auto& r = records[pos];
            store::ReplaceColour(at, pos, r.id, r.name, r.description, three_digits(lists[0][0]),
                                 three_digits(lists[0][1]), three_digits(lists[0][2]));
        });
    }
    if (sub == "delete" && arity(1) && parse_position(args[1], pos))
        return store_op(ctx, [&] { store::DeleteRecord(at, store::Store::Colors, pos); });
    if (sub == "reindex" && arity(0)) return store_op(ctx, [&] { store::Reindex(at, store::Store::Colors); });
    if (sub == "empty" && arity(0)) return store_op(ctx, [&] { store::Empty(at, store::Store::Colors); });
    return usage_error(ctx,
                       "colors list|add NAME DESCRIPTION FORMAT V...|replace POS FORMAT V...|delete POS|reindex|empty");
}

int cmd_counters(Context& ctx, const Args& args) {
    if (!args.empty()) return usage_error(ctx, "counters takes no arguments");
    const store::Counters c = store::ReadCounters(store::Location{ctx.dir, {}});
    ctx.out << "templates next " << c.template_next << "\ntemplates total " << c.template_total
            << "\ncolors next " << c.custom_next << "\ncolors total " << c.custom_total << '\n';
    return kOk;
}

const std::vector<Command>& commands() {
    static const std::vector<Command> table{
        {"convert", "convert FORMAT V1 V2 V3 [V4] | convert --batch",
         "pmx convert rgb 255 128 0      (or: printf 'hsv 30 100 255\\n' | pmx convert --batch)", cmd_convert},
        {"notations", "notations FORMAT V1 V2 V3 [V4]", "pmx notations rgb 255 128 0", cmd_notations},
        {"expand", "expand TEMPLATE FORMAT V1 V2 V3 [V4]", "pmx expand 'rgb(%r, %g, %b) #%R%G%B' hsv 30 100 255",
         cmd_expand},
        {"templates", "templates list | add NAME TEXT | replace POS TEXT | delete POS | reindex | empty",
         "pmx --dir ~/pigmenta templates add Hash '#%R%G%B'", cmd_templates},
        {"colors", "colors list | add NAME DESCRIPTION FORMAT V... | replace POS FORMAT V... | delete POS | reindex | empty",
         "pmx colors add Sky 'Page header' rgb 135 206 235", cmd_colors},
        {"counters", "counters", "pmx counters", cmd_counters},
    };
    return table;
}

void print_help(std::ostream& out) {
    out << "pmx - Pigmenta's colour tool for scripts\n\n"
           "Usage: pmx [--dir DIR] COMMAND ...\n\n"
           "FORMAT is rgb (0..255), hex (one or two hex digits per channel), hsv (H 0..360,\n"
           "S 0..100, V 0..255), cmy (0..100) or cmyk (0..100, four values).\n"
           "The store commands work on DIR/database/templates.pmr, DIR/database/colors.pmr and\n"
           "DIR/indexes.ini; DIR is the folder that holds pmx unless --dir names another. POS is\n"
           "the 0-based line of the record, as `list` prints it.\n\n"
           "Commands:\n";
    for (const auto& c : commands()) out << "  " << c.usage << "\n      e.g. " << c.example << "\n";
    out << "\nExit status: 0 ok, 1 a command failed (bad colour, missing or unwritable file, no record\n"
           "at that position, a name with \"|\" or too long) or a batch line was bad, 2 bad arguments.\n";
}

}  // namespace

int Run(const std::vector<std::string>& all, std::istream& in, std::ostream& out, std::ostream& err,
        const std::string& default_dir) {
    Context ctx{in, out, err, default_dir};
    std::size_t i = 0;
    while (i < all.size() && all[i].size() > 1 && all[i][0] == '-') {
        if (all[i] == "--help" || all[i] == "-h") {
            print_help(out);
            return kOk;
        }
        if (all[i] == "--dir") {
            if (i + 1 >= all.size()) return usage_error(ctx, "--dir needs a folder");
            ctx.dir = all[i + 1];
            i += 2;
            continue;
        }
        return usage_error(ctx, "unknown option '" + all[i] + "'");
    }
    if (i >= all.size()) return usage_error(ctx, "no command given");
    const std::string& name = all[i];
    for (const auto& c : commands())
        if (c.name == name) return c.run(ctx, Args(all.begin() + static_cast<std::ptrdiff_t>(i) + 1, all.end()));
    return usage_error(ctx, "unknown command '" + name + "'");
}

}  // namespace pm::cli
