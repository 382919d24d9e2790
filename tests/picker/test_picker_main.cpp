/*
 * Drives the picker and main windows together with a fake screen sampler: a sample taken by a
 * simulated mouse press, move and release, then Save or Cancel, and the main window's use of the
 * saved pick. The fixture builds a fresh program folder, fake seams and sampler before both
 * windows, registers the windows in the shared registry and clears the registry afterwards. The
 * last two tests run their checks from a zero-delay timer, because opening the picker blocks in
 * its modal loop until Save is clicked.
 */
#include "main/unit_main.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "controls/qt_shape.h"
#include "controls/umEdit.h"
#include "gui/windows.h"
#include "output/unit_temhelp.h"
#include "picker/unit_picker.h"
#include "tests/picker/picker_fixture.h"
#include "tests/support/fake_seams.h"

namespace {

class PickerPanel : public testing::Test {
protected:
    pm::test::ProgramFolder folder;
    pm::test::FakeSeams seams;
    pm::test::FakeSamplerScope sampling;
    Tpmx_main main;
    Tpmx_picker picker;

    void SetUp() override {
        auto& w = pm::gui::windows();
        w.pmx_main = &main;
        w.pmx_picker = &picker;
    }
    // Assigning an empty registry drops every window pointer, including ones a test added itself.
    void TearDown() override { pm::gui::windows() = {}; }

