/*
 * Drives the main colour-converter window through its own widgets and checks what it shows:
 * channel fields and spin buttons, the five format panels, the sixteen conversion labels, the six
 * notation fields, the colour dialog, close confirmation, panel toggles, copy buttons and loading
 * on first show. Each test gets a fresh window built after a temporary program folder and fake
 * seams, so the tests can script dialog answers and read back the prompts, dialogs and clipboard
 * writes the window made. Global program settings are reset before and after every test. Helpers
 * gather labels and notations as string lists and compare them with space-separated expected
 * strings.
 */
#include "main/unit_main.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controls/qt_shape.h"
#include "controls/qt_updown.h"
#include "controls/umEdit.h"
#include "gui/app_paths.h"
#include "prefs/message_texts.h"
#include "prefs/settings.h"
#include "tests/support/fake_seams.h"
#include "tests/support/files.h"
#include "tests/support/program_folder.h"

namespace {

using pm::gui::MsgAnswer;
using pm::gui::MsgIcon;

// Fixture whose constructor and destructor both reset the global ProgramSettings, so a setting
// changed by one test, such as ChangeFormatOnSelect or ConfirmExit, never reaches the next.
class MainWindow : public testing::Test {
protected:
    MainWindow() { pm::ProgramSettings() = pm::TProgramSettings{}; }
    ~MainWindow() override { pm::ProgramSettings() = pm::TProgramSettings{}; }

    // Members are built in declaration order, so the folder and seams exist before the window is
    // constructed and outlive it when it is destroyed.
    pm::test::ProgramFolder folder;
    pm::test::FakeSeams seams;
    Tpmx_main main;

    // Selects everything first so the first keystroke replaces the old contents. The key code is
    // taken as an offset from Key_0, e.g. '7' gives Key_7, and the event text carries the
    // character itself.
    void Type(TumNumberEdit* field, const QString& digits) {
        field->selectAll();
        for (QChar c : digits) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - u'0'), Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &down);
        }
    }
    // The order is RGB decimal, RGB hex, HSV, CMY, then CMYK, sixteen labels in all; the expected
    // strings in the tests follow this order.
    QStringList Labels() const {
        QStringList out;
        for (QLabel* l : {main.CC_RgbDec_R, main.CC_RgbDec_G, main.CC_RgbDec_B, main.CC_RgbHex_R, main.CC_RgbHex_G,
                          main.CC_RgbHex_B, main.CC_Hsv_H, main.CC_Hsv_S, main.CC_Hsv_V, main.CC_Cmy_C, main.CC_Cmy_M,
                          main.CC_Cmy_Y, main.CC_Cmyk_C, main.CC_Cmyk_M, main.CC_Cmyk_Y, main.CC_Cmyk_K})
            out << l->text();
        return out;
    }
    // The order is Delphi, C, VB, Java, HTML, then PHP, matching the six items of the expected
    // notation strings.
    QStringList Notations() const {
        QStringList out;
        for (TumEdit* e : {main.FO_Delphi_Edit, main.FO_C_Edit, main.FO_VB_Edit, main.FO_Java_Edit, main.FO_Html_Edit,
                           main.FO_Php_Edit})
            out << e->text();
        return out;
    }
    // Clicks Select after setting the index because, with default settings, changing the combo
    // alone does not switch the panel. Index 0 to 4 are the RGB decimal, RGB hex, HSV, CMY and
    // CMYK panels, as in VisiblePanel.
    void SelectFormat(int index) {
        main.CE_Format->setCurrentIndex(index);
        main.CE_Select->click();
    }
    // Returns -1 when no panel is shown and -2 when more than one is, so comparing the result with
    // a format index also proves that panel is the only one shown.
    int VisiblePanel() const {
        const QWidget* panels[5] = {main.CE_Panel_RgbD, main.CE_Panel_RgbH, main.CE_Panel_Hsv, main.CE_Panel_Cmy,
                                    main.CE_Panel_Cmyk};
        int shown = -1;
        for (int i = 0; i < 5; ++i)
            if (!panels[i]->isHidden()) {
                if (shown != -1) return -2;
                shown = i;
            }
        return shown;
    }
};

// Splits on single spaces, so expected strings must use exactly one space between items.
QStringList Split(const char* s) { return QString::fromLatin1(s).split(QLatin1Char(' ')); }

