/*
 * Tests the template preview window, the name window and the two fields that take pasted text,
 * through the TemplateWindows fixture. The preview shows the work template and its expansion for
 * the current colour, and lists the store's records as id, name and text. Add writes the store
 * after a name prompt, and Replace and Erase write it after a Yes/No question answered from
 * seams.messages.answers. When the selected row no longer matches the file, Replace and Erase
 * refuse with a critical message and reload the list. The name window drops bars, turns pasted
 * line breaks into blanks and reports OK through AcceptedFlag.
 */
#include "main/unit_template.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "gui/qt_text.h"
#include "main/unit_tmcustom.h"
#include "tests/main/templates_fixture.h"

namespace {

using pm::gui::MsgAnswer;
using pm::gui::MsgButtons;
using pm::gui::MsgIcon;

class TemplatePreview : public pm::test::TemplateWindows {
protected:
    // Returns the three column texts of row i, or an empty list when the row does not exist, so a
    // missing row fails the comparison instead of crashing.
    QStringList Row(int i) const {
        QStringList texts;
        if (const QTreeWidgetItem* item = preview.EX_List->topLevelItem(i))
            for (int c = 0; c < 3; ++c) texts << item->text(c);
        return texts;
    }
    // Opens the list as the window's opening does, without its modal loop.
    void Open(const std::string& records) {
        // FormShow fills the list from the file just written. exec is not called, so the test goes
        // on with the window open.
        folder.Write(records);
        preview.FormShow();
    }
    // The row must exist, because topLevelItem returns null for an index out of range.
    void Select(int row) { preview.EX_List->topLevelItem(row)->setSelected(true); }
};

TEST_F(TemplatePreview, OpeningShowsTheWorkTemplateExpandedAndFollowsItsEdits) {
    folder.Write("0|Hex|#%R%G%B\r\n");
    SetColour(255, 0, 0);
    main.TO_Code->setText(QStringLiteral("#%R%G%B"));
    pm::test::TemplateWindows::WhenOpen(&preview, [this] {
        EXPECT_EQ(preview.PR_Templ->text(), QStringLiteral("#%R%G%B"));
        EXPECT_EQ(preview.PR_Out->text(), QStringLiteral("#FF0000"));
        EXPECT_EQ(preview.EX_List->topLevelItemCount(), 1);
        EXPECT_TRUE(preview.EX_List->selectedItems().isEmpty());
        // Editing PR_Templ re-expands at once: rgb(%r) with red gives rgb(255).
        preview.PR_Templ->setText(QStringLiteral("rgb(%r)"));
        EXPECT_EQ(preview.PR_Out->text(), QStringLiteral("rgb(255)"));
        preview.BT_Close->click();
    });
    // exec runs the modal loop until WhenOpen's body closes the window.
    preview.exec();
    EXPECT_EQ(main.TO_Code->text(), QStringLiteral("#%R%G%B"));  // the work template is left alone

    // Reopened with the same work template after a colour change.
    SetColour(0, 0, 255);
    main.TO_Code->setText(QStringLiteral("#%R%G%B"));
    // On reopening, PR_Templ takes the work template again and the output follows the new colour,
    // so blue gives #0000FF.
    pm::test::TemplateWindows::WhenOpen(&preview, [this] { preview.close(); });
    preview.exec();
    EXPECT_EQ(preview.PR_Templ->text(), QStringLiteral("#%R%G%B"));
    EXPECT_EQ(preview.PR_Out->text(), QStringLiteral("#0000FF"));
}

TEST_F(TemplatePreview, ListShowsEveryRecordAsPlainText) {
    // Markup in a name stays literal, and a non-ASCII byte in the file is shown as its Unicode
    // character.
    Open("4|<b>Bold</b>|#%R\r\n9|Caf\xE9|%r\r\n");
    EXPECT_EQ(preview.EX_List->topLevelItemCount(), 2);
    EXPECT_EQ(Row(0), (QStringList{QStringLiteral("4"), QStringLiteral("<b>Bold</b>"), QStringLiteral("#%R")}));
    EXPECT_EQ(Row(1), (QStringList{QStringLiteral("9"), QString::fromUtf8("Caf\xC3\xA9"), QStringLiteral("%r")}));
}

TEST_F(TemplatePreview, AddStoresTheEditedTextUnderTheTypedName) {
    Open("0|Hex|#%R%G%B\r\n");
    preview.PR_Templ->setText(QStringLiteral("x%r"));
    // Bars separate the fields of a record, so the name window drops the bar from N|m and the name
    // is stored as Nm.
    AnswerName(QStringLiteral("N|m"), true);
    preview.BT_Add->click();
    // No indexes.ini: the id 0 is in the file already, so the next one is used.
    EXPECT_EQ(folder.Read(), "0|Hex|#%R%G%B\r\n1|Nm|x%r\r\n");
    EXPECT_EQ(preview.EX_List->topLevelItemCount(), 2);

    // Cancel stores nothing; an empty name and text are stored as they are.
    AnswerName(QStringLiteral("Other"), false);
    preview.BT_Add->click();
    preview.PR_Templ->clear();
    AnswerName(QString(), true);
    preview.BT_Add->click();
    // The declined Other adds nothing, so the empty record takes the next id, 2.
    EXPECT_EQ(folder.Read(), "0|Hex|#%R%G%B\r\n1|Nm|x%r\r\n2||\r\n");
}

// One Replace or Erase case: which button, which row is selected, the answer to the question, and
// the file expected afterwards.
struct StoreCase {
    const char* name;
    bool replace;  // else erase
    int row;       // -1: nothing selected
    MsgAnswer answer;
    const char* after;
};

// Gives gtest the case name to print in failure output.
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class ReplaceAndErase : public TemplatePreview, public testing::WithParamInterface<StoreCase> {};

// A name in the system code page stays byte for byte when its line is replaced.
const char* const kStore = "5|A|one\r\n7|Caf\xE9|two\r\n";

// Each case selects a row, or none, answers the question and compares the whole file afterwards.
TEST_P(ReplaceAndErase, AsksAndChangesOnlyTheSelectedLine) {
    const StoreCase& c = GetParam();
    Open(kStore);
    preview.PR_Templ->setText(QStringLiteral("new"));
    if (c.row >= 0) Select(c.row);
    seams.messages.answers = {c.answer};
    (c.replace ? preview.BT_Replace : preview.BT_Erase)->click();

    EXPECT_EQ(folder.Read(), c.after);
    // With nothing selected, no question is asked and the file stays as it was.
    if (c.row < 0) {
        EXPECT_TRUE(seams.messages.shown.isEmpty());
        return;
    }
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(seams.messages.shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(seams.messages.shown[0].caption, QStringLiteral("Confirm"));
    EXPECT_EQ(seams.messages.shown[0].text,
              c.replace ? QStringLiteral("Are you sure that you want to replace selected template?")
                        : QStringLiteral("Are you sure that you want to delete selected template?"));
    EXPECT_EQ(seams.messages.shown[0].buttons, MsgButtons::YesNo);
    // After Yes the list is reloaded with nothing selected: two rows after Replace and one after
    // Erase.
    if (c.answer == MsgAnswer::Yes) {
        EXPECT_EQ(preview.EX_List->topLevelItemCount(), c.replace ? 2 : 1);
        EXPECT_TRUE(preview.EX_List->selectedItems().isEmpty());
    }
}

// ReplaceYes keeps the id and name of row 1 and changes only its text to new. EraseYes removes row
// 0 and leaves the other line byte for byte. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Templates, ReplaceAndErase,
                         testing::Values(StoreCase{"ReplaceYes", true, 1, MsgAnswer::Yes,
                                                   "5|A|one\r\n7|Caf\xE9|new\r\n"},
                                         StoreCase{"ReplaceNo", true, 1, MsgAnswer::No, kStore},
                                         StoreCase{"ReplaceNothingSelected", true, -1, MsgAnswer::Yes, kStore},
                                         StoreCase{"EraseYes", false, 0, MsgAnswer::Yes, "7|Caf\xE9|two\r\n"},
                                         StoreCase{"EraseNo", false, 0, MsgAnswer::No, kStore},
                                         StoreCase{"EraseNothingSelected", false, -1, MsgAnswer::Yes, kStore}),
                         [](const testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

// The selected row 1 is gone once the file shrinks to one line, so after Yes the action is refused
// and the list shows the single remaining record.
TEST_F(TemplatePreview, APositionTheFileNoLongerHasIsRefusedAndTheListReloaded) {
    for (const bool replace : {true, false}) {
        SCOPED_TRACE(replace ? "replace" : "erase");
        Open(kStore);
        Select(1);
        folder.Write("5|A|one\r\n");  // changed behind the window's back
        seams.messages.shown.clear();
        seams.messages.answers = {MsgAnswer::Yes};
        (replace ? preview.BT_Replace : preview.BT_Erase)->click();
        EXPECT_EQ(folder.Read(), "5|A|one\r\n");
        ASSERT_EQ(seams.messages.shown.size(), 2);  // the question, then the refusal
        EXPECT_EQ(seams.messages.shown[1].icon, MsgIcon::Critical);
        EXPECT_EQ(preview.EX_List->topLevelItemCount(), 1);
    }
}

// Another program changed the file after the list was loaded: the row the
// user chose no longer holds the record shown there, so nothing is changed,
// the refusal names the file and the list shows the file again.
TEST_F(TemplatePreview, ARowWhoseRecordChangedInTheFileIsRefusedAndTheListReloaded) {
    // Each case changes the file so the selected row's record no longer matches: lines shifted
    // after a deletion, a changed text, a changed name, or new ids for the same records.
    struct Case {
        const char* name;
        bool replace;
        int row;
        const char* behind;  // the file after the other program's change
    } cases[] = {
        {"replace after the first was deleted", true, 1, "1|B|b\r\n2|C|c\r\n"},
        {"erase after the first was deleted", false, 0, "1|B|b\r\n2|C|c\r\n"},
        {"replace after the text changed", true, 1, "0|A|a\r\n1|B|b2\r\n2|C|c\r\n"},
        {"erase after the name changed", false, 2, "0|A|a\r\n1|B|b\r\n2|D|c\r\n"},
        {"erase after a reindex", false, 0, "1|A|a\r\n2|B|b\r\n3|C|c\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is loaded before the change, so the selected row still shows the old record.
        Open("0|A|a\r\n1|B|b\r\n2|C|c\r\n");
        Select(c.row);
        preview.PR_Templ->setText(QStringLiteral("new"));
        folder.Write(c.behind);
        seams.messages.shown.clear();
        seams.messages.answers = {MsgAnswer::Yes};
        (c.replace ? preview.BT_Replace : preview.BT_Erase)->click();
        EXPECT_EQ(folder.Read(), c.behind);
        ASSERT_EQ(seams.messages.shown.size(), 2);  // the question, then the refusal
        EXPECT_EQ(seams.messages.shown[1].icon, MsgIcon::Critical);
        EXPECT_TRUE(seams.messages.shown[1].text.contains(pm::gui::ToQ(folder.file().string())))
            << seams.messages.shown[1].text.toStdString();
        // After the refusal, the list must equal the changed file row by row.
        const auto inFile = pm::store::ParseTemplates(c.behind);
        ASSERT_EQ(preview.EX_List->topLevelItemCount(), static_cast<int>(inFile.size()));
        for (std::size_t i = 0; i < inFile.size(); ++i)
            EXPECT_EQ(Row(static_cast<int>(i)), (QStringList{pm::gui::ToQ(inFile[i].id), pm::gui::ToQ(inFile[i].name),
                                                             pm::gui::ToQ(inFile[i].text)}));
    }
}

// Without a store, FormShow reports one critical message and leaves the list empty, but the
// expansion still works: %r of red gives 255.
TEST_F(TemplatePreview, MissingStoreIsReportedAndTheWindowKeepsWorking) {
    folder.Remove();
    SetColour(255, 0, 0);
    main.TO_Code->setText(QStringLiteral("%r"));
    preview.FormShow();
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(seams.messages.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(preview.EX_List->topLevelItemCount(), 0);
    EXPECT_EQ(preview.PR_Out->text(), QStringLiteral("255"));

    AnswerName(QStringLiteral("Red"), true);
    preview.BT_Add->click();
    // Add then reports a second message and creates no file.
    EXPECT_EQ(seams.messages.shown.size(), 2);
    EXPECT_FALSE(std::filesystem::exists(folder.file()));
}

class NameWindow : public pm::test::TemplateWindows {};

TEST_F(NameWindow, BarIsRemovedAsTypedOrPastedAndTheCaretStays) {
    struct Case {
        const char* before;
        int caret;
        const char* typed;
        const char* after;
        int caretAfter;
    };
    // The caret moves past only the kept characters: inserting x||y at 1 in abc keeps xy, which
    // gives axybc with the caret at 3.
    const Case cases[] = {
        {"", 0, "a|b", "ab", 2},
        {"abc", 1, "|", "abc", 1},
        {"abc", 1, "x||y", "axybc", 3},
        {"", 0, "|", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        name.TC_Name->setText(QLatin1String(c.before));
        name.TC_Name->setCursorPosition(c.caret);
        name.TC_Name->insert(QLatin1String(c.typed));
        EXPECT_EQ(name.TC_Name->text(), QLatin1String(c.after));
        EXPECT_EQ(name.TC_Name->cursorPosition(), c.caretAfter);
    }
}

TEST_F(NameWindow, NameAndWorkTemplateTakePastedBreaksAsBlanksAndCountCharacters) {
    const QString palette = QString::fromUtf8("\xF0\x9F\x8E\xA8");  // one character, two UTF-16 units
    struct Case {
        QLineEdit* field;
        int limit;
        const char* pasted;
        const char* kept;
    };
    // The name field takes 100 characters and drops bars. The work template takes 255 and keeps
    // them. In both, a CRLF pair becomes one blank.
    const Case cases[] = {
        {name.TC_Name, 100, "one\r\ntwo|", "one two"},
        {main.TO_Code, 255, "rgb(%r,\n%g)|", "rgb(%r, %g)|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        c.field->clear();
        c.field->insert(QString::fromUtf8(c.pasted));
        EXPECT_EQ(c.field->text(), QString::fromUtf8(c.kept));
        for (const QString& one : {QStringLiteral("x"), palette}) {
            c.field->clear();
            // Filling to one below the limit and then inserting two leaves exactly limit
            // characters, both for x and for the two-unit palette character.
            c.field->insert(one.repeated(c.limit - 1));
            c.field->insert(one + one);  // the last one does not fit
            EXPECT_EQ(c.field->text(), one.repeated(c.limit));
        }
    }
    // What was pasted is stored as shown, not refused after the window closed.
    main.TO_Code->setText(QStringLiteral("a\nb"));
    AnswerName(QStringLiteral("x\r\ny"), true);
    main.TO_Quick->click();
    EXPECT_TRUE(seams.messages.shown.isEmpty());
    // x\r\ny is stored as x y and a\nb as a b, with no message shown.
    EXPECT_EQ(folder.Read(), "0|x y|a b\r\n");
}

TEST_F(NameWindow, OkSetsTheFlagCancelAndTitleBarLeaveItCleared) {
    // how 0 is OK, 1 is Cancel and 2 is the title bar. The flag starts true for 1 and 2, so they
    // must clear it themselves.
    for (const int how : {0, 1, 2}) {
        SCOPED_TRACE(how);
        pm::gui::AcceptedFlag() = how != 0;  // Cancel and the title bar must clear it themselves
        WhenOpen(&name, [this, how] {
            // Each opening starts with an empty name although text was set before exec, and OK is
            // the default button.
            EXPECT_TRUE(name.TC_Name->text().isEmpty());
            EXPECT_TRUE(name.TC_Ok->isDefault());
            if (how == 0) name.TC_Ok->click();
            if (how == 1) name.TC_Cancel->click();
            if (how == 2) name.close();
        });
        name.TC_Name->setText(QStringLiteral("left over"));
        name.exec();
        EXPECT_EQ(pm::gui::AcceptedFlag(), how == 0);
    }
}

}  // namespace
