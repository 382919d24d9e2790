/*
 * Tests the palette module's export and import. Fixed records are exported to GIMP, CSS, JSON and
 * ASE and compared with expected text, or for ASE with a small big-endian parser built here from
 * the file layout. Hand-built, unusual and hostile contents go through Read, and the tests check
 * names, channel texts, counts of translucent and skipped entries, and the wording of NotAPalette
 * messages. ReadFile is fed a missing file, a folder, a socket, a link to it, a sparse oversized
 * file, an unreadable file and a FIFO with no writer, an endless writer and a writer that closed.
 */
#include "store/palette.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

using namespace std::string_literals;
using pm::palette::Format;
using pm::store::ColourRecord;

// Three records: two names that slug alike, a Windows-1252 name, a comment
// end in a description and short channel texts.
std::vector<ColourRecord> fixture() {
    // Fields in the order the tests read them: id, name, description, then r, g and b as text. Id
    // "x" is no number, so JSON shows it as null, and "007" shows that channel text may carry
    // leading zeros that exports drop.
    return {
        {"1", "Sky Blue", "Page header", "135", "206", "235", ""},
        {"7", "sky  blue", "", "007", "008", "009", ""},
        {"x", "Gr\xFCn", "a */ b \"q\"", "255", "000", "000", ""},
    };
}

// An Adobe Swatch Exchange reader written from the file layout alone.
struct Swatch {
    // UTF-16 units of the name, with the closing NUL already removed.
    std::u16string name;
    // Four-byte model tag, space-padded as in "RGB ".
    std::string model;
    // One float per channel: four for "CMYK", one for "Gray", three otherwise.
    std::vector<float> values;
    // The 16-bit value that closes each colour entry.
    int type;
};
// Header fields: the four signature bytes, then the version as two 16-bit numbers.
struct AseFile {
    std::string signature;
    int major, minor;
    std::vector<Swatch> swatches;
};
// Reads numbers big-endian. Each block is a 16-bit kind and a 32-bit body length. Only kind 1 is
// parsed, and every other kind is stepped over through its length. It checks that each block uses
// exactly its stated length and that the file ends right after the last block.
AseFile read_ase(const std::string& bytes) {
    std::size_t at = 0;
    // bytes.at throws std::out_of_range on short input instead of reading past the end.
    auto u8 = [&]() { return static_cast<unsigned char>(bytes.at(at++)); };
    auto u16 = [&]() {
        const unsigned hi = u8();
        // High byte first: bytes 0x01 0x02 give 0x0102 = 258.
        return static_cast<std::uint16_t>(hi << 8 | u8());
    };
    auto u32 = [&]() {
        // hi is widened to 32 bits before the shift, so the top half survives.
        const std::uint32_t hi = u16();
        return hi << 16 | u16();
    };
    AseFile f;
    f.signature = bytes.substr(0, 4);
    at = 4;
    f.major = u16();
    f.minor = u16();
    const std::uint32_t blocks = u32();
    for (std::uint32_t i = 0; i < blocks; ++i) {
        const std::uint16_t kind = u16();
        const std::uint32_t length = u32();
        // The end is fixed before the body is parsed, so a body of the wrong size is reported at
        // the check below and still skipped correctly.
        const std::size_t end = at + length;
        if (kind == 1) {
            Swatch s;
            // The unit count includes the closing NUL, checked and dropped just below.
            const std::uint16_t units = u16();
            for (std::uint16_t k = 0; k < units; ++k) s.name += static_cast<char16_t>(u16());
            EXPECT_EQ(s.name.back(), u'\0');
            s.name.pop_back();
            s.model = bytes.substr(at, 4);
            at += 4;
            // Only the tag decides how many floats follow; RGB and LAB both take three.
            const int n = s.model == "CMYK" ? 4 : s.model == "Gray" ? 1 : 3;
            for (int k = 0; k < n; ++k) {
                const std::uint32_t bits = u32();
                float v;
                // memcpy reuses the 32 bits as an IEEE float without breaking aliasing rules.
                std::memcpy(&v, &bits, sizeof v);
                s.values.push_back(v);
            }
            s.type = u16();
            f.swatches.push_back(s);
        }
        EXPECT_EQ(at, end) << "block " << i;
        at = end;
    }
    EXPECT_EQ(at, bytes.size());
    return f;
}

