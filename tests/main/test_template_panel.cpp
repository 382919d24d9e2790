/*
 * Tests the main window's template panel through the TemplateWindows fixture. Load writes a record
 * store and fills the name list and the three slot lists. SetColour and Pick drive the slot
 * outputs, and the fake seams record clipboard writes and message boxes. Records are lines of
 * id|name|text ending in CRLF. A slot output expands the chosen text for the current colour, so
 * with red %R gives FF and %r gives 255. Each test follows one path: filling, a missing store,
 * quick add, short work templates, editing the selected template, very long texts, the preview
 * wizard and the help window.
 */
#include "main/unit_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "store/record_store.h"
#include "tests/main/templates_fixture.h"

namespace {

using pm::gui::MsgAnswer;
using pm::gui::MsgButtons;
using pm::gui::MsgIcon;

// Gives indexed access to the three slots, so one loop can check each slot's list, selection and
// output.
class TemplatePanel : public pm::test::TemplateWindows {
protected:
    QComboBox* slotCombo(int i) const {
        // i must be 0, 1 or 2, the bounds of the array built on each call.
        return std::array{main.TO_Template_One, main.TO_Template_Two, main.TO_Template_Three}[std::size_t(i)];
    }
    QLineEdit* slotOut(int i) const {
        return std::array{main.TO_Template_One_Out, main.TO_Template_Two_Out,
                          main.TO_Template_Three_Out}[std::size_t(i)];
    }
    // The state after a fill: the name list and all three slot lists hold entries items, none
    // selected (-1), and every slot output is empty.
    void ExpectNothingChosen(int entries) const {
        EXPECT_EQ(main.TO_Name->count(), entries);
        EXPECT_EQ(main.TO_Name->currentIndex(), -1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(slotCombo(i)->count(), entries) << "slot " << i;
            EXPECT_EQ(slotCombo(i)->currentIndex(), -1) << "slot " << i;
            EXPECT_TRUE(slotOut(i)->text().isEmpty()) << "slot " << i;
        }
    }
};

// Two records with ids 0 and 1. With colour 255,0,0 Rgb expands to rgb(255, 0, 0), and with
// 0,0,255 Hex expands to #0000FF.
const char* const kTwo = "0|Hex|#%R%G%B\r\n1|Rgb|rgb(%r, %g, %b)\r\n";

TEST_F(TemplatePanel, TwoRecordStoreFillsEveryListAndSlotsFollowTheColour) {
    Load(kTwo);
    const QStringList names{QStringLiteral("Hex"), QStringLiteral("Rgb")};
    EXPECT_EQ(Entries(main.TO_Name), names);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Entries(slotCombo(i)), names);
    ExpectNothingChosen(2);
    // TemplateTexts holds only the texts, in the same order as the list entries, so an entry's
    // index picks its text.
    EXPECT_EQ(main.TemplateTexts, (std::vector<std::string>{"#%R%G%B", "rgb(%r, %g, %b)"}));

    SetColour(255, 0, 0);
    Pick(main.TO_Template_Two, 1);
    EXPECT_EQ(main.TO_Template_Two_Out->text(), QStringLiteral("rgb(255, 0, 0)"));
    Pick(main.TO_Template_Three, 0);
    // A colour change updates every slot that has a choice, not only the last one picked.
    SetColour(0, 0, 255);
    EXPECT_EQ(main.TO_Template_Two_Out->text(), QStringLiteral("rgb(0, 0, 255)"));
    EXPECT_EQ(main.TO_Template_Three_Out->text(), QStringLiteral("#0000FF"));
    EXPECT_TRUE(main.TO_Template_One_Out->text().isEmpty());  // never chosen

    main.TO_Template_Two_Button->click();
    EXPECT_EQ(seams.clipboard.text, QStringLiteral("rgb(0, 0, 255)"));
    // An empty slot still replaces the clipboard, with an empty text.
    main.TO_Template_One_Button->click();
    // sets counts clipboard writes: one per click, even when the output is empty.
    EXPECT_EQ(seams.clipboard.sets, 2);
    EXPECT_TRUE(seams.clipboard.text.isEmpty());
}

// A fill rebuilds every list, so choices made in the slots and in the name list are all lost.
TEST_F(TemplatePanel, RefillingUnchoosesEverySlot) {
    Load(kTwo);
    SetColour(255, 0, 0);
    for (int i = 0; i < 3; ++i) Pick(slotCombo(i), 1);
    main.TO_Name->setCurrentIndex(0);
    main.FillTemplate();
    ExpectNothingChosen(2);
}

