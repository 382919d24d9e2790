/*
 * Drives the contrast window through its widgets in the TemplateWindows fixture and checks what it
 * shows for the current colour against a chosen background. SetUp registers the fixture's own
 * Tpmx_contrast as the app's contrast window, so the main window's controls (SB_Contrast, the RGB
 * panel, ConvertColors) act on this instance, and TearDown hides it before the base fixture is
 * torn down. A background can come from text pasted and sent with Use, from the list read out of
 * colors.pmr beside the fixture's folder file, or from the newest entry of the pick history next
 * to the settings file. Where a test does not spell out a ratio or suggestion, it computes the
 * expected value with the same pm::contrast and pm::css functions the window is checked against.
 */
#include "colour/unit_contrast.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>

#include "colour/contrast.h"
#include "colour/css_colour.h"
#include "controls/qt_shape.h"
#include "controls/umEdit.h"
#include "gui/app_paths.h"
#include "gui/qt_text.h"
#include "gui/windows.h"
#include "picker/pick_history.h"
#include "picker/pick_text.h"
#include "tests/main/templates_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using pm::css::Rgb8;

// Fixture whose helpers read or drive the window only through its public widgets; every test below
// runs on it.
class ContrastWindow : public pm::test::TemplateWindows {
protected:
    // SetUp stores its address in windows().pmx_contrast, so it must outlive every use made
    // through that pointer during the test.
    Tpmx_contrast contrast;

    void SetUp() override {
        TemplateWindows::SetUp();
        // Set after the base SetUp, so main-window code that looks up windows().pmx_contrast
        // reaches this fixture's instance.
        pm::gui::windows().pmx_contrast = &contrast;
    }
    void TearDown() override {
        // Hidden before the base teardown, so the window is not still showing when the fixture's
        // other windows go away.
        contrast.hide();
        TemplateWindows::TearDown();
    }
    // Ratio and the four verdicts as the window shows them, one line.
    std::string Shown() const {
        std::string s = pm::gui::FromQ(contrast.CT_Text->text()) + " on " + pm::gui::FromQ(contrast.CT_Back->text()) +
                        ": " + pm::gui::FromQ(contrast.CT_Ratio->text());
        // Verdicts are appended in CT_Verdicts order, so expected strings list them in the
        // window's order, e.g. "#777777 on #ffffff: 4.47 | fail | pass | fail | fail".
        for (const QLabel* v : contrast.CT_Verdicts) s += " | " + pm::gui::FromQ(v->text());
        return s;
    }
    // Fills the paste field and clicks Use, the path a user takes; this row sets the background,
    // as a later test reads from its tooltip.
    void Paste(const QString& text) {
        contrast.CT_Paste->setText(text);
        contrast.CT_Use->click();
    }
    // Truncates any earlier store; binary mode writes the CRLF endings of the records exactly as
    // given.
    void WriteColours(const std::string& records) const {
        std::ofstream(folder.file().parent_path() / "colors.pmr", std::ios::binary | std::ios::trunc) << records;
    }
    // The pick history sits beside the settings file, which is where CT_Picked looks for the
    // newest pick.
    static std::filesystem::path Picks() { return pm::PickHistoryFile(pm::gui::SettingsFile()); }
};

// Verdict label texts, turned into QString from UTF-8 where they are compared.
const char* const kPass = "\u2713 Pass";
const char* const kFail = "\u2717 Fail";

