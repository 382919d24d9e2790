/*
 * Exports custom colours to GPL, CSS custom property, JSON and ASE files, and imports palettes
 * from these formats or from a plain list of colours. One table, Formats, pairs each format with
 * its name, extension, writer and reader, and both Export and Read go through it. Each reader
 * first checks whether the content looks like its format and returns nothing if not, so Read can
 * try the readers in turn. Once a reader claims the content, a malformed file throws NotAPalette.
 * Imported colours pass through finish, which cleans names and descriptions and counts what was
 * dropped.
 */
#include "store/palette.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <utility>

#include "colour/number_text.h"
#include "io/json.h"
#include "io/program_file.h"
#include "io/text_codec.h"

namespace pm::palette {

// Records hold channels as text, which NewColourOf writes as three digits. Each channel is read
// back to a number by DecimalChannel, given 255, and cast to a byte.
css::Rgb8 ColourOf(const store::ColourRecord& c) {
    auto channel = [](const std::string& text) { return static_cast<std::uint8_t>(DecimalChannel(text, 255)); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

namespace {

// Zero-padded to three digits: 7 gives "007" and 255 gives "255".
std::string three(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", v);
    return buf;
}

}  // namespace

store::NewColour NewColourOf(std::string name, std::string description, css::Rgb8 colour) {
    return {std::move(name), std::move(description), three(colour.r), three(colour.g), three(colour.b)};
}

namespace {

// Big-endian, as the swatch reader expects: 0x1234 appends the byte 0x12 and then 0x34.
void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v >> 16));
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
}
// Writes the float's bit pattern, copied through memcpy, as a big-endian 32-bit value.
void put_float(std::string& out, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    put32(out, bits);
}

// Each line is three right-aligned channels, a tab and the name, for example "255   0  64\tRose";
// read_gpl reads such lines back.
std::string gpl(const std::vector<store::ColourRecord>& colours) {
    std::string out = "GIMP Palette\nName: Pigmenta\nColumns: 0\n#\n";
    for (const auto& c : colours) {
        const css::Rgb8 v = ColourOf(c);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%3d %3d %3d\t", v.r, v.g, v.b);
        out += buf + DisplayText(c.name) + '\n';
    }
    return out;
}

std::string css_file(const std::vector<store::ColourRecord>& colours) {
    std::string out = ":root {\n";
    std::set<std::string> used;
    for (const auto& c : colours) {
        // Names that differ only in punctuation or case get the same slug, so later ones are
        // numbered: two colours named Red give --red and --red-2.
        const std::string base = Slug(DisplayText(c.name));
        std::string slug = base;
        for (int n = 2; !used.insert(slug).second; ++n) slug = base + "-" + std::to_string(n);
        out += "  --" + slug + ": " + css::HexOf(ColourOf(c)) + ";";
        if (!c.description.empty()) {
            // A "*/" in the text would end the comment early.
            std::string text = DisplayText(c.description);
            for (std::size_t at; (at = text.find("*/")) != std::string::npos;) text.replace(at, 2, "* /");
            out += " /* " + text + " */";
        }
        out += '\n';
    }
    return out + "}\n";
}

// One colour a line; an id that is not a decimal number is null.
std::string json(const std::vector<store::ColourRecord>& colours) {
    std::string out = "[";
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const auto& c = colours[i];
        const css::Rgb8 v = ColourOf(c);
        // The layout is "[", then each object on its own line indented by two spaces, with commas
        // ending every line but the last, then "]" on a line of its own. No colours gives "[]".
        out += i ? ",\n  " : "\n  ";
        out += JsonDump({{"id", JsonInteger(c.id)},
                         {"name", c.name},
                         {"description", c.description},
                         {"rgb", {v.r, v.g, v.b}},
                         {"hex", css::HexOf(v)}},
                        JsonLayout::Spaced);
    }
    return out + (colours.empty() ? "]\n" : "\n]\n");
}

