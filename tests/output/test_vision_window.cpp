/*
 * Checks that the main window's vision button opens this window filled from the colours file
 * written beside the program folder's file, and that each opening reads that file afresh. The
 * fixture registers its own window in the shared registry after the base set-up, so the button
 * reaches it, and hides it before the base tear-down.
 */
#include "output/unit_vision.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>

#include "gui/windows.h"
#include "tests/main/templates_fixture.h"

namespace {

class VisionWindow : public pm::test::TemplateWindows {
protected:
    Tpmx_vision vision;

    void SetUp() override {
        TemplateWindows::SetUp();
        pm::gui::windows().pmx_vision = &vision;
    }
    void TearDown() override {
        vision.hide();
        TemplateWindows::TearDown();
    }
    // Truncates the store on every call, so a later write replaces all earlier records instead of
    // adding to them.
    void WriteColours(const std::string& records) const {
        std::ofstream(folder.file().parent_path() / "colors.pmr", std::ios::binary | std::ios::trunc) << records;
    }
    // Joins columns 0, 1 and 3 with bars; column 2 is not part of the comparison.
    QString Row(int i) const {
        const QTreeWidgetItem* item = vision.VC_List->topLevelItem(i);
        return item->text(0) + QLatin1Char('|') + item->text(1) + QLatin1Char('|') + item->text(3);
    }
};

// The same pairs as pmx colors check; the colours are the Confusions
// fixture of the core's tests.
TEST_F(VisionWindow, TheButtonListsThePairsOthersMayConfuse) {
    WriteColours(
        "1|Red||255|0|0|01.01.2004 00:00:00\r\n"
        "2|Blue||0|0|255|01.01.2004 00:00:00\r\n"
        "3|Olive||109|95|0|01.01.2004 00:00:00\r\n"
        "4|||1|1|254|01.01.2004 00:00:00\r\n"
        "5|Mustard||163|144|0|01.01.2004 00:00:00\r\n");
    main.PB_Vision->click();
    ASSERT_TRUE(vision.isVisible());
    ASSERT_EQ(vision.VC_List->topLevelItemCount(), 2);
    EXPECT_EQ(Row(0), QStringLiteral("Protanopia|Red / Olive|1.0"));
    EXPECT_EQ(Row(1), QStringLiteral("Deuteranopia|Red / Mustard|0.9"));
    EXPECT_FALSE(vision.VC_List->topLevelItem(0)->icon(1).isNull());
    EXPECT_TRUE(vision.VC_None->isHidden());

    // Reopened after the store changed: filled afresh; no pair is said so.
    vision.VC_Close->click();
    EXPECT_FALSE(vision.isVisible());
    // One colour can form no pair, so the list that held two rows must now come back empty.
    WriteColours("1|Red||255|0|0|01.01.2004 00:00:00\r\n");
    main.PB_Vision->click();
    EXPECT_EQ(vision.VC_List->topLevelItemCount(), 0);
    EXPECT_FALSE(vision.VC_None->isHidden());
    EXPECT_TRUE(vision.VC_List->isHidden());
}

}  // namespace