// Black at start: hue has no value for black and shows NAN, CMY is 100 in every channel, and CMYK
// is all K.
TEST_F(MainWindow, StartsWithBlackConverted) {
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Pigmenta 1.3"));
    EXPECT_EQ(main.size(), QSize(623, 494));
    EXPECT_EQ(Labels(),
              Split("[000] [000] [000] [00] [00] [00] [NAN] [000] [000] [100] [100] [100] [000] [000] [000] [100]"));
    EXPECT_EQ(Notations(), Split("$00000000 0x00000000 &H00000000& 0x000000 #000000 0,0,0"));
    EXPECT_EQ(main.CurrentColour(), QColor(0, 0, 0));
    EXPECT_EQ(VisiblePanel(), 0);
    // Row 2 of ConversionLists is the HSV row, stored as the strings the labels show, with NAN for
    // the hue.
    EXPECT_EQ(main.ConversionLists[2], (pm::ColourList{"NAN", "0", "0"}));
    EXPECT_TRUE(main.FirstShow);
    for (const char* name : {"CE_Rgb_R", "CE_Cmyk_K_Spin", "CC_Color", "FO_Php_Button", "TO_Template_Three_Out",
                             "PB_List", "SB_Workspace", "TB_Exit", "Label6", "SB_Update"})
        EXPECT_NE(main.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(main.SB_Workspace->geometry(), QRect(80, 2, 38, 38));
    // The list gave 24 pixels of its description column to the column of the file buttons.
    EXPECT_EQ(main.PB_List->columnWidth(5), 211);
    EXPECT_EQ(main.PB_List->geometry(), QRect(36, 16, 501, 132));
    EXPECT_EQ(main.PB_Export->geometry(), QRect(541, 20, 22, 22));
    EXPECT_EQ(main.PB_Import->geometry(), QRect(541, 44, 22, 22));
}

// The window's icon is the desktop's, as the pictures the build rendered.
TEST_F(MainWindow, TheWindowIconIsTheDesktopIconsPictures) {
    // Each available size is compared pixel for pixel with the PNG rendered into the build's
    // hicolor directory. Both sides are converted to ARGB32 first so differing storage formats
    // cannot make equal pixels compare unequal.
    const QIcon icon = main.windowIcon();
    ASSERT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize& size : icon.availableSizes()) {
        const QImage rendered(QStringLiteral(PM_HICOLOR_DIR "/%1x%1/apps/com.marlowen.Pigmenta.png").arg(size.width()));
        ASSERT_FALSE(rendered.isNull()) << size.width();
        EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                  rendered.convertToFormat(QImage::Format_ARGB32))
            << size.width();
    }
}