// The header is the four bytes ASEF, the words 1 and 0, then the block count. Each colour block
// has kind 0x0001, its byte length, the name length in 16-bit units counting a closing 0, the
// units, that 0, the model "RGB ", three floats from 0 to 1 and a final 0.
std::string ase(const std::vector<store::ColourRecord>& colours) {
    std::string out = "ASEF";
    put16(out, 1);
    put16(out, 0);
    put32(out, static_cast<std::uint32_t>(colours.size()));
    for (const auto& c : colours) {
        const std::u16string name = Utf16FromUtf8(DisplayText(c.name));
        const css::Rgb8 v = ColourOf(c);
        std::string block;
        put16(block, static_cast<std::uint16_t>(name.size() + 1));
        for (const char16_t u : name) put16(block, u);
        put16(block, 0);
        block += "RGB ";
        // Channels become fractions: 128 gives about 0.502, and unit_to8 rounds this back to 128
        // on reading.
        put_float(block, static_cast<float>(v.r / 255.0));
        put_float(block, static_cast<float>(v.g / 255.0));
        put_float(block, static_cast<float>(v.b / 255.0));
        put16(block, 0);  // global
        put16(out, 0x0001);
        put32(out, static_cast<std::uint32_t>(block.size()));
        out += block;
    }
    return out;
}

}  // namespace

// Examples: "out/p.GPL" keeps its name and becomes Gpl whatever was chosen. "out/p.txt" keeps its
// name and the chosen format. "out/p" and "out/.p" get the chosen extension appended.
ExportTarget ExportTargetFor(std::string_view file, Format chosen) {
    // Only '/' separates folders here; the dot is searched for in the last component, so a dot in
    // a folder name is not taken as an extension.
    const std::size_t slash = file.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? file : file.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // A leading dot names a hidden file, not an extension.
    if (dot == std::string_view::npos || dot == 0)
        return {std::string(file) + std::string(ExtensionOf(chosen)), chosen};
    std::string extension(name.substr(dot));
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const FormatRow& f : Formats())
        if (extension == f.extension) return {std::string(file), f.format};
    return {std::string(file), chosen};
}

// Lowercases ASCII letters and keeps them and digits; each run of any other bytes, including those
// of non-ASCII letters, becomes one hyphen. For example, "Sky Blue!" gives "sky-blue-". A name
// with no letter or digit, which would give "" or "-", becomes "color".
std::string Slug(std::string_view name) {
    std::string out;
    bool run = false;
    for (const char ch : name) {
        const char c = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += c;
            run = false;
        } else if (!run) {
            out += '-';
            run = true;
        }
    }
    return out.empty() || out == "-" ? "color" : out;
}

std::string Export(const std::vector<store::ColourRecord>& colours, Format format) {
    return RowOf(format).write(colours);
}

}  // namespace pm::palette

// ---- reading -------------------------------------------------------------------

namespace pm::palette {

namespace {

// Every import failure goes through here, so all such messages start the same way; ReadFile adds
// the file name in front.
[[noreturn]] void refuse(const std::string& why) { throw NotAPalette("not a palette: " + why); }

// Record fields hold no "|", no line break and no control character, as a
// typed name does (a NUL would end the text wherever it is shown).
std::string clean(std::string_view text, std::size_t limit) {
    return std::string(FirstCharacters(TidyText(text, true), limit));
}

struct Entry {
    std::string name, description;
    css::Rgb8 rgb;
    bool translucent = false;  // its alpha below 1 was dropped
};

// A CSS colour text into `e`: custom colours are opaque, so an alpha below 1
// is dropped, and noted.
bool parse_colour(std::string_view text, Entry& e, std::string* reason = nullptr) {
    css::Colour c;
    if (!css::ParseColour(text, c, reason)) return false;
    e.rgb = css::ToRgb8(c);
    e.translucent = c.missing[3] || c.alpha < 1;  // a missing alpha is 0
    return true;
}

// An import with no colours is refused, with the count of skipped properties when there were some.
// A name left empty after cleaning is numbered by position, so the third entry with no name
// becomes "Color 3".
Imported finish(const std::vector<Entry>& entries, std::size_t skipped = 0) {
    if (entries.empty() && skipped > 0)
        refuse("no colours in the file (" + std::to_string(skipped) + " properties that are not colours)");
    if (entries.empty()) refuse("no colours in the file");
    Imported out;
    out.skipped = skipped;
    out.translucent = static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.translucent; }));
    out.colours.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        std::string name = clean(e.name, store::kColourNameLimit);
        if (name.empty()) name = "Color " + std::to_string(i + 1);
        out.colours.push_back(NewColourOf(name, clean(e.description, store::kDescriptionLimit), e.rgb));
    }
    return out;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits at \n and drops one \r before it: "a\r\nb\n" gives "a" and "b". A trailing line break
