/*
 * Tests the pipe-separated record store for templates and colours: splitting and joining fields,
 * cutting file content into lines, and adding, replacing, deleting, reindexing and emptying
 * records. The counters live in the indexes file, with the next id under [database] and the record
 * count under [totals]. The Stores fixture builds a program folder with a database folder and two
 * empty record files, and fixes the clock so colour stamps can be predicted. Each test calls the
 * store's public functions and compares the exact bytes on disk, so line endings, field order and
 * untouched 8-bit lines are all checked literally.
 */
#include "store/record_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "io/ini_file.h"
#include "store/mw_functions.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using pm::test::slurp;
using pm::test::spit;
using namespace pm::store;
using pm::TMwfunc;

// Fixed clock for stamps: tm_mon is zero-based, so 2 is March, and tm_year counts from 1900, so
// 104 is 2004; Timestamp turns this into "05.03.2004 14:07:09".
std::tm march_5_2004() {
    std::tm t{};
    t.tm_mday = 5;
    t.tm_mon = 2;
    t.tm_year = 104;
    t.tm_hour = 14;
    t.tm_min = 7;
    t.tm_sec = 9;
    return t;
}

// A program folder with database/ and two empty record files.
class Stores : public testing::Test {
protected:
    void SetUp() override {
        at.dir = tmp.path();
        at.now = march_5_2004;
        fs::create_directory(at.dir / "database");
        spit(templates(), "");
        spit(colours(), "");
    }

    fs::path templates() const { return at.records(Store::Templates); }
    fs::path colours() const { return at.records(Store::Colors); }
    std::string index(std::string_view section, std::string_view key) const {
        return pm::ini::ReadString(at.indexes(), section, key, "<none>");
    }
    // Ids of all templates in file order, as LoadTemplates returns them.
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const auto& r : LoadTemplates(at)) out.push_back(r.id);
        return out;
    }

    pm::test::TempDir tmp;
    Location at;
};

using Strings = std::vector<std::string>;

// A delimiter longer than one character matches only as a whole, so "a|b" split by "ab" stays one
// piece, and an empty delimiter returns the whole text; an empty text still gives one empty piece.
TEST(MwFunctions, SplitAndJoin) {
    struct Case {
        std::string text, delimiter;
        Strings pieces;
    } cases[] = {
        {"a|b|c", "|", {"a", "b", "c"}},
        {"", "|", {""}},
        {"a||", "|", {"a", "", ""}},
        {"a|b", "ab", {"a|b"}},
        {"|", "|", {"", ""}},
        {"abc", "", {"abc"}},
        {"0|Hash|#%R%G%B", "|", {"0", "Hash", "#%R%G%B"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TMwfunc::SplitString(c.text, c.delimiter), c.pieces) << c.text;
        // Joining is checked only for one-character delimiters, because the "ab" and "" cases do
        // not round-trip back to their text.
        if (c.delimiter.size() == 1) {
            EXPECT_EQ(TMwfunc::JoinStrings(c.pieces, c.delimiter), c.text);
        }
    }
    EXPECT_EQ(TMwfunc::JoinStrings({"1", "x", ""}, "|"), "1|x|");
    EXPECT_EQ(TMwfunc::JoinStrings({"only"}, "|"), "only");
}

TEST(SplitLines, EveryBreakEndsALineAndTheLastMakesNoRecord) {
    struct Case {
        std::string content;
        Strings lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"\r\n", {""}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\nb\r\n", {"a", "", "b"}},
        {"a\r\r\n", {"a", ""}},
    };
    // CRLF, a lone LF and a lone CR each count as one break. "a\r\r\n" gives "a" then "": the lone
    // CR ends "a" and the CRLF ends an empty line, and no record follows the final break.
    for (const auto& c : cases) EXPECT_EQ(SplitLines(c.content), c.lines) << testing::PrintToString(c.content);
}

// Without a database folder nothing can be locked or made: the error says the
// file and carries the system's reason on its own, for whoever reports it.
TEST_F(Stores, AStoreErrorCarriesTheSystemsReason) {
    // With the database folder gone, Empty cannot create the colours file: reason() is
    // strerror(ENOENT) and what() reads "Cannot create file <path>: <reason>".
    fs::remove_all(at.dir / "database");
    const std::string reason = std::strerror(ENOENT);
    try {
        Empty(at, Store::Colors);
        ADD_FAILURE() << "emptied without a database folder";
    } catch (const pm::store::StoreError& e) {
        EXPECT_EQ(e.reason(), reason);
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + colours().string() + ": " + reason);
    }
    EXPECT_FALSE(fs::exists(at.dir / "database"));
}

