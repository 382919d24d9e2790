/*
 * Exercises the web colour window: the nine text forms it shows for the current colour, its copy
 * buttons, the paste field that turns CSS colour text into the main window's current colour, and
 * the main window's Ctrl+V shortcut that does the same from the clipboard. The fixture hooks its
 * window into the shared registry so main-window actions reach it, while the fake seams record
 * clipboard writes and shown messages. Expected forms come from the CSS formatter itself, so the
 * tests check that the window shows what the formatter gives rather than fixed strings.
 */
#include "output/unit_web.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "colour/css_colour.h"
#include "controls/qt_shape.h"
#include "controls/umEdit.h"
#include "gui/qt_text.h"
#include "tests/main/templates_fixture.h"

namespace {

class WebWindow : public pm::test::TemplateWindows {
protected:
    Tpmx_web web;

    void SetUp() override {
        TemplateWindows::SetUp();
        pm::gui::windows().pmx_web = &web;
    }
    void TearDown() override {
        web.hide();
        TemplateWindows::TearDown();
    }
    // The nine fields, joined so a failure prints readably.
    std::string Shown() const {
        std::string texts;
        for (const QLineEdit* f : web.WB_Forms) texts += pm::gui::FromQ(f->text()) + "; ";
        return texts;
    }
    // Builds the expected text the same way Shown builds the actual one, so a mismatch points at
    // the window rather than at the formatting.
    static std::string FormsOf(pm::css::Rgb8 c) {
        std::string texts;
        for (const auto& f : pm::css::FormsOf(c)) texts += f + "; ";
        return texts;
    }
    // Sets the field directly and clicks Use; the Enter key path is checked separately at the end
    // of the paste test.
    void Paste(const QString& text) {
        web.WB_Paste->setText(text);
        web.WB_Use->click();
    }
};

TEST_F(WebWindow, ToolsStripButtonOpensItAndItFollowsTheCurrentColour) {
    SetColour(255, 128, 0);
    main.SB_Web->click();
    ASSERT_TRUE(web.isVisible());
    EXPECT_EQ(Shown(), FormsOf({255, 128, 0}));
    EXPECT_EQ(web.WB_Shape->BrushColor(), QColor(255, 128, 0));

    // The window reflects the whole panel the edit was made in, so the expected colour is 200, 0,
    // 0 and not 200, 128, 0.
    main.CE_Rgb_R->SetValue(200);  // typed into the RGB panel, which still holds 0, 0, 0
    EXPECT_EQ(Shown(), FormsOf({200, 0, 0}));
    main.ConvertColors({"50", "50", "50"}, 3);  // any format: CMY 50 is grey 128
    EXPECT_EQ(Shown(), FormsOf({128, 128, 128}));

    web.WB_Close->click();
    EXPECT_FALSE(web.isVisible());
    SetColour(1, 2, 3);
    // Reopening must show the colour that was set while the window was hidden.
    web.ShowBeside();
    EXPECT_EQ(Shown(), FormsOf({1, 2, 3}));
}

TEST_F(WebWindow, EachCopyButtonCopiesItsForm) {
    SetColour(102, 51, 153);
    web.ShowBeside();
    for (std::size_t i = 0; i < web.WB_Copy.size(); ++i) {
        web.WB_Copy[i]->click();
        EXPECT_EQ(seams.clipboard.text, web.WB_Forms[i]->text()) << i;
    }
    // One click per form gives nine clipboard writes; the last copy leaves this colour's name on
    // the clipboard.
    EXPECT_EQ(seams.clipboard.sets, 9);
    EXPECT_EQ(seams.clipboard.text, QStringLiteral("rebeccapurple"));
}

TEST_F(WebWindow, OpensWithTheFocusInThePasteField) {
    web.ShowBeside();
    EXPECT_EQ(web.focusWidget(), web.WB_Paste);
}

TEST_F(WebWindow, CtrlVOnTheMainWindowTakesTheClipboardAsAnyColour) {
    QShortcut* paste = nullptr;
    for (QShortcut* s : main.findChildren<QShortcut*>())
        if (s->key() == QKeySequence(QKeySequence::Paste)) paste = s;
    ASSERT_NE(paste, nullptr);
    // Index 0 makes ConversionLists[0] the list the pasted colour lands in as three decimal
    // strings, so " #3366cc " becomes 51, 102, 204 once the spaces are trimmed.
    main.CE_Format->setCurrentIndex(0);  // RGB [dec] panel
    seams.clipboard.text = QStringLiteral(" #3366cc ");
    emit paste->activated();
    EXPECT_EQ(main.ConversionLists[0], (pm::ColourList{"51", "102", "204"}));
    EXPECT_EQ(main.CE_Rgb_R->Value(), 51);
    EXPECT_TRUE(seams.messages.shown.isEmpty());
    // Not a colour: the Web Colors field's words, and the colour stays.
    seams.clipboard.text = QStringLiteral("rgb(1 2)");
    emit paste->activated();
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(seams.messages.shown[0].text,
              QStringLiteral("Could not read this color: rgb(): expected 3 components, found 2"));
    EXPECT_EQ(main.ConversionLists[0], (pm::ColourList{"51", "102", "204"}));
    // Reading the clipboard through the shortcut must not count as a write; the count stays at
    // zero.
    EXPECT_EQ(seams.clipboard.sets, 0);  // read, never written
}

TEST_F(WebWindow, PastedTextBecomesTheCurrentColourAsAnRgbEntry) {
    web.ShowBeside();
    main.CE_Format->setCurrentIndex(0);  // RGB [dec] panel
    // A colour with transparency is used as if over nothing, and the window says so.
    const QString opaque = QStringLiteral("Transparency dropped: the current color is opaque");
    const struct {
        QString text;
        pm::css::Rgb8 want;
        QString status;
    } cases[] = {
        {QStringLiteral("rebeccapurple"), {102, 51, 153}, {}},
        {QStringLiteral("  FF8000 "), {255, 128, 0}, {}},  // hex without #
        {QStringLiteral("3366cc80"), {51, 102, 204}, opaque},
        {QStringLiteral("hsl(120deg 100% 25% / 0.5)"), {0, 128, 0}, opaque},
        {QStringLiteral("oklch(0.7 0.4 30)"), {}, {}},  // gamut mapped as the core maps it
    };
    for (auto [text, want, status] : cases) {
        // An all-zero expectation marks a case whose value is computed by the parser itself
        // instead of being written out, so black cannot be used as a literal expectation in this
        // table.
        if (want == pm::css::Rgb8{}) {
            ASSERT_TRUE(pm::css::Parse(pm::gui::FromQ(text), want));
        }
        Paste(text);
        // The RGB panel holds decimal strings, so the expected list is built with std::to_string
        // from the same three channels.
        const pm::ColourList rgb{std::to_string(want.r), std::to_string(want.g), std::to_string(want.b)};
        EXPECT_EQ(main.ConversionLists[0], rgb) << text.toStdString();
        EXPECT_EQ(main.CE_Rgb_R->Value(), want.r) << text.toStdString();
        EXPECT_EQ(Shown(), FormsOf(want));
        EXPECT_EQ(web.WB_Status->text(), status) << text.toStdString();
    }
    // Enter in the field does the same as the button.
    web.WB_Paste->setText(QStringLiteral("#010203"));
    QTest::keyClick(web.WB_Paste, Qt::Key_Return);
    EXPECT_EQ(main.ConversionLists[0], (pm::ColourList{"1", "2", "3"}));
}

TEST_F(WebWindow, DarkBoxPicksTheSecondColourOfLightDark) {
    web.ShowBeside();
    main.CE_Format->setCurrentIndex(0);  // RGB [dec] panel
    EXPECT_FALSE(web.WB_Dark->isChecked());
    Paste(QStringLiteral("light-dark(#010203, #040506)"));
    EXPECT_EQ(main.ConversionLists[0], (pm::ColourList{"1", "2", "3"}));
    web.WB_Dark->setChecked(true);
    Paste(QStringLiteral("light-dark(#010203, #040506)"));
    EXPECT_EQ(main.ConversionLists[0], (pm::ColourList{"4", "5", "6"}));
    Paste(QStringLiteral("currentcolor"));
    EXPECT_TRUE(web.WB_Status->text().contains(QStringLiteral("depends on the page")))
        << web.WB_Status->text().toStdString();
    // Colour text that depends on the page is refused with a status message and leaves the
    // previous 4, 5, 6 in place.
    EXPECT_EQ(main.ConversionLists[0], (pm::ColourList{"4", "5", "6"}));
}

TEST_F(WebWindow, TextThatIsNoColourIsNamedAndChangesNothing) {
    SetColour(10, 20, 30);
    web.ShowBeside();
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("rgb(1 2)"), QStringLiteral("rgb(): expected 3 components, found 2")},
        {QStringLiteral("<b>bold</b>"), QStringLiteral("\"<b>bold</b>\" is not a color")},
        {QString(), QStringLiteral("empty color text")},
    };
    for (const auto& [text, reason] : cases) {
        Paste(text);
        EXPECT_EQ(web.WB_Status->text(), QStringLiteral("Could not read this color: ") + reason);
        // Plain text format keeps the markup case from being rendered, so the status shows the
        // tags literally.
        EXPECT_EQ(web.WB_Status->textFormat(), Qt::PlainText);
        EXPECT_EQ(main.ConversionLists[0], (pm::ColourList{"10", "20", "30"}));
    }
    // A successful paste clears the status left behind by the failures before it.
    Paste(QStringLiteral("white"));
    EXPECT_EQ(web.WB_Status->text(), QString());
}

}  // namespace