// adds no empty line, and empty content gives no lines.
std::vector<std::string_view> lines_of(std::string_view content) {
    std::vector<std::string_view> out;
    while (!content.empty()) {
        const auto nl = content.find('\n');
        std::string_view line = content.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.push_back(line);
        if (nl == std::string_view::npos) break;
        content.remove_prefix(nl + 1);
    }
    return out;
}

// Turns fractions into bytes, rounding half up: 0.5 gives 128, and values at or above 1 give 255.
// Zero, negatives and NaN give 0, since !(v > 0) holds for NaN.
std::uint8_t unit_to8(double v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<std::uint8_t>(std::floor(v * 255 + 0.5));
}

// -- GIMP

std::vector<Entry> read_gpl(std::string_view content) {
    std::vector<Entry> out;
    const auto lines = lines_of(content);
    // Starts at the second line because gpl_reader has already checked that the first line is the
    // header. Comment lines and the Name and Columns headers are skipped.
    for (std::size_t n = 1; n < lines.size(); ++n) {
        std::string_view line = trim(lines[n]);
        if (line.empty() || line.front() == '#' || line.rfind("Name:", 0) == 0 || line.rfind("Columns:", 0) == 0)
            continue;
        int v[3];
        for (int& x : v) {
            // from_chars skips no leading blanks, so each number is preceded by a trim. Whatever
            // follows the third number, trimmed, is the name, which may be empty.
            line = trim(line);
            const auto r = std::from_chars(line.data(), line.data() + line.size(), x);
            if (r.ec != std::errc() || x < 0 || x > 255)
                refuse("line " + std::to_string(n + 1) + " of the GIMP palette is not R G B NAME");
            line.remove_prefix(static_cast<std::size_t>(r.ptr - line.data()));
        }
        out.push_back(
            {std::string(trim(line)),
             "",
             {static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2])}});
    }
    return out;
}

// -- ASE

std::vector<Entry> read_ase(std::string_view bytes) {
    // Starts after the four bytes ASEF that ase_reader has checked.
    std::size_t at = 4;
    const auto need = [&](std::size_t n) {
        // at never passes bytes.size(), so the subtraction cannot wrap. Every read checks here
        // first, so a short file is refused rather than read past its end.
        if (bytes.size() - at < n) refuse("the swatch file ends too early");
    };
    const auto u16 = [&]() -> std::uint32_t {
        need(2);
        const auto hi = static_cast<unsigned char>(bytes[at]), lo = static_cast<unsigned char>(bytes[at + 1]);
        at += 2;
        return static_cast<std::uint32_t>(hi << 8 | lo);
    };
    const auto u32 = [&]() -> std::uint32_t {
        // hi is read in its own statement because the order of two calls in one expression is
        // unspecified; this keeps the first unit high.
        const std::uint32_t hi = u16();
        return hi << 16 | u16();
    };
    const auto f32 = [&]() -> double {
        const std::uint32_t bits = u32();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    };
    if (u16() != 1) refuse("the swatch file is not version 1");
    u16();
    const std::uint32_t blocks = u32();
    std::vector<Entry> out;
    for (std::uint32_t i = 0; i < blocks; ++i) {
        const std::uint32_t kind = u16();
        const std::uint32_t length = u32();
        // The whole block must fit before any of it is read; end then marks where the next block
        // starts, whatever the entry used.
        need(length);
        const std::size_t end = at + length;
        if (kind == 0x0001) {
            const std::uint32_t count = u16();
            std::u16string units;
            for (std::uint32_t k = 0; k < count; ++k) units += static_cast<char16_t>(u16());
            std::string name = Utf8FromUtf16(units);
            // The name ends with a NUL unit.
            if (!name.empty() && name.back() == '\0') name.pop_back();
            need(4);
            const std::string model(bytes.substr(at, 4));
            at += 4;
            css::Rgb8 rgb;
            if (model == "RGB ") {
                const double r = f32(), g = f32(), b = f32();
                rgb = {unit_to8(r), unit_to8(g), unit_to8(b)};
            } else if (model == "CMYK") {
                const double c = f32(), m = f32(), y = f32(), k = f32();
                // Example: cyan 0, magenta 1, yellow 1 and black 0 give 255, 0, 0.
                rgb = {unit_to8((1 - c) * (1 - k)), unit_to8((1 - m) * (1 - k)), unit_to8((1 - y) * (1 - k))};
            } else if (model == "Gray") {
                const std::uint8_t g = unit_to8(f32());
                rgb = {g, g, g};
            } else if (model == "LAB ") {
                const double l = f32(), a = f32(), b = f32();
                // L is scaled by 100 before FromLab; a and b are passed as read.
                rgb = css::FromLab({l * 100, a, b});
            } else {
                refuse("the swatch file has an entry of unknown colour model");
            }
            out.push_back({name, "", rgb});
        } else if (kind != 0xC001 && kind != 0xC002) {
            refuse("the swatch file has a block of unknown kind");
        }
        // An entry may stop short of its block's end, and the rest is skipped, but it may not run
        // past it.
        if (at > end) refuse("the swatch file has an entry longer than its block");
        at = end;
    }
    return out;
}

