/*
 * Drives the pmx command line through pm::cli::Run with in-memory streams and a given program
 * folder, checking the exit status, the exact standard output and a standard error of one line.
 * Across these tests, status 0 means success, 1 a failed command (bad colour, file error) and 2 a
 * bad command line. The PmxStores fixture makes a temporary folder with empty record files and
 * puts --dir in front of every command, so store commands touch only that folder. Many expected
 * outputs are built from the same library calls pmx uses (FormsOf, Steps, Scheme, palette Export),
 * so these tests check the command line and the output layout rather than the colour maths. A few
 * tests run on real descriptors such as /dev/full to reach write and read failures.
 */
#include "cli/pmx_app.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "cli/fd_stream.h"
#include "cli/pmx_command.h"
#include "cli/program_folder.h"
#include "colour/colour_input.h"
#include "colour/css_colour.h"
#include "colour/css_scheme.h"
#include "io/text_codec.h"
#include "pigmenta/version.h"
#include "prefs/message_texts.h"
#include "store/palette.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

// What one pmx run produced: its exit status and everything written to standard output and
// standard error.
struct Result {
    int status;
    std::string out, err;
};

// `dir` goes to Run as the program folder. The default names a folder that does not exist, so a
// store command in these tests reaches files only through --dir or a folder passed here.
Result pmx(std::vector<std::string> args, const std::string& input = {}, const std::string& dir = "/nonexistent") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = pm::cli::Run(args, in, out, err, dir);
    return {status, out.str(), err.str()};
}