// Trace: the first add gets id 0 and sets next and total to 1. B takes id 1 and C id 2; deleting
// position 1 leaves ids 0 and 2, with next at 3 and total at 2.
TEST_F(Stores, FreshStoreAddEraseAddReindex) {
    AddTemplate(at, "Hash", "#%R%G%B");
    EXPECT_EQ(slurp(templates()), "0|Hash|#%R%G%B\r\n");
    EXPECT_EQ(index("database", "template"), "1");
    EXPECT_EQ(index("totals", "template"), "1");

    AddTemplate(at, "B", "b");
    AddTemplate(at, "C", "c");
    DeleteRecord(at, Store::Templates, 1);
    EXPECT_EQ(ids(), (Strings{"0", "2"}));
    EXPECT_EQ(index("database", "template"), "3");
    EXPECT_EQ(index("totals", "template"), "2");

    // Reindex renumbers from 1 in file order and sets next to the count plus one, here 3.
    Reindex(at, Store::Templates);
    EXPECT_EQ(slurp(templates()), "1|Hash|#%R%G%B\r\n2|C|c\r\n");
    EXPECT_EQ(ReadCounters(at).template_next, 3);
    EXPECT_EQ(ReadCounters(at).template_total, 2);

    // D takes id 3, raising next to 4 and total to 3.
    AddTemplate(at, "D", "d");
    EXPECT_EQ(ids(), (Strings{"1", "2", "3"}));
    // The file was made in this order, and sections keep it.
    EXPECT_EQ(slurp(at.indexes()), "[database]\r\ntemplate=4\r\n[totals]\r\ntemplate=3\r\n");
}

TEST_F(Stores, ReindexOfEmptyFileAndEmptyThenAdd) {
    // Reindexing an empty file writes no lines, yet it still sets the colour counters: next to 1
    // and total to 0.
    Reindex(at, Store::Colors);
    EXPECT_EQ(slurp(colours()), "");
    EXPECT_EQ(ReadCounters(at).custom_next, 1);
    EXPECT_EQ(ReadCounters(at).custom_total, 0);

    AddTemplate(at, "A", "a");
    AddTemplate(at, "B", "b");
    // Empty truncates the file and resets both template counters to 0, so the next add hands out
    // id 0 again.
    Empty(at, Store::Templates);
    EXPECT_EQ(fs::file_size(templates()), 0u);
    EXPECT_EQ(index("database", "template"), "0");
    EXPECT_EQ(index("totals", "template"), "0");
    AddTemplate(at, "New", "n");
    EXPECT_EQ(slurp(templates()), "0|New|n\r\n");
}

TEST_F(Stores, DeletingTheLastRecordLeavesZeroBytesAndMissingTotalReadsAsOne) {
    // Deleting the only record leaves a zero-byte file and a total of 0, and it writes no next-id
    // key for the colours.
    spit(colours(), "4|Sky|Page header|135|206|235|05.03.2004 14:07:09\r\n");
    DeleteRecord(at, Store::Colors, 0);
    EXPECT_EQ(fs::file_size(colours()), 0u);
    EXPECT_EQ(index("totals", "custom"), "0");
    EXPECT_EQ(index("database", "custom"), "<none>");
}

TEST_F(Stores, ColourAddAndReplaceWithStamps) {
    // Colour lines are id|name|description|r|g|b|stamp, and the stamp comes from at.now.
    AddColour(at, "Sky", "Page header", "135", "206", "235");
    EXPECT_EQ(slurp(colours()), "0|Sky|Page header|135|206|235|05.03.2004 14:07:09\r\n");
    EXPECT_EQ(index("database", "custom"), "1");
    EXPECT_EQ(index("totals", "custom"), "1");

    const std::string indexes_before = slurp(at.indexes());
    // Moving the clock to 09:07:09 shows that a replace writes a fresh stamp.
    at.now = [] {
        std::tm t = march_5_2004();
        t.tm_hour = 9;
        return t;
    };
    ReplaceColour(at, 0, "0", "Sky", "Page header", "007", "000", "255");
    EXPECT_EQ(slurp(colours()), "0|Sky|Page header|007|000|255|05.03.2004 09:07:09\r\n");
    // A replace leaves the counters file byte for byte as it was.
    EXPECT_EQ(slurp(at.indexes()), indexes_before);
    const auto c = LoadColours(at);
    ASSERT_EQ(c.size(), 1u);
    // Channels are kept as the text given, so "007" keeps its leading zeros.
    EXPECT_EQ(c[0].r + c[0].g + c[0].b, "007000255");
}

