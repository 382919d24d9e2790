/*
 * Google Test checks of the mixer window, driven through its own widgets and compared against
 * direct calls to the pm::css colour library. The MixerWindow fixture builds on TemplateWindows
 * and registers its mixer in the global window table, so the main window's tools button and colour
 * changes reach it. Helpers set the two end texts, pick a space and hue method by their shown
 * names, read back the colours of visible swatches, and compute expected schemes. The tests cover
 * opening the window, steps and mix, the offered spaces, clicks on swatches, copying, adding to
 * the store, colours without hue, and text that is no colour.
 */
#include "output/unit_mixer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "colour/css_colour.h"
#include "colour/css_scheme.h"
#include "controls/qt_shape.h"
#include "controls/umEdit.h"
#include "gui/app_paths.h"
#include "gui/qt_text.h"
#include "prefs/message_texts.h"
#include "store/record_store.h"
#include "tests/main/templates_fixture.h"

namespace {

using pm::css::HueMethod;
using pm::css::Rgb8;
using pm::css::SchemeKind;
using pm::css::Space;

// Joins the hex forms, each followed by a space, so {red, blue} gives "#ff0000 #0000ff " (the form
// checked by hand below); a failed comparison then prints every colour.
std::string Hexes(const std::vector<Rgb8>& colours) {
    std::string s;
    for (const Rgb8& c : colours) s += pm::css::HexOf(c) + " ";
    return s;
}

// A text that does not parse is a non-fatal failure naming it, and the default Colour is returned
// so the surrounding loop still runs.
pm::css::Colour Read(const char* text) {
    pm::css::Colour c;
    EXPECT_TRUE(pm::css::ParseColour(text, c)) << text;
    return c;
}

// Converts each colour to 8-bit RGB, keeping the order.
std::vector<Rgb8> Mapped(const std::vector<pm::css::Colour>& colours) {
    std::vector<Rgb8> out;
    for (const auto& c : colours) out.push_back(pm::css::ToRgb8(c));
    return out;
}

QColor ToColour(Rgb8 c) { return QColor(c.r, c.g, c.b); }

class MixerWindow : public pm::test::TemplateWindows {
protected:
    Tpmx_mixer mixer;