TEST(PmxConvert, PrintsTheFiveFormats) {
    // A worked example: 128 of 255 gives CMY 50, since (255 − 128) / 255 is 49.8%, and hex 80. The
    // hue is 128/255 × 60 = 30.1, shown as 30. V stays on the 0..255 scale, and K is 0 because the
    // largest channel is 255.
    const auto r = pmx({"convert", "rgb", "255", "128", "0"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "RGB [dec]: 255 128 0\nRGB [hex]: FF 80 00\nHSV: 30 100 255\nCMY: 0 50 100\nCMYK: 0 50 100 0\n");
    EXPECT_EQ(r.err, "");
}

TEST(PmxConvert, GreyHueIsNanAndHexTakesEitherCase) {
    // Equal channels have no hue, so H prints NAN. K is (255 − 128) / 255 = 49.8%, shown as 50.
    // The second call shows hex channels in either case and with one digit ("a" is 10). Its first
    // 21 characters cover the whole first line plus the next "R".
    const auto r = pmx({"convert", "hex", "80", "80", "80"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "RGB [dec]: 128 128 128\nRGB [hex]: 80 80 80\nHSV: NAN 0 128\nCMY: 50 50 50\nCMYK: 0 0 0 50\n");
    EXPECT_EQ(pmx({"convert", "hex", "fF", "a", "0"}).out.substr(0, 21), "RGB [dec]: 255 10 0\nR");
}

TEST(PmxConvert, BadArgumentsExitTwoWithOneLine) {
    // Each case is a command-line error: no command, an unknown command, missing values, --dir
    // with no value, and an unknown option. Each must exit 2 with nothing on standard output.
    const std::vector<std::vector<std::string>> bad = {
        {}, {"frobnicate"}, {"convert"}, {"convert", "rgb", "1", "2"}, {"--dir"}, {"--bogus", "convert"},
    };
    for (const auto& args : bad) {
        const auto r = pmx(args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
        ASSERT_FALSE(r.err.empty());
        // The first newline being the last character means standard error holds exactly one line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    EXPECT_NE(pmx({"convert", "cmyk", "1", "2", "3"}).err.find("cmyk takes 4 values, got 3"), std::string::npos);
}

TEST(PmxConvert, BatchWritesOneLinePerInputLineAndGoesOnAfterBadOnes) {
    // Tabs and runs of spaces both separate values, and a CR LF ending is accepted. An empty line
    // gets an error line of its own, and the last line is converted even without a final newline.
    const auto r = pmx({"convert", "--batch"},
                       "rgb 255 128 0\n"
                       "hsv\t30  100 255\r\n"
                       "\n"
                       "cmy 10 50 30\n"
                       "rgb 1 2 x\n"
                       "cmyk 0 50 100 20 9\n"
                       "hex ff 0 1");  // no newline at the end
    // Status 1 because some lines failed, but every input line still gets exactly one output line,
    // in order.
    EXPECT_EQ(r.status, 1);
    // cmy 10 50 30 gives red 255 × 0.9 = 229.5, printed as 230. For ff 0 1 the hue is 60 × (0 − 1)
    // / 255 = −0.24, plus 360 is 359.76, printed as 360 rather than 0.
    EXPECT_EQ(r.out,
              "255,128,0;FF,80,00;30,100,255;0,50,100;0,50,100,0\n"
              "255,128,0;FF,80,00;30,100,255;0,50,100;0,50,100,0\n"
              "error: empty line\n"
              "230,128,178;E6,80,B2;331,44,230;10,50,30;0,44,22,10\n"
              "error: 'x' is not a decimal integer\n"
              "error: cmyk takes 4 values, got 5\n"
              "255,0,1;FF,00,01;360,100,255;0,100,100;0,100,100,0\n");
}

TEST(PmxConvert, BatchOfGoodLinesExitsZeroAndMatchesSingleConvert) {
    // CMYK with K 100 is black whatever C, M and Y are, and black, like any grey, has no hue.
    const auto r = pmx({"convert", "--batch"}, "cmyk 0 0 0 100\nhsv 0 0 200\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "0,0,0;00,00,00;NAN,0,0;100,100,100;0,0,0,100\n0,0,0;00,00,00;0,0,200;100,100,100;0,0,0,100\n");
}

TEST(PmxConvert, BatchHandlesLinesLongerThanOneReadChunk) {
    // 20000 lines come to roughly 200 KB of input. Each must give one output line; the first, rgb
    // 0 0 0, is black.
    std::string input;
    for (int i = 0; i < 20000; ++i) input += "rgb " + std::to_string(i % 256) + " 0 0\n";
    const auto r = pmx({"convert", "--batch"}, input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 20000);
    EXPECT_EQ(r.out.substr(0, 30), "0,0,0;00,00,00;NAN,0,0;100,100");
}

TEST(PmxHelp, ListsTheCommandsWithExamples) {
    const auto r = pmx({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("convert FORMAT"), std::string::npos);
    EXPECT_NE(r.out.find("e.g. pmx convert rgb 255 128 0"), std::string::npos);
}

namespace fs = std::filesystem;
using pm::test::slurp;
using pm::test::spit;

// True only for a non-empty text whose single newline is its last character, that is, one complete
// line.
bool one_line(const std::string& text) { return !text.empty() && text.find('\n') == text.size() - 1; }

TEST(PmxNotations, SixCaptionedLines) {
    // The Delphi, C and Visual Basic forms hold the bytes as 00 BB GG RR (255 128 0 gives
    // 000080FF). The Java and HTML forms are RR GG BB, and PHP gets the decimal channels.
    const auto r = pmx({"notations", "rgb", "255", "128", "0"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "Delphi: $000080FF\nC / C++: 0x000080FF\nVisual Basic: &H000080FF&\nJava: 0xFF8000\n"
              "HTML / CSS: #FF8000\nPHP / GD: 255,128,0\n");
    EXPECT_EQ(pmx({"notations", "hsv", "0", "0", "0"}).out.substr(0, 18), "Delphi: $00000000\n");
}

TEST(PmxExpand, ExpandsForTheConvertedColour) {
    // %R %G %B give upper-case hex, %h the hue and %k the black, and "%%" gives one "%". A grey
    // gives NAN for %h. In the last case %r is 255 × (1 − 0) × (1 − 0.20) = 204.
    EXPECT_EQ(pmx({"expand", "#%R%G%B %h%% %k", "rgb", "255", "0", "0"}).out, "#FF0000 0% 0\n");
    EXPECT_EQ(pmx({"expand", "%h/%s", "rgb", "128", "128", "128"}).out, "NAN/0\n");
    // The typed format's list is kept as typed.
    EXPECT_EQ(pmx({"expand", "%c %m %y %k|%r", "cmyk", "0", "50", "100", "20"}).out, "0 50 100 20|204\n");
}

TEST(PmxExpand, BadColourFailsAndBadUsageIsTwo) {
    // Operand-count mistakes exit 2. Well-formed commands with a bad value, an unknown format or
    // bad hex exit 1. Both leave standard output empty.
    struct Case {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"expand"}, 2},
        {{"expand", "%r"}, 2},
        {{"expand", "%r", "rgb", "1", "2"}, 2},
        {{"notations", "cmyk", "1", "2", "3"}, 2},
        {{"expand", "%r", "rgb", "1", "2", "256"}, 1},
        {{"notations", "lab", "1", "2", "3"}, 1},
        {{"notations", "hex", "GG", "0", "0"}, 1},
    };
    for (const auto& c : cases) {
        const auto r = pmx(c.args);
        EXPECT_EQ(r.status, c.status) << testing::PrintToString(c.args);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(one_line(r.err)) << r.err;
    }
}

// Each test gets empty template and colour files but no indexes.ini, so the counters start at 0.
class PmxStores : public testing::Test {
protected:
    void SetUp() override {
        tmp.Write("database/templates.pmr", "");
        tmp.Write("database/colors.pmr", "");
    }
    Result run(std::vector<std::string> args) {
        // --dir goes first, before the command words, as a global option.
        args.insert(args.begin(), {"--dir", dir.string()});
        return pmx(args);
    }
    pm::test::TempDir tmp;
    // Bound to the TempDir's path, so `tmp` must stay declared before it to be built first.
    const fs::path& dir = tmp.path();
};

TEST_F(PmxStores, TemplatesEndToEnd) {
    // Ids come from Next Index starting at 0. The pipe in "a|b" survives because a template's text
    // is everything after the second "|".
    EXPECT_EQ(run({"templates", "add", "Hash", "#%R%G%B"}).status, 0);
    EXPECT_EQ(run({"templates", "add", "Pipe", "a|b"}).status, 0);
    EXPECT_EQ(run({"templates", "add", "Third", "x"}).status, 0);
    EXPECT_EQ(run({"templates", "list"}).out, "0\tHash\t#%R%G%B\n1\tPipe\ta|b\n2\tThird\tx\n");
    // replace and delete take file positions, not ids. After the delete, position 0 holds the
    // record with id 1.
    EXPECT_EQ(run({"templates", "replace", "1", "%r"}).status, 0);
    EXPECT_EQ(run({"templates", "delete", "0"}).status, 0);
    EXPECT_EQ(slurp(dir / "database" / "templates.pmr"), "1|Pipe|%r\r\n2|Third|x\r\n");
    // Next Index stays at 3 after the delete, and the total counts the two lines left.
    EXPECT_EQ(run({"counters"}).out, "templates next 3\ntemplates total 2\ncolors next 0\ncolors total 0\n");
    EXPECT_EQ(run({"templates", "reindex"}).status, 0);
    // Reindex gives ids 1..N in file order, and here the ids were already 1 and 2, so the list is
    // unchanged.
    EXPECT_EQ(run({"templates", "list"}).out, "1\tPipe\t%r\n2\tThird\tx\n");
    EXPECT_EQ(run({"templates", "empty"}).status, 0);
    EXPECT_EQ(run({"templates", "list"}).out, "");
    EXPECT_EQ(run({"counters"}).out.substr(0, 35), "templates next 0\ntemplates total 0\n");
}

TEST_F(PmxStores, ColoursEndToEnd) {
    // The hex channels 7, 0 and a are stored as three-digit decimal texts 007, 000 and 010. The
    // list columns are id, name, red, green, blue, description.
    EXPECT_EQ(run({"colors", "add", "Sky", "Page header", "rgb", "135", "206", "235"}).status, 0);
    EXPECT_EQ(run({"colors", "add", "Dark", "", "hex", "7", "0", "a"}).status, 0);
    EXPECT_EQ(run({"colors", "list"}).out, "0\tSky\t135\t206\t235\tPage header\n1\tDark\t007\t000\t010\t\n");
    EXPECT_EQ(run({"colors", "replace", "0", "cmyk", "0", "0", "0", "100"}).status, 0);
    const std::string file = slurp(dir / "database" / "colors.pmr");
    // CMYK with K 100 gives 000 for every channel. The 28 characters end before the blue channel's
    // last digit and the stamp that follows it.
    EXPECT_EQ(file.substr(0, 28), "0|Sky|Page header|000|000|00");
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
    EXPECT_EQ(run({"colors", "delete", "1"}).status, 0);
    // After the delete only one colour is left, but Next Index stays at 2.
    EXPECT_EQ(run({"counters"}).out, "templates next 0\ntemplates total 0\ncolors next 2\ncolors total 1\n");
}

// A program folder without the file "portable" sends the files to the XDG
// folders, even when it could be written (an installed copy run by root);
// --dir keeps them all in its folder.
TEST_F(PmxStores, WhereAndPerUserFilesBesideAnInstalledProgram) {
    ::setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "dat").c_str(), 1);
    // The "lib" folder has no "portable" file, so without --dir the stores go to the per-user XDG
    // folders.
    const std::string program = (dir / "lib").string();
    fs::create_directories(fs::path(program) / "database");
    spit(fs::path(program) / "database" / "colors.pmr", "");
    // Runs pmx with the program folder itself and no --dir, as an installed copy would.
    const auto user = [&](std::vector<std::string> args) {
        std::istringstream in;
        std::ostringstream out, err;
        const int status = pm::cli::Run(args, in, out, err, program);
        return Result{status, out.str(), err.str()};
    };
    const std::string config = (dir / "cfg" / "pigmenta").string(), data = (dir / "dat" / "pigmenta").string();
    // Both per-user places are a "pigmenta" folder under the XDG folders, while --dir sends
    // program, config and data all to its one folder.
    EXPECT_EQ(user({"where"}).out, "program: " + program + "\nconfig: " + config + "\ndata: " + data + "\n");
    EXPECT_EQ(run({"where"}).out,
              "program: " + dir.string() + "\nconfig: " + dir.string() + "\ndata: " + dir.string() + "\n");

    // Before the first write the lists are empty and nothing is made.
    for (const char* store : {"templates", "colors"}) {
        // Reading a store that has no file yet lists nothing and succeeds, without making either
        // XDG folder.
        const auto r = user({store, "list"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(fs::exists(dir / "cfg"));
    EXPECT_FALSE(fs::exists(dir / "dat"));

    // The first add makes the data database folder with both record files and writes indexes.ini
    // into the config folder.
    EXPECT_EQ(user({"colors", "add", "Sky", "Page header", "rgb", "135", "206", "235"}).status, 0);
    EXPECT_EQ(user({"colors", "list"}).out, "0\tSky\t135\t206\t235\tPage header\n");
    EXPECT_EQ(user({"templates", "list"}).out, "");
    EXPECT_EQ(slurp(fs::path(data) / "database" / "templates.pmr"), "");
    // indexes.ini now holds the key custom with the value 1.
    EXPECT_NE(slurp(fs::path(config) / "indexes.ini").find("custom=1"), std::string::npos);
    EXPECT_EQ(slurp(dir / "database" / "colors.pmr"), "") << "the --dir folder is untouched";
    EXPECT_EQ(slurp(fs::path(program) / "database" / "colors.pmr"), "") << "the program folder is untouched";

    // The marker file makes the same folder a portable copy.
    spit(fs::path(program) / "portable", "");
    // With the marker in place all three places are the program folder, whose colors.pmr is empty,
    // so the colour added before is not listed.
    EXPECT_EQ(user({"where"}).out, "program: " + program + "\nconfig: " + program + "\ndata: " + program + "\n");
    EXPECT_EQ(user({"colors", "list"}).out, "");
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
}

TEST_F(PmxStores, RefusalsAndFailuresWriteNothing) {
    // One template is added first, so position 0 exists in the templates and no position exists in
    // the colours.
    EXPECT_EQ(run({"templates", "add", "Hash", "#%R%G%B"}).status, 0);
    // The snapshot joins both files, so any byte written by a refused command shows up in the
    // comparison at the end of the test.
    const std::string before = slurp(dir / "database" / "templates.pmr") + slurp(dir / "indexes.ini");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string in_message;
    } cases[] = {
        {{"templates", "add", "a|b", "t"}, 1, "\"|\""},
        {{"templates", "add", std::string(101, 'n'), "t"}, 1, "100 characters"},
        {{"colors", "add", std::string(51, 'n'), "", "rgb", "1", "2", "3"}, 1, "50 characters"},
        {{"colors", "add", "n", std::string(201, 'd'), "rgb", "1", "2", "3"}, 1, "200 characters"},
        {{"colors", "add", "n", "a|b", "rgb", "1", "2", "3"}, 1, "\"|\""},
        {{"colors", "add", "n", "d", "rgb", "1", "2", "300"}, 1, "bad colour"},
        {{"templates", "replace", "1", "t"}, 1, "position 1"},
        {{"templates", "delete", "7"}, 1, "position 7"},
        {{"colors", "delete", "0"}, 1, "position 0"},
        {{"colors", "replace", "0", "rgb", "1", "2", "3"}, 1, "position 0"},
        {{"templates", "delete", "-1"}, 2, ""},
        {{"templates", "delete", "x"}, 2, ""},
        {{"templates", "add", "only-name"}, 2, ""},
        {{"templates"}, 2, ""},
        {{"colors", "frob"}, 2, ""},
        {{"counters", "x"}, 2, ""},
    };
    // Each case must give its status and a one-line message containing its text. The empty text of
    // the status-2 cases is found in every message.
    for (const auto& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.status, c.status) << testing::PrintToString(c.args);
        EXPECT_TRUE(one_line(r.err)) << r.err;
        EXPECT_NE(r.err.find(c.in_message), std::string::npos) << r.err;
    }
    EXPECT_EQ(slurp(dir / "database" / "templates.pmr") + slurp(dir / "indexes.ini"), before);
    EXPECT_EQ(slurp(dir / "database" / "colors.pmr"), "");
    // A name of exactly 100 characters, counted as characters, is fine.
    std::string hundred;
    // "\xC3\xA9" is one character in two bytes, so this name is 200 bytes but exactly 100
    // characters and is accepted.
    for (int i = 0; i < 100; ++i) hundred += "\xC3\xA9";
    EXPECT_EQ(run({"templates", "add", hundred, "t"}).status, 0);
    // Deleting it leaves the file exactly as it was after the first add.
    EXPECT_EQ(run({"templates", "delete", "1"}).status, 0);
    EXPECT_EQ(slurp(dir / "database" / "templates.pmr"), "0|Hash|#%R%G%B\r\n");
}

TEST_F(PmxStores, MissingStoreNamesTheFile) {
    // With the database folder gone, every command, reading or writing, must fail with status 1.
    // The message names the database folder, which is a prefix of the record file's path.
    fs::remove_all(dir / "database");
    for (const auto& args : std::vector<std::vector<std::string>>{{"templates", "list"},
                                                                  {"templates", "add", "a", "b"},
                                                                  {"colors", "add", "a", "b", "rgb", "1", "2", "3"},
                                                                  {"colors", "delete", "0"}}) {
        const auto r = run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(one_line(r.err)) << r.err;
        EXPECT_NE(r.err.find((dir / "database").string()), std::string::npos) << r.err;
    }
    // A failed change makes neither indexes.ini nor the database folder.
    EXPECT_FALSE(fs::exists(dir / "indexes.ini"));
    EXPECT_FALSE(fs::exists(dir / "database"));
}

TEST_F(PmxStores, DefaultFolderIsTheOneGivenToRun) {
    spit(dir / "portable", "");  // a portable copy keeps its stores beside pmx
    // Without --dir, the folder given to Run holds the stores once it carries the portable marker.
    EXPECT_EQ(pmx({"templates", "add", "A", "a"}, "", dir.string()).status, 0);
    EXPECT_EQ(slurp(dir / "database" / "templates.pmr"), "0|A|a\r\n");
}

// The ranges in help, the palette formats in help, completion and messages
// come from the tables of formats.
TEST(PmxHelp, FormatsComeFromTheirTables) {
    // Each format must appear in help as " name (", and the text up to ")" must hold "0..max" for
    // every channel. Hexadecimal formats are skipped.
    const auto help = pmx({"--help"}).out;
    for (const auto& f : pm::Formats()) {
        const std::size_t at = help.find(" " + std::string(f.name) + " (");
        ASSERT_NE(at, std::string::npos) << f.name;
        const std::string ranges = help.substr(at, help.find(')', at) - at);
        for (int c = 0; c < f.channels && !f.hexadecimal; ++c)
            EXPECT_NE(ranges.find("0.." + std::to_string(f.maxima[static_cast<std::size_t>(c)])), std::string::npos)
                << ranges;
    }
    // The "aco" format is not in the palette table, so its refusal message must list the accepted
    // names.
    const auto export_help = pmx({"help", "colors", "export"}).out;
    const auto completion = pmx({"__complete", "colors", "export", ""}).out;
    const auto refused = pmx({"colors", "export", "aco"}).err;
    for (const auto& p : pm::palette::Formats()) {
        EXPECT_NE(export_help.find(std::string(p.name)), std::string::npos) << p.name;
        EXPECT_NE(export_help.find(std::string(p.known_as)), std::string::npos) << p.known_as;
        EXPECT_NE(completion.find(std::string(p.name) + "\tpalette format"), std::string::npos) << completion;
        EXPECT_NE(refused.find(std::string(p.name)), std::string::npos) << refused;
    }
}

TEST(PmxHelp, ListsTheNewCommands) {
    // Each fragment must occur somewhere in the top-level help.
    const auto out = pmx({"--help"}).out;
    for (const char* text : {"notations FORMAT", "expand TEMPLATE", "templates list", "colors list", "counters",
                             "e.g. pmx notations", "e.g. pmx colors add"})
        EXPECT_NE(out.find(text), std::string::npos) << text;
}

// The nine "key: form" lines of a colour, from the core's own forms: the
// forms themselves are checked in the core tests and against culori.
std::string css_lines(pm::css::Rgb8 c, double alpha = 1) {
    // Pairs each key from FormKeys with the form at the same index, one "key: form" line each, in
    // the order the forms come.
    std::string s;
    const auto forms = pm::css::FormsOf(c, alpha);
    for (std::size_t i = 0; i < forms.size(); ++i) s += std::string(pm::css::FormKeys()[i]) + ": " + forms[i] + "\n";
    return s;
}

TEST(PmxCss, PrintsNinePrefixedLinesInOrder) {
    // Spaces around the text are trimmed and the function name is accepted in capitals. Alpha 50%
    // appears as 0.5 in rgb() and as a fourth hex byte.
    const auto r = pmx({"css", "  RGB(255 128 0 / 50%) "});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, css_lines({255, 128, 0}, 0.5));  // the alpha is kept
    EXPECT_EQ(r.out.substr(0, 44), "hex: #ff800080\nrgb: rgb(255 128 0 / 0.5)\nhsl");
    EXPECT_EQ(pmx({"css", "transparent"}).out.substr(0, 35), "hex: #00000000\nrgb: rgb(0 0 0 / 0)\n");
    // Words of an unquoted text come back together.
    EXPECT_EQ(pmx({"css", "hsl(30", "100%", "50%)"}).out, css_lines({255, 128, 0}));
    // The last line of the output, the name form, is the colour's own name.
    EXPECT_EQ(pmx({"css", "aqua"}).out.substr(pmx({"css", "aqua"}).out.rfind("name")), "name: aqua\n");
}

TEST(PmxCss, JsonIsOneObjectWithTheNineKeys) {
    // The expected object is built from FormsOf and FormKeys, with a comma between pairs and none
    // after the last.
    const auto r = pmx({"css", "--json", "#808080"});
    EXPECT_EQ(r.status, 0);
    const auto forms = pm::css::FormsOf({128, 128, 128});
    std::string want = "{";
    for (std::size_t i = 0; i < forms.size(); ++i)
        want += std::string(i ? "," : "") + "\"" + std::string(pm::css::FormKeys()[i]) + "\":\"" + forms[i] + "\"";
    EXPECT_EQ(r.out, want + "}\n");
    // Grey has no hue, written "none". Its lightness is 128/255 = 50.196%, printed as 50.2%.
    EXPECT_NE(r.out.find("\"hsl\":\"hsl(none 0% 50.2%)\""), std::string::npos);
}

// The steps and schemes themselves are checked in the core tests and
// against colorjs.io; here the command line and the output forms.
TEST(PmxSteps, WritesNLinesTheCssGradientOrJson) {
    // "OKLCH" in capitals is accepted. The expected lines come from Steps with the same endpoints,
    // count, space and hue method.
    const auto r = pmx({"steps", "#ff8000", "navy", "4", "--in", "OKLCH", "--hue", "longer"});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto steps = pm::css::Steps(pm::css::FromRgb8({255, 128, 0}), pm::css::FromRgb8({0, 0, 128}), 4,
                                      pm::css::Space::Oklch, pm::css::HueMethod::Longer);
    std::string want, list;
    for (const auto& c : steps) {
        want += pm::css::HexOf(pm::css::ToRgb8(c)) + "\n";
        list += (list.empty() ? "" : ", ") + pm::css::HexOf(pm::css::ToRgb8(c));
    }
    EXPECT_EQ(r.out, want);
    EXPECT_EQ(r.out.substr(0, 8), "#ff8000\n");
    // The gradient line keeps the colour texts as typed ("navy") and the space in lower case; the
    // next line lists the hex steps.
    EXPECT_EQ(pmx({"steps", "#ff8000", "navy", "4", "--in", "oklch", "--hue", "longer", "--css"}).out,
              "linear-gradient(in oklch longer hue, #ff8000, navy)\n" + list + "\n");
    // Without --in the gradient names oklab.
    EXPECT_EQ(pmx({"steps", "red", "blue", "2", "--css"}).out,
              "linear-gradient(in oklab, red, blue)\n#ff0000, #0000ff\n");
    std::string json = "[";
    for (const auto& c : {pm::css::Rgb8{255, 0, 0}, pm::css::Rgb8{0, 0, 255}}) {
        json += json.size() > 1 ? "," : "";
        json += pm::JsonDump(pm::cli::FormsJson(c));
    }
    // Each step is one forms object from FormsJson, joined with commas inside one array.
    EXPECT_EQ(pmx({"steps", "red", "blue", "2", "--json"}).out, json + "]\n");
    // 256 steps at 8 bytes each ("#rrggbb\n") is 2048 bytes.
    EXPECT_EQ(pmx({"steps", "red", "blue", "256"}).out.size(), 256u * 8);
}

TEST(PmxSteps, RefusesWhatItCannotDo) {
    // Step counts 1 and 257 are refused as command-line errors, along with an unknown space or hue
    // method and --css together with --json. An unknown colour name exits 1.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"steps", "red", "blue", "1"}, 2},
        {{"steps", "red", "blue", "257"}, 2},
        {{"steps", "red", "blue", "3x"}, 2},
        {{"steps", "red", "blue", "3", "--in", "cmyk"}, 2},
        {{"steps", "red", "blue", "3", "--hue", "sideways"}, 2},
        {{"steps", "red", "blue", "3", "--css", "--json"}, 2},
        {{"steps", "red", "blue"}, 2},
        {{"steps", "red", "bleu", "3"}, 1},
        {{"scheme", "red", "square"}, 2},
        {{"scheme", "nothing", "triadic"}, 1},
    };
    for (const auto& [args, status] : cases) {
        const auto r = pmx(args);
        EXPECT_EQ(r.status, status) << testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(one_line(r.err)) << r.err;
    }
}

TEST(PmxScheme, WritesTheSchemeOrSaysAGreyHasNoHue) {
    // rebeccapurple is 102, 51, 153, and the scheme's first line is the base colour itself.
    const auto r = pmx({"scheme", "rebeccapurple", "Triadic"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string want;
    const auto scheme = pm::css::Scheme(pm::css::FromRgb8({102, 51, 153}), pm::css::SchemeKind::Triadic);
    ASSERT_TRUE(scheme);
    for (const auto& c : *scheme) want += pm::css::HexOf(pm::css::ToRgb8(c)) + "\n";
    EXPECT_EQ(r.out, want);
    EXPECT_EQ(r.out.substr(0, 8), "#663399\n");
    // A grey has no hue, so a complementary scheme fails with status 1 and the filled kNoHueKey
    // message.
    const auto grey = pmx({"scheme", "#808080", "complementary"});
    EXPECT_EQ(grey.status, 1);
    // The words of the Mixer window's key, in English.
    EXPECT_NE(grey.err.find(pm::Filled(pm::kNoHueKey, "#808080", "complementary")), std::string::npos) << grey.err;
    EXPECT_NE(grey.err.find("'#808080' is achromatic: it has no hue for a complementary scheme (monochrome gives "
                            "its greys)"),
              std::string::npos)
        << grey.err;
    // Monochrome works on a grey, and --json gives an array of forms objects.
    const auto mono = pmx({"scheme", "#808080", "monochrome", "--json"});
    EXPECT_EQ(mono.status, 0);
    EXPECT_EQ(mono.out.front(), '[');
    EXPECT_NE(mono.out.find("\"hex\":\"#"), std::string::npos);
}

TEST(PmxCss, BatchWritesOneLinePerLineAndFailsAtTheEndForBadOnes) {
    // CR LF is accepted, a bad name and an empty line each get an error line, and the last line is
    // read without a final newline. The failures give status 1 and one line on standard error.
    const auto r = pmx({"css", "--batch"}, "red\r\nnot-a-colour\n\n#ff8000");
    EXPECT_EQ(r.status, 1);
    std::string red, orange;
    for (const auto& f : pm::css::FormsOf({255, 0, 0})) red += (red.empty() ? "" : ";") + f;
    for (const auto& f : pm::css::FormsOf({255, 128, 0})) orange += (orange.empty() ? "" : ";") + f;
    EXPECT_EQ(r.out, red + "\nerror: unknown color name \"not-a-colour\"\nerror: empty color text\n" + orange + "\n");
    EXPECT_TRUE(one_line(r.err)) << r.err;
    const auto good = pmx({"css", "--batch"}, "red\n");
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, red + "\n");
}

TEST(PmxCss, BadTextIsOneAndBadUsageIsTwo) {
    // An unreadable text is a failed command (1). A missing text, an operand given with --batch
    // and "convert css" with no text are command-line errors (2).
    const auto bad = pmx({"css", "rgb(1 2)"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("bad colour: rgb(): expected 3 components, found 2"), std::string::npos) << bad.err;
    EXPECT_TRUE(one_line(bad.err));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"css"}, {"css", "--batch", "red"}, {"convert", "css"}}) {
        const auto r = pmx(args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_TRUE(one_line(r.err)) << r.err;
    }
}

// After "--" a text that starts with "-" is a colour text, not an option;
// --dark picks the second colour of light-dark() in css, its batch and
// convert css alike.
TEST(PmxCss, DashDashAndDark) {
    const auto link = pmx({"css", "--", "-webkit-link"});
    EXPECT_EQ(link.status, 1);
    EXPECT_NE(link.err.find("bad colour: depends on the page: \"-webkit-link\""), std::string::npos) << link.err;
    // After "--", "--json" is read as a colour text, so no unknown-option error appears.
    EXPECT_EQ(pmx({"css", "--", "--json"}).err.find("unknown option"), std::string::npos);
    EXPECT_EQ(pmx({"css", "--json", "--", "red"}).out, pmx({"css", "--json", "red"}).out);
    // where takes no operands, so "x" after "--" is still a command-line error.
    EXPECT_EQ(pmx({"where", "--", "x"}).status, 2);
    EXPECT_EQ(pmx({"expand", "--", "-%r-", "rgb", "1", "2", "3"}).out, "-1-\n");

    const std::string both = "light-dark(#010203, #040506)";
    EXPECT_EQ(pmx({"css", both}).out, css_lines({1, 2, 3}));
    EXPECT_EQ(pmx({"css", "--dark", both}).out, css_lines({4, 5, 6}));
    // --dark works the same in batch mode, giving the second colour's output line.
    EXPECT_EQ(pmx({"css", "--batch", "--dark"}, both + "\n").out, pmx({"css", "--batch"}, "#040506\n").out);
    EXPECT_EQ(pmx({"convert", "--dark", "css", both}).out, pmx({"convert", "rgb", "4", "5", "6"}).out);
    EXPECT_EQ(pmx({"convert", "css", both}).out, pmx({"convert", "rgb", "1", "2", "3"}).out);
}

TEST(PmxConvert, CssTextConvertsAsItsRgbColour) {
    // An hsl() text converts exactly like the rgb triple it maps to.
    EXPECT_EQ(pmx({"convert", "css", "hsl(30 100% 50%)"}).out, pmx({"convert", "rgb", "255", "128", "0"}).out);
    EXPECT_EQ(pmx({"convert", "css", "color(display-p3", "1", "0", "0)"}).out,
              pmx({"convert", "rgb", "255", "11", "12"}).out);
    // A hex text of two digits is refused with the list of allowed lengths.
    const auto bad = pmx({"convert", "css", "#12"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("a hex color has 3, 4, 6 or 8 digits"), std::string::npos) << bad.err;
}

}  // namespace

namespace {

// Everything before the first newline, or the whole text when it has none.
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(PmxStatus, EveryFailureIsOneLineWithItsStatus) {
    // ESC [ 31 m: a control sequence that must come back escaped, never raw.
    const std::string esc = "\x1b[31m";
    // 70 characters, more than the 60 that a shown input keeps.
    const std::string long_word(70, 'w');
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;  // first line of standard error
    } cases[] = {
        {{}, 2, "pmx: no command given (see pmx --help)"},
        {{"frobnicate"}, 2, "pmx: unknown command 'frobnicate' (see pmx --help)"},
        {{"--bogus", "counters"}, 2, "pmx: unknown option '--bogus' (see pmx counters --help)"},
        {{"convert", "rgb", "1", "2", "3", "--bogus"}, 2, "pmx: unknown option '--bogus' (see pmx convert --help)"},
        {{"convert", "rgb", "1", "2"}, 2, "pmx: rgb takes 3 values, got 2 (see pmx convert --help)"},
        {{"convert", "lab", "1", "2", "3"},
         1,
         "pmx: bad colour: unknown format 'lab' (expected rgb, hex, hsv, cmy or cmyk)"},
        {{"convert", "rgb", "1", "2", "256"}, 1, "pmx: bad colour: B value 256 is out of range 0..255"},
        {{"notations", "hex", "GG", "0", "0"},
         1,
         "pmx: bad colour: 'GG' is not a hexadecimal channel (one or two digits)"},
        {{"convert", "--batch", "rgb"},
         2,
         "pmx: --batch reads its colours from standard input, not from operands (see pmx convert --help)"},
        {{"--dir", "", "counters"}, 2, "pmx: --dir needs a folder, not an empty name (see pmx counters --help)"},
        {{"--dir"}, 2, "pmx: --dir needs a value (see pmx --help)"},
        {{"templates"},
         2,
         "pmx: templates needs one of: list, add, replace, delete, reindex, empty (see pmx templates --help)"},
        {{"colors", "frob"}, 2, "pmx: unknown command 'colors frob' (see pmx colors --help)"},
        {{"templates", "add", "x"},
         2,
         "pmx: missing operands: pmx templates add NAME TEXT (see pmx templates add --help)"},
        {{"templates", "add", "a", "b", "c"},
         2,
         "pmx: templates add takes at most 2 operands (NAME TEXT), got 3 (see pmx templates add --help)"},
        {{"counters", "x"}, 2, "pmx: counters takes no operands, got 1 (see pmx counters --help)"},
        {{"templates", "delete", "x"},
         2,
         "pmx: POS must be a record position (0, 1, ...), not 'x' (see pmx templates delete --help)"},
        {{"help", "nope"}, 2, "pmx: unknown command 'nope' (see pmx --help)"},
        // Input is never copied raw: controls and bad UTF-8 escaped, long input cut.
        {{esc}, 2, "pmx: unknown command '\\x1b[31m' (see pmx --help)"},
        {{"convert", "rgb", "1\xff", "2", "3"}, 1, "pmx: bad colour: '1\\xff' is not a decimal integer"},
        {{"convert", "lab\n", "1", "2", "3"},
         1,
         "pmx: bad colour: unknown format 'lab\\x0a' (expected rgb, hex, hsv, cmy or cmyk)"},
        {{long_word}, 2, "pmx: unknown command '" + long_word.substr(0, 60) + "\u2026' (see pmx --help)"},
    };
    // Standard error must equal the expected line plus its newline exactly, for every case.
    for (const auto& c : cases) {
        const auto r = pmx(c.args);
        EXPECT_EQ(r.status, c.status) << testing::PrintToString(c.args);
        EXPECT_EQ(r.err, c.err + "\n") << testing::PrintToString(c.args);
    }
}

TEST(PmxStatus, ProgramFolderMustBeKnownForTheStores) {
    std::istringstream in;
    std::ostringstream out, err;
    // A program folder that could not be found: an empty path and the system's reason.
    const pm::cli::ProgramFolder unknown{"", "/proc/self/exe: No such file or directory"};
    // Store commands need the folder and fail with status 1, passing on the reason. convert needs
    // no folder and succeeds.
    EXPECT_EQ(pm::cli::Run({"templates", "list"}, in, out, err, unknown), 1);
    EXPECT_EQ(err.str(),
              "pmx: cannot find the program folder (/proc/self/exe: No such file or directory); name one with --dir\n");
    std::ostringstream out2, err2;
    EXPECT_EQ(pm::cli::Run({"convert", "rgb", "1", "2", "3"}, in, out2, err2, unknown), 0);
    EXPECT_EQ(err2.str(), "");

    // A link that does not exist gives an empty path and an error carrying the system's text.
    const auto missing = pm::cli::FolderOfExecutableLink("/nonexistent/exe");
    EXPECT_EQ(missing.path, "");
    EXPECT_NE(missing.error.find("No such file or directory"), std::string::npos) << missing.error;
    // The link's target is resolved through further links to the real file.
    const pm::test::TempDir tmp;
    const fs::path& dir = tmp.path();
    fs::create_directories(dir / "real");
    spit(dir / "real" / "pmx", "");
    fs::create_symlink(dir / "real" / "pmx", dir / "hop");
    // exe points to hop, which points to real/pmx, so the folder is the canonical real folder.
    fs::create_symlink(dir / "hop", dir / "exe");
    EXPECT_EQ(pm::cli::FolderOfExecutableLink((dir / "exe").string()).path, fs::canonical(dir / "real").string());
}

// Standard streams on real descriptors, as pmx_main sets them up.
Result pmx_on_fds(const std::vector<std::string>& args, int in_fd, int out_fd) {
    // Input and output go through FdBuf on real descriptors. Standard output is not captured, so
    // `out` is returned empty, while standard error stays in memory.
    pm::cli::FdBuf in_buf(in_fd), out_buf(out_fd);
    std::istream in(&in_buf);
    std::ostream out(&out_buf);
    std::ostringstream err;
    const int status = pm::cli::Run(args, in, out, err, "/nonexistent");
    return {status, {}, err.str()};
}

TEST(PmxStatus, WriteAndReadErrorsFailWithTheSystemsReason) {
    // Every write to /dev/full fails with ENOSPC. Reading the directory "/" as input fails with
    // EISDIR.
    const int full = ::open("/dev/full", O_WRONLY);
    const int root = ::open("/", O_RDONLY);
    const int null_in = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(full, 0);
    ASSERT_GE(root, 0);
    struct Case {
        std::vector<std::string> args;
        int in, out;
        std::string err;
    } cases[] = {
        {{"convert", "rgb", "1", "2", "3"}, null_in, full, "pmx: cannot write output: No space left on device\n"},
        {{"--help"}, null_in, full, "pmx: cannot write output: No space left on device\n"},
        {{"convert", "--batch"}, root, full, "pmx: cannot read input: Is a directory\n"},
        {{"convert", "--batch", "--json"}, root, full, "pmx: cannot read input: Is a directory\n"},
        // A bad colour is reported, not the output error that follows it.
        {{"convert", "lab", "1", "2", "3"},
         null_in,
         full,
         "pmx: bad colour: unknown format 'lab' (expected rgb, hex, hsv, cmy or cmyk)\n"},
    };
    for (const auto& c : cases) {
        const auto r = pmx_on_fds(c.args, c.in, c.out);
        EXPECT_EQ(r.status, 1) << testing::PrintToString(c.args);
        EXPECT_EQ(r.err, c.err) << testing::PrintToString(c.args);
    }
    ::close(full);
    ::close(root);
    ::close(null_in);
}

TEST(PmxStatus, BadBatchLinesAreEscapedAndCountedInOneLine) {
    // ESC comes back as \x1b, and the 80 nines are cut to 60 plus an ellipsis.
    const auto r = pmx({"convert", "--batch"}, "rgb \x1b 0 0\nrgb 1 2 3\nhsv " + std::string(80, '9') + " 0 0\n");
    EXPECT_EQ(r.status, 1);
    // rgb 1 2 3 has hue 60 × (4 + (1 − 2)/2) = 210 and saturation (3 − 1)/3 = 66.7%, printed as
    // 67.
    EXPECT_EQ(r.out,
              "error: '\\x1b' is not a decimal integer\n1,2,3;01,02,03;210,67,3;100,99,99;67,33,0,99\n"
              "error: H value " +
                  std::string(60, '9') + "\u2026 is out of range 0..360\n");
    // The failed lines are counted in one summary line on standard error.
    EXPECT_EQ(r.err, "pmx: 2 of 3 lines were not colours\n");
}

TEST(PmxShownInput, EscapesControlsAndBadUtf8AndCutsLongText) {
    const struct {
        std::string in, shown;
    } cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},  // valid UTF-8 stays
        {"a\tb\x7f", "a\\x09b\\x7f"},    // controls
        {"\xC2\x9B"
         "2J",
         "\\xc2\\x9b2J"},            // a C1 control (CSI)
        {"\xff\xC3", "\\xff\\xc3"},  // invalid and cut sequences
        {"a\xE2\x80\xAE"
         "b\xE2\x81\xA6"
         "c\xE2\x80\xAA\xE2\x81\xA9",
         "a\\u202eb\\u2066c\\u202a\\u2069"},                       // bidirectional overrides and isolates
        {"\xE2\x80\xA9\xE2\x80\xAF", "\xE2\x80\xA9\xE2\x80\xAF"},  // their neighbours stay
        {std::string(60, 'x'), std::string(60, 'x')},
        {std::string(59, 'x') + "\xC3\xA9\xC3\xA9", std::string(59, 'x') + "\xC3\xA9\u2026"},  // counts characters
    };
    // Valid UTF-8 is kept, while controls and bad bytes become \xNN. The cut is counted in
    // characters: 59 x and two é make 61 characters, so 60 are kept and an ellipsis added.
    for (const auto& c : cases) EXPECT_EQ(pm::ShownInput(c.in), c.shown) << c.in;
}