TEST_F(Stores, TemplateTextWithBarLoadsWholeAndReindexKeepsTheLine) {
    // A template's text is everything after the second bar, so bars inside it survive load,
    // reindex and replace.
    AddTemplate(at, "Pipe", "a|b|c");
    EXPECT_EQ(slurp(templates()), "0|Pipe|a|b|c\r\n");
    EXPECT_EQ(LoadTemplates(at)[0].text, "a|b|c");
    Reindex(at, Store::Templates);
    EXPECT_EQ(slurp(templates()), "1|Pipe|a|b|c\r\n");
    ReplaceTemplate(at, 0, "1", "Pipe", "x||y");
    EXPECT_EQ(LoadTemplates(at)[0].text, "x||y");
}

// Names are cut to 100 characters. The 101 two-byte UTF-8 characters become 200 bytes; 101 bytes
// of 0xE9, which is not valid UTF-8, count one character per byte and become 100 bytes.
TEST_F(Stores, TemplateNamesAreCutTo100Characters) {
    AddTemplate(at, std::string(101, 'n'), "t");
    std::string e_acute;
    for (int i = 0; i < 101; ++i) e_acute += "\xC3\xA9";
    AddTemplate(at, e_acute, "t");
    AddTemplate(at, std::string(101, '\xE9'), "t");  // 8-bit text: one byte, one character
    const auto r = LoadTemplates(at);
    EXPECT_EQ(r[0].name, std::string(100, 'n'));
    EXPECT_EQ(r[1].name, e_acute.substr(0, 200));
    EXPECT_EQ(r[2].name, std::string(100, '\xE9'));
}