    // The fake's pixel is set first; the press, move and release sequence then takes the sample
    // from it.
    void Sample(int r, int g, int b) {
        sampling.fake->pixel = pm::PixelFromRgb(r, g, b);
        picker.PI_PickMouseDown();
        picker.PI_PickMouseMove();
        picker.PI_PickMouseUp();
    }
    // Label2, Label4 and Label6 hold the red, green and blue hex texts, in that order.
    QStringList Panel() const { return {main.Label2->text(), main.Label4->text(), main.Label6->text()}; }
};

TEST_F(PickerPanel, SaveCopiesTheSampleCancelKeepsThePanel) {
    Sample(0x12, 0x34, 0x56);
    picker.Button1Click();
    EXPECT_EQ(Panel(), (QStringList{QStringLiteral("12"), QStringLiteral("34"), QStringLiteral("56")}));
    EXPECT_EQ(main.SB_Shape->BrushColor(), QColor(0x12, 0x34, 0x56));

    Sample(0xAA, 0xBB, 0xCC);
    picker.Button2Click();
    EXPECT_EQ(Panel(), (QStringList{QStringLiteral("12"), QStringLiteral("34"), QStringLiteral("56")}));
    EXPECT_EQ(main.SB_Shape->BrushColor(), QColor(0x12, 0x34, 0x56));
    // The picker keeps the cancelled sample for its next opening.
    EXPECT_EQ(picker.Label4->text(), QStringLiteral("AA"));
    EXPECT_EQ(picker.PI_Shape->BrushColor(), QColor(0xAA, 0xBB, 0xCC));
}

TEST_F(PickerPanel, UsePickedColorMakesTheSavedPickTheCurrentColour) {
    // HSV is chosen so the test shows that the saved pick reaches both the hex fields and the
    // active HSV panel, not only the RGB ones.
    main.CE_Format->setCurrentIndex(2);  // HSV chosen in the format box
    Sample(0x80, 0x40, 0xC0);
    picker.Button1Click();
    main.SB_UpdateClick();
    EXPECT_EQ(main.CE_RgbH_R->text(), QStringLiteral("80"));
    EXPECT_EQ(main.CE_RgbH_G->text(), QStringLiteral("40"));
    EXPECT_EQ(main.CE_RgbH_B->text(), QStringLiteral("C0"));
    // Decimal readouts are zero-padded to three digits inside brackets, so 64 shows as [064].
    EXPECT_EQ(main.CC_RgbDec_R->text(), QStringLiteral("[128]"));
    EXPECT_EQ(main.CC_RgbDec_G->text(), QStringLiteral("[064]"));
    EXPECT_EQ(main.CC_RgbDec_B->text(), QStringLiteral("[192]"));
    EXPECT_EQ(main.CC_Color->BrushColor(), QColor(128, 64, 192));
    // The chosen format's panel shows the same colour as the conversion.
    ASSERT_TRUE(main.CE_Panel_Hsv->isVisibleTo(&main));
    // Strips the bracket at each end, turning a readout such as [270] into 270.
    const auto number = [](const QLabel* l) { return l->text().mid(1, l->text().size() - 2).toInt(); };
    EXPECT_EQ(main.CE_Hsv_H->Value(), number(main.CC_Hsv_H));
    EXPECT_EQ(main.CE_Hsv_S->Value(), number(main.CC_Hsv_S));
    // V is the largest channel, 0xC0, which is 192.
    EXPECT_EQ(main.CE_Hsv_V->Value(), 192);
}

TEST_F(PickerPanel, UsePickedColorBeforeAnyPickGivesBlack) {
    main.CE_Rgb_R->SetValue(200);
    // With no pick saved yet, the update gives black and ignores the 200 typed into the RGB panel.
    main.SB_UpdateClick();
    EXPECT_EQ(main.CC_RgbDec_R->text(), QStringLiteral("[000]"));
    EXPECT_EQ(main.CC_Color->BrushColor(), QColor(Qt::black));
}

TEST_F(PickerPanel, OpeningHidesTheMainWindowAndClosesTheSymbolWindow) {
    Tpmx_temhelp temhelp;
    pm::gui::windows().pmx_temhelp = &temhelp;
    main.show();
    temhelp.show();
    bool mainHidden = false, temhelpClosed = false, pickerModal = false;
    // Runs only once the picker's modal loop has started, because SB_PickerClick does not return
    // until Button1 closes the picker.
    QTimer::singleShot(0, &picker, [&] {
        mainHidden = !main.isVisible();
        temhelpClosed = !temhelp.isVisible();
        pickerModal = picker.isVisible() && picker.isModal();
        sampling.fake->pixel = pm::PixelFromRgb(9, 8, 7);
        picker.PI_PickMouseDown();
        picker.PI_PickMouseMove();
        picker.PI_PickMouseUp();
        picker.Button1->click();
    });
    main.SB_PickerClick();
    EXPECT_TRUE(mainHidden);
    EXPECT_TRUE(temhelpClosed);
    EXPECT_TRUE(pickerModal);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(Panel(), (QStringList{QStringLiteral("09"), QStringLiteral("08"), QStringLiteral("07")}));
    main.hide();
    pm::gui::windows().pmx_temhelp = nullptr;
}

// Hiding a dialog ends its exec(): the picker, hidden while the desktop
// picks for it, must stay open and modal until Save or Cancel.
TEST_F(PickerPanel, APortalPickHidesThePickerWithoutClosingIt) {
    // holdAsync keeps the fake's answer back until Answer() is called, so the picker can be
    // checked while it is hidden.
    sampling.fake->async = true;
    sampling.fake->holdAsync = true;
    sampling.fake->asyncAnswer.ok = true;
    sampling.fake->asyncAnswer.pixel = pm::PixelFromRgb(0x21, 0x43, 0x65);
    main.show();
    bool hiddenDuringPick = false, backAfterIt = false;
    QTimer::singleShot(0, &picker, [&] {
        picker.StartQuickPick();
        hiddenDuringPick = !picker.isVisible() && !main.isVisible();
        // A second zero-delay timer lets the start of the pick take effect before the answer is
        // released.
        QTimer::singleShot(0, &picker, [&] {
            sampling.fake->Answer();
            backAfterIt = picker.isVisible() && picker.isModal() && !main.isVisible();
            picker.Button1->click();
        });
    });
    main.SB_PickerClick();
    EXPECT_TRUE(hiddenDuringPick);
    EXPECT_TRUE(backAfterIt);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(Panel(), (QStringList{QStringLiteral("21"), QStringLiteral("43"), QStringLiteral("65")}));
    main.hide();
}

}  // namespace