// -- JSON: an array of colour objects.

std::vector<Entry> read_json(std::string_view content) {
    const auto bad = [] { refuse("the JSON is not an array of colour objects"); };
    Json all;
    try {
        // Depth 3 is a channel of "rgb"; anything deeper is never used.
        all = JsonParse(content, 3);
    } catch (const std::exception&) {
        bad();
    }
    if (!all.is_array()) bad();
    std::vector<Entry> out;
    for (const Json& item : all) {
        if (!item.is_object()) bad();
        Entry e;
        bool have = false;
        for (const auto& [key, value] : item.items()) {
            // Keys are taken in the object's order; a "name" or "description" that is not a string
            // is ignored.
            if (key == "name" && value.is_string()) {
                e.name = value.get<std::string>();
            } else if (key == "description" && value.is_string()) {
                e.description = value.get<std::string>();
            } else if (key == "rgb") {
                if (!value.is_array() || value.size() != 3) bad();
                double v[3];
                for (std::size_t k = 0; k < 3; ++k) {
                    if (!value[k].is_number()) bad();
                    v[k] = value[k].get<double>();
                    // The negated test also refuses NaN. After it, lround gives 0 to 255, which
                    // fits in the byte.
                    if (!(v[k] >= 0 && v[k] <= 255)) bad();
                }
                e.rgb = {static_cast<std::uint8_t>(std::lround(v[0])), static_cast<std::uint8_t>(std::lround(v[1])),
                         static_cast<std::uint8_t>(std::lround(v[2]))};
                have = true;
            } else if (key == "hex" && value.is_string() && !have) {
                if (!parse_colour(value.get<std::string>(), e)) bad();
                have = true;
            }
        }
        if (!have) refuse("JSON colour " + std::to_string(out.size() + 1) + " has no \"rgb\" or \"hex\"");
        out.push_back(std::move(e));
    }
    return out;
}

// -- CSS: style sheets with custom properties

// A declaration as the style sheet delimits it (by ";", "{" and "}", outside
// strings), its comments taken out, and the comment that follows its ";" on
// the same line: the description the export writes there.
struct Declaration {
    std::string text;
    std::string comment;
};

