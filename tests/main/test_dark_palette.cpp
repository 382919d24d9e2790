/*
 * Checks that the colours the design fixes stay readable when the application palette switches at
 * run time between the starting light palette and a Fusion-like dark one, and that they come back
 * exactly afterwards. The fixture builds every window over a temporary program folder with empty
 * store files and default settings, then shows the main window. Its destructor restores the light
 * palette before destroying the windows. Text colours, toolbar icons, the eyedropper, the focus
 * frame and the swatch frames are measured with pm::contrast::Ratio on 8-bit RGB. Hue and
 * lightness are compared in OKLCH.
 */
#include "gui/design_colours.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionFocusRect>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "colour/contrast.h"
#include "colour/css_colour.h"
#include "controls/qt_shape.h"
#include "gui/app_paths.h"
#include "gui/focus_style.h"
#include "gui/windows.h"
#include "main/create_windows.h"
#include "main/unit_main.h"
#include "output/unit_temhelp.h"
#include "picker/unit_picker.h"
#include "prefs/settings.h"
#include "tests/support/fake_seams.h"
#include "tests/support/temp_dir.h"

namespace {

// The alpha channel is dropped; callers pass colours already composited onto a background.
pm::css::Rgb8 Rgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

// Fusion's dark palette as desktops set it.
QPalette DarkFusion() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return p;
}

class DarkPalette : public testing::Test {
protected:
    DarkPalette() {
        // The store files must exist before CreateWindows runs; they are written empty so no
        // records affect the windows.
        dir.Write("database/templates.pmr", "");
        dir.Write("database/colors.pmr", "");
        pm::gui::SetProgramDir(dir.path());
        pm::ProgramSettings() = pm::TProgramSettings{};
        pm::gui::CreateWindows();
        pm::gui::MakeOwnWindows();
        pm::gui::windows().pmx_main->show();
    }
    ~DarkPalette() override {
        QApplication::setPalette(light);
        // Processing events lets the switch back reach every widget before the windows are torn
        // down.
        QApplication::processEvents();
        pm::gui::DestroyWindows();
    }

    // The palette changes the way a desktop changes it: while running.
    static void Use(const QPalette& palette) {
        QApplication::setPalette(palette);
        // Any posted palette-change events are handled here, so the checks that follow read
        // colours the widgets have already adapted.
        QApplication::processEvents();
    }

    // Every label of every window whose text colour the design fixes.
    static std::vector<QWidget*> Coloured() {
        std::vector<QWidget*> out;
        for (QWidget* w : QApplication::allWidgets())
            if (pm::gui::DesignTextColour(w).isValid()) out.push_back(w);
        return out;
    }

    // Declared first, so it captures the palette before the constructor body runs and before any
    // test switches it.
    const QPalette light = QApplication::palette();
    pm::test::TempDir dir;
    pm::test::FakeSeams seams;
};

std::string Where(const QWidget* w) {
    // Used only in failure messages, as window name / widget name.
    return w->window()->objectName().toStdString() + "/" + w->objectName().toStdString();
}

TEST_F(DarkPalette, DesignColoursOnLightTextsReadOnDarkAndComeBack) {
    const std::vector<QWidget*> coloured = Coloured();
    // Main window: 5 format captions, 5 format names, 6 picker texts; the
    // picker's 6, the about box's title, the internet window's 5 links.
    EXPECT_GE(coloured.size(), 28u);
    for (QWidget* w : coloured)
        EXPECT_EQ(w->palette().color(QPalette::WindowText), pm::gui::DesignTextColour(w)) << Where(w);

    Use(DarkFusion());
    for (QWidget* w : coloured) {
        const QColor shown = w->palette().color(QPalette::WindowText);
        // A label is drawn over its parent, so the parent's Window colour is the background that
        // counts.
        const QColor behind = w->parentWidget()->palette().color(QPalette::Window);
        const double ratio = pm::contrast::Ratio(Rgb(shown), Rgb(behind));
        EXPECT_GE(ratio, pm::contrast::kAaNormal)
            << Where(w) << " " << shown.name().toStdString() << " on " << behind.name().toStdString();
        // The same hue, only lighter.
        const auto from = pm::css::ToOklch(Rgb(pm::gui::DesignTextColour(w))), to = pm::css::ToOklch(Rgb(shown));
        // A hue drift of up to 4 in OKLCH h is tolerated, and lightness must strictly rise.
        EXPECT_NEAR(to.h, from.h, 4.0) << Where(w);
        EXPECT_GT(to.l, from.l) << Where(w);
    }
    // The strip behind the format captions turned dark with the window.
    auto* main = pm::gui::windows().pmx_main;
    const QColor strip = main->CE_Rgb_Label->parentWidget()->palette().color(QPalette::Window);
    // 0x35 is the lightness of the dark Window colour, so the strip must end up darker than the
    // window itself.
    EXPECT_LT(strip.lightness(), 0x35);
    // The symbol window's title strip keeps its light blue, and its text reads on it.
    QWidget* temhelp = pm::gui::windows().pmx_temhelp;
    const auto* title = temhelp->findChild<QLabel*>(QStringLiteral("TC_Label"));
    const auto* band = temhelp->findChild<TShape*>(QStringLiteral("TC_Shape"));
    // Asserting here stops the test before it dereferences a missing child.
    ASSERT_TRUE(title && band);
    EXPECT_GE(pm::contrast::Ratio(Rgb(title->palette().color(QPalette::WindowText)), Rgb(band->BrushColor())),
              pm::contrast::kAaNormal);

    // After returning to light, the exact design colours must be back, not merely near them.
    Use(light);
    for (QWidget* w : coloured)
        EXPECT_EQ(w->palette().color(QPalette::WindowText), pm::gui::DesignTextColour(w)) << Where(w);
}

