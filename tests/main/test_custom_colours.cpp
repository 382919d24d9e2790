/*
 * Tests the main window's custom colour list: adding through the name window, deleting, replacing,
 * using a row as the current colour, reloading after the database tools, adding at the same time
 * as a pmx process, and palette export and import. The fixture registers main, custom and tools in
 * windows() and fixes the clock, so each written record carries kStamp and whole files can be
 * compared. A store line reads id|name|description|r|g|b|stamp, with three-digit channels and
 * \r\n. indexes.ini holds database/custom, the next id, and totals/custom, the record count. seams
 * answers message boxes and the file dialog from queued answers and records what was shown.
 */
#include "main/unit_main.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "controls/umEdit.h"
#include "gui/qt_text.h"
#include "gui/windows.h"
#include "main/unit_custom.h"
#include "store/palette.h"
#include "store/record_store.h"
#include "store/unit_base.h"
#include "tests/support/fake_seams.h"
#include "tests/support/program_folder.h"

namespace {

using pm::gui::MsgAnswer;
using pm::gui::MsgButtons;
using pm::gui::MsgIcon;

// 3 July 2004, 14:05:09
std::tm FixedTime() {
    // The year is stored as an offset from 1900 and the month counts from zero, as std::tm
    // requires.
    std::tm t{};
    t.tm_year = 2004 - 1900;
    t.tm_mon = 6;
    t.tm_mday = 3;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    return t;
}

// The stamp text each record written under FixedTime must carry: day.month.year, then
// hours:minutes:seconds.
const char* const kStamp = "03.07.2004 14:05:09";

class CustomColours : public testing::Test {
protected:
    pm::test::ProgramFolder folder;
    pm::test::FakeSeams seams;
    Tpmx_main main;
    // Both windows are parented to main.
    Tpmx_custom custom{&main};
    Tpmx_base tools{&main};

    void SetUp() override {
        auto& w = pm::gui::windows();
        w.pmx_main = &main;
        w.pmx_custom = &custom;
        w.pmx_base = &tools;
        // The clock is replaced so written records carry a known stamp.
        main.CustomClock = FixedTime;
    }
    // Clears the registry so no window pointer outlives the fixture members it names.
    void TearDown() override { pm::gui::windows() = {}; }

    void SetColour(int r, int g, int b) {
        main.ConvertColors({std::to_string(r), std::to_string(g), std::to_string(b)}, 1);
    }
    // Writes the store file, then reloads the list from it.
    void Load(const std::string& colours) {
        folder.Write("database/colors.pmr", colours);
        main.FillCustom();
    }
    // Gives the six column texts of a row (id, name, r, g, b, description), or an empty list when
    // the row does not exist.
    QStringList Row(int i) const {
        QStringList texts;
        const QTreeWidgetItem* item = main.PB_List->topLevelItem(i);
        if (!item) return texts;
        for (int c = 0; c < 6; ++c) texts << item->text(c);
        return texts;
    }
    void Select(int row) { main.PB_List->topLevelItem(row)->setSelected(true); }
    // Presses Add and answers the name window with `answer` run on it.
    void Add(const std::function<void()>& answer) {
        // The zero timer is queued before the click, so answer runs once the click's event
        // processing reaches it, while the name window is open. answer is captured by reference,
        // so this relies on the click running an event loop before Add returns.
        QTimer::singleShot(0, &custom, [&] { answer(); });
        main.PB_Add->click();
    }
    void AddNamed(const char* name, const char* description) {
        Add([&] {
            custom.CC_Name->setText(QLatin1String(name));
            custom.CC_Desc->setText(QLatin1String(description));
            custom.CC_Ok->click();
        });
    }
};

// A fresh store gives id 0 and both counters become 1. The swatch in column 1 must show the colour
// in Normal and Selected modes alike, no row stays selected, and ColourRecords mirrors the list.
TEST_F(CustomColours, AddingSkyToAFreshStoreWritesTheLineTheCountersAndTheRow) {
    SetColour(135, 206, 235);
    AddNamed("Sky", "light blue");

    EXPECT_EQ(folder.Read(folder.colours()), std::string("0|Sky|light blue|135|206|235|") + kStamp + "\r\n");
    EXPECT_EQ(folder.Counter("database", "custom"), 1);
    EXPECT_EQ(folder.Counter("totals", "custom"), 1);
    ASSERT_EQ(main.PB_List->topLevelItemCount(), 1);
    EXPECT_EQ(Row(0), (QStringList{QStringLiteral("0"), QStringLiteral("Sky"), QStringLiteral("135"),
                                   QStringLiteral("206"), QStringLiteral("235"), QStringLiteral("light blue")}));
    const QIcon swatch = main.PB_List->topLevelItem(0)->icon(1);
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected})
        EXPECT_EQ(swatch.pixmap(QSize(16, 12), mode).toImage().pixelColor(8, 6), QColor(135, 206, 235));
    EXPECT_TRUE(main.PB_List->selectedItems().isEmpty());
    ASSERT_EQ(main.ColourRecords.size(), 1u);
    EXPECT_EQ(main.ColourRecords[0].name, "Sky");
    EXPECT_TRUE(seams.messages.shown.isEmpty());
}

