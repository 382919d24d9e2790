/*
 * Tests the INI reader and writer, integer parsing, atomic file replacement and the text codec
 * helpers. Reads are checked on raw text, on a Parsed object built once, and on files. Writes are
 * checked to keep every line they do not change, byte for byte, including the line-break style and
 * 8-bit text. The file tests use a TempDir and the slurp/spit helpers to compare whole file
 * contents.
 */
#include "io/ini_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

#include "io/atomic_file.h"
#include "io/text_codec.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using pm::test::slurp;
using pm::test::spit;
using namespace pm;
using pm::test::TempDir;

TEST(IniRead, NamesCaseBlanksQuotesAndDefaults) {
    // The text mixes CRLF, LF and bare CR line breaks, so the reader must handle all three.
    const std::string ini =
        "; a comment=with equals\r\n"
        "top=outside any section\r\n"
        "[Colours]\r\n"
        "  Name  =  \t  Sky blue \t \r\n"
        "quoted=\"  keeps inner blanks  \"\r\n"
        "single=' x '\r\n"
        "mixed=\"abc'\r\n"
        "lone=\"\r\n"
        "empty=\r\n"
        "novalue\r\n"
        "dup=first\r\n"
        "dup=second\r\n"
        "[ other ]\n"
        "name=other section\n"
        "[colours]\r"
        "late=second copy of the section is not read\r";
    // Rules shown by the cases: section and key names are trimmed and compared without regard to
    // case. A key outside any section, or a line with no '=', gives the default. A duplicate key
    // gives its first value, and a repeated section is not read again. Mismatched or lone quotes
    // are kept as they are.
    struct Case {
        std::string section, key, expected;
    } cases[] = {
        {"colours", "name", "Sky blue"},
        {"COLOURS", "NAME", "Sky blue"},
        {"Colours", "quoted", "  keeps inner blanks  "},
        {"Colours", "single", " x "},
        {"Colours", "mixed", "\"abc'"},
        {"Colours", "lone", "\""},
        {"Colours", "empty", ""},
        {"Colours", "novalue", "<def>"},
        {"Colours", "dup", "first"},
        {"Other", "name", "other section"},
        {"colours", "late", "<def>"},
        {"missing", "name", "<def>"},
        {"colours", "missing", "<def>"},
        {"colours", "top", "<def>"},
        {"colours", "; a comment", "<def>"},
        {" Colours\t", "  dup ", "first"},
    };
    // The one-shot ReadStringFrom and the Parsed object built once must agree on every case.
    const ini::Parsed parsed(ini);
    for (const auto& c : cases) {
        EXPECT_EQ(ini::ReadStringFrom(ini, c.section, c.key, "<def>"), c.expected) << c.section << "/" << c.key;
        EXPECT_EQ(parsed.ReadString(c.section, c.key, "<def>"), c.expected) << c.section << "/" << c.key;
    }
}

TEST(IniRead, ByteOrderMarkIsSkippedAndKept) {
    const std::string ini = "\xEF\xBB\xBF[lang]\r\nname=x\r\n";
    EXPECT_EQ(ini::ReadStringFrom(ini, "lang", "name", ""), "x");
    // Writing keeps the leading byte order mark and changes only the value.
    EXPECT_EQ(ini::WriteStringTo(ini, "lang", "name", "y"), "\xEF\xBB\xBF[lang]\r\nname=y\r\n");
}

TEST(IniRead, ValuesAreCutAt2047Characters) {
    // A 3000-character value comes back cut to its first 2047 characters.
    const std::string ini = "[s]\nk=" + std::string(3000, 'v') + "\n";
    EXPECT_EQ(ini::ReadStringFrom(ini, "s", "k", ""), std::string(2047, 'v'));
}