// The share of an icon's drawn pixels that, laid on the window colour, stand
// at least 3:1 against it.
double StandingShare(const QIcon& icon, const QColor& window) {
    // Pixels under half alpha count as not drawn. Each other pixel is blended over the window
    // colour as (c·a + w·(255−a))/255: with a = 128, c = 0 and w = 255 that gives 127. An icon
    // with no drawn pixels returns 0 and so fails any positive threshold.
    const QImage img = icon.pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
    int drawn = 0, standing = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            const int a = qAlpha(p);
            if (a < 128) continue;
            ++drawn;
            const auto over = [&](int c, int w) { return static_cast<std::uint8_t>((c * a + w * (255 - a)) / 255); };
            const pm::css::Rgb8 shown{over(qRed(p), window.red()), over(qGreen(p), window.green()),
                                      over(qBlue(p), window.blue())};
            if (pm::contrast::Ratio(shown, Rgb(window)) >= 3.0) ++standing;
        }
    }
    return drawn == 0 ? 0.0 : static_cast<double>(standing) / drawn;
}

TEST_F(DarkPalette, EveryIconStandsOutOnLightAndDarkWindows) {
    std::vector<QToolButton*> buttons;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* b = qobject_cast<QToolButton*>(w); b && !b->icon().isNull()) buttons.push_back(b);
    // Every tool button with an icon is gathered; at least 40 are expected across all the windows.
    EXPECT_GE(buttons.size(), 40u);
    for (const QPalette& palette : {light, DarkFusion()}) {
        Use(palette);
        const QColor window = palette.color(QPalette::Window);
        for (QToolButton* b : buttons)
            // Lines stand out; light sheets behind them may fill the rest.
            EXPECT_GE(StandingShare(b->icon(), window), 0.15) << Where(b) << " on " << window.name().toStdString();
    }
}

// The eyedropper, idle and active: its frame, its bulb and the drop at its
// tip each stand at least 3:1 against the window, light or dark.
TEST_F(DarkPalette, TheEyedropperStandsThreeToOneOnLightAndDark) {
    const Tpmx_picker* picker = pm::gui::windows().pmx_picker;
    ASSERT_NE(picker, nullptr);
    const struct {
        const char* part;
        QPoint at;  // in the 48 by 48 picture
    } parts[] = {{"frame, top", {24, 2}}, {"frame, left", {2, 24}}, {"bulb", {34, 13}}, {"drop", {9, 38}}};
    for (const QPalette& palette : {light, DarkFusion()}) {
        Use(palette);
        const QColor window = palette.color(QPalette::Window);
        for (const QToolButton* b : {picker->PI_Front, picker->PI_Back}) {
            // An opaque image filled with the window colour makes any translucent parts of the
            // icon blend just as they would on screen.
            QImage img(48, 48, QImage::Format_RGB32);
            img.fill(window);
            QPainter painter(&img);
            b->icon().paint(&painter, img.rect());
            painter.end();
            for (const auto& p : parts)
                EXPECT_GE(pm::contrast::Ratio(Rgb(img.pixelColor(p.at)), Rgb(window)), 3.0)
                    << Where(b) << " " << p.part << " on " << window.name().toStdString();
        }
    }
}

TEST_F(DarkPalette, TheFocusFrameStandsThreeToOneOnLightAndDark) {
    // No Use() call here: the palette reaches the style only through option.palette.
    pm::gui::FocusFrameStyle style(QStringLiteral("Fusion"));
    for (const QPalette& palette : {light, DarkFusion()}) {
        const QColor window = palette.color(QPalette::Window);
        QImage img(20, 20, QImage::Format_RGB32);
        img.fill(window);
        QStyleOptionFocusRect option;
        option.rect = QRect(2, 2, 16, 16);
        option.palette = palette;
        // Keyboard focus change is set along with has-focus so the frame is drawn as it is for
        // keyboard focus.
        option.state = QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
        QPainter painter(&img);
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);
        painter.end();
        // One point on each edge of the 16×16 rect at (2,2): left x = 2, top y = 2, right 2+16−1 =
        // 17, bottom 17.
        for (const QPoint at : {QPoint(2, 10), QPoint(10, 2), QPoint(17, 10), QPoint(10, 17)})
            EXPECT_GE(pm::contrast::Ratio(Rgb(img.pixelColor(at)), Rgb(window)), 3.0)
                << window.name().toStdString() << " at " << at.x() << "," << at.y();
    }
}

TEST_F(DarkPalette, SwatchesAreFramedInTheMidColourSoBlackShows) {
    auto* main = pm::gui::windows().pmx_main;
    for (const QPalette& palette : {light, DarkFusion()}) {
        Use(palette);
        for (TShape* swatch : {main->CC_Color, main->SB_Shape}) {
            ASSERT_EQ(swatch->BrushColor(), QColor(Qt::black));  // the start colour
            const QImage shown = swatch->grab().toImage();
            // The corner pixel is the frame and must match the palette's Mid colour; the centre
            // shows the black fill.
            EXPECT_EQ(shown.pixel(0, 0), palette.color(QPalette::Mid).rgb()) << swatch->objectName().toStdString();
            EXPECT_EQ(shown.pixel(swatch->width() / 2, swatch->height() / 2), QColor(Qt::black).rgb());
        }
    }
}

}  // namespace
