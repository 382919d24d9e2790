#include "store/palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using pm::palette::Format;
using pm::store::ColourRecord;

// Three records: two names that slug alike, a Windows-1252 name, a comment
// end in a description and short channel texts.
std::vector<ColourRecord> fixture() {
    return {
        {"1", "Sky Blue", "Page header", "135", "206", "235", ""},
        {"7", "sky  blue", "", "007", "008", "009", ""},
        {"x", "Gr\xFCn", "a */ b \"q\"", "255", "000", "000", ""},
    };
}

// An Adobe Swatch Exchange reader written from the file layout alone.
struct Swatch {
    std::u16string name;
    std::string model;
    std::vector<float> values;
    int type;
};
struct AseFile {
    std::string signature;
    int major, minor;
    std::vector<Swatch> swatches;
};
AseFile read_ase(const std::string& bytes) {
    std::size_t at = 0;
    auto u8 = [&]() { return static_cast<unsigned char>(bytes.at(at++)); };
    auto u16 = [&]() {
        const unsigned hi = u8();
        return static_cast<std::uint16_t>(hi << 8 | u8());
    };
    auto u32 = [&]() {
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
        const std::size_t end = at + length;
        if (kind == 1) {
            Swatch s;
            const std::uint16_t units = u16();
            for (std::uint16_t k = 0; k < units; ++k) s.name += static_cast<char16_t>(u16());
            EXPECT_EQ(s.name.back(), u'\0');
            s.name.pop_back();
            s.model = bytes.substr(at, 4);
            at += 4;
            const int n = s.model == "CMYK" ? 4 : s.model == "Gray" ? 1 : 3;
            for (int k = 0; k < n; ++k) {
                const std::uint32_t bits = u32();
                float v;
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
    EXPECT_EQ(pm::palette::Export({}, Format::Json), "[]\n");
    EXPECT_EQ(pm::palette::Export({}, Format::Css), ":root {\n}\n");
}

TEST(PaletteExport, SlugRules) {
    const std::pair<const char*, const char*> cases[] = {
        {"Sky Blue", "sky-blue"}, {"  A--b__C9 ", "-a-b-c9-"}, {"!!!", "color"}, {"", "color"}, {"x", "x"}};
    for (const auto& [name, slug] : cases) EXPECT_EQ(pm::palette::Slug(name), slug) << name;
}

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

TEST(PaletteExport, FormatNames) {
    EXPECT_EQ(pm::palette::FormatNamed("gpl"), Format::Gpl);
    EXPECT_EQ(pm::palette::FormatNamed("ase"), Format::Ase);
    EXPECT_FALSE(pm::palette::FormatNamed("GPL").has_value());
    EXPECT_FALSE(pm::palette::FormatNamed("aco").has_value());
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
        const auto t = pm::palette::ExportTargetFor(c.file, c.chosen);
        EXPECT_EQ(t.file, c.want_file) << c.file;
        EXPECT_EQ(t.format, c.want) << c.file;
    }
}

// ---- reading ----

int channel(const std::string& text) { return std::stoi(text); }

TEST(PaletteImport, RoundTripsEveryFormat) {
    const auto records = fixture();
    for (const Format format : {Format::Gpl, Format::Css, Format::Json, Format::Ase}) {
        const auto back = pm::palette::Read(pm::palette::Export(records, format));
        ASSERT_EQ(back.size(), records.size()) << static_cast<int>(format);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto& want = records[i];
            const auto& got = back[i];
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

TEST(PaletteImport, AseModelsAndGroups) {
    const auto got = pm::palette::Read(ase_bytes());
    ASSERT_EQ(got.size(), 3u);
    auto to8 = [](double v) { return static_cast<int>(std::floor(v * 255 + 0.5)); };
    EXPECT_EQ(got[0].name, "Ink");
    EXPECT_EQ(channel(got[0].r), to8((1 - 0.2f) * (1 - 0.1f)));
    EXPECT_EQ(channel(got[0].g), to8((1 - 0.4f) * (1 - 0.1f)));
    EXPECT_EQ(channel(got[0].b), to8((1 - 0.6f) * (1 - 0.1f)));
    EXPECT_EQ(got[1].name, "Color 2");
    EXPECT_EQ(channel(got[1].r), 128);
    EXPECT_EQ(got[1].r + got[1].g, got[1].g + got[1].b);
    EXPECT_EQ(got[2].name, "Clay \xC3\xA9");
    pm::css::Rgb8 lab;
    ASSERT_TRUE(pm::css::Parse("lab(60 20 -30)", lab));
    EXPECT_EQ(channel(got[2].r), lab.r);
    EXPECT_EQ(channel(got[2].g), lab.g);
    EXPECT_EQ(channel(got[2].b), lab.b);
}

TEST(PaletteImport, PlainListsAndNameCleaning) {
    const std::string long_name(60, 'n');
    const auto got =
        pm::palette::Read("#ff8000 Orange juice\r\n\nrgb(1 2 3) a|b\nhsl(0 100% 50%)\nteal " + long_name + "\n");
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].name, "Orange juice");
    EXPECT_EQ(got[0].r + got[0].g + got[0].b, "255128000");
    EXPECT_EQ(got[1].name, "ab");
    EXPECT_EQ(got[1].r + got[1].g + got[1].b, "001002003");
    EXPECT_EQ(got[2].name, "Color 3");
    EXPECT_EQ(got[3].name, std::string(50, 'n'));
    const auto json = pm::palette::Read(R"([{"name": "two\nlines", "hex": "#abc", "description": "x|y"}])");
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0].name, "two lines");
    EXPECT_EQ(json[0].description, "xy");
    EXPECT_EQ(json[0].r + json[0].g + json[0].b, "170187204");
}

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

}  // namespace