// Channels are padded to three digits (7 gives 007, 0 gives 000, 99 gives 099). An empty
// description still keeps its empty field between the bars.
TEST_F(CustomColours, ChannelsBelowOneHundredKeepTheirLeadingZeros) {
    SetColour(7, 0, 99);
    AddNamed("Dark", "");
    EXPECT_EQ(folder.Read(folder.colours()), std::string("0|Dark||007|000|099|") + kStamp + "\r\n");
    EXPECT_EQ(Row(0).mid(2, 3), (QStringList{QStringLiteral("007"), QStringLiteral("000"), QStringLiteral("099")}));
}

// Cancel and closing the window both add nothing. The file stays byte for byte the same and
// indexes.ini is never created, so no counter is touched.
TEST_F(CustomColours, CancelAndTheTitleBarCloseAddNothing) {
    folder.Write("database/colors.pmr", "0|Sky|x|135|206|235|01.01.2004 00:00:00\r\n");
    main.FillCustom();
    const std::string before = folder.Read(folder.colours());
    Add([&] {
        custom.CC_Name->setText(QStringLiteral("Nope"));
        custom.CC_Cancel->click();
    });
    Add([&] {
        custom.CC_Name->setText(QStringLiteral("Nope"));
        custom.close();
    });
    EXPECT_EQ(folder.Read(folder.colours()), before);
    EXPECT_FALSE(std::filesystem::exists(folder.indexes()));
    EXPECT_EQ(main.PB_List->topLevelItemCount(), 1);
}

// Characters are inserted one at a time as typing would, and each typed bar is dropped, so "a|b"
// is stored as "ab" and no field can split a record.
TEST_F(CustomColours, BarsTypedIntoTheNameWindowNeverReachTheFile) {
    SetColour(1, 2, 3);
    Add([&] {
        for (const char* ch : {"a", "|", "b"}) custom.CC_Name->insert(QLatin1String(ch));
        custom.CC_Desc->insert(QStringLiteral("x|y"));
        custom.CC_Ok->click();
    });
    EXPECT_EQ(folder.Read(folder.colours()), std::string("0|ab|xy|001|002|003|") + kStamp + "\r\n");
}

// The only record has id 5, with a next id of 6. Deleting it after Yes truncates the file to zero
// bytes and sets the total to 0, but the next id stays 6, so the following add gets id 6, not 0.
TEST_F(CustomColours, DeletingTheOnlyRecordLeavesAnEmptyFileAndKeepsTheNextId) {
    Load("5|Sky|light blue|135|206|235|03.07.2004 14:05:09\r\n");
    folder.SetCounter("database", "custom", 6);
    folder.SetCounter("totals", "custom", 1);
    Select(0);
    seams.messages.answers = {MsgAnswer::Yes};
    main.PB_Delete->click();

    ASSERT_EQ(seams.messages.shown.size(), 1);
    const auto& question = seams.messages.shown.front();
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.caption, QStringLiteral("Confirm"));
    EXPECT_EQ(question.text, QStringLiteral("Are you sure that you want to delete selected color?"));
    EXPECT_EQ(std::filesystem::file_size(folder.colours()), 0u);
    EXPECT_EQ(folder.Counter("totals", "custom"), 0);
    EXPECT_EQ(folder.Counter("database", "custom"), 6);
    EXPECT_EQ(main.PB_List->topLevelItemCount(), 0);
    EXPECT_TRUE(main.ColourRecords.empty());

    SetColour(0, 0, 0);
    AddNamed("Next", "");
    EXPECT_EQ(Row(0).first(), QStringLiteral("6"));
}