TEST(PmxHelp, EveryCommandHasHelpThreeWays) {
    for (const auto& c : pm::cli::Commands()) {
        const std::string words(c.words);
        std::vector<std::string> args;
        // Splits the command words on spaces. `next` is capped at the text's length, so "templates
        // add" gives "templates" and "add", and the loop ends when `at` passes the end.
        for (std::size_t at = 0, next; at <= words.size(); at = next + 1) {
            next = std::min(words.find(' ', at), words.size());
            args.push_back(words.substr(at, next - at));
        }
        auto flag = args;
        flag.push_back("--help");
        auto via_help = args;
        via_help.insert(via_help.begin(), "help");
        const auto a = pmx(flag), b = pmx(via_help);
        EXPECT_EQ(a.status, 0) << words;
        EXPECT_EQ(b.status, 0) << words;
        // "Usage: pmx " is 11 characters, so the prefix compared is exactly that text plus the
        // command words.
        EXPECT_EQ(first_line(a.out).substr(0, 11 + words.size()), "Usage: pmx " + words) << words;
        EXPECT_NE(a.out.find(std::string(c.summary)), std::string::npos) << words;
        // "X --help", "help X" and HelpText(X) must give identical text.
        EXPECT_EQ(a.out, b.out) << words;
        EXPECT_EQ(a.out, pm::cli::HelpText(words));
    }
    const auto top = pmx({"--help"});
    // "pmx help" with no command gives the top-level help.
    EXPECT_EQ(top.out, pmx({"help"}).out);
    for (const char* text : {"Exit status:", "  0  all went well", "  1  the command failed", "  2  the command line"})
        EXPECT_NE(top.out.find(text), std::string::npos) << text;
}