TEST(IniRead, IntegersInDecimalOrHexAndOtherwiseNot) {
    struct Case {
        std::string text;
        bool ok;
        std::int64_t value;
        // clang-format off
    } cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"-20", true, -20},
        {"0x1F", true, 31},
        {"0XfF", true, 255},
        {" 7 ", true, 7},
        {"", false, 0},
        {"abc", false, 0},
        {"12abc", false, 0},
        {"+5", false, 0},
        {"0x", false, 0},
        {"0xG", false, 0},
        {"1.5", false, 0},
        {"-0x10", false, 0},
        {"99999999999999999999", false, 0},
        {"0x7FFFFFFFFFFFFFFF", true, INT64_MAX},
        {"0x8000000000000000", false, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Preset to -1; v is compared only when parsing succeeds.
        std::int64_t v = -1;
        EXPECT_EQ(ini::ParseInteger(c.text, v), c.ok) << c.text;
        if (c.ok) {
            // Surrounding blanks are accepted. A leading '+', a negative hex value and anything
            // beyond the int64 range are rejected, while 0x7FFFFFFFFFFFFFFF is just inside it.
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(IniWrite, KeepsEveryOtherLineAndAppendsInOrder) {
    const std::string before =
        "; settings written by hand\r\n"
        "[Panels]\r\n"
        "Format = 0   ; odd but kept\r\n"
        "\r\n"
        "[other]\r\n"
        "x=1\r\n";
    // The new key goes right after the section's last non-blank line, before the blank line, and
    // uses the file's CRLF breaks. The hand-written line is left as it was.
    std::string s = ini::WriteStringTo(before, "panels", "custom", "1");
    EXPECT_EQ(s,
              "; settings written by hand\r\n"
              "[Panels]\r\n"
              "Format = 0   ; odd but kept\r\n"
              "custom=1\r\n"
              "\r\n"
              "[other]\r\n"
              "x=1\r\n");
    // The existing key is found without regard to case, and its whole line is rewritten with the
    // new spelling, which drops the spaces and the trailing comment.
    s = ini::WriteStringTo(s, "PANELS", "FORMAT", "1");
    EXPECT_EQ(s,
              "; settings written by hand\r\n"
              "[Panels]\r\n"
              "FORMAT=1\r\n"
              "custom=1\r\n"
              "\r\n"
              "[other]\r\n"
              "x=1\r\n");
    // An unknown section is appended at the end of the file with its key.
    s = ini::WriteStringTo(s, "new", "a", "b");
    EXPECT_EQ(s, std::string() +
                     "; settings written by hand\r\n[Panels]\r\nFORMAT=1\r\ncustom=1\r\n\r\n[other]\r\nx=1\r\n"
                     "[new]\r\na=b\r\n");
}

TEST(IniWrite, FileWithoutFinalBreakAndLfFiles) {
    // In an LF file with no final break, a break is added first and new lines use LF.
    EXPECT_EQ(ini::WriteStringTo("[a]\nk=v", "a", "n", "w"), "[a]\nk=v\nn=w\n");
    EXPECT_EQ(ini::WriteStringTo("[a]\nk=v", "b", "n", "w"), "[a]\nk=v\n[b]\nn=w\n");
    // Empty text has no break style to follow, so the writer uses CRLF.
    EXPECT_EQ(ini::WriteStringTo("", "a", "k", "v"), "[a]\r\nk=v\r\n");
    // A line break in a value would make a line of its own.
    EXPECT_EQ(ini::WriteStringTo("", "a", "k", "v\r\nevil=1"), "[a]\r\nk=v\r\n");
}

TEST(IniFile, WorkspaceOrderFromEmptyFolderAndBooleans) {
    TempDir dir;
    const fs::path f = dir.path() / "workspace.ini";
    // Each call rewrites the whole file, and the first call creates it. Sections and keys keep the
    // order of their first write.
    ini::WriteStrings(f, {{"panels", "format", "1"}});
    ini::WriteStrings(f, {{"panels", "custom", "1"}});
    ini::WriteStrings(f, {{"position", "main_left", "120"}});
    ini::WriteStrings(f, {{"position", "main_top", "80"}});
    ini::WriteStrings(f, {{"position", "picker_left", "366"}});
    ini::WriteStrings(f, {{"position", "picker_top", "107"}});
    ini::WriteStrings(f, {{"combo", "format", "2"}});
    EXPECT_EQ(slurp(f),
              "[panels]\r\nformat=1\r\ncustom=1\r\n"
              "[position]\r\nmain_left=120\r\nmain_top=80\r\npicker_left=366\r\npicker_top=107\r\n"
              "[combo]\r\nformat=2\r\n");
    // Overwriting keeps the key in its place, and negative values read back as integers.
    ini::WriteStrings(f, {{"position", "main_top", "-5"}});
    EXPECT_EQ(ini::ReadInteger(f, "Position", "Main_Top", 0), -5);
    EXPECT_EQ(ini::ReadInteger(f, "combo", "missing", 9), 9);
    EXPECT_TRUE(ini::ReadBool(f, "panels", "format", false));
    // Any non-zero integer, hex included, reads as true.
    ini::WriteStrings(f, {{"panels", "format", "0x10"}});
    EXPECT_TRUE(ini::ReadBool(f, "panels", "format", false));
    ini::WriteStrings(f, {{"panels", "format", "yes"}});  // not an integer: the default
    EXPECT_FALSE(ini::ReadBool(f, "panels", "format", false));
    EXPECT_TRUE(ini::ReadBool(f, "panels", "format", true));
    // Reading a missing file gives the default and does not create the file.
    EXPECT_EQ(ini::ReadString(dir.path() / "none.ini", "a", "b", "def"), "def");
    EXPECT_FALSE(fs::exists(dir.path() / "none.ini"));
}

TEST(IniFile, EightBitLinesSurviveByteForByte) {
    TempDir dir;
    const fs::path f = dir.path() / "langs.ini";
    const std::string old = "[lang]\r\nname=Fran\xE7\x61is \x80\r\n";
    spit(f, old);
    // Adding another key leaves the 8-bit line byte for byte unchanged.
    ini::WriteStrings(f, {{"lang", "other", "x"}});
    EXPECT_EQ(slurp(f), old + "other=x\r\n");
    // DisplayText turns the text that is not UTF-8 into UTF-8 only when it is shown; the stored
    // bytes stay as they were.
    EXPECT_EQ(DisplayText(ini::ReadString(f, "lang", "name", "")), "Fran\xC3\xA7\x61is \xE2\x82\xAC");
}

TEST(IniFile, FailedWriteReportsThePathAndKeepsTheOldFile) {
    TempDir dir;
    // The folder x does not exist, so the write cannot succeed.
    const fs::path f = dir.path() / "x" / "settings.ini";
    try {
        ini::WriteStrings(f, {{"a", "b", "1"}});
        FAIL() << "no error";
    } catch (const WriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + f.string());
    }
    // Nothing is created at the target path.
    EXPECT_FALSE(fs::exists(f));
}

// A disk that fills up in the middle of a write: the write fails, the old
// file stays whole and no temporary file is left behind.
TEST(AtomicFile, WriteCutShortBeforeTheRenameLeavesTheOldFile) {
    TempDir dir;
    const fs::path f = dir.path() / "indexes.ini";
    const std::string old = "[database]\r\ntemplate=7\r\n";
    spit(f, old);

    // The 100-digit value makes the new content much longer than 16 bytes, so the write is cut off
    // before it can finish.
    EXPECT_TRUE(pm::test::ThrowsWhenFilesStopAt<WriteError>(16, [&] {
        ini::WriteStrings(f, {{"database", "template", std::string(100, '9')}});
    }));
    EXPECT_EQ(slurp(f), old);
    // The file and its lock, no temporary file.
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) names.insert(e.path().filename().string());
    // The dotted .lock file stays beside the target, but no temporary file does.
    EXPECT_EQ(names, (std::set<std::string>{".indexes.ini.lock", "indexes.ini"}));
}