// Opening from the tools strip, following the main colour as it changes, and re-reading it after a
// close and a new show.
TEST_F(ContrastWindow, ToolsStripOpensItAndItFollowsTheCurrentColour) {
    SetColour(0x77, 0x77, 0x77);
    main.SB_Contrast->click();
    ASSERT_TRUE(contrast.isVisible());
    // White until another background is chosen; the ratio as pmx prints it.
    EXPECT_EQ(Shown(),
              std::string("#777777 on #ffffff: 4.47 | ") + kFail + " | " + kPass + " | " + kFail + " | " + kFail);
    EXPECT_EQ(contrast.CT_Sample->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(contrast.CT_Normal->palette().color(QPalette::WindowText), QColor(0x77, 0x77, 0x77));
    EXPECT_EQ(contrast.CT_Large->palette().color(QPalette::WindowText), QColor(0x77, 0x77, 0x77));
    EXPECT_EQ(contrast.CT_Text_Shape->BrushColor(), QColor(0x77, 0x77, 0x77));

    main.CE_Rgb_R->SetValue(200);  // typed into the RGB panel, which still holds 0, 0, 0
    EXPECT_EQ(contrast.CT_Text->text(), QStringLiteral("#c80000"));
    main.ConvertColors({"0", "0", "0", "100"}, 4);  // CMYK black
    EXPECT_EQ(Shown(),
              std::string("#000000 on #ffffff: 21.00 | ") + kPass + " | " + kPass + " | " + kPass + " | " + kPass);
    EXPECT_EQ(contrast.CT_Large->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // Black already passes: it is its own suggestion, with nothing to use.
    EXPECT_EQ(contrast.CT_Suggest->text(), QStringLiteral("#000000"));
    EXPECT_FALSE(contrast.CT_Suggest_Use->isEnabled());

    contrast.CT_Close->click();
    EXPECT_FALSE(contrast.isVisible());
    // The colour changes while the window is hidden, so the check below shows that showing it
    // again reads the current colour.
    SetColour(1, 2, 3);
    pm::gui::ShowBeside(&contrast);
    EXPECT_EQ(contrast.CT_Text->text(), QStringLiteral("#010203"));
}

TEST_F(ContrastWindow, BackgroundFromTextFromTheListAndFromTheLastPick) {
    SetColour(0x77, 0x77, 0x77);
    // Two records in file order: the second has an empty name field and, as list index 1 shows
    // later, the value 0, 0, 128.
    WriteColours(
        "3|Paper|light|250|250|240|01.01.2004 00:00:00\r\n"
        "4||no name|0|0|128|01.01.2004 00:00:00\r\n");
    pm::gui::ShowBeside(&contrast);

    const std::pair<QString, Rgb8> texts[] = {
        {QStringLiteral("#888"), {0x88, 0x88, 0x88}},
        {QStringLiteral("  FF8000 "), {255, 128, 0}},  // hex without #, as pasted from a field
        {QStringLiteral("oklch(0.2 0.05 250)"), {}},   // whatever the core makes of it
    };
    // The pair is copied, so an empty Rgb8 in the table can be filled here by pm::css::Parse, and
    // that case then follows whatever the parser makes of its text.
    for (auto [text, want] : texts) {
        if (want == Rgb8{}) {
            ASSERT_TRUE(pm::css::Parse(pm::gui::FromQ(text), want));
        }
        Paste(text);
        EXPECT_EQ(contrast.Background(), want) << text.toStdString();
        EXPECT_EQ(contrast.CT_Back->text(), pm::gui::ToQ(pm::css::HexOf(want)));
        // The ratio is recomputed from #777777 and the expected background, so the check follows
        // the core's rounding and not a hand-typed number.
        EXPECT_EQ(contrast.CT_Ratio->text(),
                  pm::gui::ToQ(pm::contrast::RatioText(pm::contrast::Ratio({0x77, 0x77, 0x77}, want))));
        EXPECT_EQ(contrast.CT_Sample->palette().color(QPalette::Window), QColor(want.r, want.g, want.b));
    }

    // The list holds the store in file order; a nameless colour by its value.
    ASSERT_EQ(contrast.CT_List->count(), 2);
    EXPECT_EQ(contrast.CT_List->itemText(0), QStringLiteral("Paper"));
    EXPECT_EQ(contrast.CT_List->itemText(1), QStringLiteral("#000080"));
    contrast.CT_List->setCurrentIndex(1);
    // activated is emitted by hand because setCurrentIndex alone does not send it; the window
    // picks its background on that signal.
    emit contrast.CT_List->activated(1);
    EXPECT_EQ(contrast.Background(), (Rgb8{0, 0, 128}));
    EXPECT_EQ(contrast.CT_Ratio->text(), QStringLiteral("3.57"));

    // No pick yet: said so, background kept; then the newest pick.
    contrast.CT_Picked->click();
    EXPECT_EQ(contrast.CT_Status->text(), QStringLiteral("No color has been picked yet."));
    EXPECT_EQ(contrast.Background(), (Rgb8{0, 0, 128}));
    // The second pick is added last, so it is the one CT_Picked takes; swapping these calls
    // changes the expected background.
    pm::AddPick(Picks(), pm::PixelFromRgb(10, 20, 30));
    pm::AddPick(Picks(), pm::PixelFromRgb(240, 230, 220));
    contrast.CT_Picked->click();
    EXPECT_EQ(contrast.Background(), (Rgb8{240, 230, 220}));
    EXPECT_EQ(contrast.CT_Back->text(), QStringLiteral("#f0e6dc"));
    // A pick that succeeds clears the earlier no-pick status.
    EXPECT_EQ(contrast.CT_Status->text(), QString());
}

// An installed copy: the picks lie in the config folder, not the program folder.
TEST_F(ContrastWindow, PickedReadsThePicksOfTheConfigFolder) {
    pm::test::TempDir home;
    // Program, config and data are distinct folders, so reading picks from the wrong one gives a
    // different colour.
    const pm::Folders installed{home.path() / "lib", home.path() / "config", home.path() / "data"};
    std::filesystem::create_directories(installed.program);
    std::filesystem::create_directories(installed.config);
    // A pick file placed under the program folder, so the check below fails if that file is the
    // one read.
    home.Write("lib/picks.txt", "0A141E\n");  // not the one to read
    // Set before the window is shown, so the window finds the settings file, and with it the pick
    // history, under this config folder.
    pm::gui::SetAppFolders(installed);
    pm::AddPick(pm::PickHistoryFile(installed.Settings()), pm::PixelFromRgb(240, 230, 220));
    pm::gui::ShowBeside(&contrast);
    contrast.CT_Picked->click();
    EXPECT_EQ(contrast.Background(), (Rgb8{240, 230, 220}));
}

TEST_F(ContrastWindow, EitherColourOfThePairCanBeTypedOrPasted) {
    pm::gui::ShowBeside(&contrast);
    EXPECT_FALSE(contrast.CT_Text->isReadOnly());
    EXPECT_FALSE(contrast.CT_Back->isReadOnly());
    // The rows below say which colour they set.
    EXPECT_EQ(contrast.CT_Paste->toolTip(), QStringLiteral("Sets the background"));
    // setText does not emit returnPressed, so the test sends it; the CSS name navy becomes the
    // background.
    contrast.CT_Back->setText(QStringLiteral("navy"));
    emit contrast.CT_Back->returnPressed();
    EXPECT_EQ(contrast.Background(), (Rgb8{0, 0, 128}));
    // A text colour typed here goes to the main window, whose first conversion list then holds its
    // decimal channels.
    contrast.CT_Text->setText(QStringLiteral("rgb(51 102 153)"));
    emit contrast.CT_Text->returnPressed();
    EXPECT_EQ(main.ConversionLists[0], (pm::ColourList{"51", "102", "153"}));
    EXPECT_EQ(contrast.CT_Text->text(), QStringLiteral("#336699"));
    EXPECT_EQ(contrast.CT_Back->text(), QStringLiteral("#000080"));
    // A text colour that fails to parse is reported in the status and leaves the main colour at
    // its last good value.
    contrast.CT_Text->setText(QStringLiteral("rgb(1 2)"));
    emit contrast.CT_Text->returnPressed();
    EXPECT_EQ(contrast.CT_Status->text(),
              QStringLiteral("Could not read this color: rgb(): expected 3 components, found 2"));
    EXPECT_EQ(main.ConversionLists[0], (pm::ColourList{"51", "102", "153"}));
}

TEST_F(ContrastWindow, TextThatIsNoColourIsNamedAndKeepsTheBackground) {
    pm::gui::ShowBeside(&contrast);
    Paste(QStringLiteral("navy"));
    // Each bad paste shows the parser's reason after a fixed prefix; the empty QString stands for
    // a blank paste.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("rgb(1 2)"), QStringLiteral("rgb(): expected 3 components, found 2")},
        {QStringLiteral("<b>bold</b>"), QStringLiteral("\"<b>bold</b>\" is not a color")},
        {QString(), QStringLiteral("empty color text")},
    };
    for (const auto& [text, reason] : cases) {
        Paste(text);
        EXPECT_EQ(contrast.CT_Status->text(), QStringLiteral("Could not read this color: ") + reason);
        // Plain text keeps pasted markup such as <b> from being rendered as rich text in the
        // status label.
        EXPECT_EQ(contrast.CT_Status->textFormat(), Qt::PlainText);
        EXPECT_EQ(contrast.Background(), (Rgb8{0, 0, 128}));
    }
    // A good paste clears the status line.
    Paste(QStringLiteral("white"));
    EXPECT_EQ(contrast.CT_Status->text(), QString());
}

TEST_F(ContrastWindow, TheSuggestionBecomesTheCurrentColour) {
    SetColour(0x77, 0x77, 0x77);
    main.CE_Format->setCurrentIndex(0);  // RGB [dec] panel
    pm::gui::ShowBeside(&contrast);
    // The expected suggestion for grey on white comes from pm::contrast::Suggest; a value must
    // exist for the Use checks below to apply.
    const auto want = pm::contrast::Suggest({0x77, 0x77, 0x77}, {255, 255, 255});
    ASSERT_TRUE(want.has_value());
    EXPECT_EQ(contrast.CT_Suggest->text(), pm::gui::ToQ(pm::css::HexOf(*want)));
    EXPECT_EQ(contrast.CT_Suggest_Shape->BrushColor(), QColor(want->r, want->g, want->b));
    ASSERT_TRUE(contrast.CT_Suggest_Use->isEnabled());

    contrast.CT_Suggest_Use->click();
    // Using the suggestion makes it the main colour, so the decimal RGB list holds its channels as
    // strings.
    EXPECT_EQ(main.ConversionLists[0],
              (pm::ColourList{std::to_string(want->r), std::to_string(want->g), std::to_string(want->b)}));
    EXPECT_EQ(main.CE_Rgb_R->Value(), want->r);  // the edit panel shows it too
    EXPECT_EQ(contrast.CT_Verdicts[0]->text(), QString::fromUtf8(kPass));
    // Once the suggestion is the text colour it passes, so Use is disabled again.
    EXPECT_FALSE(contrast.CT_Suggest_Use->isEnabled());

    // No lightness of pure red's chroma reaches AA on blue.
    SetColour(255, 0, 0);
    Paste(QStringLiteral("blue"));
    EXPECT_EQ(contrast.CT_Suggest->text(), QStringLiteral("None at this chroma"));
    // With no suggestion the swatch is hidden and Use stays disabled.
    EXPECT_FALSE(contrast.CT_Suggest_Shape->isVisible());
    EXPECT_FALSE(contrast.CT_Suggest_Use->isEnabled());
}

// Red on white fails AA for most, yet passes as protans see it (#6d5f00).
TEST_F(ContrastWindow, ApcaAndThePairAsEachVisionSeesIt) {
    SetColour(255, 0, 0);
    pm::gui::ShowBeside(&contrast);
    EXPECT_EQ(contrast.CT_Apca->text(), QStringLiteral("Lc 64.1"));
    EXPECT_EQ(contrast.CT_Apca_Pass->text(), QStringLiteral("\u2713 Lc 60, 45, 30, 15"));
    EXPECT_EQ(contrast.CT_Apca_Fail->text(), QStringLiteral("\u2717 Lc 90, 75"));
    // Expected ratio label and simulated text colour for each of the four vision rows, in
    // CT_Vision_* order; only the first reaches AA.
    const struct {
        const char *ratio, *text;
    } seen[] = {{"6.38   \u2713 AA", "#6d5f00"},
                {"3.20   \u2717 AA", "#a39000"},
                {"3.99   \u2717 AA", "#ff000f"},
                {"4.00   \u2717 AA", "#7f7f7f"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(contrast.CT_Vision_Ratios[i]->text(), QString::fromUtf8(seen[i].ratio)) << i;
        const QPalette p = contrast.CT_Vision_Samples[i]->palette();
        EXPECT_EQ(p.color(QPalette::WindowText), QColor(QLatin1String(seen[i].text))) << i;
        EXPECT_EQ(p.color(QPalette::Window), QColor(255, 255, 255)) << i;  // white stays white
    }
    // Light text on a dark background: APCA's sign turns, the rows follow.
    Paste(QStringLiteral("black"));
    EXPECT_EQ(contrast.CT_Apca->text(), QStringLiteral("Lc -37.5"));
    EXPECT_EQ(contrast.CT_Apca_Pass->text(), QStringLiteral("\u2713 Lc 30, 15"));
    // The first vision row's sample follows the new black background as well as the text colour.
    EXPECT_EQ(contrast.CT_Vision_Samples[0]->palette().color(QPalette::Window), QColor(0, 0, 0));
}

}  // namespace