TEST(PmxHelp, VersionComesFromTheProject) {
    const auto r = pmx({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string("pmx ") + PIGMENTA_VERSION + "\n");
}

TEST(PmxJson, ConvertNotationsExpandCounters) {
    // With --json a grey's hue is null rather than NAN, and --json may come before the colour
    // values.
    EXPECT_EQ(
        pmx({"convert", "rgb", "255", "128", "0", "--json"}).out,
        "{\"rgb\":[255,128,0],\"hex\":\"FF8000\",\"hsv\":[30,100,255],\"cmy\":[0,50,100],\"cmyk\":[0,50,100,0]}\n");
    // --json anywhere after the command words; a grey has no hue.
    const std::string grey = "{\"rgb\":[128,128,128],\"hex\":\"808080\",\"hsv\":[null,0,128],";
    EXPECT_EQ(pmx({"convert", "--json", "rgb", "128", "128", "128"}).out.substr(0, grey.size()), grey);
    const auto n = pmx({"notations", "rgb", "255", "128", "0", "--json"}).out;
    EXPECT_EQ(n.substr(0, 47), "{\"Delphi\":\"$000080FF\",\"C / C++\":\"0x000080FF\",\"V");
    // The expanded text is escaped as JSON: quotes become \" and the tab becomes \t.
    EXPECT_EQ(pmx({"expand", "\"%R\"\t", "rgb", "255", "0", "0", "--json"}).out, "{\"text\":\"\\\"FF\\\"\\t\"}\n");
    // In batch JSON a bad line becomes an object with an error key, on its own line.
    const auto b = pmx({"convert", "--batch", "--json"}, "rgb 0 0 0\nnope 1 2 3\n");
    EXPECT_EQ(b.status, 1);
    EXPECT_EQ(b.out.substr(b.out.find('\n') + 1),
              "{\"error\":\"unknown format 'nope' (expected rgb, hex, hsv, cmy or cmyk)\"}\n");
}

// Stored names and templates reach the terminal as text only: an imported
// name that sets the title and clears the screen, a template that writes the
// clipboard (OSC 52), BS, a C1 CSI and a bidirectional override are all
// shown escaped, each field the same in both lists.
TEST_F(PmxStores, ListsEscapeEveryControlAndOverride) {
    const struct {
        std::string stored, shown;
    } cases[] = {
        {"\x1b]0;title\x07\x1b[2J", "\\x1b]0;title\\x07\\x1b[2J"},
        {"\x1b]52;c;aGk=\x1b\\", "\\x1b]52;c;aGk=\\x1b\\\\"},
        {"ab\bc\x7f", "ab\\x08c\\x7f"},
        {"\xC2\x9B"
         "2J",
         "\\xc2\\x9b2J"},
        {"evil\xE2\x80\xAEtxt.exe", "evil\\u202etxt.exe"},
        {"Caf\xE9 \x81", "Caf\xC3\xA9 \\xc2\\x81"},  // 8-bit text read as Windows-1252, as the window shows it
        {"tab\tback\\slash", "tab\\tback\\\\slash"},
    };
    for (const auto& c : cases) {
        // Each stored text is written both as the name and as the template text or description.
        // The colour line has a stamp field, "x".
        spit(dir / "database" / "templates.pmr", "1|" + c.stored + "|" + c.stored + "\r\n");
        spit(dir / "database" / "colors.pmr", "2|" + c.stored + "|" + c.stored + "|001|002|003|x\r\n");
        // Templates list id, name and text; colours list id, name, channels and description, each
        // field escaped the same way.
        EXPECT_EQ(run({"templates", "list"}).out, "1\t" + c.shown + "\t" + c.shown + "\n") << c.stored;
        EXPECT_EQ(run({"colors", "list"}).out, "2\t" + c.shown + "\t001\t002\t003\t" + c.shown + "\n") << c.stored;
    }
}

// A script gets as a refusal what the windows drop as it is typed.
TEST_F(PmxStores, AddRefusesControlCharactersInNames) {
    // Control characters are refused in template and colour names alike, with status 1.
    for (const std::string name : {"a\x1b[2J", "tab\there", "c1\xC2\x9B"}) {
        const auto r = run({"colors", "add", name, "", "rgb", "1", "2", "3"});
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_EQ(r.err, "pmx: the name must not contain control characters\n") << name;
        EXPECT_EQ(run({"templates", "add", name, "%r"}).status, 1) << name;
    }
    // The description is checked the same way, with a message naming it.
    EXPECT_EQ(run({"colors", "add", "ok", "desc\x07", "rgb", "1", "2", "3"}).err,
              "pmx: the description must not contain control characters\n");
    // None of the refused adds wrote a byte to either file.
    EXPECT_EQ(slurp(dir / "database" / "colors.pmr") + slurp(dir / "database" / "templates.pmr"), "");
}

TEST_F(PmxStores, ListsEscapeTheirFieldsAndJsonKeepsThem) {
    // "abc" is not a number, so it is kept as an id text.
    spit(dir / "database" / "templates.pmr", "7|Tab\there|C:\\x\\%R\r\nabc|Odd id|x\r\n");
    spit(dir / "database" / "colors.pmr", "3|Sky\\blue|Desc\there|135|006|235|05.03.2004 14:07:09\r\n");
    // In the plain list a tab is written \t and a backslash \\, so a field never breaks the
    // tab-separated columns.
    EXPECT_EQ(run({"templates", "list"}).out, "7\tTab\\there\tC:\\\\x\\\\%R\nabc\tOdd id\tx\n");
    EXPECT_EQ(run({"colors", "list"}).out, "3\tSky\\\\blue\t135\t006\t235\tDesc\\there\n");
    // JSON gives numeric ids as numbers and other ids as strings, and keeps the position of each
    // record.
    EXPECT_EQ(run({"templates", "list", "--json"}).out,
              "[{\"position\":0,\"id\":7,\"name\":\"Tab\\there\",\"template\":\"C:\\\\x\\\\%R\"},"
              "{\"position\":1,\"id\":\"abc\",\"name\":\"Odd id\",\"template\":\"x\"}]\n");
    // Channel text "006" becomes the number 6, and the stamp appears only in the JSON form.
    EXPECT_EQ(run({"colors", "list", "--json"}).out,
              "[{\"position\":0,\"id\":3,\"name\":\"Sky\\\\blue\",\"description\":\"Desc\\there\",\"red\":135,"
              "\"green\":6,\"blue\":235,\"stamp\":\"05.03.2004 14:07:09\"}]\n");
    // No indexes.ini exists, so every counter reads 0.
    EXPECT_EQ(run({"counters", "--json"}).out,
              "{\"templates\":{\"next\":0,\"total\":0},\"colors\":{\"next\":0,\"total\":0}}\n");
}

}  // namespace