// Answering No leaves the file as it was and creates no indexes.ini.
TEST_F(CustomColours, DeleteAnsweredNoKeepsTheRecord) {
    const std::string line = "5|Sky|light blue|135|206|235|03.07.2004 14:05:09\r\n";
    Load(line);
    Select(0);
    seams.messages.answers = {MsgAnswer::No};
    main.PB_Delete->click();
    EXPECT_EQ(folder.Read(folder.colours()), line);
    EXPECT_FALSE(std::filesystem::exists(folder.indexes()));
}

// Replace on row 1 changes only the channels and the stamp. Id 7, the raw name and description
// bytes, and the record's place between its neighbours stay. No question is asked, no counter is
// written, and the selection is cleared.
TEST_F(CustomColours, ReplaceKeepsIdNameDescriptionAndPlace) {
    // The name of the middle record is Windows-1252 ("Grün"): kept byte for byte.
    Load(
        "0|Sky|light blue|135|206|235|01.01.2004 00:00:00\r\n"
        "7|Gr\xfcn|leaf, \xab"
        "dark\xbb|000|100|000|01.01.2004 00:00:00\r\n"
        "9|Red||255|000|000|01.01.2004 00:00:00\r\n");
    SetColour(1, 20, 255);
    Select(1);
    main.PB_Edit->click();

    EXPECT_TRUE(seams.messages.shown.isEmpty());  // no question
    EXPECT_EQ(folder.Read(folder.colours()), std::string("0|Sky|light blue|135|206|235|01.01.2004 00:00:00\r\n"
                                                         "7|Gr\xfcn|leaf, \xab"
                                                         "dark\xbb|001|020|255|") +
                                                 kStamp +
                                                 "\r\n"
                                                 "9|Red||255|000|000|01.01.2004 00:00:00\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.indexes()));
    EXPECT_EQ(Row(1).mid(2, 3), (QStringList{QStringLiteral("001"), QStringLiteral("020"), QStringLiteral("255")}));
    EXPECT_TRUE(main.PB_List->selectedItems().isEmpty());
}

// Use on a black row must set every field to 0 even though the current colour was different. The
// hue label shows [NAN], and the CMYK black channel shows [100].
TEST_F(CustomColours, UseOnABlackRowMakesBlackTheCurrentColour) {
    SetColour(255, 128, 0);
    Load("0|Black||000|000|000|01.01.2004 00:00:00\r\n");
    Select(0);
    main.PB_Up->click();

    EXPECT_TRUE(seams.messages.shown.isEmpty());
    for (TumNumberEdit* field : {main.CE_RgbH_R, main.CE_RgbH_G, main.CE_RgbH_B}) {
        EXPECT_EQ(field->text(), QStringLiteral("0"));
        EXPECT_EQ(field->Value(), 0);
    }
    EXPECT_EQ(main.CC_RgbDec_R->text(), QStringLiteral("[000]"));
    EXPECT_EQ(main.CC_RgbHex_G->text(), QStringLiteral("[00]"));
    EXPECT_EQ(main.CC_Hsv_H->text(), QStringLiteral("[NAN]"));
    EXPECT_EQ(main.CC_Cmyk_K->text(), QStringLiteral("[100]"));
    // ConversionLists[0] holds the decimal channels as text.
    EXPECT_EQ(main.ConversionLists[0], (pm::ColourList{"0", "0", "0"}));
}

TEST_F(CustomColours, UseTakesTheRowsChannelsIntoTheCurrentColour) {
    Load("4|Sky|Page header|135|206|235|05.03.2004 14:07:09\r\n");
    Select(0);
    main.PB_Up->click();
    EXPECT_EQ(main.CE_RgbH_R->Value(), 135);
    EXPECT_EQ(main.CE_RgbH_B->text(), QStringLiteral("EB"));
    EXPECT_EQ(main.CC_RgbDec_G->text(), QStringLiteral("[206]"));
    // ConversionLists[1] holds the hex channels: 135, 206 and 235 give 87, CE and EB.
    EXPECT_EQ(main.ConversionLists[1], (pm::ColourList{"87", "CE", "EB"}));
}

// A short or hand-edited line is still listed. Missing columns are empty and bad text is shown as
// it stands. Use then stops at the first field that is not an integer and reports it.
TEST_F(CustomColours, AHandEditedShortLineIsListedWithEmptyColumnsAndUseReportsTheConversion) {
    Load(
        "1|Full|d|010|020|030|01.01.2004 00:00:00\r\n"
        "2|Short\r\n"
        "3|Odd|x|040|abc|060|01.01.2004 00:00:00\r\n");
    ASSERT_EQ(main.PB_List->topLevelItemCount(), 3);
    EXPECT_EQ(Row(1),
              (QStringList{QStringLiteral("2"), QStringLiteral("Short"), QString(), QString(), QString(), QString()}));
    // Missing channels read as 0, as everywhere else: a black swatch.
    EXPECT_EQ(main.PB_List->topLevelItem(1)->icon(1).pixmap(QSize(16, 12)).toImage().pixelColor(8, 6), QColor(0, 0, 0));
    EXPECT_EQ(Row(2)[3], QStringLiteral("abc"));

    SetColour(1, 2, 3);
    Select(2);
    main.PB_Up->click();
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(seams.messages.shown[0].text, QStringLiteral("'abc' is not a valid integer value"));
    // 0x28 is 40, the row's red channel, which is written before the bad green field stops the
    // use.
    EXPECT_EQ(main.CE_RgbH_R->Value(), 0x28);  // written before the bad field
    EXPECT_NE(main.CE_RgbH_B->Value(), 60);    // never reached

    main.PB_List->clearSelection();
    Select(1);
    main.PB_Up->click();
    ASSERT_EQ(seams.messages.shown.size(), 2);
    EXPECT_EQ(seams.messages.shown[1].text, QStringLiteral("'' is not a valid integer value"));
}

// With no row selected, none of the three buttons acts. The fallback Yes would answer any
// question, so an empty message list shows that none was even asked.
TEST_F(CustomColours, WithoutASelectionTheButtonsDoNothing) {
    const std::string line = "0|Sky|light blue|135|206|235|01.01.2004 00:00:00\r\n";
    Load(line);
    SetColour(9, 9, 9);
    seams.messages.fallback = MsgAnswer::Yes;
    main.PB_Up->click();
    main.PB_Edit->click();
    main.PB_Delete->click();
    EXPECT_TRUE(seams.messages.shown.isEmpty());
    EXPECT_EQ(folder.Read(folder.colours()), line);
    EXPECT_EQ(main.CC_RgbDec_R->text(), QStringLiteral("[009]"));
}

// The store is emptied behind the list, and each button is tried on a stale selection of row 1.
// Each is refused with a message naming colors.pmr, the file stays empty, and the list is reloaded
// as empty. The body reloads two records before each press.
TEST_F(CustomColours, AStaleSelectionAfterEmptyIsRefusedAndTheListReloaded) {
    const pm::store::Location at{folder.dir(), {}};
    for (const auto& press : std::initializer_list<std::function<void()>>{
             [&] { main.PB_Edit->click(); }, [&] { main.PB_Delete->click(); }, [&] { main.PB_Up->click(); }}) {
        Load("0|Sky|a|135|206|235|01.01.2004 00:00:00\r\n1|Red|b|255|000|000|01.01.2004 00:00:00\r\n");
        pm::store::Empty(at, pm::store::Store::Colors);  // as the database tools would
        seams.messages.shown.clear();
        seams.messages.answers = {MsgAnswer::Yes};
        Select(1);
        press();
        EXPECT_EQ(std::filesystem::file_size(folder.colours()), 0u);
        ASSERT_FALSE(seams.messages.shown.isEmpty());
        EXPECT_TRUE(seams.messages.shown.back().text.contains(QStringLiteral("colors.pmr")));
        EXPECT_EQ(main.PB_List->topLevelItemCount(), 0);
        EXPECT_TRUE(main.ColourRecords.empty());
    }
}

// The file is changed behind the list, so position 1 now holds id 5 instead of id 1. Replace must
// see the difference, leave the file as edited, report once and reload the list.
TEST_F(CustomColours, ARowWhoseRecordChangedInTheFileIsNotReplaced) {
    Load("0|Sky|a|135|206|235|01.01.2004 00:00:00\r\n1|Red|b|255|000|000|01.01.2004 00:00:00\r\n");
    // Edited behind the list: position 1 now holds another colour.
    const std::string edited =
        "0|Sky|a|135|206|235|01.01.2004 00:00:00\r\n5|Blue|c|000|000|255|01.01.2004 00:00:00\r\n";
    folder.Write("database/colors.pmr", edited);
    SetColour(1, 1, 1);
    Select(1);
    main.PB_Edit->click();
    EXPECT_EQ(folder.Read(folder.colours()), edited);
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(Row(1).first(), QStringLiteral("5"));  // reloaded
}

// The window and a pmx process adding colours to one store at the same time.
TEST_F(CustomColours, TheWindowAndPmxAddingAtOnceLoseNothing) {
    // Paths are single-quoted so spaces survive the shell. || exit 1 ends the loop at the first
    // failed add, so the exit status reports it.
    const std::string script = "for i in $(seq 100); do '" PM_PMX_PATH "' --dir '" + folder.dir().string() +
                               "' colors add p$i '' rgb 1 2 3 || exit 1; done";
    const char* argv[] = {"sh", "-c", script.c_str(), nullptr};
    pid_t pmx = -1;
    // The child inherits this process's environment; posix_spawn returns 0 on success.
    ASSERT_EQ(::posix_spawn(&pmx, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
    SetColour(1, 2, 3);
    // The window adds w0 to w99 while the shell adds p1 to p100. Distinct ids and names, a total
    // of 200 and a next id of 200 show that neither side overwrote or reused the other's work.
    for (int i = 0; i < 100; ++i) AddNamed(("w" + std::to_string(i)).c_str(), "");
    int status = 0;
    ASSERT_EQ(::waitpid(pmx, &status, 0), pmx);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(seams.messages.shown.isEmpty());

    const auto records = pm::store::LoadColours(pm::store::Location{folder.dir(), {}});
    std::set<std::string> ids, names;
    for (const auto& r : records) {
        ids.insert(r.id);
        names.insert(r.name);
    }
    EXPECT_EQ(records.size(), 200u);
    EXPECT_EQ(ids.size(), 200u);
    EXPECT_EQ(names.size(), 200u);
    EXPECT_EQ(folder.Counter("database", "custom"), 200);
    EXPECT_EQ(folder.Counter("totals", "custom"), 200);
}

// The database tools are opened from SB_Database and driven by a zero timer. Reindex renumbers ids
// 0 and 4 to 1 and 2, and closing reloads the list. A cleared store closed from the title bar must
// reload to an empty list too.
TEST_F(CustomColours, ClosingTheDatabaseToolsReloadsTheList) {
    Load("0|Sky|a|135|206|235|01.01.2004 00:00:00\r\n4|Red|b|255|000|000|01.01.2004 00:00:00\r\n");
    QTimer::singleShot(0, &tools, [&] {
        tools.DS_Color_Reindex->click();
        tools.DS_Close->click();
    });
    main.SB_Database->click();
    EXPECT_EQ(Row(0).first(), QStringLiteral("1"));
    EXPECT_EQ(Row(1).first(), QStringLiteral("2"));

    seams.messages.answers = {MsgAnswer::Yes};
    QTimer::singleShot(0, &tools, [&] {
        tools.DS_Color_Clear->click();
        tools.close();
    });
    main.SB_Database->click();
    EXPECT_EQ(main.PB_List->topLevelItemCount(), 0);
    EXPECT_TRUE(main.ColourRecords.empty());
}

// With the colour file removed, FillCustom throws StoreError and the list stays empty. A later add
// reports the path and creates neither the store file nor indexes.ini.
TEST_F(CustomColours, AMissingColourFileIsReportedAndNothingIsWritten) {
    std::filesystem::remove(folder.colours());
    EXPECT_THROW(main.FillCustom(), pm::store::StoreError);
    EXPECT_EQ(main.PB_List->topLevelItemCount(), 0);

    SetColour(1, 2, 3);
    AddNamed("Lost", "");
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_TRUE(seams.messages.shown[0].text.contains(QStringLiteral("colors.pmr")));
    EXPECT_FALSE(std::filesystem::exists(folder.colours()));
    EXPECT_FALSE(std::filesystem::exists(folder.indexes()));
}

// ---- palette files ----

TEST_F(CustomColours, ExportWritesTheStoreInTheChosenFormatAndItReadsBack) {
    // For each filter index 0 to 3, a path without an extension gets that filter's extension. The
    // content must equal palette::Export for that format and read back as two colours.
    Load(
        "4|Sky Blue|Page header|135|206|235|05.03.2004 14:07:09\r\n"
        "9|Gr\xC3\xBCn||007|128|000|05.03.2004 14:07:09\r\n");
    const auto records = pm::store::LoadColours(pm::gui::Stores());
    const char* const extensions[] = {".gpl", ".css", ".json", ".ase"};
    for (int filter = 0; filter < 4; ++filter) {
        // No extension typed: the chosen filter's format and extension.
        const std::filesystem::path base = folder.dir() / ("out" + std::to_string(filter));
        seams.fileDialog.answer = {pm::gui::ToQ(base.string()), filter};
        main.PB_Export->click();
        const std::filesystem::path written = base.string() + extensions[filter];
        ASSERT_TRUE(std::filesystem::exists(written)) << written;
        const std::string content = folder.Read(written);
        EXPECT_EQ(content, pm::palette::Export(records, static_cast<pm::palette::Format>(filter))) << written;
        const auto back = pm::palette::Read(content).colours;
        ASSERT_EQ(back.size(), 2u) << written;
        for (std::size_t i = 0; i < 2; ++i) {
            // Filter 1 writes CSS, whose names come back as Slug of the record name; other formats
            // keep the name.
            const std::string name = filter == 1 ? pm::palette::Slug(records[i].name) : records[i].name;
            EXPECT_EQ(back[i].name, name) << written;
            // Channels are compared as integers, so "007" and 7 compare equal.
            EXPECT_EQ(std::stoi(back[i].r), std::stoi(records[i].r)) << written;
            EXPECT_EQ(std::stoi(back[i].g), std::stoi(records[i].g)) << written;
            EXPECT_EQ(std::stoi(back[i].b), std::stoi(records[i].b)) << written;
        }
    }
    EXPECT_EQ(seams.fileDialog.lastCaption, QStringLiteral("Export Custom Colors"));
    EXPECT_EQ(seams.fileDialog.lastFilters,
              (QStringList{QStringLiteral("GIMP Palette (*.gpl)"), QStringLiteral("CSS Custom Properties (*.css)"),
                           QStringLiteral("JSON (*.json)"), QStringLiteral("Adobe Swatch Exchange (*.ase)")}));

    // A typed extension wins over the filter; a cancelled dialog writes nothing.
    seams.fileDialog.answer = {pm::gui::ToQ((folder.dir() / "typed.JSON").string()), 0};
    main.PB_Export->click();
    EXPECT_EQ(folder.Read(folder.dir() / "typed.JSON"), pm::palette::Export(records, pm::palette::Format::Json));
    seams.fileDialog.answer = {};
    main.PB_Export->click();
    EXPECT_TRUE(seams.messages.shown.isEmpty());

    // The extension added names a file the dialog did not ask about: asked
    // here, and kept on No.
    const std::filesystem::path kept = folder.dir() / "out0.gpl";
    folder.Write("out0.gpl", "mine");
    seams.fileDialog.answer = {pm::gui::ToQ((folder.dir() / "out0").string()), 0};
    seams.messages.answers = {pm::gui::MsgAnswer::No};
    main.PB_Export->click();
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(seams.messages.shown[0].buttons, pm::gui::MsgButtons::YesNo);
    EXPECT_EQ(seams.messages.shown[0].text,
              pm::gui::ToQ(kept.string()) + QStringLiteral(" already exists. Do you want to replace it?"));
    EXPECT_EQ(folder.Read(kept), "mine");
    seams.messages.answers = {pm::gui::MsgAnswer::Yes};
    main.PB_Export->click();
    EXPECT_EQ(folder.Read(kept), pm::palette::Export(records, pm::palette::Format::Gpl));
    seams.messages.shown.clear();

    // A folder that is not there is reported.
    seams.fileDialog.answer = {pm::gui::ToQ((folder.dir() / "gone" / "x.gpl").string()), 0};
    main.PB_Export->click();
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_TRUE(seams.messages.shown[0].text.contains(QStringLiteral("x.gpl")));
}

// The store starts with one record and a next id of 5. Importing three entries from a .txt file
// with GIMP content gives ids 5, 6 and 7, a next id of 8 and a total of 4. The unnamed second
// entry becomes "Color 2", and the bar in "A|B" is dropped.
TEST_F(CustomColours, ImportAddsEveryColourOfTheFileAndReloadsTheList) {
    Load("4|Sky|light blue|135|206|235|05.03.2004 14:07:09\r\n");
    folder.SetCounter("database", "custom", 5);
    folder.SetCounter("totals", "custom", 1);
    // The content decides the format, not the name.
    folder.Write("palette.txt", "GIMP Palette\nName: x\n#\n255 128   0\tOrange\n  0   0   0\t\n 10  20  30\tA|B\n");
    seams.fileDialog.answer = {pm::gui::ToQ((folder.dir() / "palette.txt").string()), 0};
    main.PB_Import->click();

    EXPECT_TRUE(seams.messages.shown.isEmpty());
    EXPECT_EQ(folder.Read(folder.colours()),
              std::string("4|Sky|light blue|135|206|235|05.03.2004 14:07:09\r\n") + "5|Orange||255|128|000|" + kStamp +
                  "\r\n" +                                       //
                  "6|Color 2||000|000|000|" + kStamp + "\r\n" +  //
                  "7|AB||010|020|030|" + kStamp + "\r\n");
    EXPECT_EQ(folder.Counter("database", "custom"), 8);
    EXPECT_EQ(folder.Counter("totals", "custom"), 4);
    ASSERT_EQ(main.PB_List->topLevelItemCount(), 4);
    EXPECT_EQ(Row(3), (QStringList{QStringLiteral("7"), QStringLiteral("AB"), QStringLiteral("010"),
                                   QStringLiteral("020"), QStringLiteral("030"), QString()}));
    EXPECT_EQ(seams.fileDialog.lastCaption, QStringLiteral("Import Custom Colors"));
    // The import dialog lists palette extensions first and all files last.
    EXPECT_EQ(seams.fileDialog.lastFilters.first(), QStringLiteral("Palette Files (*.gpl *.css *.json *.ase *.txt)"));
    EXPECT_EQ(seams.fileDialog.lastFilters.last(), QStringLiteral("All Files (*)"));
}

// Four custom properties yield two colours and two skipped properties. One information message
// reports both counts.
TEST_F(CustomColours, ImportSaysHowManyPropertiesWereSkipped) {
    Load("");
    folder.Write("theme.css", ":root { --brand: #ff8000; --gap: 4px; --ink: #000 !important; --rgb: 1, 2, 3 }\n");
    seams.fileDialog.answer = {pm::gui::ToQ((folder.dir() / "theme.css").string()), 0};
    main.PB_Import->click();
    ASSERT_EQ(main.PB_List->topLevelItemCount(), 2);
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(seams.messages.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(seams.messages.shown[0].caption, QStringLiteral("Import Custom Colors"));
    EXPECT_EQ(seams.messages.shown[0].text,
              QStringLiteral("2 colours added, 2 properties that are not colours skipped"));
}

// Each case gives exactly one critical message naming the path and the reason: contents that are
// not a palette, a missing file (checked twice, once for each part of the message) and a
// directory. The store file, the list and the missing indexes.ini stay as they were.
TEST_F(CustomColours, AFileThatIsNoPaletteIsRefusedAndAddsNothing) {
    const std::string before = "4|Sky|light blue|135|206|235|05.03.2004 14:07:09\r\n";
    Load(before);
    folder.Write("notes.gpl", "red\n<b>not</b> a colour\n");
    const struct {
        const char* file;
        const char* says;
    } cases[] = {{"notes.gpl", "not a palette"},
                 {"missing.ase", "cannot read"},
                 {"missing.ase", "No such file or directory"},
                 {".", "Is a directory"}};
    for (const auto& c : cases) {
        seams.messages.shown.clear();
        const QString path = pm::gui::ToQ((folder.dir() / c.file).string());
        seams.fileDialog.answer = {path, 0};
        main.PB_Import->click();
        ASSERT_EQ(seams.messages.shown.size(), 1) << c.file;
        EXPECT_EQ(seams.messages.shown[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(seams.messages.shown[0].text.contains(path)) << c.file;
        EXPECT_TRUE(seams.messages.shown[0].text.contains(QLatin1String(c.says))) << c.file;
        EXPECT_EQ(folder.Read(folder.colours()), before);
        EXPECT_EQ(main.PB_List->topLevelItemCount(), 1);
        EXPECT_FALSE(std::filesystem::exists(folder.indexes()));
    }
}

}  // namespace