std::vector<Declaration> declarations(std::string_view css) {
    std::vector<Declaration> out;
    std::string current;
    // Whether only blanks on the same line stand between the last ";" and here.
    bool after_semicolon = false;
    const auto end_declaration = [&] {
        if (!trim(current).empty()) out.push_back({current, ""});
        current.clear();
    };
    for (std::size_t i = 0; i < css.size();) {
        const char c = css[i];
        if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
            const std::size_t close = css.find("*/", i + 2);
            const std::string_view body =
                close == std::string_view::npos ? css.substr(i + 2) : css.substr(i + 2, close - i - 2);
            if (after_semicolon && trim(current).empty() && !out.empty() && out.back().comment.empty())
                out.back().comment = std::string(trim(body));
            current += ' ';
            i = close == std::string_view::npos ? css.size() : close + 2;
            continue;
        }
        if (c == '"' || c == '\'') {
            // A string may hold ";", braces and "/*"; it ends at its quote or
            // the end of its line.
            std::size_t j = i + 1;
            while (j < css.size() && css[j] != c && css[j] != '\n') j += css[j] == '\\' ? 2 : 1;
            // An unterminated string stops at the end of its line; the min keeps j inside the text
            // when a trailing backslash stepped past it.
            j = std::min(j + 1, css.size());
            current.append(css.substr(i, j - i));
            after_semicolon = false;
            i = j;
            continue;
        }
        ++i;
        if (c == ';' || c == '{' || c == '}') {
            end_declaration();
            // Only a ";" can carry a comment after it; braces end the declaration without one.
            after_semicolon = c == ';';
            continue;
        }
        // A line break, or any other visible character before the comment, means the comment does
        // not follow the ";" on the same line.
        if (c == '\n' || !blank(c)) after_semicolon = false;
        current += c;
    }
    end_declaration();
    return out;
}

// A custom property starts with "--" after trimming and has a colon; "--x" alone is not one.
bool is_custom_property(std::string_view declaration) {
    declaration = trim(declaration);
    return declaration.substr(0, 2) == "--" && declaration.find(':') != std::string_view::npos;
}

bool is_css_properties(const std::vector<Declaration>& declarations) {
    return std::any_of(declarations.begin(), declarations.end(),
                       [](const Declaration& d) { return is_custom_property(d.text); });
}

// A value without a trailing "!important" (any case, blanks allowed).
std::string_view without_important(std::string_view value) {
    // Only the last "!" is examined: "#f00 ! Important" gives "#f00", while "#f00 !ignored" is
    // returned whole.
    const std::size_t bang = value.rfind('!');
    if (bang == std::string_view::npos) return value;
    std::string word(trim(value.substr(bang + 1)));
    for (char& ch : word)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return word == "important" ? trim(value.substr(0, bang)) : value;
}

Imported read_css(const std::vector<Declaration>& declarations) {
    std::vector<Entry> out;
    std::size_t skipped = 0;
    for (const Declaration& d : declarations) {
        // Rule heads and properties of other kinds are no colours of the palette.
        if (!is_custom_property(d.text)) continue;
        const std::string_view text = trim(d.text);
        const std::size_t colon = text.find(':');
        Entry e;
        // The name runs from after "--" to the first colon: "--brand-red : #c00" gives
        // "brand-red".
        e.name = std::string(trim(text.substr(2, colon - 2)));
        e.description = d.comment;
        // Values that do not parse as colours, such as lengths or fonts, are counted as skipped
        // rather than refused, so mixed style sheets still import.
        if (parse_colour(without_important(trim(text.substr(colon + 1))), e))
            out.push_back(std::move(e));
        else
            ++skipped;
    }
    return finish(out, skipped);
}

// The fallback for content that no reader claimed. Every non-blank line must start with a colour;
// a line that does not refuses the whole file, naming the line and the parser's reason.
std::vector<Entry> read_list(const std::vector<std::string_view>& lines) {
    std::vector<Entry> out;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = trim(lines[n]);
        if (line.empty()) continue;
        // The colour is the first CSS value of the line (a function with all
        // it nests, a hex colour or a word); the rest is the name.
        const std::size_t end = css::LeadingColourLength(line);
        Entry e;
        std::string reason;
        if (!parse_colour(line.substr(0, end), e, &reason))
            refuse("line " + std::to_string(n + 1) + " is not a colour: " + reason);
        e.name = std::string(trim(line.substr(end)));
        out.push_back(std::move(e));
    }
    return out;
}

std::string_view without_bom(std::string_view content) {
    // Removes the three-byte mark tested here, so the text readers see the header, the "[" or the
    // first colour at the very start.
    return content.substr(0, 3) == "\xEF\xBB\xBF" ? content.substr(3) : content;
}