namespace {

TEST_F(PmxStores, FileErrorsGiveTheSystemsReason) {
    // Without the database folder a read reports "Cannot open" and Empty reports "Cannot create",
    // each with the file name and the system's reason.
    fs::remove_all(dir / "database");
    const auto records = (dir / "database" / "templates.pmr").string();
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"templates", "list"}, "pmx: Cannot open file " + records + ": No such file or directory\n"},
        {{"templates", "empty"}, "pmx: Cannot create file " + records + ": No such file or directory\n"},
    };
    for (const auto& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.status, 1) << testing::PrintToString(c.args);
        EXPECT_EQ(r.err, c.err);
    }
}

}  // namespace

#include "colour/contrast.h"

namespace {

// The same test as one_line: exactly one line ending in a newline.
bool single_line(const std::string& s) { return !s.empty() && s.find('\n') == s.size() - 1; }

TEST(PmxContrast, FiveLinesAndTheSuggestion) {
    const auto r = pmx({"contrast", "#777", "white"});
    EXPECT_EQ(r.status, 0);
    // 4.47 is below the 4.5 that WCAG AA needs for normal text but above the 3 for large text. It
    // is below both AAA levels, 7 and 4.5.
    EXPECT_EQ(r.out, "ratio: 4.47\nAA normal: fail\nAA large: pass\nAAA normal: fail\nAAA large: fail\n");
    const auto s = pmx({"contrast", "--suggest", "#777", "white"});
    // The suggested colour is built with the library's Suggest and written as lower-case hex.
    const auto want = pm::contrast::Suggest({0x77, 0x77, 0x77}, {255, 255, 255});
    ASSERT_TRUE(want.has_value());
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", want->r, want->g, want->b);
    EXPECT_EQ(s.out, r.out + "suggest: " + hex + "\n");
    // For red on blue Suggest finds nothing, and the extra line says none.
    EXPECT_EQ(pmx({"contrast", "--suggest", "red", "blue"}).out.substr(r.out.size()), "suggest: none\n");
    EXPECT_EQ(pmx({"contrast", "black", "rgb(255 255 255)"}).out.substr(0, 13), "ratio: 21.00\n");
}

TEST(PmxContrast, JsonCarriesTheUnroundedRatio) {
    const auto r = pmx({"contrast", "--json", "#777", "white"});
    EXPECT_EQ(r.status, 0);
    const double ratio = pm::contrast::Ratio({0x77, 0x77, 0x77}, {255, 255, 255});
    const auto at = r.out.find("{\"ratio\": ");
    ASSERT_EQ(at, 0u) << r.out;
    // `{"ratio": ` is 10 characters, so the number starts at index 10 and must equal the unrounded
    // Ratio.
    EXPECT_EQ(std::stod(r.out.substr(10)), ratio);
    EXPECT_NE(r.out.find("\"aa_normal\": false, \"aa_large\": true, \"aaa_normal\": false, \"aaa_large\": false}\n"),
              std::string::npos)
        << r.out;
    // Without --suggest the object has no suggest key.
    EXPECT_EQ(r.out.find("suggest"), std::string::npos);
    const auto none = pmx({"contrast", "--json", "--suggest", "red", "blue"});
    EXPECT_NE(none.out.find(", \"suggest\": null}\n"), std::string::npos) << none.out;
    const auto same = pmx({"contrast", "--json", "--suggest", "black", "white"});
    // Black on white already passes, so the suggestion is black itself.
    EXPECT_NE(same.out.find(", \"suggest\": \"#000000\"}\n"), std::string::npos) << same.out;
}

TEST(PmxContrast, BadColourIsOneAndBadUsageIsTwo) {
    // A misspelt colour name exits 1. Too few or too many colours exit 2.
    const auto bad = pmx({"contrast", "#777", "whit"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err.rfind("pmx: bad colour: ", 0), 0u) << bad.err;
    EXPECT_TRUE(single_line(bad.err)) << bad.err;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"contrast"}, {"contrast", "red"}, {"contrast", "red", "blue", "green"}}) {
        const auto r = pmx(args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_TRUE(single_line(r.err)) << r.err;
    }
}

}  // namespace