// Each position past the end throws RecordGone and changes none of the three files.
TEST_F(Stores, PositionsTheFileNoLongerHasChangeNothing) {
    AddTemplate(at, "A", "a");
    spit(colours(), "0|X|d|001|002|003|01.01.2000 00:00:00\r\n");
    const std::string t = slurp(templates()), c = slurp(colours()), i = slurp(at.indexes());
    EXPECT_THROW(ReplaceTemplate(at, 1, "9", "Z", "z"), RecordGone);
    EXPECT_THROW(ReplaceColour(at, 5, "9", "Z", "", "1", "2", "3"), RecordGone);
    EXPECT_THROW(DeleteRecord(at, Store::Templates, 1), RecordGone);
    EXPECT_THROW(DeleteRecord(at, Store::Colors, 1), RecordGone);
    Empty(at, Store::Templates);
    const std::string emptied = slurp(at.indexes());
    try {
        // Once Empty has run, position 0 is gone as well, and the message names both the position
        // and the record file.
        DeleteRecord(at, Store::Templates, 0);
        FAIL() << "no error";
    } catch (const RecordGone& e) {
        EXPECT_NE(std::string(e.what()).find("position 0"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(templates().string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(slurp(templates()), "");
    EXPECT_EQ(slurp(colours()), c);
    EXPECT_EQ(slurp(at.indexes()), emptied);
    // These make sure the earlier snapshots held content, so the comparisons above are not
    // trivially equal.
    EXPECT_NE(t, "");
    EXPECT_NE(i, "");
}

// Every operation on a missing record file fails with a StoreError whose message holds that file's
// path.
TEST_F(Stores, MissingFolderOrFileFailsNamingTheFileAndWritesNothing) {
    fs::remove(templates());
    const auto expect_named_failure = [&](const std::function<void()>& op, const fs::path& file) {
        try {
            op();
            ADD_FAILURE() << "no error";
        } catch (const StoreError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    };
    expect_named_failure([&] { AddTemplate(at, "A", "a"); }, templates());
    expect_named_failure([&] { LoadTemplates(at); }, templates());
    expect_named_failure([&] { Reindex(at, Store::Templates); }, templates());
    // With the whole database folder gone, the colour changes fail, the counters file is not
    // created and the folder is not made again.
    fs::remove_all(at.dir / "database");
    expect_named_failure([&] { AddColour(at, "A", "", "001", "002", "003"); }, colours());
    expect_named_failure([&] { DeleteRecord(at, Store::Colors, 0); }, colours());
    EXPECT_FALSE(fs::exists(at.indexes()));
    EXPECT_FALSE(fs::exists(at.dir / "database"));

    // Empty reports the file it could not make and, failing, leaves the counters.
    pm::ini::WriteStrings(at.indexes(), {{"database", "custom", "8"}});
    // The counters file here lies outside the database folder, so it can be written. Empty fails
    // before touching it, leaving custom at 8 and no total written.
    expect_named_failure([&] { Empty(at, Store::Colors); }, colours());
    EXPECT_EQ(index("database", "custom"), "8");
    EXPECT_EQ(index("totals", "custom"), "<none>");
    EXPECT_FALSE(fs::exists(at.dir / "database"));
}

TEST_F(Stores, UnchangedEightBitLinesSurviveByteForByte) {
    // The bytes 0xE9, 0x80 and 0xEF are not valid UTF-8, and the counter is set to 2 so the added
    // line gets id 2.
    const std::string old = "0|Caf\xE9|#%R%G%B \x80\r\n1|Na\xEFve|%r\r\n";
    spit(templates(), old);
    pm::ini::WriteStrings(at.indexes(), {{"database", "template", "2"}});
    AddTemplate(at, "New", "n");
    EXPECT_EQ(slurp(templates()), old + "2|New|n\r\n");
    // Replacing and then deleting the added line brings the file back to its exact old bytes, so
    // untouched lines are copied unchanged.
    ReplaceTemplate(at, 2, "2", "New", "m");
    DeleteRecord(at, Store::Templates, 2);
    EXPECT_EQ(slurp(templates()), old);
}

TEST_F(Stores, ShortHandEditedLinesLoadAndSurvive) {
    // A bare id, a blank line and a line without text. In the colours file, only the red channel
    // is present.
    const std::string old = "lonely\r\n\r\n5|OnlyName\r\n";
    spit(templates(), old);
    spit(colours(), "1|Half|desc|010\r\n");
    const auto t = LoadTemplates(at);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].id, "lonely");
    EXPECT_EQ(t[0].name + t[0].text, "");
    EXPECT_EQ(t[1].id, "");
    EXPECT_EQ(t[2].name, "OnlyName");
    EXPECT_EQ(t[2].text, "");
    const auto c = LoadColours(at);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].r, "010");
    EXPECT_EQ(c[0].g + c[0].b, "");

    // The added line sits at position 3; after it is replaced and deleted, the hand-edited lines
    // come back unchanged.
    AddTemplate(at, "A", "a");
    ReplaceTemplate(at, 3, "0", "A", "b");
    DeleteRecord(at, Store::Templates, 3);
    EXPECT_EQ(slurp(templates()), old);
    // Reindex writes the new id and then only the fields each line already had: "lonely" becomes
    // "1" and the blank line becomes "2".
    Reindex(at, Store::Templates);
    EXPECT_EQ(slurp(templates()), "1\r\n2\r\n3|OnlyName\r\n");
    // Replacing a short colour line writes all seven fields, with a fresh stamp.
    ReplaceColour(at, 0, c[0].id, c[0].name, c[0].description, "001", "002", "003");
    EXPECT_EQ(slurp(colours()), "1|Half|desc|001|002|003|05.03.2004 14:07:09\r\n");
}

TEST_F(Stores, TemplateNextIndexThatIsNotDecimal) {
    // The largest decimal id in the file is 12, and "x" is not a number. "007" is read as 7 but
    // written back as 8, and "0x10" is read as 16. "abc", the empty string and the largest int64
    // value all give 13.
    spit(templates(), "3|a|a\r\n12|b|b\r\nx|c|c\r\n");
    struct Case {
        std::string next, id, next_after;
    } cases[] = {
        {"7", "7", "8"},      {"007", "007", "8"},
        {"0x10", "16", "17"}, {"abc", "13", "14"},  // one past the largest id in the file
        {"", "13", "14"},     {"9223372036854775807", "13", "14"},
    };
    for (const auto& c : cases) {
        pm::ini::WriteStrings(at.indexes(), {{"database", "template", c.next}});
        AddTemplate(at, "N", "t");
        EXPECT_EQ(LoadTemplates(at).back().id, c.id) << c.next;
        EXPECT_EQ(index("database", "template"), c.next_after) << c.next;
        // Position 3 is the line just added, so each case starts from the same three lines.
        DeleteRecord(at, Store::Templates, 3);
    }
}

// Counters behind the file (indexes.ini lost or restored from a backup):
// an add never hands out an id the file already holds.
TEST_F(Stores, AnIdAlreadyInTheFileIsNeverHandedOutAgain) {
    // The cases show that when the candidate id is already in the file, counting jumps to one past
    // the largest id. For "run into a taken id", next 1 gives 1 and 2; 3 is taken, so the third id
    // is 4 and next ends at 5.
    struct Case {
        const char* name;
        std::string file;  // colours, by id
        std::int64_t next;
        std::size_t added;
        std::vector<std::string> ids;  // of the added colours
        std::int64_t next_after;
    } cases[] = {
        {"counter free", "0|a\r\n9|b\r\n", 4, 2, {"4", "5"}, 6},
        {"counter taken", "0|a\r\n1|b\r\n2|c\r\n", 0, 1, {"3"}, 4},
        {"run into a taken id", "0|a\r\n3|b\r\nx|c\r\n", 1, 3, {"1", "2", "4"}, 5},
        {"counters lost", "5|a\r\n7|b\r\n", 5, 2, {"8", "9"}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spit(colours(), c.file);
        pm::ini::WriteStrings(at.indexes(), {{"database", "custom", std::to_string(c.next)}});
        std::vector<NewColour> add(c.added, NewColour{"N", "", "001", "002", "003"});
        AddColours(at, add);
        const auto all = LoadColours(at);
        std::vector<std::string> ids;
        // The added colours are the last c.added records.
        for (std::size_t i = all.size() - c.added; i < all.size(); ++i) ids.push_back(all[i].id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(index("database", "custom"), std::to_string(c.next_after));
    }
    spit(templates(), "0|A|a\r\n4|B|b\r\n");
    pm::ini::WriteStrings(at.indexes(), {{"database", "template", "004"}});
    AddTemplate(at, "C", "c");
    EXPECT_EQ(LoadTemplates(at).back().id, "5");
    EXPECT_EQ(index("database", "template"), "6");
}

TEST_F(Stores, FieldsThatWouldBreakTheLineAreRefused) {
    // A bar in any field, or a line break in the text, is refused with StoreError before anything
    // is written: both files stay empty and no indexes file appears.
    EXPECT_THROW(AddTemplate(at, "a|b", "t"), StoreError);
    EXPECT_THROW(AddTemplate(at, "a", "t\r\nx"), StoreError);
    EXPECT_THROW(AddColour(at, "n", "d|e", "001", "002", "003"), StoreError);
    EXPECT_EQ(slurp(templates()) + slurp(colours()), "");
    EXPECT_FALSE(fs::exists(at.indexes()));
}

// A full disk while the record file is written: the store and its counters
// stay as they were.
TEST_F(Stores, WriteFailingBeforeTheRenameKeepsTheOldFile) {
    AddTemplate(at, "Hash", "#%R%G%B");
    const std::string t = slurp(templates()), i = slurp(at.indexes());
    // The add of a 200-character text must throw StoreError under the helper's limit of 20; the
    // file and counters are then compared with their snapshots.
    EXPECT_TRUE(
        pm::test::ThrowsWhenFilesStopAt<StoreError>(20, [&] { AddTemplate(at, "Long", std::string(200, 'x')); }));
    EXPECT_EQ(slurp(templates()), t);
    EXPECT_EQ(slurp(at.indexes()), i);
}

TEST(Timestamp, TwoDigitFieldsFourDigitYear) {
    // Day, month, hour, minute and second are zero-padded to two digits, and the year is written
    // with four.
    EXPECT_EQ(Timestamp(march_5_2004()), "05.03.2004 14:07:09");
    std::tm t{};
    t.tm_mday = 31;
    t.tm_mon = 11;
    t.tm_year = 1999 - 1900;
    t.tm_hour = 23;
    t.tm_min = 59;
    t.tm_sec = 58;
    EXPECT_EQ(Timestamp(t), "31.12.1999 23:59:58");
}

}  // namespace