TEST(PaletteExport, TextFormats) {
    struct Case {
        Format format;
        std::string want;
    };
    const Case cases[] = {
        {Format::Gpl,
         "GIMP Palette\nName: Pigmenta\nColumns: 0\n#\n135 206 235\tSky Blue\n  7   8   9\tsky  blue\n"
         "255   0   0\tGr\xC3\xBCn\n"},
        {Format::Css,
         ":root {\n  --sky-blue: #87ceeb; /* Page header */\n  --sky-blue-2: #070809;\n"
         "  --gr-n: #ff0000; /* a * / b \"q\" */\n}\n"},
        {Format::Json,
         "[\n  {\"id\": 1, \"name\": \"Sky Blue\", \"description\": \"Page header\", \"rgb\": [135, 206, 235], "
         "\"hex\": \"#87ceeb\"},\n"
         "  {\"id\": 7, \"name\": \"sky  blue\", \"description\": \"\", \"rgb\": [7, 8, 9], \"hex\": \"#070809\"},\n"
         "  {\"id\": null, \"name\": \"Gr\xC3\xBCn\", \"description\": \"a */ b \\\"q\\\"\", \"rgb\": [255, 0, 0], "
         "\"hex\": \"#ff0000\"}\n]\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(pm::palette::Export(fixture(), c.format), c.want);
    // An empty record list still gives the format's empty wrapper.
    EXPECT_EQ(pm::palette::Export({}, Format::Json), "[]\n");
    EXPECT_EQ(pm::palette::Export({}, Format::Css), ":root {\n}\n");
}

// Names are lowercased. Each run of other characters becomes one hyphen, at the ends too, so "
// A--b__C9 " gives "-a-b-c9-". A name with no letter or digit gives "color".
TEST(PaletteExport, SlugRules) {
    const std::pair<const char*, const char*> cases[] = {
        {"Sky Blue", "sky-blue"}, {"  A--b__C9 ", "-a-b-c9-"}, {"!!!", "color"}, {"", "color"}, {"x", "x"}};
    for (const auto& [name, slug] : cases) EXPECT_EQ(pm::palette::Slug(name), slug) << name;
}

// Channels are stored as floats from 0 to 1. Times 255 plus 0.5, then truncated, gives the byte
// back: 135/255 ≈ 0.5294 → 135.0 + 0.5 → 135.
TEST(PaletteExport, AseReadByAnIndependentReader) {
    const AseFile f = read_ase(pm::palette::Export(fixture(), Format::Ase));
    EXPECT_EQ(f.signature, "ASEF");
    EXPECT_EQ(f.major, 1);
    EXPECT_EQ(f.minor, 0);
    ASSERT_EQ(f.swatches.size(), 3u);
    const auto records = fixture();
    const std::u16string names[] = {u"Sky Blue", u"sky  blue", u"Gr\u00fcn"};
    for (std::size_t i = 0; i < 3; ++i) {
        const Swatch& s = f.swatches[i];
        EXPECT_EQ(s.name, names[i]);
        EXPECT_EQ(s.model, "RGB ");
        EXPECT_EQ(s.type, 0);
        ASSERT_EQ(s.values.size(), 3u);
        EXPECT_EQ(static_cast<int>(s.values[0] * 255 + 0.5f), std::stoi(records[i].r));
        EXPECT_EQ(static_cast<int>(s.values[1] * 255 + 0.5f), std::stoi(records[i].g));
        EXPECT_EQ(static_cast<int>(s.values[2] * 255 + 0.5f), std::stoi(records[i].b));
    }
}

// Lookup is by exact lowercase name and gives an empty optional for an unknown or differently
// cased name.
TEST(PaletteExport, FormatNames) {
    EXPECT_EQ(pm::palette::FormatNamed("gpl"), Format::Gpl);
    EXPECT_EQ(pm::palette::FormatNamed("ase"), Format::Ase);
    EXPECT_FALSE(pm::palette::FormatNamed("GPL").has_value());
    EXPECT_FALSE(pm::palette::FormatNamed("aco").has_value());
}

// The one table of formats: each row's name, extension, writer and reader
// belong to its format, and only its own reader takes what its writer wrote.
TEST(PaletteFormats, EachRowNamesWritesAndReadsItsOwnFormatOnly) {
    const auto records = fixture();
    for (const auto& row : pm::palette::Formats()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(pm::palette::FormatNamed(row.name), row.format);
        EXPECT_EQ(&pm::palette::RowOf(row.format), &row);
        // A format that differs from the row's, so the extension must override the chosen filter.
        const Format other = row.format == Format::Gpl ? Format::Ase : Format::Gpl;
        EXPECT_EQ(pm::palette::ExportTargetFor("/tmp/x" + std::string(row.extension), other).format, row.format);
        // A path without an extension gets the row's extension appended.
        EXPECT_EQ(pm::palette::ExportTargetFor("/tmp/x", row.format).file, "/tmp/x" + std::string(row.extension));
        const std::string content = row.write(records);
        EXPECT_EQ(content, pm::palette::Export(records, row.format));
        // Each reader accepts exactly the output of its own writer: has_value is true only where
        // the formats match.
        for (const auto& reader : pm::palette::Formats())
            EXPECT_EQ(reader.read(content).has_value(), reader.format == row.format) << reader.name;
        // Read picks the format from the content alone.
        EXPECT_EQ(pm::palette::Read(content).colours.size(), records.size());
    }
}

TEST(PaletteExport, FileNameOrChosenFilterDecidesTheFormat) {
    struct Case {
        const char* file;
        Format chosen;
        const char* want_file;
        Format want;
    };
    const Case cases[] = {
        {"/tmp/a/colors", Format::Css, "/tmp/a/colors.css", Format::Css},      // no extension: the filter's
        {"/tmp/a/colors.ASE", Format::Gpl, "/tmp/a/colors.ASE", Format::Ase},  // the name wins, any case
        {"/tmp/a/colors.json", Format::Gpl, "/tmp/a/colors.json", Format::Json},
        {"/tmp/a/colors.txt", Format::Gpl, "/tmp/a/colors.txt", Format::Gpl},        // unknown: kept, filter's format
        {"/tmp/my.dir/colors", Format::Ase, "/tmp/my.dir/colors.ase", Format::Ase},  // a dot in a folder
        {"/tmp/a/.palette", Format::Json, "/tmp/a/.palette.json", Format::Json},     // a hidden name
    };
    for (const Case& c : cases) {
        // The result pairs the file to write with the format to write it in.
        const auto t = pm::palette::ExportTargetFor(c.file, c.chosen);
        EXPECT_EQ(t.file, c.want_file) << c.file;
        EXPECT_EQ(t.format, c.want) << c.file;
    }
}

// ---- reading ----

int channel(const std::string& text) { return std::stoi(text); }

// Zero-pads a channel to three digits, e.g. 7 → "007", matching how imported channel texts are
// compared.
std::string three(int v) {
    std::string text = std::to_string(v);
    return std::string(3 - text.size(), '0') + text;
}

// CSS names come back as slugs, and the second takes the collision suffix. Descriptions are
// compared only where they survive: all in JSON, only the first in CSS, where the second has none
// and the third was altered. Channels are compared as numbers, since padding may differ.
TEST(PaletteImport, RoundTripsEveryFormat) {
    const auto records = fixture();
    for (const Format format : {Format::Gpl, Format::Css, Format::Json, Format::Ase}) {
        const auto back = pm::palette::Read(pm::palette::Export(records, format)).colours;
        ASSERT_EQ(back.size(), records.size()) << static_cast<int>(format);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto& want = records[i];
            const auto& got = back[i];
            // The Windows-1252 name is expected back in its UTF-8 form.
            const std::string shown = want.name == "Gr\xFCn" ? "Gr\xC3\xBCn" : want.name;
            EXPECT_EQ(got.name, format == Format::Css ? (i == 1 ? "sky-blue-2" : pm::palette::Slug(shown)) : shown);
            if (format == Format::Json || (format == Format::Css && i == 0)) {
                EXPECT_EQ(got.description, want.description);
            }
            EXPECT_EQ(channel(got.r), channel(want.r));
            EXPECT_EQ(channel(got.g), channel(want.g));
            EXPECT_EQ(channel(got.b), channel(want.b));
        }
    }
}

// ASE bytes written by hand: a group holding a CMYK and a Gray entry, then a
// LAB entry.
std::string ase_bytes() {
    // Version 1.0 and five blocks: group start 0xC001 named "Brand", a CMYK entry, an unnamed Gray
    // entry, group end 0xC002 with an empty body, then a LAB entry.
    std::string out = "ASEF";
    auto u16 = [](std::string& o, unsigned v) {
        o += static_cast<char>(v >> 8);
        o += static_cast<char>(v & 0xFF);
    };
    auto u32 = [&](std::string& o, std::uint32_t v) {
        u16(o, v >> 16);
        u16(o, v & 0xFFFF);
    };
    auto f32 = [&](std::string& o, float f) {
        std::uint32_t b;
        std::memcpy(&b, &f, 4);
        u32(o, b);
    };
    auto name = [&](std::string& o, const std::u16string& n) {
        // The count covers the name's units plus the NUL written after them.
        u16(o, static_cast<unsigned>(n.size() + 1));
        for (const char16_t c : n) u16(o, c);
        u16(o, 0);
    };
    auto block = [&](unsigned kind, const std::string& body) {
        u16(out, kind);
        u32(out, static_cast<std::uint32_t>(body.size()));
        out += body;
    };
    u16(out, 1);
    u16(out, 0);
    u32(out, 5);
    std::string group;
    name(group, u"Brand");
    block(0xC001, group);
    std::string cmyk;
    name(cmyk, u"Ink");
    cmyk += "CMYK";
    for (const float v : {0.2f, 0.4f, 0.6f, 0.1f}) f32(cmyk, v);
    u16(cmyk, 2);
    block(1, cmyk);
    std::string gray;
    // An empty name, so the reader must name the entry by its position.
    name(gray, u"");
    gray += "Gray";
    f32(gray, 0.5f);
    u16(gray, 1);
    block(1, gray);
    block(0xC002, "");
    std::string lab;
    name(lab, u"Clay \u00e9");
    lab += "LAB ";
    for (const float v : {0.6f, 20.0f, -30.0f}) f32(lab, v);
    u16(lab, 0);
    block(1, lab);
    return out;
}

// The group blocks give no colours. CMYK becomes (1−c)(1−k) per channel: red = 0.8 × 0.9 = 0.72 →
// 0.72 × 255 + 0.5 = 184.1 → 184. Gray 0.5 gives 127.5 + 0.5 = 128. The unnamed entry is named
// "Color 2" as the second colour.
TEST(PaletteImport, AseModelsAndGroups) {
    const auto got = pm::palette::Read(ase_bytes()).colours;
    ASSERT_EQ(got.size(), 3u);
    auto to8 = [](double v) { return static_cast<int>(std::floor(v * 255 + 0.5)); };
    EXPECT_EQ(got[0].name, "Ink");
    EXPECT_EQ(channel(got[0].r), to8((1 - 0.2f) * (1 - 0.1f)));
    EXPECT_EQ(channel(got[0].g), to8((1 - 0.4f) * (1 - 0.1f)));
    EXPECT_EQ(channel(got[0].b), to8((1 - 0.6f) * (1 - 0.1f)));
    EXPECT_EQ(got[1].name, "Color 2");
    EXPECT_EQ(channel(got[1].r), 128);
    // The texts are three digits each, so r+g == g+b holds only when all three channels are equal.
    EXPECT_EQ(got[1].r + got[1].g, got[1].g + got[1].b);
    EXPECT_EQ(got[2].name, "Clay \xC3\xA9");
    pm::css::Rgb8 lab;
    // LAB is expected to match the CSS parser on lab(60 20 -30), so the stored L of 0.6 reads as
    // 60.
    ASSERT_TRUE(pm::css::Parse("lab(60 20 -30)", lab));
    EXPECT_EQ(channel(got[2].r), lab.r);
    EXPECT_EQ(channel(got[2].g), lab.g);
    EXPECT_EQ(channel(got[2].b), lab.b);
}

TEST(PaletteImport, PlainListsAndNameCleaning) {
    const std::string long_name(60, 'n');
    const auto got =
        pm::palette::Read("#ff8000 Orange juice\r\n\nrgb(1 2 3) a|b\nhsl(0 100% 50%)\nteal " + long_name + "\n")
            .colours;
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].name, "Orange juice");
    // Joining the three-digit texts checks all channels at once: 255, 128, 000.
    EXPECT_EQ(got[0].r + got[0].g + got[0].b, "255128000");
    EXPECT_EQ(got[1].name, "ab");
    EXPECT_EQ(got[1].r + got[1].g + got[1].b, "001002003");
    EXPECT_EQ(got[2].name, "Color 3");
    EXPECT_EQ(got[3].name, std::string(50, 'n'));
    // A colour of nested functions ends at its own ")".
    const auto nested = pm::palette::Read(
                            "color-mix(in srgb, rgb(255 0 0), rgb(0 0 255)) Purple (mixed)\n"
                            "rgb(from hsl(0 100% 50%) b g r) Blue\n")
                            .colours;
    // A half-and-half srgb mix of red and blue gives 128 0 128. The relative colour swaps red's
    // channels to b g r and so gives 0 0 255.
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[0].name, "Purple (mixed)");
    EXPECT_EQ(nested[0].r + nested[0].g + nested[0].b, "128000128");
    EXPECT_EQ(nested[1].name, "Blue");
    EXPECT_EQ(nested[1].r + nested[1].g + nested[1].b, "000000255");
    // In JSON a newline in a name becomes a space, "|" is dropped from the description, and "#abc"
    // expands to aa bb cc = 170 187 204.
    const auto json = pm::palette::Read(R"([{"name": "two\nlines", "hex": "#abc", "description": "x|y"}])").colours;
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0].name, "two lines");
    EXPECT_EQ(json[0].description, "xy");
    EXPECT_EQ(json[0].r + json[0].g + json[0].b, "170187204");
}