TEST(AtomicFile, ReplacesContentAndKeepsPermissions) {
    TempDir dir;
    const fs::path f = dir.path() / "a.txt";
    spit(f, "old");
    // Owner read and write plus group read, so the check below shows that the replacement keeps
    // these bits.
    fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The content has an embedded NUL, nine bytes in all, so the write must handle binary data.
    WriteFileAtomically(f, std::string("new\0bytes", 9));
    EXPECT_EQ(slurp(f), std::string("new\0bytes", 9));
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(TextCodec, Utf8AsIsOtherwiseWindows1252) {
    struct Case {
        std::string bytes, shown;
        bool valid;
    } cases[] = {
        {"plain", "plain", true},
        {"caf\xC3\xA9", "caf\xC3\xA9", true},
        {"caf\xE9", "caf\xC3\xA9", false},
        {"\x80\x9F", "\xE2\x82\xAC\xC5\xB8", false},
        {"\xC0\xAF", "\xC3\x80\xC2\xAF", false},                  // overlong
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC", false},  // surrogate
        {"\xF0\x9F\x8E\xA8", "\xF0\x9F\x8E\xA8", true},
        {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A", false},  // cut short
    };
    // Valid UTF-8 is shown unchanged. Anything invalid, including overlong forms, surrogates and
    // cut-off sequences, is converted byte by byte as Windows-1252.
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
        EXPECT_EQ(DisplayText(c.bytes), c.shown) << c.bytes;
    }
}

TEST(TextCodec, Utf16BothWays) {
    // Pairs join; a surrogate without its other half is U+FFFD alone.
    struct Case {
        std::u16string units;
        std::string utf8;
    } cases[] = {
        {u"caf\u00e9 \u20ac", "caf\xC3\xA9 \xE2\x82\xAC"},
        {u"\U0001F3A8", "\xF0\x9F\x8E\xA8"},
        {{char16_t(0xD83C), u'x'}, "\xEF\xBF\xBDx"},
        {{u'x', char16_t(0xDFA8)}, "x\xEF\xBF\xBD"},
        {{char16_t(0xD83C)}, "\xEF\xBF\xBD"},
        {{char16_t(0xDFA8), char16_t(0xD83C)}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {{u'a', u'\0'}, std::string("a\0", 2)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8FromUtf16(c.units), c.utf8) << c.utf8;
        // The second check is a round trip through UTF-16, which must give back the same bytes.
        EXPECT_EQ(Utf8FromUtf16(Utf16FromUtf8(c.utf8)), c.utf8) << c.utf8;
    }
    EXPECT_EQ(Utf16FromUtf8("\xC3\xA9\xF0\x9F\x8E\xA8"), u"\u00e9\U0001F3A8");
    // Bytes that are not UTF-8 are U+FFFD each.
    EXPECT_EQ(Utf16FromUtf8("a\xE9\xC3"), u"a\uFFFD\uFFFD");
}

// What a record keeps of a name, whether typed, pasted or imported: no
// control character a terminal or the record file would act on.
TEST(TextCodec, TidyTextDropsControlsAndMakesBreaksAndTabsBlanks) {
    const struct {
        std::string text;
        bool dropBars;
        std::string want;
    } cases[] = {
        {"Sky blue", true, "Sky blue"},
        {"a\r\nb\rc\nd\te", false, "a b c d e"},
        {"\x1b]0;title\x07\x1b[2J", false, "]0;title[2J"},  // OSC and CSI lose their ESC and BEL
        {"a\bb\x7f\x01"
         "c",
         false, "abc"},  // BS, DEL, SOH
        {"x\xC2\x9B"
         "2J\xC2\x85y",
         false, "x2Jy"},  // C1 controls (CSI, NEL) in UTF-8
        {"\xC2\xA0"
         "caf\xC3\xA9 \xE2\x80\xAE",
         false,
         "\xC2\xA0"
         "caf\xC3\xA9 \xE2\x80\xAE"},                           // not controls
        {"8-bit \x80\x81\x9b\x1b!", false, "8-bit \x80\x9b!"},  // Windows-1252: 0x81 unassigned
        {"a|b", true, "ab"},
        {"a|b", false, "a|b"},
    };
    // dropBars also removes '|'. Without it the bar is kept.
    for (const auto& c : cases) EXPECT_EQ(TidyText(c.text, c.dropBars), c.want) << c.text;
}

TEST(TextCodec, TypedTextTurnsBreaksToBlanksDropsBarsAndCutsWhatCameLast) {
    const std::string palette = "\xF0\x9F\x8E\xA8";  // one character, four bytes
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += palette;
    // The caret is a byte offset, while limit counts characters, with 0 meaning no limit. Over the
    // limit, the characters just before the caret are cut. For example, "ab12345cd" with the caret
    // at 7 and a limit of 6 is three over, so "345" goes, giving "ab12cd" with the caret at 4.
    struct Case {
        std::string text;
        std::size_t caret;  // bytes
        bool dropBars;
        std::size_t limit;
        std::string want;
        std::size_t wantCaret;
    } cases[] = {
        {"a\r\nb\rc\nd", 8, false, 0, "a b c d", 7},                          // pasted line breaks
        {"a|b", 2, true, 0, "ab", 1},                                         // a bar typed in a name
        {"a|b", 2, false, 0, "a|b", 2},                                       // a bar in a template
        {"abcd", 3, false, 3, "abd", 2},                                      // typed in the middle: refused
        {"ab12345cd", 7, false, 6, "ab12cd", 4},                              // a paste keeps what fits
        {fifty + palette, fifty.size() + 4, false, 50, fifty, fifty.size()},  // characters, not bytes
        {fifty, fifty.size(), false, 50, fifty, fifty.size()},
        {"x\ny|", 4, true, 2, "x ", 2},
        {"a\x1b]0;t\x07"
         "b",
         7, false, 0, "a]0;tb", 5},  // controls typed or pasted are dropped
    };
    // Example: "x\ny|" with the caret at 4 becomes "x y" with the caret at 3 once the break turns
    // blank and the bar is dropped. The limit of 2 then cuts the "y" before the caret, leaving "x
    // " with the caret at 2.
    for (const auto& c : cases) {
        const TypedText got = TidyTypedText(c.text, c.caret, c.dropBars, c.limit);
        EXPECT_EQ(got.text, c.want) << c.text;
        EXPECT_EQ(got.caret, c.wantCaret) << c.text;
        if (c.limit > 0) {
            EXPECT_LE(CharacterCount(got.text), c.limit) << c.text;
        }
    }
}

}  // namespace