TEST_F(TemplatePanel, MissingStoreChangesNothingAndIsReported) {
    Load(kTwo);
    SetColour(255, 0, 0);
    Pick(main.TO_Template_One, 0);
    folder.Remove();
    // FillTemplate throws before touching the lists, so the slot keeps its choice and output, and
    // TemplateTexts keeps both texts.
    EXPECT_THROW(main.FillTemplate(), pm::store::StoreError);
    EXPECT_EQ(main.TO_Template_One->currentIndex(), 0);
    EXPECT_EQ(main.TO_Template_One_Out->text(), QStringLiteral("#FF0000"));
    EXPECT_EQ(main.TemplateTexts.size(), 2u);

    main.TO_Code->setText(QStringLiteral("%r"));
    // Quick add with the store gone shows one critical message, creates no file and does not
    // refill the lists.
    AnswerName(QStringLiteral("Red"), true);
    main.TO_Quick->click();
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(seams.messages.shown[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(std::filesystem::exists(folder.file()));
    EXPECT_EQ(main.TO_Template_One->currentIndex(), 0);
}

TEST_F(TemplatePanel, QuickAddStoresTheWorkTemplateAndEmptiesTheSlots) {
    Load("0|Hex|#%R%G%B\r\n");
    SetColour(255, 0, 0);
    Pick(main.TO_Template_One, 0);
    ASSERT_FALSE(main.TO_Template_One_Out->text().isEmpty());

    main.TO_Code->setText(QStringLiteral("%r"));
    bool opened = false;
    AnswerName(QStringLiteral("Red"), true, &opened);
    main.TO_Quick->click();
    // opened shows that the name window was shown before anything was stored.
    EXPECT_TRUE(opened);
    // No indexes.ini: the id 0 is in the file already, so the next one is used.
    EXPECT_EQ(folder.Read(), "0|Hex|#%R%G%B\r\n1|Red|%r\r\n");
    // After storing, the lists are refilled from the two-record file, so every slot is unchosen,
    // while TO_Code keeps the work template.
    ExpectNothingChosen(2);
    EXPECT_EQ(main.TO_Code->text(), QStringLiteral("%r"));
    EXPECT_TRUE(seams.messages.shown.isEmpty());
}

TEST_F(TemplatePanel, QuickAddNotConfirmedStoresNothing) {
    // Runs the test twice, once leaving the name window by Cancel and once by its title bar, never
    // by OK.
    for (const bool byTitleBar : {false, true}) {
        SCOPED_TRACE(byTitleBar ? "title bar" : "Cancel");
        Load("0|Hex|#%R%G%B\r\n");
        Pick(main.TO_Template_One, 0);
        main.TO_Code->setText(QStringLiteral("%r"));
        // A name is typed first, so only the way the window closes decides that nothing is stored.
        WhenOpen(&name, [this, byTitleBar] {
            name.TC_Name->insert(QStringLiteral("Red"));
            if (byTitleBar)
                name.close();
            else
                name.TC_Cancel->click();
        });
        main.TO_Quick->click();
        EXPECT_EQ(folder.Read(), "0|Hex|#%R%G%B\r\n");
        EXPECT_EQ(main.TO_Template_One->currentIndex(), 0);  // not reloaded
    }
}

// The wizard (TO_Add) refuses an empty, a one-character or a one-emoji work template with a
// warning and shows no preview, while quick add stores each as typed. The expected id still rises
// by one each round, although the file is emptied each time.
TEST_F(TemplatePanel, ShortWorkTemplateWarnsInTheWizardButQuickAddStoresIt) {
    int id = 0;
    // One emoji is one character, as pmx counts.
    for (const QString& work : {QString(), QStringLiteral("#"), QString::fromUtf8("\xF0\x9F\x8E\xA8")}) {
        SCOPED_TRACE(work.toStdString());
        folder.Write("");
        seams.messages.shown.clear();
        main.TO_Code->setText(work);
        main.TO_Add->click();
        ASSERT_EQ(seams.messages.shown.size(), 1);
        EXPECT_EQ(seams.messages.shown[0].icon, MsgIcon::Warning);
        EXPECT_EQ(seams.messages.shown[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(seams.messages.shown[0].text, QStringLiteral("Can't add empty template!"));
        EXPECT_EQ(seams.messages.shown[0].buttons, MsgButtons::Ok);
        EXPECT_FALSE(preview.isVisible());

        AnswerName(QStringLiteral("One"), true);
        main.TO_Quick->click();
        EXPECT_EQ(folder.Read(), std::to_string(id++) + "|One|" + work.toStdString() + "\r\n");
    }
}

TEST_F(TemplatePanel, EditSelectedLoadsTheChosenTemplate) {
    struct Case {
        const char* work;
        MsgAnswer answer;
        bool asks;
        const char* after;
    };
    // An empty work template is replaced without asking. A non-empty one asks Yes/No: Yes loads
    // the selected Rgb text, and No keeps the typed text.
    const Case cases[] = {
        {"", MsgAnswer::No, false, "rgb(%r, %g, %b)"},
        {"mine", MsgAnswer::Yes, true, "rgb(%r, %g, %b)"},
        {"mine", MsgAnswer::No, true, "mine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.work) + (c.answer == MsgAnswer::Yes ? " yes" : " no"));
        Load(kTwo);
        seams.messages.shown.clear();
        seams.messages.answers = {c.answer};
        main.TO_Code->setText(QLatin1String(c.work));
        // Index 1 selects Rgb, the record whose text is expected after loading.
        main.TO_Name->setCurrentIndex(1);
        main.TO_Edit->click();
        EXPECT_EQ(main.TO_Code->text(), QLatin1String(c.after));
        ASSERT_EQ(seams.messages.shown.size(), c.asks ? 1 : 0);
        if (c.asks) {
            EXPECT_EQ(seams.messages.shown[0].icon, MsgIcon::Question);
            EXPECT_EQ(seams.messages.shown[0].caption, QStringLiteral("Confirm"));
            EXPECT_EQ(seams.messages.shown[0].text,
                      QStringLiteral("Are you sure that you want to clear current work template?"));
            EXPECT_EQ(seams.messages.shown[0].buttons, MsgButtons::YesNo);
        }
    }
}

// With no name chosen, Edit neither asks nor changes the work template.
TEST_F(TemplatePanel, EditSelectedWithNothingChosenDoesNothing) {
    Load(kTwo);
    main.TO_Code->setText(QStringLiteral("mine"));
    main.TO_Edit->click();
    EXPECT_EQ(main.TO_Code->text(), QStringLiteral("mine"));
    EXPECT_TRUE(seams.messages.shown.isEmpty());
}

// 300 characters is more than the work template field takes when typed, yet Edit loads the text
// whole.
TEST_F(TemplatePanel, EditSelectedLoadsATemplateLongerThanCanBeTyped) {
    const std::string text(300, 'x');
    Load("0|Long|" + text + "\r\n");
    main.TO_Name->setCurrentIndex(0);
    main.TO_Edit->click();
    EXPECT_EQ(main.TO_Code->text().size(), 300);
}

TEST_F(TemplatePanel, TextsBeyondTheEditDefaultAreShownCopiedAndStoredWhole) {
    // Compared whole but reported by length: the texts are 40,000 characters.
    const std::string text = std::string(40000, 'x') + "%R";
    Load("0|Long|" + text + "\r\n");
    SetColour(255, 0, 0);
    Pick(main.TO_Template_One, 0);
    // %R of red gives FF, so the expected output is the 40,000 x followed by FF.
    const QString expanded = QString(40000, QLatin1Char('x')) + QStringLiteral("FF");
    const QString shown = main.TO_Template_One_Out->text();
    EXPECT_TRUE(shown == expanded) << shown.size();
    main.TO_Template_One_Button->click();
    EXPECT_TRUE(seams.clipboard.text == expanded) << seams.clipboard.text.size();

    main.TO_Name->setCurrentIndex(0);
    main.TO_Edit->click();
    // WhenOpen runs its body while the preview is open. Add stores the long template under the
    // name Copy through the name window before Close.
    WhenOpen(&preview, [&] {
        EXPECT_TRUE(preview.PR_Templ->text().toStdString() == text) << preview.PR_Templ->text().size();
        EXPECT_TRUE(preview.PR_Out->text() == expanded) << preview.PR_Out->text().size();
        AnswerName(QStringLiteral("Copy"), true);
        preview.BT_Add->click();
        preview.BT_Close->click();
    });
    main.TO_Add->click();
    // The store then holds the original record and the copy, whose text equals the
    // 40,002-character template exactly.
    const auto records = pm::store::ParseTemplates(folder.Read());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].name, "Copy");
    EXPECT_TRUE(records[1].text == text) << records[1].text.size();
}

// Closing the preview reloads the lists, so the slot chosen before ends unchosen, and no message
// is shown.
TEST_F(TemplatePanel, WizardOpensThePreviewAndReloadsWhenItCloses) {
    Load(kTwo);
    SetColour(255, 0, 0);
    Pick(main.TO_Template_One, 0);
    main.TO_Code->setText(QStringLiteral("#%R%G%B"));
    bool opened = false;
    WhenOpen(
        &preview, [this] { preview.BT_Close->click(); }, &opened);
    main.TO_Add->click();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(seams.messages.shown.isEmpty());
    ExpectNothingChosen(2);
}

// Help shows a non-modal symbol window. A second click keeps it visible and leaves it where it was
// moved.
TEST_F(TemplatePanel, TemplateHelpShowsTheSymbolWindowWithoutBlocking) {
    main.TO_Help->click();
    ASSERT_TRUE(symbols.isVisible());
    EXPECT_FALSE(symbols.isModal());
    symbols.move(40, 50);
    const QPoint place = symbols.pos();
    main.TO_Help->click();
    EXPECT_TRUE(symbols.isVisible());
    EXPECT_EQ(symbols.pos(), place);
}

}  // namespace