    // The base setup runs first, then the mixer is registered; it is a fixture member, so the
    // registered pointer stays valid for the whole test.
    void SetUp() override {
        TemplateWindows::SetUp();
        pm::gui::windows().pmx_mixer = &mixer;
    }
    // The mixer is hidden before the base teardown runs.
    void TearDown() override {
        mixer.hide();
        TemplateWindows::TearDown();
    }
    // Index 0 is the start and index 1 the end; the tests read results straight after setting the
    // text, so the window recomputes on the text change itself.
    void Ends(const char* from, const char* to) {
        mixer.MX_Ends[0]->setText(QString::fromUtf8(from));
        mixer.MX_Ends[1]->setText(QString::fromUtf8(to));
    }
    // Selects by the combo's display text. A fatal assert here returns only from this helper. A
    // hue name that is not found gives index -1 and clears the selection, and the ChosenHue check
    // then catches it.
    void Choose(Space space, HueMethod hue) {
        const int at = mixer.MX_Space->findText(pm::gui::ToQ(pm::css::Info(space).name));
        ASSERT_GE(at, 0) << pm::css::Info(space).name;
        mixer.MX_Space->setCurrentIndex(at);
        mixer.MX_Hue->setCurrentIndex(mixer.MX_Hue->findText(pm::gui::ToQ(pm::css::HueMethodName(hue))));
        ASSERT_EQ(mixer.ChosenSpace(), space);
        ASSERT_EQ(mixer.ChosenHue(), hue);
    }
    // The colours the visible swatches of a row are filled with.
    template <std::size_t N>
    static std::vector<Rgb8> Swatches(const std::array<TShape*, N>& row) {
        std::vector<Rgb8> out;
        for (const TShape* s : row) {
            if (s->isHidden()) continue;
            const QColor c = s->BrushColor();
            out.push_back({static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                           static_cast<std::uint8_t>(c.blue())});
        }
        return out;
    }
    // Scheme gives no value when it cannot build one (a grey with a kind other than monochrome, as
    // checked below); that case maps to an empty vector.
    std::vector<Rgb8> SchemeOf(Rgb8 colour, SchemeKind kind) const {
        const auto scheme = pm::css::Scheme(pm::css::FromRgb8(colour), kind);
        return scheme ? Mapped(*scheme) : std::vector<Rgb8>{};
    }
    // The first conversion list holds the current colour as decimal RGB strings; Dec builds the
    // same form, e.g. {0, 128, 128} gives {"0", "128", "128"}.
    pm::ColourList Current() const { return main.ConversionLists[0]; }
    static pm::ColourList Dec(Rgb8 c) { return {std::to_string(c.r), std::to_string(c.g), std::to_string(c.b)}; }
};

TEST_F(MixerWindow, ToolsStripButtonOpensItAndTheSchemeFollowsTheCurrentColour) {
    // 102, 51, 153 is #663399, the start text expected below.
    SetColour(102, 51, 153);
    main.SB_Mixer->click();
    ASSERT_TRUE(mixer.isVisible());
    // The first showing takes the current colour as the start.
    EXPECT_EQ(mixer.MX_Ends[0]->text(), QStringLiteral("#663399"));
    EXPECT_EQ(mixer.MX_End_Shapes[0]->BrushColor(), QColor(102, 51, 153));
    // The combo index is cast straight from SchemeKind, so the combo's item order must follow the
    // enum.
    mixer.MX_Kind->setCurrentIndex(static_cast<int>(SchemeKind::Triadic));
    EXPECT_EQ(Hexes(mixer.ShownScheme()), Hexes(SchemeOf({102, 51, 153}, SchemeKind::Triadic)));
    EXPECT_EQ(Hexes(Swatches(mixer.MX_Schemes)), Hexes(mixer.ShownScheme()));
    // The turn by 0 is the colour itself.
    ASSERT_EQ(mixer.ShownScheme().size(), 3u);
    EXPECT_EQ(mixer.ShownScheme()[0], (Rgb8{102, 51, 153}));

    // Four CMYK values with list index 4; 0, 100, 0, 0 is magenta, 255, 0, 255.
    main.ConvertColors({"0", "100", "0", "0"}, 4);  // CMYK: magenta
    EXPECT_EQ(Hexes(Swatches(mixer.MX_Schemes)), Hexes(SchemeOf({255, 0, 255}, SchemeKind::Triadic)));
    // The ends stay as they were: only the take buttons change them.
    EXPECT_EQ(mixer.MX_Ends[0]->text(), QStringLiteral("#663399"));
    // The take button for end 1 copies the current colour into that end's text and swatch.
    mixer.MX_Takes[1]->click();
    EXPECT_EQ(mixer.MX_Ends[1]->text(), QStringLiteral("#ff00ff"));
    EXPECT_EQ(mixer.MX_End_Shapes[1]->BrushColor(), QColor(255, 0, 255));

    mixer.MX_Close->click();
    EXPECT_FALSE(mixer.isVisible());
    // The colour changes while the window is hidden; reopening shows the new scheme, but end 0
    // keeps its old text because only the first showing fills it.
    SetColour(10, 120, 200);
    mixer.ShowBeside();
    EXPECT_EQ(Hexes(Swatches(mixer.MX_Schemes)), Hexes(SchemeOf({10, 120, 200}, SchemeKind::Triadic)));
    EXPECT_EQ(mixer.MX_Ends[0]->text(), QStringLiteral("#663399"));
}

TEST_F(MixerWindow, StepsAndMixAreTheCoreInterpolationOfTheTwoTexts) {
    mixer.ShowBeside();
    const struct {
        const char* from;
        const char* to;
        Space space;
        HueMethod hue;
        int count;
        int amount;
    } cases[] = {
        {"#ff8000", "navy", Space::Oklch, HueMethod::Longer, 4, 30},
        {"red", "blue", Space::Srgb, HueMethod::Shorter, 16, 0},
        {"oklch(0.7 0.3 40)", "color(display-p3 0 1 0)", Space::Oklab, HueMethod::Shorter, 7, 100},
        {"hsl(10 80% 50%)", "hwb(250 10% 20%)", Space::Hsl, HueMethod::Decreasing, 2, 65},
        {"white", "rgb(0 0 0 / 50%)", Space::Lch, HueMethod::Increasing, 9, 50},
        {"lab(50 40 none)", "#123", Space::XyzD50, HueMethod::Shorter, 5, 25},
    };
    for (const auto& c : cases) {
        Ends(c.from, c.to);
        Choose(c.space, c.hue);
        // Steps include both ends, so a count of 4 gives 4 colours, as the size assert below
        // requires.
        mixer.MX_Count->setValue(c.count);
        mixer.MX_Amount->setValue(c.amount);
        const auto a = Read(c.from), b = Read(c.to);
        const std::vector<Rgb8> want = Mapped(pm::css::Steps(a, b, c.count, c.space, c.hue));
        ASSERT_EQ(want.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(Hexes(mixer.ShownSteps()), Hexes(want)) << c.from << " " << c.to;
        EXPECT_EQ(Hexes(Swatches(mixer.MX_Steps)), Hexes(want)) << c.from << " " << c.to;
        // The amount goes to the end colour and the rest to the start: an amount of 30 weighs a at
        // 70 and b at 30.
        const auto mixed = pm::css::Mix(c.space, c.hue, a, 100.0 - c.amount, b, static_cast<double>(c.amount));
        ASSERT_TRUE(mixed);
        EXPECT_EQ(mixer.ShownMix(), pm::css::ToRgb8(*mixed)) << c.from << " " << c.to;
        EXPECT_EQ(mixer.MX_Mix_Shape->BrushColor(), ToColour(mixer.ShownMix()));
        EXPECT_EQ(mixer.MX_Mix->text(), pm::gui::ToQ(pm::css::HexOf(mixer.ShownMix())));
        // An empty status means both texts were read.
        EXPECT_EQ(mixer.MX_Status->text(), QString()) << c.from << " " << c.to;
    }
    // Hand-checked: the middle of red and blue in sRGB is 127.5, halves up.
    Ends("red", "blue");
    Choose(Space::Srgb, HueMethod::Shorter);
    mixer.MX_Count->setValue(3);
    EXPECT_EQ(Hexes(Swatches(mixer.MX_Steps)), "#ff0000 #800080 #0000ff ");
    // A mix at a step's position is that step.
    mixer.MX_Amount->setValue(50);
    // A mix of 50 falls on the middle of three steps, so it gives the same 128, 0, 128 (#800080).
    EXPECT_EQ(mixer.ShownMix(), (Rgb8{128, 0, 128}));
    // The count stops at 2 and 16.
    mixer.MX_Count->setValue(1);
    EXPECT_EQ(mixer.ShownSteps().size(), 2u);
    mixer.MX_Count->setValue(40);
    EXPECT_EQ(Swatches(mixer.MX_Steps).size(), 16u);
}

TEST_F(MixerWindow, EverySpaceOfColorMixIsOfferedAndTheHueMethodOnlyForPolarOnes) {
    std::vector<std::string> offered;
    for (int i = 0; i < mixer.MX_Space->count(); ++i) {
        // Each space is selected in turn, so the hue combo's enabled state is checked after every
        // change.
        mixer.MX_Space->setCurrentIndex(i);
        const std::string name = pm::gui::FromQ(mixer.MX_Space->itemText(i));
        offered.push_back(name);
        const auto space = pm::css::InterpolationSpace(name);
        ASSERT_TRUE(space) << name;
        EXPECT_EQ(mixer.MX_Hue->isEnabled(), pm::css::Info(*space).polar) << name;
    }
    // All fourteen names must be in the list; the list may hold more.
    for (const char* name : {"srgb", "srgb-linear", "display-p3", "a98-rgb", "prophoto-rgb", "rec2020", "lab", "oklab",
                             "xyz-d50", "xyz-d65", "hsl", "hwb", "lch", "oklch"})
        EXPECT_NE(std::find(offered.begin(), offered.end(), name), offered.end()) << name;
    // The default is pmx's: oklab, shorter.
    Tpmx_mixer fresh;
    EXPECT_EQ(fresh.ChosenSpace(), Space::Oklab);
    EXPECT_EQ(fresh.ChosenHue(), HueMethod::Shorter);
    EXPECT_FALSE(fresh.MX_Hue->isEnabled());
}

TEST_F(MixerWindow, AClickOnAnySwatchMakesItTheCurrentColour) {
    SetColour(102, 51, 153);
    mixer.ShowBeside();
    // Panel 0 shows decimal RGB, so CE_Rgb_R holds the red value checked below.
    main.CE_Format->setCurrentIndex(0);  // RGB [dec] panel
    Ends("#ff8000", "teal");
    mixer.MX_Count->setValue(6);
    mixer.MX_Amount->setValue(20);
    mixer.MX_Kind->setCurrentIndex(static_cast<int>(SchemeKind::Tetradic));
    const std::vector<Rgb8> steps = mixer.ShownSteps();
    ASSERT_EQ(steps.size(), 6u);
    // A screen reader names each swatch by its colour.
    EXPECT_EQ(mixer.MX_Steps[3]->accessibleName(), pm::gui::ToQ(pm::css::HexOf(steps[3])));
    EXPECT_EQ(mixer.MX_Mix_Shape->accessibleName(), mixer.MX_Mix->text());
    // Clicking a step makes it the current colour, and the scheme follows that colour.
    QTest::mouseClick(mixer.MX_Steps[3], Qt::LeftButton);
    EXPECT_EQ(Current(), Dec(steps[3]));
    EXPECT_EQ(main.CE_Rgb_R->Value(), steps[3].r);
    // The scheme follows the colour just taken.
    const std::vector<Rgb8> scheme = SchemeOf(steps[3], SchemeKind::Tetradic);
    EXPECT_EQ(Hexes(mixer.ShownScheme()), Hexes(scheme));
    QTest::mouseClick(mixer.MX_Schemes[2], Qt::LeftButton);
    EXPECT_EQ(Current(), Dec(scheme[2]));
    const Rgb8 mix = mixer.ShownMix();
    // The mix swatch takes focus, and the space key acts on it as a click does.
    mixer.MX_Mix_Shape->setFocus();
    QTest::keyClick(mixer.MX_Mix_Shape, Qt::Key_Space);
    EXPECT_EQ(Current(), Dec(mix));
    // End 1 is teal, which is 0, 128, 128.
    QTest::mouseClick(mixer.MX_End_Shapes[1], Qt::LeftButton);
    EXPECT_EQ(Current(), Dec({0, 128, 128}));
    // The steps did not move: they hang on the two ends.
    EXPECT_EQ(Hexes(mixer.ShownSteps()), Hexes(steps));
}

TEST_F(MixerWindow, CopyGivesTheGradientTextOfPmxSteps) {
    mixer.ShowBeside();
    const struct {
        const char* from;
        const char* to;
        Space space;
        HueMethod hue;
        int count;
    } cases[] = {
        {"#ff8000", "navy", Space::Oklch, HueMethod::Longer, 4},
        {"  red ", "rgb(0 0 255)", Space::Srgb, HueMethod::Longer, 3},  // no hue method without a hue
        {"oklch(0.7 0.3 40)", "lime", Space::Hwb, HueMethod::Shorter, 16},
    };
    // The clipboard text must equal GradientCss built from the typed texts and the same steps.
    for (const auto& c : cases) {
        Ends(c.from, c.to);
        Choose(c.space, c.hue);
        mixer.MX_Count->setValue(c.count);
        mixer.MX_Copy->click();
        const auto steps = pm::css::Steps(Read(c.from), Read(c.to), c.count, c.space, c.hue);
        EXPECT_EQ(seams.clipboard.text, pm::gui::ToQ(pm::css::GradientCss(c.from, c.to, steps, c.space, c.hue)));
    }
    // Each of the three cases sets the clipboard exactly once.
    EXPECT_EQ(seams.clipboard.sets, 3);
    // Hand-checked, as pmx steps "  red " "rgb(0 0 255)" 3 --in srgb --hue longer --css prints it.
    Ends("  red ", "rgb(0 0 255)");
    Choose(Space::Srgb, HueMethod::Longer);
    mixer.MX_Count->setValue(3);
    mixer.MX_Copy->click();
    // The padding of "  red " is trimmed, srgb has no hue so no hue method is written, and the
    // middle step is #800080 as in the earlier test.
    EXPECT_EQ(seams.clipboard.text,
              QStringLiteral("linear-gradient(in srgb, red, rgb(0 0 255))\n#ff0000, #800080, #0000ff\n"));
}

TEST_F(MixerWindow, AddAllStoresTheStepsAndTheSchemeInOneOperation) {
    // One stored record with fields separated by '|' and a CRLF line end; the file must stay byte
    // for byte the same after a failed add.
    const std::string before = "4|Sky|light blue|135|206|235|05.03.2004 14:07:09\r\n";
    folder.ProgramFolder::Write("database/colors.pmr", before);
    main.FillCustom();
    SetColour(200, 40, 40);
    mixer.ShowBeside();
    Ends("black", "#ffcc00");
    mixer.MX_Count->setValue(3);
    mixer.MX_Kind->setCurrentIndex(static_cast<int>(SchemeKind::Triadic));
    const std::vector<Rgb8> steps = mixer.ShownSteps(), scheme = mixer.ShownScheme();
    ASSERT_EQ(steps.size(), 3u);
    ASSERT_EQ(scheme.size(), 3u);

    // A store whose counters cannot be read: nothing changes, the reason is shown.
    std::filesystem::create_directory(folder.indexes());
    mixer.MX_Add->click();
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(seams.messages.shown[0].icon, pm::gui::MsgIcon::Critical);
    EXPECT_TRUE(seams.messages.shown[0].text.contains(QStringLiteral("indexes.ini")))
        << seams.messages.shown[0].text.toStdString();
    EXPECT_EQ(folder.ProgramFolder::Read(folder.colours()), before);
    std::filesystem::remove(folder.indexes());
    // Set to 5, the next id goes from 5 up; the total starts at 1, counting Sky.
    folder.SetCounter("database", "custom", 5);
    folder.SetCounter("totals", "custom", 1);

    // A name the store refuses, in the last colour: none is stored, so the
    // colours went in as one change.
    const QString triadic = mixer.MX_Kind->currentText();
    // '|' separates the fields of a record, so names built from this text are refused. Steps are
    // stored before the scheme colours, so the file being unchanged shows none of the six was
    // written.
    mixer.MX_Kind->setItemText(mixer.MX_Kind->currentIndex(), QStringLiteral("Tri|adic"));
    mixer.MX_Add->click();
    ASSERT_EQ(seams.messages.shown.size(), 2);
    EXPECT_EQ(folder.ProgramFolder::Read(folder.colours()), before);
    EXPECT_EQ(folder.Counter("totals", "custom"), 1);
    EXPECT_EQ(main.PB_List->topLevelItemCount(), 1);
    mixer.MX_Kind->setItemText(mixer.MX_Kind->currentIndex(), triadic);

    mixer.MX_Add->click();
    // No new message: this add succeeds.
    EXPECT_EQ(seams.messages.shown.size(), 2);
    const auto records = pm::store::LoadColours(pm::gui::Stores());
    // Sky plus three steps and three scheme colours.
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].name, "Sky");
    std::vector<std::string> ids, names, values;
    std::vector<std::string> wantNames, wantValues;
    for (std::size_t i = 1; i < records.size(); ++i) {
        ids.push_back(records[i].id);
        names.push_back(records[i].name);
        values.push_back(records[i].r + " " + records[i].g + " " + records[i].b);
    }
    // Pads to three digits: 7 gives "007", 42 gives "042", 200 stays "200".
    const auto three = [](int v) { return (v < 100 ? "0" : "") + std::string(v < 10 ? "0" : "") + std::to_string(v); };
    for (std::size_t i = 0; i < 3; ++i) {
        wantNames.push_back("Step " + std::to_string(i + 1));
        wantValues.push_back(three(steps[i].r) + " " + three(steps[i].g) + " " + three(steps[i].b));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        wantNames.push_back("Triadic " + std::to_string(i + 1));
        wantValues.push_back(three(scheme[i].r) + " " + three(scheme[i].g) + " " + three(scheme[i].b));
    }
    // Ids run from the counter's 5 to 10; the counter then stands at 11 and the total at 1 + 6 =
    // 7.
    EXPECT_EQ(ids, (std::vector<std::string>{"5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(names, wantNames);
    EXPECT_EQ(values, wantValues);
    EXPECT_EQ(values[0], "000 000 000");
    EXPECT_EQ(folder.Counter("database", "custom"), 11);
    EXPECT_EQ(folder.Counter("totals", "custom"), 7);
    // The main window's list shows them at once.
    EXPECT_EQ(main.PB_List->topLevelItemCount(), 7);
}

TEST_F(MixerWindow, AColourWithoutHueShowsItsGreysOrSaysItHasNoHue) {
    SetColour(128, 128, 128);
    mixer.ShowBeside();
    for (int k = 0; k < mixer.MX_Kind->count(); ++k) {
        mixer.MX_Kind->setCurrentIndex(k);
        // The combo index is the SchemeKind value here too.
        const auto kind = static_cast<SchemeKind>(k);
        // A grey still has a monochrome scheme, five greys with equal channels; every other kind
        // shows no swatches and a message instead.
        if (kind == SchemeKind::Monochrome) {
            const std::vector<Rgb8> greys = SchemeOf({128, 128, 128}, kind);
            ASSERT_EQ(greys.size(), 5u);
            EXPECT_EQ(Hexes(Swatches(mixer.MX_Schemes)), Hexes(greys));
            for (const Rgb8& g : greys) EXPECT_TRUE(g.r == g.g && g.g == g.b) << pm::css::HexOf(g);
            EXPECT_EQ(mixer.MX_Scheme_Status->text(), QString());
            continue;
        }
        EXPECT_TRUE(Swatches(mixer.MX_Schemes).empty()) << k;
        EXPECT_TRUE(mixer.ShownScheme().empty()) << k;
        // pmx's words, with the window's name of the kind.
        EXPECT_EQ(mixer.MX_Scheme_Status->text(),
                  pm::gui::ToQ(pm::Filled(pm::kNoHueKey, "#808080", pm::gui::FromQ(mixer.MX_Kind->currentText()))));
        EXPECT_TRUE(mixer.MX_Scheme_Status->text().startsWith(QStringLiteral("'#808080' is achromatic")));
        // Plain text, so the colour text in the message is never read as markup.
        EXPECT_EQ(mixer.MX_Scheme_Status->textFormat(), Qt::PlainText);
    }
    // Only what is shown is added: the steps.
    mixer.MX_Kind->setCurrentIndex(static_cast<int>(SchemeKind::Split));
    mixer.MX_Add->click();
    // The store's size equals the step count, so the scheme added nothing.
    EXPECT_EQ(pm::store::LoadColours(pm::gui::Stores()).size(), mixer.ShownSteps().size());
    // A colour again: the scheme comes back.
    SetColour(0, 128, 0);
    EXPECT_EQ(Hexes(Swatches(mixer.MX_Schemes)), Hexes(SchemeOf({0, 128, 0}, SchemeKind::Split)));
    EXPECT_EQ(mixer.MX_Scheme_Status->text(), QString());
}

TEST_F(MixerWindow, TextThatIsNoColourIsNamedAndTheLastColourStays) {
    mixer.ShowBeside();
    Ends("#102030", "#f0e0d0");
    const std::vector<Rgb8> steps = mixer.ShownSteps();
    // Each text is paired with the reason the status must give; the <b> text checks that markup is
    // shown as typed.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("rgb(1 2)"), QStringLiteral("rgb(): expected 3 components, found 2")},
        {QStringLiteral("<b>bold</b>"), QStringLiteral("\"<b>bold</b>\" is not a color")},
        {QString(), QStringLiteral("empty color text")},
    };
    for (int end = 0; end < 2; ++end) {
        for (const auto& [text, reason] : cases) {
            mixer.MX_Ends[end]->setText(text);
            EXPECT_EQ(mixer.MX_Status->text(), QStringLiteral("Could not read this color: ") + reason);
            EXPECT_EQ(mixer.MX_Status->textFormat(), Qt::PlainText);
            EXPECT_FALSE(mixer.MX_Status->isHidden());
            // A failed read keeps the steps of the last colours that were read.
            EXPECT_EQ(Hexes(mixer.ShownSteps()), Hexes(steps));
        }
        // The copy keeps to the texts the colours were read from.
        mixer.MX_Copy->click();
        // With a bad end text, the copy still uses the two texts last read successfully and the
        // default oklab space.
        EXPECT_TRUE(seams.clipboard.text.startsWith(QStringLiteral("linear-gradient(in oklab, #102030, #f0e0d0)\n")))
            << seams.clipboard.text.toStdString();
        // Restoring the good text clears the status and hides it.
        mixer.MX_Ends[end]->setText(end == 0 ? QStringLiteral("#102030") : QStringLiteral("#f0e0d0"));
        EXPECT_EQ(mixer.MX_Status->text(), QString());
        EXPECT_TRUE(mixer.MX_Status->isHidden());
    }
    // Bad text only sets the status; it never opens a message box.
    EXPECT_TRUE(seams.messages.shown.isEmpty());
}

}  // namespace