std::optional<Imported> gpl_reader(std::string_view content) {
    content = without_bom(content);
    const auto lines = lines_of(content);
    // Only a first line of exactly "GIMP Palette", blanks aside, claims the content.
    if (lines.empty() || trim(lines[0]) != "GIMP Palette") return std::nullopt;
    return finish(read_gpl(content));
}

std::optional<Imported> css_reader(std::string_view content) {
    const auto css = declarations(without_bom(content));
    // The content is claimed once any declaration is a custom property, even if none of them is a
    // colour; read_css then refuses it and gives the count skipped.
    if (!is_css_properties(css)) return std::nullopt;
    return read_css(css);
}

std::optional<Imported> json_reader(std::string_view content) {
    content = without_bom(content);
    // Content that does not start with "[" is left to the readers that follow.
    if (trim(content).substr(0, 1) != "[") return std::nullopt;
    return finish(read_json(content));
}

std::optional<Imported> ase_reader(std::string_view content) {
    if (content.substr(0, 4) != "ASEF") return std::nullopt;
    return finish(read_ase(content));
}

}  // namespace

// RowOf indexes this table by the format's numeric value, so each row must stay at the position of
// its enum value. The reader and writer columns are the functions above.
const std::array<FormatRow, 4>& Formats() {
    static const std::array<FormatRow, 4> rows{{
        {Format::Gpl, "gpl", "GIMP", ".gpl", "line-13-03", "GIMP Palette", gpl, gpl_reader},
        {Format::Css, "css", "custom properties", ".css", "line-13-04", "CSS Custom Properties", css_file, css_reader},
        {Format::Json, "json", "", ".json", "line-13-05", "JSON", json, json_reader},
        {Format::Ase, "ase", "Adobe Swatch Exchange", ".ase", "line-13-06", "Adobe Swatch Exchange", ase, ase_reader},
    }};
    return rows;
}

const FormatRow& RowOf(Format format) { return Formats()[static_cast<std::size_t>(format)]; }

std::optional<Format> FormatNamed(std::string_view name) {
    for (const FormatRow& f : Formats())
        if (f.name == name) return f.format;
    return std::nullopt;
}

std::string_view ExtensionOf(Format format) { return RowOf(format).extension; }

// Example: false gives "gpl, css, json or ase". With true, each name but json is followed by its
// known-as text in brackets, since json's is empty.
std::string FormatNameList(bool described) {
    std::string out;
    for (std::size_t i = 0; i < Formats().size(); ++i) {
        const FormatRow& f = Formats()[i];
        if (i > 0) out += i + 1 == Formats().size() ? " or " : ", ";
        out += f.name;
        if (described && !f.known_as.empty()) out.append(" (").append(f.known_as).append(")");
    }
    return out;
}

Imported Read(std::string_view content) {
    // The order in which the contents tell the formats apart: a binary
    // header, a first line, a leading "[", then custom properties.
    for (const Format f : {Format::Ase, Format::Gpl, Format::Json, Format::Css})
        if (auto read = RowOf(f).read(content)) return std::move(*read);
    // Content that no reader claims is read as a list of colours, one to a line, after the leading
    // mark is dropped as the text readers do.
    return finish(read_list(lines_of(without_bom(content))));
}

}  // namespace pm::palette

// ---- files -----------------------------------------------------------------------

namespace pm::palette {

Imported ReadFile(const std::filesystem::path& file) {
    const std::string shown = ShownInput(file.string());
    // Devices never end (/dev/zero) or act on being opened: only files and
    // pipes are read.
    const ReadRules rules{true, kMaxFileBytes};
    FileContent read = ReadProgramFile(file, rules);
    // A file that could not be read fully is reported as CannotRead, with the problem ReadProblem
    // describes. This keeps it separate from content that is no palette.
    if (read.status != FileContent::Status::Read)
        throw CannotRead("cannot read '" + shown + "': " + ReadProblem(read, rules));
    const std::string content = std::move(read.content);
    try {
        // A NotAPalette from any reader is rethrown with the shown file name first, for example
        // "p.txt: not a palette: no colours in the file".
        return Read(content);
    } catch (const NotAPalette& e) {
        throw NotAPalette(shown + ": " + e.what());
    }
}

}  // namespace pm::palette