// Decimal fields take 3 characters and hex fields 2. The maximum is 255 for the RGB channels and
// for V, 360 for H, and 100 for S and the CMY and CMYK channels; each spin button has the same
// range starting at 0.
TEST_F(MainWindow, ChannelFieldsAreSetUpAsTheirFormats) {
    struct Case {
        TumNumberEdit* field;
        TUpDown* spin;
        TumNumberEditKind kind;
        int maxLength;
        int max;
    };
    const auto dec = TumNumberEditKind::neDec;
    const auto hex = TumNumberEditKind::neHex;
    const Case cases[] = {
        {main.CE_Rgb_R, main.CE_Rgb_R_Spin, dec, 3, 255},   {main.CE_Rgb_B, main.CE_Rgb_B_Spin, dec, 3, 255},
        {main.CE_RgbH_G, main.CE_RgbH_G_Spin, hex, 2, 255}, {main.CE_Hsv_H, main.CE_Hsv_H_Spin, dec, 3, 360},
        {main.CE_Hsv_S, main.CE_Hsv_S_Spin, dec, 3, 100},   {main.CE_Hsv_V, main.CE_Hsv_V_Spin, dec, 3, 255},
        {main.CE_Cmy_M, main.CE_Cmy_M_Spin, dec, 3, 100},   {main.CE_Cmyk_K, main.CE_Cmyk_K_Spin, dec, 3, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        EXPECT_EQ(c.field->Kind(), c.kind);
        EXPECT_EQ(c.field->maxLength(), c.maxLength);
        EXPECT_EQ(c.field->MaxValue(), c.max);
        EXPECT_EQ(c.field->Alignment(), TAlignment::taRightJustify);
        EXPECT_EQ(c.field->size(), QSize(41, 21));
        EXPECT_EQ(c.field->text(), QStringLiteral("0"));
        EXPECT_EQ(c.spin->Min(), 0);
        EXPECT_EQ(c.spin->Max(), c.max);
    }
    EXPECT_TRUE(main.FO_Php_Edit->isReadOnly());
    EXPECT_EQ(main.FO_Php_Edit->size(), QSize(121, 21));
    // Inserting 256 characters leaves 255, so the template code field caps typed input at 255.
    main.TO_Code->insert(QString(256, QLatin1Char('x')));
    EXPECT_EQ(main.TO_Code->text().size(), 255);
    EXPECT_EQ(main.CC_Color->size(), QSize(41, 97));
    EXPECT_EQ(main.CC_Color->cursor().shape(), Qt::PointingHandCursor);
}

// 255,128,0 traced: hex FF 80 00; hue 60*(128-0)/255 is about 30; S 100; V 255; M 100-128*100/255
// is about 50. The Delphi, C and VB notations give the bytes in blue, green, red order behind a
// zero byte, while Java and HTML give red, green, blue.
TEST_F(MainWindow, TypingRunsTheWholeChain) {
    Type(main.CE_Rgb_R, QStringLiteral("255"));
    Type(main.CE_Rgb_G, QStringLiteral("128"));
    Type(main.CE_Rgb_B, QStringLiteral("0"));
    EXPECT_EQ(Labels(),
              Split("[255] [128] [000] [FF] [80] [00] [030] [100] [255] [000] [050] [100] [000] [050] [100] [000]"));
    EXPECT_EQ(main.CurrentColour(), QColor(255, 128, 0));
    EXPECT_EQ(Notations(), Split("$000080FF 0x000080FF &H000080FF& 0xFF8000 #FF8000 255,128,0"));
    EXPECT_EQ(main.CE_Rgb_G_Spin->Position(), 128);
    EXPECT_EQ(main.ConversionLists[1], (pm::ColourList{"FF", "80", "00"}));
}

TEST_F(MainWindow, NotationsFollowEveryConversion) {
    struct Case {
        int r, g, b;
        const char* notations;
    };
    // 18,52,86 is 12,34,56 in hex, which shows the byte order plainly: $00563412 against #123456.
    const Case cases[] = {
        {255, 255, 255, "$00FFFFFF 0x00FFFFFF &H00FFFFFF& 0xFFFFFF #FFFFFF 255,255,255"},
        {18, 52, 86, "$00563412 0x00563412 &H00563412& 0x123456 #123456 18,52,86"},
        {0, 0, 0, "$00000000 0x00000000 &H00000000& 0x000000 #000000 0,0,0"},
    };
    for (const Case& c : cases) {
        main.CE_Rgb_R->SetValue(c.r);
        main.CE_Rgb_G->SetValue(c.g);
        main.CE_Rgb_B->SetValue(c.b);
        EXPECT_EQ(Notations(), Split(c.notations));
    }
    // A CMYK edit reaches them through the RGB values it gives.
    SelectFormat(4);
    main.CE_Cmyk_K->SetValue(100);
    main.CE_Cmyk_C->SetValue(100);
    EXPECT_EQ(main.FO_Html_Edit->text(), QStringLiteral("#000000"));
}

TEST_F(MainWindow, RejectedKeystrokeKeepsTheColour) {
    Type(main.CE_Rgb_R, QStringLiteral("25"));
    int changes = 0;
    // Connected only after typing 25, so only the signals from the rejected key below are counted.
    QObject::connect(main.CE_Rgb_R, &TumNumberEdit::OnChange, &main, [&](QObject*) { ++changes; });
    main.CE_Rgb_R->setCursorPosition(2);
    QKeyEvent six(QEvent::KeyPress, Qt::Key_6, Qt::NoModifier, QStringLiteral("6"));
    QApplication::sendEvent(main.CE_Rgb_R, &six);
    // The one rejected key, which would make 256 and so exceed 255, still gives exactly two
    // OnChange signals, while the text, the caret and the converted label all stay at 25.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(main.CE_Rgb_R->text(), QStringLiteral("25"));
    EXPECT_EQ(main.CE_Rgb_R->cursorPosition(), 2);
    EXPECT_EQ(main.CC_RgbDec_R->text(), QStringLiteral("[025]"));
    // Emptying a field converts as 0.
    main.CE_Rgb_R->clear();
    EXPECT_EQ(main.CC_RgbDec_R->text(), QStringLiteral("[000]"));
}

TEST_F(MainWindow, SpinButtonsReachTheirMaxima) {
    struct Case {
        int format;
        TUpDown* spin;
        TumNumberEdit* field;
        QLabel* label;
        int max;
        const char* shown;
    };
    // The hue row has no label to check, so only its field and spin button are tested.
    const Case cases[] = {
        {0, main.CE_Rgb_R_Spin, main.CE_Rgb_R, main.CC_RgbDec_R, 255, "[255]"},
        {1, main.CE_RgbH_B_Spin, main.CE_RgbH_B, main.CC_RgbHex_B, 255, "[FF]"},
        {2, main.CE_Hsv_H_Spin, main.CE_Hsv_H, nullptr, 360, nullptr},
        {2, main.CE_Hsv_S_Spin, main.CE_Hsv_S, main.CC_Hsv_S, 100, "[100]"},
        {2, main.CE_Hsv_V_Spin, main.CE_Hsv_V, main.CC_Hsv_V, 255, "[255]"},
        {3, main.CE_Cmy_Y_Spin, main.CE_Cmy_Y, main.CC_Cmy_Y, 100, "[100]"},
        {4, main.CE_Cmyk_K_Spin, main.CE_Cmyk_K, main.CC_Cmyk_K, 100, "[100]"},
    };
    for (const Case& c : cases) {
        SelectFormat(c.format);
        // Starting at max-2, the four Up clicks prove the value stops at the maximum rather than
        // wrapping, and one Down click then gives max-1.
        c.field->SetValue(c.max - 2);
        for (int i = 0; i < 4; ++i) c.spin->UpButton()->click();
        EXPECT_EQ(c.field->Value(), c.max) << c.field->objectName().toStdString();
        EXPECT_EQ(c.spin->Position(), c.max);
        if (c.label) {
            EXPECT_EQ(c.label->text(), QLatin1String(c.shown));
        }
        c.spin->DownButton()->click();
        EXPECT_EQ(c.field->Value(), c.max - 1);
    }
    // A field typed into moves its spin button along.
    SelectFormat(0);
    Type(main.CE_Rgb_B, QStringLiteral("77"));
    EXPECT_EQ(main.CE_Rgb_B_Spin->Position(), 77);
}

TEST_F(MainWindow, SwitchingPanelsNeverChangesTheColour) {
    SelectFormat(2);
    main.CE_Hsv_H->SetValue(200);
    main.CE_Hsv_S->SetValue(50);
    main.CE_Hsv_V->SetValue(100);
    const QStringList labels = Labels();
    const QStringList notations = Notations();
    // Visits every format, returning to HSV and then once more to hex; each switch must show only
    // that panel and leave every label and notation as they were.
    for (int f : {0, 1, 3, 4, 2, 1}) {
        SelectFormat(f);
        EXPECT_EQ(VisiblePanel(), f);
        EXPECT_EQ(main.CE_Format->currentIndex(), f);
        EXPECT_EQ(Labels(), labels) << f;
        EXPECT_EQ(Notations(), notations) << f;
    }
    // The hexadecimal panel shows the decimal labels in hexadecimal.
    EXPECT_EQ(main.CE_RgbH_R->Value(), main.CC_RgbDec_R->text().mid(1, 3).toInt());
    // The regex drops one leading zero only when another character follows, e.g. label [0A] gives
    // A while [00] gives 0, matching how the hex field writes its value.
    EXPECT_EQ(main.CE_RgbH_R->text(),
              main.CC_RgbHex_R->text().mid(1, 2).remove(QRegularExpression(QStringLiteral("^0(?=.)"))));
    // PanelFilling must be false again once the switching is done.
    EXPECT_FALSE(main.PanelFilling);
}

// Grey 90,90,90 has no hue: the label shows NAN while the HSV field, which holds a number, shows
// 0.
TEST_F(MainWindow, GreyHueShowsZeroInTheHsvPanel) {
    main.CE_Rgb_R->SetValue(90);
    main.CE_Rgb_G->SetValue(90);
    main.CE_Rgb_B->SetValue(90);
    EXPECT_EQ(main.CC_Hsv_H->text(), QStringLiteral("[NAN]"));
    SelectFormat(2);
    EXPECT_EQ(main.CE_Hsv_H->Value(), 0);
    EXPECT_EQ(main.CE_Hsv_H->text(), QStringLiteral("0"));
    EXPECT_EQ(main.CC_Hsv_H->text(), QStringLiteral("[NAN]"));
}

// With S at 0 the converter gives black, yet the HSV labels keep the values as typed: 120, 0 and
// 200.
TEST_F(MainWindow, HsvWithoutSaturationIsBlack) {
    SelectFormat(2);
    main.CE_Hsv_H->SetValue(120);
    main.CE_Hsv_V->SetValue(200);
    main.CE_Hsv_S->SetValue(0);
    EXPECT_EQ(Labels(),
              Split("[000] [000] [000] [00] [00] [00] [120] [000] [200] [100] [100] [100] [000] [000] [000] [100]"));
    EXPECT_EQ(main.CurrentColour(), QColor(0, 0, 0));
}

TEST_F(MainWindow, ColourDialogAcceptedSetsTheColour) {
    SelectFormat(3);
    seams.colourDialog.answer = QColor(18, 52, 86);
    // The dialog opens on the shape's MouseDown signal; the fake dialog records the initial colour
    // it was given and returns the answer set above.
    emit main.CC_Color->MouseDown(Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(seams.colourDialog.shown, 1);
    EXPECT_EQ(seams.colourDialog.lastInitial, QColor(0, 0, 0));
    EXPECT_EQ(main.CurrentColour(), QColor(18, 52, 86));
    // 18 and 86 show as 12 and 56 in the hex fields, although the CMY panel is the one shown.
    EXPECT_EQ(main.CE_RgbH_R->text(), QStringLiteral("12"));
    EXPECT_EQ(main.CE_RgbH_B->text(), QStringLiteral("56"));
    EXPECT_EQ(main.FO_Html_Edit->text(), QStringLiteral("#123456"));
    // The chosen panel stays and shows the new colour.
    EXPECT_EQ(VisiblePanel(), 3);
    EXPECT_EQ(main.CE_Cmy_C->Value(), main.CC_Cmy_C->text().mid(1, 3).toInt());
}

// Cancelling makes the window convert again from its RGB colour, black here, so the HSV row typed
// as V 200 is replaced by black's NAN, 0, 0.
TEST_F(MainWindow, ColourDialogCancelledReconvertsFromRgb) {
    SelectFormat(2);
    main.CE_Hsv_V->SetValue(200);  // H 0, S 0: black, the HSV row as typed
    EXPECT_EQ(main.CC_Hsv_V->text(), QStringLiteral("[200]"));
    seams.colourDialog.cancel = true;
    emit main.CC_Color->MouseDown(Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(seams.colourDialog.lastInitial, QColor(0, 0, 0));
    EXPECT_EQ(main.CC_Hsv_H->text(), QStringLiteral("[NAN]"));
    EXPECT_EQ(main.CC_Hsv_S->text(), QStringLiteral("[000]"));
    EXPECT_EQ(main.CC_Hsv_V->text(), QStringLiteral("[000]"));
    EXPECT_EQ(main.CE_Hsv_V->Value(), 0);
}

TEST_F(MainWindow, FormatListSwitchesAtOnceOnlyWhenSetToDoSo) {
    main.CE_Format->setCurrentIndex(2);
    // Selecting an item without Select keeps the old panel while ChangeFormatOnSelect is false;
    // once it is true, activation alone switches.
    emit main.CE_Format->activated(2);
    EXPECT_EQ(VisiblePanel(), 0);
    main.CE_Select->click();
    EXPECT_EQ(VisiblePanel(), 2);

    pm::ProgramSettings().ChangeFormatOnSelect = true;
    main.CE_Format->setCurrentIndex(4);
    emit main.CE_Format->activated(4);
    EXPECT_EQ(VisiblePanel(), 4);
}

// One close scenario: the three settings, the scripted Yes/No answers in order, whether
// FormCloseQuery allows closing, the text keys expected to be asked in order, and whether the
// workspace was saved.
struct CloseCase {
    const char* name;
    bool confirmExit, autoSave, confirmSave;
    std::vector<MsgAnswer> answers;
    bool closes;
    std::vector<const char*> questions;  // text keys asked, in order
    bool saved;
};

class CloseQuery : public MainWindow, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuery, AsksAndSavesAsSet) {
    const CloseCase& c = GetParam();
    pm::ProgramSettings().ConfirmExit = c.confirmExit;
    pm::ProgramSettings().AutoSaveWorkspace = c.autoSave;
    pm::ProgramSettings().ConfirmWorkspaceSave = c.confirmSave;
    seams.messages.answers.assign(c.answers.begin(), c.answers.end());
    int saves = 0;
    // A save is counted through clicks on SB_Workspace, so the close path must save by clicking
    // that button.
    QObject::connect(main.SB_Workspace, &QToolButton::clicked, &main, [&] { ++saves; });

    EXPECT_EQ(main.FormCloseQuery(), c.closes);
    EXPECT_EQ(saves, c.saved ? 1 : 0);
    // At least as many messages as questions, since a save may add its own notice after them.
    ASSERT_GE(seams.messages.shown.size(), static_cast<qsizetype>(c.questions.size()));
    for (std::size_t i = 0; i < c.questions.size(); ++i) {
        const auto& m = seams.messages.shown[static_cast<qsizetype>(i)];
        EXPECT_EQ(m.text, QString::fromStdString(pm::MessageTexts().Get(c.questions[i])));
        EXPECT_EQ(m.caption, QStringLiteral("Confirm"));
        EXPECT_EQ(m.buttons, pm::gui::MsgButtons::YesNo);
        // The exit question, dialog-10, carries the Warning icon; the save question carries
        // Information.
        EXPECT_EQ(m.icon, std::string(c.questions[i]) == "dialog-10" ? MsgIcon::Warning : MsgIcon::Information);
    }
    // Only the save's own notice may follow the questions.
    if (!c.saved) {
        EXPECT_EQ(seams.messages.shown.size(), static_cast<qsizetype>(c.questions.size()));
    }
}

// ExitNo shows that a refused exit stops before the save question even with autosave on. BothYes
// shows the exit question comes first, then the save question.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloseQuery,
    testing::Values(
        CloseCase{"NothingSet", false, false, false, {}, true, {}, false},
        CloseCase{"ExitNo", true, true, false, {MsgAnswer::No}, false, {"dialog-10"}, false},
        CloseCase{"ExitYes", true, false, false, {MsgAnswer::Yes}, true, {"dialog-10"}, false},
        CloseCase{"SaveWithoutAsking", false, true, false, {}, true, {}, true},
        CloseCase{"SaveAskedYes", false, true, true, {MsgAnswer::Yes}, true, {"dialog-11"}, true},
        CloseCase{"SaveAskedNo", false, true, true, {MsgAnswer::No}, true, {"dialog-11"}, false},
        CloseCase{
            "BothYes", true, true, true, {MsgAnswer::Yes, MsgAnswer::Yes}, true, {"dialog-10", "dialog-11"}, true}),
    [](const testing::TestParamInfo<CloseCase>& i) { return std::string(i.param.name); });

// The exit button goes through the same confirmation: No leaves the window shown, Yes hides it.
TEST_F(MainWindow, ExitButtonRefusedKeepsTheWindowOpen) {
    pm::ProgramSettings().ConfirmExit = true;
    main.show();
    seams.messages.answers = {MsgAnswer::No};
    main.TB_Exit->click();
    EXPECT_TRUE(main.isVisible());
    seams.messages.answers = {MsgAnswer::Yes};
    main.TB_Exit->click();
    EXPECT_FALSE(main.isVisible());
}

// The format block and the custom colours each take 160 pixels of height: 494 with both shown, 334
// with one, 174 with none. The palette moves up from y 330 to y 170 while the format block is
// hidden and moves back down even when hidden itself.
TEST_F(MainWindow, TogglesInBothOrders) {
    const QRect palette = main.Palette->geometry();
    main.TB_Format->click();
    EXPECT_EQ(main.height(), 334);
    EXPECT_TRUE(main.FormatOut->isHidden());
    EXPECT_TRUE(main.TemplateOut->isHidden());
    EXPECT_EQ(main.Palette->pos(), QPoint(48, 170));
    main.TB_Palette->click();
    EXPECT_EQ(main.height(), 174);
    main.TB_Palette->click();
    EXPECT_EQ(main.height(), 334);
    EXPECT_EQ(main.Palette->pos(), QPoint(48, 170));
    EXPECT_FALSE(main.Palette->isHidden());
    main.TB_Format->click();
    EXPECT_EQ(main.height(), 494);
    EXPECT_EQ(main.Palette->geometry(), palette);

    main.TB_Palette->click();
    EXPECT_EQ(main.height(), 334);
    main.TB_Format->click();
    EXPECT_EQ(main.height(), 174);
    EXPECT_EQ(main.Palette->pos(), QPoint(48, 170));
    main.TB_Format->click();  // moves the still hidden custom colours back down
    EXPECT_EQ(main.height(), 334);
    EXPECT_EQ(main.Palette->pos(), QPoint(48, 330));
    EXPECT_TRUE(main.Palette->isHidden());
    main.TB_Palette->click();
    EXPECT_EQ(main.size(), QSize(623, 494));
}

// The clipboard is written through the fake seams, once per button, hence six writes.
TEST_F(MainWindow, CopyButtonsPutThePlainText) {
    main.CE_Rgb_R->SetValue(18);
    main.CE_Rgb_G->SetValue(52);
    main.CE_Rgb_B->SetValue(86);
    const std::pair<QToolButton*, const char*> rows[] = {
        {main.FO_Delphi_Button, "$00563412"}, {main.FO_C_Button, "0x00563412"}, {main.FO_VB_Button, "&H00563412&"},
        {main.FO_Java_Button, "0x123456"},    {main.FO_Html_Button, "#123456"}, {main.FO_Php_Button, "18,52,86"}};
    for (const auto& [button, text] : rows) {
        button->click();
        EXPECT_EQ(seams.clipboard.text, QLatin1String(text));
    }
    EXPECT_EQ(seams.clipboard.sets, 6);
}

// Return on a focused flat button clicks it; R 1 gives #010000 in the HTML notation.
TEST_F(MainWindow, EnterPressesAFocusedFlatButton) {
    main.CE_Rgb_R->SetValue(1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(main.FO_Html_Button, &enter);

    EXPECT_EQ(seams.clipboard.text, QStringLiteral("#010000"));
    // Up and Down step a channel field through its spin button.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // Up steps the field by one through its spin button, from 1 to 2.
    QApplication::sendEvent(main.CE_Rgb_R, &up);
    EXPECT_EQ(main.CE_Rgb_R->Value(), 2);
}

TEST_F(MainWindow, EachLoadOfTheShowStepFailsAloneAndTheRestStillRuns) {
    // A template store that is missing or a folder must not hide the custom
    // colours nor keep the workspace from being restored; nor the reverse.
    struct Case {
        const char* broken;
        bool folder;
    };
    const Case cases[] = {{"templates.pmr", false}, {"templates.pmr", true}, {"colors.pmr", false}};
    // Each case writes fresh template, colour and workspace files, then breaks one by deleting it
    // or by putting a folder in its place.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.broken) + (c.folder ? " as a folder" : " missing"));
        pm::test::spit(folder.dir() / "database" / "templates.pmr", "0|Hex|#%R%G%B\r\n");
        pm::test::spit(folder.dir() / "database" / "colors.pmr", "0|Sky|light|135|206|235|03.07.2004 14:05:09\r\n");
        pm::test::spit(folder.dir() / "workspace.ini", "[panels]\nformat=0\n[combo]\nformat=3\n");
        const auto broken = folder.dir() / "database" / c.broken;
        std::filesystem::remove(broken);
        if (c.folder) std::filesystem::create_directory(broken);
        // Cleared so only the messages of the window built below are counted.
        seams.messages.shown.clear();

        // A second window is built because the fixture's window was made before these files were
        // written.
        Tpmx_main shown;
        shown.show();
        // Exactly one Critical message that names the broken file; the other loads still run.
        ASSERT_EQ(seams.messages.shown.size(), 1);
        EXPECT_EQ(seams.messages.shown.front().icon, MsgIcon::Critical);
        EXPECT_TRUE(seams.messages.shown.front().text.contains(QLatin1String(c.broken)))
            << seams.messages.shown.front().text.toStdString();
        const bool templatesBroken = std::string(c.broken) == "templates.pmr";
        // Broken templates leave the template name list empty but the colour list holds its one
        // colour; broken colours leave one template and an empty colour list.
        EXPECT_EQ(shown.TO_Name->count(), templatesBroken ? 0 : 1);
        EXPECT_EQ(shown.PB_List->topLevelItemCount(), templatesBroken ? 1 : 0);
        EXPECT_FALSE(shown.FirstShow);
        EXPECT_TRUE(shown.FormatOut->isHidden());  // the workspace was restored
        EXPECT_EQ(shown.CE_Format->currentIndex(), 3);
        shown.hide();
        // remove_all because the broken path may be a folder, which plain remove cannot take out
        // if it is not empty.
        std::filesystem::remove_all(broken);
    }
}

}  // namespace