// Custom colours are opaque: an alpha below 1 is dropped from the colour
// and counted, whatever the format says it with.
TEST(PaletteImport, CountsTheColoursWhoseTransparencyIsDropped) {
    // Translucent in the first list: #ff000080, "/ 0.5" and the four-digit #abcd; an alpha of 1 is
    // not counted. In the CSS, "4px" is no colour, so three colours with two translucent.
    const struct {
        const char* content;
        std::size_t colours, translucent;
    } cases[] = {
        {"#ff000080 Half red\nrgb(0 0 255 / 0.5) Blue\n#00ff00 Green\nrgb(1 2 3 / 1)\n#abcd", 5, 3},
        {":root { --a: #ff000080; --b: hsl(0 100% 50% / 50%); --c: red; --d: 4px }", 3, 2},
        {R"([{"name": "a", "hex": "#11223344"}, {"name": "b", "hex": "#112233"}])", 2, 1},
        {"#ff8000 Orange\n", 1, 0},
    };
    for (const auto& c : cases) {
        const auto got = pm::palette::Read(c.content);
        EXPECT_EQ(got.colours.size(), c.colours) << c.content;
        EXPECT_EQ(got.translucent, c.translucent) << c.content;
    }
    const auto half = pm::palette::Read("#ff000080 Half red\n").colours;
    ASSERT_EQ(half.size(), 1u);
    // The alpha is dropped and not blended in: the channels stay 255 0 0.
    EXPECT_EQ(half[0].r + half[0].g + half[0].b, "255000000");
}

// Refused contents include: empty input, plain words, a GIMP header with a short line or with no
// entries, JSON without a colour, unterminated JSON, CSS with no colour property, and a list where
// a later line is no colour even though the first is.
TEST(PaletteImport, RefusesWhatIsNotAPalette) {
    const std::string cases[] = {
        "",
        "hello world\n",
        std::string("ASEF\0\1\0\0\0\0\0\1\0\1", 14),
        "GIMP Palette\n1 2\n",
        "GIMP Palette\n",
        R"([{"name": "x"}])",
        "[1, 2",
        ":root {\n  --gap: 4px;\n}\n",
        "red\nnot-a-colour\n",
    };
    for (const std::string& c : cases) {
        EXPECT_THROW(pm::palette::Read(c), pm::palette::NotAPalette) << c;
    }
}

// ---- text decoding ----

// One RGB swatch named by the given UTF-16 units (its NUL end added).
std::string ase_named(const std::u16string& name) {
    // One RGB entry with three zero floats and a closing 0. The header gives version 1.0 and
    // writes the block count and the body length as two 16-bit halves each.
    std::string body;
    auto u16 = [](std::string& o, unsigned v) {
        o += static_cast<char>(v >> 8);
        o += static_cast<char>(v & 0xFF);
    };
    u16(body, static_cast<unsigned>(name.size() + 1));
    for (const char16_t c : name) u16(body, c);
    u16(body, 0);
    body += "RGB ";
    body += std::string(12, '\0');
    u16(body, 0);
    std::string out = "ASEF";
    u16(out, 1);
    u16(out, 0);
    u16(out, 0);
    u16(out, 1);
    u16(out, 1);
    u16(out, static_cast<unsigned>(body.size() >> 16));
    u16(out, static_cast<unsigned>(body.size() & 0xFFFF));
    return out + body;
}

// Each case is decoded twice, from ASE units and from the matching JSON escapes, and both must
// agree. A lone surrogate's replacement covers only that unit, so a following valid pair still
// decodes.
TEST(PaletteImport, Utf16NamesDecodeOneWayInAseAndJson) {
    // A lone surrogate is U+FFFD and takes nothing with it; NUL is dropped.
    struct Case {
        std::u16string units;
        const char* json;  // the same units as JSON escapes
        std::string want;
    };
    const Case cases[] = {
        {u"A\U0001F600", "A\\ud83d\\ude00", "A\xF0\x9F\x98\x80"},
        {{u'x', char16_t(0xD800)}, "x\\ud800", "x\xEF\xBF\xBD"},
        {{char16_t(0xD800), u'A'},
         "\\ud800A",
         "\xEF\xBF\xBD"
         "A"},
        {{char16_t(0xD800), u'B'},
         "\\ud800\\u0042",
         "\xEF\xBF\xBD"
         "B"},
        {{char16_t(0xDC00), char16_t(0xD83D), char16_t(0xDE00)},
         "\\udc00\\ud83d\\ude00",
         "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {{char16_t(0xD83D), char16_t(0xD83D), char16_t(0xDE00)},
         "\\ud83d\\ud83d\\ude00",
         "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {{u'a', u'\0', u'b'}, "a\\u0000b", "ab"},
        {u"\u00e9\u20ac", "\\u00e9\\u20AC", "\xC3\xA9\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        const auto ase = pm::palette::Read(ase_named(c.units)).colours;
        ASSERT_EQ(ase.size(), 1u) << c.json;
        EXPECT_EQ(ase[0].name, c.want) << c.json;
        // The same escapes go into name and description, so both JSON fields must decode alike.
        const auto json = pm::palette::Read(std::string(R"([{"hex": "#000", "name": ")") + c.json +
                                            R"(", "description": ")" + c.json + "\"}]")
                              .colours;
        ASSERT_EQ(json.size(), 1u) << c.json;
        EXPECT_EQ(json[0].name, c.want) << c.json;
        EXPECT_EQ(json[0].description, c.want) << c.json;
    }
}

// ---- hostile content ----

std::string message_of(std::string_view content) {
    // Returns the NotAPalette message, or "(read)" when Read succeeds. Any other exception
    // propagates to the test.
    try {
        pm::palette::Read(content);
    } catch (const pm::palette::NotAPalette& e) {
        return e.what();
    }
    return "(read)";
}

// 200000 levels would overflow the stack of a recursive parser. A deep value under an unused key
// is skipped. The rest is refused with a one-line message: a bare open run, balanced arrays with
// no object, one bracket short, and deep braces.
TEST(PaletteImport, DeepJsonIsSkippedOrRefusedWithoutRecursion) {
    const std::size_t deep = 200000;
    const std::string open(deep, '['), close(deep, ']');
    // Deep and unused: skipped; deep where a colour belongs or unbalanced: refused.
    const auto got = pm::palette::Read(R"([{"x": )" + open + "{\"a\": 1}" + close + R"(, "hex": "#0f0"}])").colours;
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].g, "255");
    for (const std::string& c : {open, open + close, "[{\"x\": " + open + "1" + std::string(deep - 1, ']') + "}]",
                                 "[{\"x\": " + std::string(deep, '{') + "}]"}) {
        const std::string message = message_of(c);
        EXPECT_NE(message.find("not a palette:"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

// The quoted text is cut to sixty characters, and control bytes are shown as \xNN escapes. The
// message stays under 200 bytes and holds no byte below 0x20.
TEST(PaletteImport, ErrorsQuoteAtMostSixtyCharactersAndEscapeControls) {
    const std::string word(100000, 'w');
    const struct {
        std::string content;
        const char* shows;
    } cases[] = {
        {word + "\n", "\"wwwwwwwwww"},
        {"red\nab\0cd\n"s, "\"ab\\x00cd\""},
        {"rgb(1 2 3 \x1b]0;x\x07)\n", "found \"\\x1b\""},
    };
    for (const auto& c : cases) {
        const std::string message = message_of(c.content);
        EXPECT_NE(message.find(c.shows), std::string::npos) << message;
        EXPECT_LT(message.size(), 200u) << message;
        for (const char ch : message) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << message;
    }
    // Without a trailing newline, the long word is still cut and ends in "…" before the closing
    // quote.
    EXPECT_NE(message_of(word).find("w\u2026\""), std::string::npos);
}

TEST(PaletteImport, FuzzFindingsEnd) {
    // A chroma near 1e170 once kept gamut mapping busy for ever.
    const std::string huge = "oklch(0.133 1" + std::string(168, '1') + "08 0)";
    const auto got = pm::palette::Read("#ff9000 Orange\n" + huge + " warm\n").colours;
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].name, "warm");
    pm::css::Rgb8 clamped;
    ASSERT_TRUE(pm::css::Parse("oklch(0.133 1e100 0)", clamped));
    // The expected result is the colour for chroma 1e100: past that size the chroma gives the same
    // clamped colour.
    EXPECT_EQ(got[1].r + got[1].g + got[1].b, three(clamped.r) + three(clamped.g) + three(clamped.b));
}

// ---- CSS ----

TEST(PaletteImport, CssIsReadAsAStyleSheet) {
    // The CSS cases cover several rules. "!important" is stripped in any case or spacing, and
    // comments are ignored. A comment on the same line after a declaration becomes its
    // description, but not one on a later line or after other text. Values that are not colours
    // are counted as skipped: lengths, comma lists, multi-part shadows, and strings whose ";", "{"
    // or "}" must not end the declaration. Declarations inside rules and @media are read. A
    // repeated name is kept twice.
    struct Case {
        const char* css;
        std::vector<std::string> names;  // with ":description" when there is one
        std::size_t skipped;
    };
    const Case cases[] = {
        {"--a: #fff; --b: #000;", {"a", "b"}, 0},
        {":root{--a:#fff;--b:#000}", {"a", "b"}, 0},
        {":root {\n  --a: red;\n  --b: blue\n}\n", {"a", "b"}, 0},
        {"--a: red !important;\n--b: blue!IMPORTANT;\n--c: lime ! important ;", {"a", "b", "c"}, 0},
        {"/* --a: red; */ --b: blue;\n/*\n--c: lime;\n*/", {"b"}, 0},
        {"--a: /* brand */ red;", {"a"}, 0},
        {"--a: red; /* Brand red */\n--b: blue;\n/* not b's */\n--c: #123; x /* not c's */",
         {"a:Brand red", "b", "c"},
         0},
        {"--space: 4px;\n--bs-primary-rgb: 13, 110, 253;\n--c: red;", {"c"}, 2},
        {"--shadow: 0 0 1px red,\n    0 0 2px blue;\n--d: #123;", {"d"}, 1},
        {"--font: \"a;b{c}/*\";\n--e: red; --q: 'x}' ;", {"e"}, 2},
        {"body { color: red; background: blue; --x: green; }\n@media (min-width: 1px) { :root { --y: teal } }",
         {"x", "y"},
         0},
        {"--a: red;\n--a: blue;", {"a", "a"}, 0},
    };
    for (const Case& c : cases) {
        const auto got = pm::palette::Read(c.css);
        std::vector<std::string> names;
        for (const auto& colour : got.colours)
            names.push_back(colour.description.empty() ? colour.name : colour.name + ":" + colour.description);
        EXPECT_EQ(names, c.names) << c.css;
        EXPECT_EQ(got.skipped, c.skipped) << c.css;
    }
    // "!important" after a function is stripped too, and the channels are kept.
    const auto one = pm::palette::Read("--a: rgb(1 2 3) !important;").colours;
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].r + one[0].g + one[0].b, "001002003");
    // Not one colour among the properties: still refused, and said so.
    const std::string message = message_of(":root { --gap: 4px; --pad: 2px }");
    // With no colour at all, the refusal names how many properties were skipped.
    EXPECT_NE(message.find("no colours in the file (2 properties that are not colours)"), std::string::npos) << message;
}

// ---- files ----

std::string read_error(const std::filesystem::path& file) {
    // Returns the message of any std::exception from ReadFile, or "(read)" on success.
    try {
        pm::palette::ReadFile(file);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(read)";
}

// Each refusal reads "cannot read '<path>': " followed by the reason. The oversized file is made
// sparse by resize_file, so only its size can refuse it. A link to the socket is followed and
// refused like the socket. Root reads any mode, so the permission case is skipped for root.
TEST(PaletteFile, RefusesWhatIsNoFileWithTheSystemsReason) {
    const pm::test::TempDir dir;
    dir.Write("p.gpl", "GIMP Palette\n1 2 3\tA\n");
    dir.Write("secret.gpl", "GIMP Palette\n1 2 3\tA\n");
    std::filesystem::permissions(dir.path() / "secret.gpl", std::filesystem::perms::none);
    // A socket is neither a file nor a pipe, as a device is not.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = (dir.path() / "s").string();
    // sun_path must hold the path and its closing NUL.
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    std::filesystem::create_symlink(dir.path() / "s", dir.path() / "link");
    // Larger than the cap without taking the room: refused before reading.
    { std::ofstream(dir.path() / "big.gpl"); }
    std::filesystem::resize_file(dir.path() / "big.gpl", pm::palette::kMaxFileBytes + 1);
    const struct {
        const char* name;
        const char* says;
    } cases[] = {
        {"missing.gpl", "No such file or directory"},
        {".", "Is a directory"},
        {"s", "not a regular file"},
        {"link", "not a regular file"},
        {"big.gpl", "larger than 64 MiB"},
        {"secret.gpl", "Permission denied"},
    };
    const bool root = ::geteuid() == 0;
    for (const auto& c : cases) {
        if (root && std::string(c.says) == "Permission denied") continue;
        const std::filesystem::path file = dir.path() / c.name;
        EXPECT_EQ(read_error(file), "cannot read '" + file.string() + "': " + c.says);
    }
    EXPECT_EQ(pm::palette::ReadFile(dir.path() / "p.gpl").colours.size(), 1u);
    ::close(sock);
}

// A 100-character file name must not appear whole: it is cut with "…" before the reason.
TEST(PaletteFile, NamesAreCutInMessages) {
    const pm::test::TempDir dir;
    const std::string name(100, 'n');
    dir.Write(name, "not a colour\n");
    const std::string message = read_error(dir.path() / name);
    EXPECT_EQ(message.find(name), std::string::npos) << message;
    EXPECT_NE(message.find("\u2026: not a palette: line 1 is not a colour"), std::string::npos) << message;
}

TEST(PaletteFile, PipesAreReadUpToTheCap) {
    const pm::test::TempDir dir;
    const std::filesystem::path fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // No writer: an empty file, at once.
    EXPECT_NE(read_error(fifo).find("no colours in the file"), std::string::npos);

    // A writer that never stops, as /dev/zero: refused at the cap. Opened
    // for reading and writing, the pipe has a writer all along.
    const int endless = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(endless, 0);
    std::atomic<bool> stop{false};
    std::thread zeros([&] {
        const std::string block(1 << 16, '\0');
        pollfd room{endless, POLLOUT, 0};
        while (!stop)
            if (::write(endless, block.data(), block.size()) < 0) ::poll(&room, 1, 10);
    });
    // The endless zeros are refused by the size cap before any content is judged.
    EXPECT_EQ(read_error(fifo), "cannot read '" + fifo.string() + "': larger than 64 MiB");
    stop = true;
    zeros.join();
    ::close(endless);

    // A writer that wrote a palette and closed: read as a file (the reader
    // opened first keeps what was written).
    const int keep = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(keep, 0);
    // The read end is already open, so this write-only open does not block.
    const int writer = ::open(fifo.c_str(), O_WRONLY);
    const std::string palette = "--a: red; --b: 4px;";
    ASSERT_EQ(::write(writer, palette.data(), palette.size()), static_cast<ssize_t>(palette.size()));
    ::close(writer);
    const auto got = pm::palette::ReadFile(fifo);
    ::close(keep);
    ASSERT_EQ(got.colours.size(), 1u);
    // The "4px" property is counted as skipped, and "red" is the one colour.
    EXPECT_EQ(got.skipped, 1u);
}

}  // namespace
