/*
 * Tests the database settings window Tpmx_base over a temporary program folder, with FakeSeams
 * recording every message box and supplying queued answers. Label2 and Label4 show the template
 * total and next number, and Label6 and Label8 the custom colour total and next. They are read
 * from the indexes file: section "totals" holds totals, section "database" the next numbers, under
 * the keys "template" and "custom". Reindex renumbers a store's records from 1 and sets next to
 * count + 1. Empty asks a Yes/No question and changes things only on Yes. The fixture's members
 * are built in order, so the folder and seams exist before the window is constructed.
 */
#include "store/unit_base.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/fake_seams.h"
#include "tests/support/program_folder.h"

namespace {

using pm::gui::MsgAnswer;
using pm::gui::MsgButtons;
using pm::gui::MsgIcon;

struct Counts {
    QString templTotal, templNext, colorTotal, colorNext;
};
// The labels are packed in the order total, next for templates, then the same for colours.
Counts Shown(const Tpmx_base& w) { return {w.Label2->text(), w.Label4->text(), w.Label6->text(), w.Label8->text()}; }

class DatabaseTools : public testing::Test {
protected:
    pm::test::ProgramFolder folder;
    pm::test::FakeSeams seams;
    Tpmx_base window;
};

TEST_F(DatabaseTools, LaysOutItsControlsAsDesigned) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Database Settings"));
    EXPECT_EQ(window.size(), QSize(407, 140));
    EXPECT_EQ(window.DS_Templ_Reindex->toolTip(), QStringLiteral("Reindex"));
    EXPECT_EQ(window.DS_Color_Clear->toolTip(), QStringLiteral("Empty"));
    EXPECT_FALSE(window.DS_Templ_Reindex->icon().isNull());
    // The translation decides its word: the shared "Cancel" key, English built in.
    EXPECT_EQ(window.DS_Close->text(), QStringLiteral("Cancel"));
    // QRect::right() is inclusive, so adding 1 gives the x of the right edge.
    EXPECT_EQ(window.Label2->geometry().right() + 1, 185);  // right edge at x 185
    EXPECT_TRUE(window.Label2->font().bold());
    for (const char* name : {"DS_Templ", "DS_Templ_Total", "Label2", "DS_Templ_Next", "Label4", "Shape1",
                             "DS_Templ_Reindex", "DS_Templ_Clear", "DS_Color", "DS_Color_Total", "Label6",
                             "DS_Color_Next", "Label8", "Shape2", "DS_Color_Reindex", "DS_Color_Clear", "DS_Close"})
        EXPECT_NE(window.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
}

TEST_F(DatabaseTools, OpeningWithoutIndexesShowsFourZerosAndCreatesNothing) {
    // A placeholder proves that showing overwrites the label rather than keeping it.
    window.Label2->setText(QStringLiteral("x"));
    window.show();
    const Counts c = Shown(window);
    EXPECT_EQ(c.templTotal, QStringLiteral("0"));
    EXPECT_EQ(c.templNext, QStringLiteral("0"));
    EXPECT_EQ(c.colorTotal, QStringLiteral("0"));
    EXPECT_EQ(c.colorNext, QStringLiteral("0"));
    EXPECT_FALSE(std::filesystem::exists(folder.indexes()));
    // Counting the directory's entries shows that reading counters on show creates no indexes file
    // or anything else.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.dir()), {}), 1);  // only database/
    window.DS_Close->click();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(DatabaseTools, EveryShowingReadsTheCountersAfresh) {
    folder.SetCounter("database", "template", 7);
    folder.SetCounter("totals", "template", 5);
    folder.SetCounter("database", "custom", 12);
    folder.SetCounter("totals", "custom", 9);
    window.show();
    Counts c = Shown(window);
    EXPECT_EQ(c.templTotal, QStringLiteral("5"));
    EXPECT_EQ(c.templNext, QStringLiteral("7"));
    EXPECT_EQ(c.colorTotal, QStringLiteral("9"));
    EXPECT_EQ(c.colorNext, QStringLiteral("12"));
    // BaseCounters keeps the colour next number read at show.
    EXPECT_EQ(pm::gui::BaseCounters.custom_next, 12);
    window.hide();
    // Changed while hidden, so the new value can appear only if show reads the file again.
    folder.SetCounter("totals", "custom", 10);
    window.show();
    EXPECT_EQ(window.Label6->text(), QStringLiteral("10"));
}

TEST_F(DatabaseTools, ReindexOfTemplatesNumbersThemFromOne) {
    // Ids 0, 2 and 5 become 1, 2 and 3. The rest of each line is kept as written, including the
    // extra bar in "a|b".
    folder.Write("database/templates.pmr", "0|Hash|#%R%G%B\r\n2|Dec|%r,%g,%b\r\n5|Pipe|a|b\r\n");
    folder.SetCounter("database", "template", 6);
    folder.SetCounter("totals", "template", 3);
    window.show();
    window.DS_Templ_Reindex->click();

    EXPECT_EQ(folder.Read(folder.templates()), "1|Hash|#%R%G%B\r\n2|Dec|%r,%g,%b\r\n3|Pipe|a|b\r\n");
    ASSERT_EQ(seams.messages.shown.size(), 1);
    const auto& notice = seams.messages.shown.front();
    EXPECT_EQ(notice.icon, MsgIcon::Information);
    EXPECT_EQ(notice.buttons, MsgButtons::Ok);
    EXPECT_EQ(notice.caption, QStringLiteral("Database Tool"));
    EXPECT_EQ(notice.text, QStringLiteral("Template Database is Reindexed."));
    EXPECT_EQ(window.Label2->text(), QStringLiteral("3"));
    EXPECT_EQ(window.Label4->text(), QStringLiteral("4"));
    // Next goes from 6 to 3 + 1 = 4, while the total stays 3, matching the record count.
    EXPECT_EQ(folder.Counter("database", "template"), 4);
    EXPECT_EQ(folder.Counter("totals", "template"), 3);
}

TEST_F(DatabaseTools, ReindexOfCustomColoursTellsSoAndLeavesTemplates) {
    folder.Write("database/templates.pmr", "9|Hash|#%R%G%B\r\n");
    folder.Write("database/colors.pmr", "4|Sky|Page header|135|206|235|05.03.2004 14:07:09\r\n");
    window.show();
    window.DS_Color_Reindex->click();
    // Only the id changes; the date field stays as written. The templates file, whose id 9 is out
    // of order, is left untouched.
    EXPECT_EQ(folder.Read(folder.colours()), "1|Sky|Page header|135|206|235|05.03.2004 14:07:09\r\n");
    EXPECT_EQ(folder.Read(folder.templates()), "9|Hash|#%R%G%B\r\n");
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(seams.messages.shown.front().text, QStringLiteral("Custom Colors Database is Reindexed."));
    EXPECT_EQ(window.Label6->text(), QStringLiteral("1"));
    // One record gives total 1 and next 1 + 1 = 2.
    EXPECT_EQ(window.Label8->text(), QStringLiteral("2"));
}

TEST_F(DatabaseTools, ReindexOfAMissingFileReportsTheErrorOnly) {
    std::filesystem::remove(folder.templates());
    folder.SetCounter("database", "template", 6);
    folder.SetCounter("totals", "template", 3);
    window.show();
    // With the file gone, reindexing shows one critical error and nothing else. The counters and
    // label keep 6, and the file is not recreated.
    window.DS_Templ_Reindex->click();
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(seams.messages.shown.front().icon, MsgIcon::Critical);
    EXPECT_NE(seams.messages.shown.front().caption, QStringLiteral("Database Tool"));
    EXPECT_EQ(window.Label4->text(), QStringLiteral("6"));
    EXPECT_EQ(folder.Counter("database", "template"), 6);
    EXPECT_FALSE(std::filesystem::exists(folder.templates()));
}

TEST_F(DatabaseTools, EmptyAnsweredNoChangesNothing) {
    const std::string colours = "0|Sky|light blue|135|206|235|03.07.2004 14:05:09\r\n";
    folder.Write("database/colors.pmr", colours);
    folder.SetCounter("database", "custom", 1);
    folder.SetCounter("totals", "custom", 1);
    // The indexes are read before show so the check can prove they are unchanged byte for byte.
    const std::string indexes = folder.Read(folder.indexes());
    window.show();
    // The one queued answer goes to the confirmation question.
    seams.messages.answers = {MsgAnswer::No};
    window.DS_Color_Clear->click();

    ASSERT_EQ(seams.messages.shown.size(), 1);  // the question, no notice
    const auto& question = seams.messages.shown.front();
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.caption, QStringLiteral("Confirm"));
    EXPECT_EQ(question.text, QStringLiteral("Are you sure that you want to clear the database?"));
    EXPECT_EQ(folder.Read(folder.colours()), colours);
    EXPECT_EQ(folder.Read(folder.indexes()), indexes);
    EXPECT_EQ(window.Label6->text(), QStringLiteral("1"));
}

TEST_F(DatabaseTools, EmptyAnsweredYesClearsOnlyThatStore) {
    const std::string templates = "0|Hash|#%R%G%B\r\n";
    folder.Write("database/templates.pmr", templates);
    folder.Write("database/colors.pmr",
                 "0|Sky|light blue|135|206|235|03.07.2004 14:05:09\r\n"
                 "1|Red||255|000|000|03.07.2004 14:06:00\r\n");
    folder.SetCounter("database", "template", 1);
    folder.SetCounter("totals", "template", 1);
    folder.SetCounter("database", "custom", 2);
    folder.SetCounter("totals", "custom", 2);
    window.show();
    seams.messages.answers = {MsgAnswer::Yes};
    window.DS_Color_Clear->click();

    // Emptying leaves the file in place with zero length rather than deleting it. Both colour
    // counters drop to 0, and the notice comes second, after the question.
    EXPECT_TRUE(std::filesystem::exists(folder.colours()));
    EXPECT_EQ(std::filesystem::file_size(folder.colours()), 0u);
    EXPECT_EQ(window.Label6->text(), QStringLiteral("0"));
    EXPECT_EQ(window.Label8->text(), QStringLiteral("0"));
    ASSERT_EQ(seams.messages.shown.size(), 2);
    EXPECT_EQ(seams.messages.shown[1].icon, MsgIcon::Information);
    EXPECT_EQ(seams.messages.shown[1].caption, QStringLiteral("Database Tool"));
    EXPECT_EQ(seams.messages.shown[1].text, QStringLiteral("Custom Colors Database is Empty."));
    // The other store and its counters are untouched.
    EXPECT_EQ(folder.Read(folder.templates()), templates);
    EXPECT_EQ(window.Label2->text(), QStringLiteral("1"));
    EXPECT_EQ(window.Label4->text(), QStringLiteral("1"));
}

TEST_F(DatabaseTools, EmptyOfTemplatesTellsSo) {
    folder.Write("database/templates.pmr", "0|Hash|#%R%G%B\r\n");
    seams.messages.answers = {MsgAnswer::Yes};
    window.show();
    window.DS_Templ_Clear->click();
    EXPECT_EQ(std::filesystem::file_size(folder.templates()), 0u);
    ASSERT_EQ(seams.messages.shown.size(), 2);
    EXPECT_EQ(seams.messages.shown[1].text, QStringLiteral("Template Database is Empty."));
    // Both template counters, next and total, are reset to 0.
    EXPECT_EQ(folder.Counter("database", "template"), 0);
    EXPECT_EQ(folder.Counter("totals", "template"), 0);
}

}  // namespace