#include "store/palette.h"
#include "store/record_store.h"

namespace {

TEST_F(PmxStores, ColorsExportToStandardOutputAndFile) {
    EXPECT_EQ(run({"colors", "add", "Sky", "Page header", "rgb", "135", "206", "235"}).status, 0);
    EXPECT_EQ(run({"colors", "add", "Dark", "", "hex", "7", "0", "a"}).status, 0);
    // Location with the folder and no clock: reading the file needs neither.
    const auto records = pm::store::LoadColours({dir, {}});
    for (const char* name : {"gpl", "css", "json", "ase"}) {
        // The expected output is the palette module's own export of what the store holds.
        const std::string want = pm::palette::Export(records, *pm::palette::FormatNamed(name));
        const auto r = run({"colors", "export", name});
        EXPECT_EQ(r.status, 0) << name;
        EXPECT_EQ(r.out, want) << name;
        const auto file = dir / (std::string("out.") + name);
        // With a file name the palette goes to that file and nothing to standard output.
        EXPECT_EQ(run({"colors", "export", name, file.string()}).out, "");
        EXPECT_EQ(slurp(file), want) << name;
    }
    const auto bad = run({"colors", "export", "aco"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(one_line(bad.err)) << bad.err;
    // A file in folders that do not exist cannot be written, so the command fails with 1.
    const auto unwritable = run({"colors", "export", "gpl", (dir / "no" / "such" / "x.gpl").string()});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_TRUE(one_line(unwritable.err)) << unwritable.err;
}

}  // namespace

namespace {

TEST_F(PmxStores, ColorsExportEmptyImportGivesTheColoursBack) {
    EXPECT_EQ(run({"colors", "add", "Sky Blue", "Page header", "rgb", "135", "206", "235"}).status, 0);
    EXPECT_EQ(run({"colors", "add", "Dark", "", "hex", "7", "0", "a"}).status, 0);
    // The colours before export, to compare with what each import gives back.
    const auto before = pm::store::LoadColours({dir, {}});
    for (const char* name : {"gpl", "css", "json", "ase"}) {
        const auto file = dir / (std::string("p.") + name);
        ASSERT_EQ(run({"colors", "export", name, file.string()}).status, 0) << name;
        ASSERT_EQ(run({"colors", "empty"}).status, 0);
        const auto r = run({"colors", "import", file.string()});
        EXPECT_EQ(r.status, 0) << name << r.err;
        const auto after = pm::store::LoadColours({dir, {}});
        ASSERT_EQ(after.size(), before.size()) << name;
        for (std::size_t i = 0; i < before.size(); ++i) {
            // After Empty the Next Index is 0 again, so the imported ids are 0, 1, ...
            EXPECT_EQ(after[i].id, std::to_string(i)) << name;
            // The css format gives back names as slugs.
            EXPECT_EQ(after[i].name, std::string(name) == "css" ? pm::palette::Slug(before[i].name) : before[i].name);
            // Only the css and json round trips are checked for descriptions.
            if (std::string(name) == "css" || std::string(name) == "json") {
                EXPECT_EQ(after[i].description, before[i].description) << name;
            }
            // The channels are texts, so + joins the three three-digit values, and this compares
            // all three channels at once.
            EXPECT_EQ(after[i].r + after[i].g + after[i].b, before[i].r + before[i].g + before[i].b) << name;
        }
        // Two colours were imported after the reset, so Next Index and Total are both 2.
        EXPECT_EQ(run({"counters"}).out, "templates next 0\ntemplates total 0\ncolors next 2\ncolors total 2\n");
        ASSERT_EQ(run({"colors", "empty"}).status, 0);
        // Re-adding the original colours restores the store for the next format.
        for (const auto& c : before)
            ASSERT_EQ(run({"colors", "add", c.name, c.description, "rgb", c.r, c.g, c.b}).status, 0);
    }
}

TEST_F(PmxStores, ColorsImportRefusesWithoutAddingAnything) {
    EXPECT_EQ(run({"colors", "add", "Sky", "", "rgb", "1", "2", "3"}).status, 0);
    const std::string before = slurp(dir / "database" / "colors.pmr") + slurp(dir / "indexes.ini");
    spit(dir / "bad.txt", "red\nblue\nnot a colour\n");
    // A third line that is not a colour, a missing file and a folder each refuse the whole import.
    const std::pair<fs::path, const char*> cases[] = {
        {dir / "bad.txt", "not a palette: line 3 is not a colour"},
        {dir / "missing.gpl", "No such file or directory"},
        {dir / "database", "Is a directory"},
    };
    for (const auto& [file, says] : cases) {
        const auto r = run({"colors", "import", file.string()});
        EXPECT_EQ(r.status, 1) << file;
        EXPECT_TRUE(one_line(r.err)) << r.err;
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
    }
    // Both files are byte for byte as before, so a refused import added nothing.
    EXPECT_EQ(slurp(dir / "database" / "colors.pmr") + slurp(dir / "indexes.ini"), before);
    // import without a file is a command-line error.
    EXPECT_EQ(run({"colors", "import"}).status, 2);
}

TEST_F(PmxStores, ColorsImportSaysHowManyPropertiesItSkipped) {
    // --bs-primary-rgb (a comma list) and --bs-gap (a length) are not colours, so two properties
    // are skipped.
    spit(dir / "theme.css", ":root{--bs-blue:#0d6efd;--bs-primary-rgb:13, 110, 253;--bs-gap:4px;--bs-red:#dc3545}");
    const auto r = run({"colors", "import", (dir / "theme.css").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2 colours added, 2 properties that are not colours skipped\n");
    const auto added = pm::store::LoadColours({dir, {}});
    ASSERT_EQ(added.size(), 2u);
    // The name loses its leading "--". #dc3545 is 220, 53, 69, stored as 220, 053 and 069.
    EXPECT_EQ(added[1].name + added[1].r + added[1].g + added[1].b, "bs-red220053069");
    spit(dir / "plain.css", "--a: red;\n");
    // Nothing was skipped and no alpha was dropped, so nothing is printed.
    EXPECT_EQ(run({"colors", "import", (dir / "plain.css").string()}).out, "");
}

TEST_F(PmxStores, ColorsImportSaysOnceThatTransparencyIsDropped) {
    spit(dir / "glass.txt", "#ff000080 Glass\nrgb(0 0 255 / 0.25) Sea\n#00ff00 Grass\n");
    const auto r = run({"colors", "import", (dir / "glass.txt").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    // Two of the three colours had alpha below 1, and one line reports both.
    EXPECT_EQ(r.out, "Transparency dropped from 2 colours: custom colours are opaque\n");
    spit(dir / "both.css", "--a: #ff000080; --b: 4px; --c: blue;");
    EXPECT_EQ(run({"colors", "import", (dir / "both.css").string()}).out,
              "2 colours added, 1 properties that are not colours skipped\n"
              "Transparency dropped from 1 colours: custom colours are opaque\n");
    const auto added = pm::store::LoadColours({dir, {}});
    // Three colours from the first import and two from the second.
    ASSERT_EQ(added.size(), 5u);
    // #ff000080 keeps its channels and loses only the alpha; the name comes from the text after
    // the colour.
    EXPECT_EQ(added[0].name + added[0].r + added[0].g + added[0].b, "Glass255000000");
}

// The colours themselves are checked against the reference in vision_oracle.
TEST(PmxVision, FourLinesJsonBatchAndSeverity) {
    const auto r = pmx({"vision", "#3366cc"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "protan: #2872d0\ndeutan: #0064ca\ntritan: #007e8f\nachroma: #6b6b6b\n");
    // Separate words are joined back into one colour text, so this matches the single-word form.
    EXPECT_EQ(pmx({"vision", "rgb(51", "102", "204)"}).out, r.out);  // the words are one text
    EXPECT_EQ(pmx({"vision", "--json", "#3366cc"}).out,
              "{\"protan\":\"#2872d0\",\"deutan\":\"#0064ca\",\"tritan\":\"#007e8f\",\"achroma\":\"#6b6b6b\"}\n");
    // Severity 0 leaves protan, deutan and tritan equal to the input, while achroma still gives
    // its grey.
    EXPECT_EQ(pmx({"vision", "--severity", "0", "#3366cc"}).out,
              "protan: #3366cc\ndeutan: #3366cc\ntritan: #3366cc\nachroma: #6b6b6b\n");
    const auto batch = pmx({"vision", "--batch"}, "#3366cc\r\nnot a colour\nred\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out.substr(0, 33), "#2872d0;#0064ca;#007e8f;#6b6b6b\ne");
    // The last batch line is red's four results, joined by ";".
    EXPECT_EQ(batch.out.substr(batch.out.rfind('\n', batch.out.size() - 2) + 1), "#6d5f00;#a39000;#ff000f;#7f7f7f\n");
    EXPECT_TRUE(single_line(batch.err)) << batch.err;
    // A severity of 1.5 or a non-number, an operand with --batch and a missing colour are
    // command-line errors.
    for (const auto& args : std::vector<std::vector<std::string>>{{"vision", "--severity", "1.5", "red"},
                                                                  {"vision", "--severity", "x", "red"},
                                                                  {"vision", "--batch", "red"},
                                                                  {"vision"}})
        EXPECT_EQ(pmx(args).status, 2) << testing::PrintToString(args);
    EXPECT_EQ(pmx({"vision", "whit"}).status, 1);
}

TEST(PmxContrast, ApcaLineAndJsonKey) {
    const auto plain = pmx({"contrast", "#888", "white"});
    const auto r = pmx({"contrast", "--apca", "#888", "white"});
    // --apca only adds one line after the usual five.
    EXPECT_EQ(r.out, plain.out + "APCA Lc: 63.1\n");
    // With the colours in the other order of lightness the Lc value is negative.
    EXPECT_EQ(pmx({"contrast", "--apca", "white", "#3366cc"}).out.substr(plain.out.size()), "APCA Lc: -81.6\n");
    const auto json = pmx({"contrast", "--apca", "--json", "#888", "white"});
    const auto at = json.out.find(", \"apca\": ");
    ASSERT_NE(at, std::string::npos) << json.out;
    // `, "apca": ` is 10 characters long, and JSON carries the unrounded value.
    EXPECT_NEAR(std::stod(json.out.substr(at + 10)), 63.056469930209424, 1e-9);
}

TEST_F(PmxStores, ColorsCheckListsConfusablePairs) {
    EXPECT_EQ(run({"colors", "check"}).out, "");  // no colours, no pairs
    spit(dir / "p.txt", "#ff0000 red\n#0000ff blue\n#6d5f00 olive\n#0101fe blue 2\n#a39000 mustard\n");
    ASSERT_EQ(run({"colors", "import", (dir / "p.txt").string()}).status, 0);
    const auto r = run({"colors", "check"});
    EXPECT_EQ(r.status, 0);
    // Each pair gives the vision type, the two positions and the difference. Here positions 0 and
    // 2 are the pair for protan and 0 and 4 for deutan.
    EXPECT_EQ(r.out, "protan\t0\t2\t1.0\ndeutan\t0\t4\t0.9\n");
    EXPECT_EQ(run({"colors", "check", "--json"}).out,
              "[{\"type\":\"protan\",\"first\":0,\"second\":2,\"delta\":1.0},"
              "{\"type\":\"deutan\",\"first\":0,\"second\":4,\"delta\":0.9}]\n");
    // Severity 0 changes no colour, so no pair is close enough to list, while 2 is refused.
    EXPECT_EQ(run({"colors", "check", "--severity", "0"}).out, "");
    EXPECT_EQ(run({"colors", "check", "--severity", "2"}).status, 2);
}

}  // namespace

namespace {

// A chroma whose square overflows once hung every road a colour text takes:
// pmx css and --batch, pmx contrast and a palette import of such a line.
TEST_F(PmxStores, HugeChromaEndsEverywhere) {
    const std::string hostile = "oklab(0.5 1e155 0)";
    pm::css::Rgb8 mapped;
    ASSERT_TRUE(pm::css::Parse(hostile, mapped));
    // The expected forms come from the colour Parse maps the text to, so every command must give
    // those same results.
    const auto forms = pm::css::FormsOf(mapped);
    std::string joined;
    for (const auto& f : forms) joined += (joined.empty() ? "" : ";") + f;

    const auto one = pmx({"css", hostile});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out.substr(0, 13), "hex: " + forms[0] + "\n");
    // Four lines in, four lines out, status 0: even values near the double's maximum convert.
    const auto batch = pmx({"css", "--batch"}, "red\n" + hostile + "\noklch(0.5 1e308 1e300deg)\nblue\n");
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(std::count(batch.out.begin(), batch.out.end(), '\n'), 4);
    EXPECT_NE(batch.out.find("\n" + joined + "\n"), std::string::npos);
    EXPECT_EQ(pmx({"contrast", "--suggest", hostile, "lab(50 1e300 -1e300)"}).status, 0);

    spit(dir / "hot.txt", hostile + " Hot\x1b[2J pink\nlch(1e308 1e308 1e308) Far\nred Red\n");
    const auto r = run({"colors", "import", (dir / "hot.txt").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto stored = pm::store::LoadColours({dir, {}});
    ASSERT_EQ(stored.size(), 3u);
    // Only the ESC character is dropped from the name; "[2J" stays as text.
    EXPECT_EQ(stored[0].name, "Hot[2J pink");  // the control is gone, as when typed
    // The stored channels are turned back into hex and must equal the first form of the parsed
    // colour.
    EXPECT_EQ(pm::css::HexOf({static_cast<std::uint8_t>(std::stoi(stored[0].r)),
                              static_cast<std::uint8_t>(std::stoi(stored[0].g)),
                              static_cast<std::uint8_t>(std::stoi(stored[0].b))}),
              forms[0]);
}

}  // namespace
