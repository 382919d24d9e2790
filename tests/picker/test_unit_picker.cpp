/*
 * These tests cover the picker window's own behaviour: its idle start, sampling while a press on
 * the eyedropper is dragged, the press and release that start the quick road, placement from
 * workspace.ini, the loupe, and answers from a desktop portal. Each test drives the eyedropper
 * with QTest mouse and key events against a fake sampler whose pixel, desktop, pointer and portal
 * answers it sets. Results are read from the hex labels, the swatch, the title, the notices and
 * the fake's counters of samples and screenshots.
 */
#include "picker/unit_picker.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "controls/qt_shape.h"
#include "picker/qt_loupe.h"
#include "tests/picker/picker_fixture.h"
#include "tests/support/fake_seams.h"

namespace {

// Members are built in declaration order, so the window is made after the fake sampler and seams
// are in place and destroyed before they go.
class Picker : public testing::Test {
protected:
    pm::test::ProgramFolder folder;
    pm::test::FakeSeams seams;
    pm::test::FakeSamplerScope sampling;
    Tpmx_picker picker;

    // The three labels hold red, green and blue as two hex digits each.
    QStringList Labels() const { return {picker.Label4->text(), picker.Label5->text(), picker.Label6->text()}; }
    // Press, move once, release on the pick button.
    void Drag() {
        QTest::mousePress(picker.PI_Pick, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(picker.PI_Pick, QPoint(30, 30));
        QTest::mouseRelease(picker.PI_Pick, Qt::LeftButton, {}, QPoint(30, 30));
    }
};

TEST_F(Picker, StartsIdleWithBlack) {
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Color Picker"));
    EXPECT_EQ(Labels(), (QStringList{QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00")}));
    EXPECT_EQ(picker.PI_Shape->BrushColor(), QColor(Qt::black));
    EXPECT_EQ(picker.PI_Pick->icon().cacheKey(), picker.PI_Front->icon().cacheKey());
    // Before its first showing, the window sits at its built-in place.
    EXPECT_EQ(picker.pos(), QPoint(366, 107));
}

struct SampleCase {
    std::uint32_t pixel;
    QStringList labels;
    QColor swatch;
};

// Each case sets the fake's pixel and drags once. An unreadable pixel shows FF for each channel
// with a white swatch.
TEST_F(Picker, MovingSamplesThePixelUnderThePointer) {
    const SampleCase cases[] = {
        {pm::PixelFromRgb(255, 0, 0), {QStringLiteral("FF"), QStringLiteral("00"), QStringLiteral("00")}, Qt::red},
        {pm::PixelFromRgb(0, 0, 255), {QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("FF")}, Qt::blue},
        {pm::PixelFromRgb(1, 2, 3),
         {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")},
         QColor(1, 2, 3)},
        // Unreadable: FF for each channel and a white swatch, the colour the labels name.
        {pm::kUnreadablePixel, {QStringLiteral("FF"), QStringLiteral("FF"), QStringLiteral("FF")}, Qt::white},
    };
    for (const SampleCase& c : cases) {
        sampling.fake->pixel = c.pixel;
        Drag();
        EXPECT_EQ(Labels(), c.labels) << c.pixel;
        EXPECT_EQ(picker.PI_Shape->BrushColor(), c.swatch) << c.pixel;
    }
}

// Only the press makes the pick active, and the release without a move turns it into the quick
// road under the same title. Escape then gives back what was shown before, black here, and
// releases both grabs.
TEST_F(Picker, PressAndReleaseWithoutMovingStartsTheQuickRoadAndEscapeGivesBackTheColour) {
    sampling.fake->pixel = pm::PixelFromRgb(255, 0, 0);
    QTest::mousePress(picker.PI_Pick, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(picker.Picking);
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Color Picker: Active"));
    EXPECT_EQ(picker.PI_Pick->icon().cacheKey(), picker.PI_Back->icon().cacheKey());
    EXPECT_EQ(sampling.fake->samples, 0);  // nothing is sampled on the press itself
    QTest::mouseRelease(picker.PI_Pick, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(picker.Picking);
    EXPECT_TRUE(picker.Quick);
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Color Picker: Active"));
    EXPECT_EQ(picker.Label4->text(), QStringLiteral("FF"));  // the readout follows the pointer
    QTest::keyClick(picker.PI_Pick, Qt::Key_Escape);
    EXPECT_FALSE(picker.Quick);
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Color Picker"));
    EXPECT_EQ(picker.PI_Pick->icon().cacheKey(), picker.PI_Front->icon().cacheKey());
    EXPECT_EQ(Labels(), (QStringList{QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00")}));
    EXPECT_EQ(picker.PI_Shape->BrushColor(), QColor(Qt::black));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
}

TEST_F(Picker, MovesWithoutAPressAreIgnored) {
    sampling.fake->pixel = pm::PixelFromRgb(255, 0, 0);
    // A move handler call without a press samples nothing and leaves the labels as they were.
    picker.PI_PickMouseMove();
    EXPECT_EQ(sampling.fake->samples, 0);
    EXPECT_EQ(picker.Label4->text(), QStringLiteral("00"));
}

// workspace.ini is read only at the first showing: a second showing keeps the place the window was
// moved to, even though the file changed.
TEST_F(Picker, FirstShowingTakesTheWorkspacePlaceLaterOnesKeepTheirs) {
    folder.Write("workspace.ini", "[position]\npicker_left=40\npicker_top=60\n");
    picker.show();
    EXPECT_EQ(picker.pos(), QPoint(40, 60));
    picker.hide();
    picker.move(200, 150);
    folder.Write("workspace.ini", "[position]\npicker_left=1\npicker_top=2\n");
    picker.show();
    EXPECT_EQ(picker.pos(), QPoint(200, 150));
    picker.hide();
}

TEST_F(Picker, MissingWorkspacePlacesAtTopLeft) {
    picker.show();
    EXPECT_EQ(picker.pos(), QPoint(0, 0));
    picker.hide();
}

TEST_F(Picker, APlaceOffTheScreenIsBroughtOntoIt) {
    // While the picker is open the main window is hidden: it must be in reach.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // x 4000 lies past the screen's right edge and y -30 above its top. The whole frame must come
    // onto the primary screen, with the top on the screen's top.
    folder.Write("workspace.ini", "[position]\npicker_left=4000\npicker_top=-30\n");
    picker.show();
    EXPECT_TRUE(screen.contains(picker.frameGeometry())) << picker.x() << "," << picker.y();
    EXPECT_EQ(picker.y(), screen.y());
    picker.hide();
}

// Closing with the second button while the press is still held must end the pick, restore the
// title and release the mouse.
TEST_F(Picker, ClosingWhilePickingEndsThePick) {
    QTest::mousePress(picker.PI_Pick, Qt::LeftButton, {}, QPoint(20, 20));
    picker.show();
    picker.Button2Click();
    EXPECT_FALSE(picker.Picking);
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Color Picker"));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(Picker, LoupeFollowsTheDragAndShowsTheSampledPixelInItsMiddle) {
    // The whole desktop is white but for one pixel at the pointer, hex 0A 14 1E.
    QImage desktop(64, 64, QImage::Format_RGB32);
    desktop.fill(Qt::white);
    desktop.setPixelColor(30, 30, QColor(10, 20, 30));
    sampling.fake->desktop = desktop;
    sampling.fake->pointer = QPoint(30, 30);
    QTest::mousePress(picker.PI_Pick, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(picker.PI_Pick, QPoint(25, 25));
    EXPECT_EQ(Labels(), (QStringList{QStringLiteral("0A"), QStringLiteral("14"), QStringLiteral("1E")}));
    // The labels change at once; the loupe at the next turn of the loop.
    QApplication::processEvents();
    const QImage& shown = picker.Loupe->Pixels();
    const int r = pm::gui::TPickLoupe::kRadius;
    // The loupe holds a square of 2r+1 pixels with the sampled one in the middle. It is shown only
    // while the button is held.
    ASSERT_EQ(shown.size(), QSize(2 * r + 1, 2 * r + 1));
    EXPECT_EQ(shown.pixelColor(r, r), QColor(10, 20, 30));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_TRUE(picker.Loupe->isVisible());
    QTest::mouseRelease(picker.PI_Pick, Qt::LeftButton, {}, QPoint(25, 25));
    EXPECT_FALSE(picker.Loupe->isVisible());
}

TEST_F(Picker, AsyncPickFillsLabelsWithItsAnswer) {
    sampling.fake->async = true;
    sampling.fake->holdAsync = true;
    sampling.fake->asyncAnswer.ok = true;
    sampling.fake->asyncAnswer.pixel = pm::PixelFromRgb(0x80, 0x40, 0xC0);
    QTest::mousePress(picker.PI_Pick, Qt::LeftButton, {}, QPoint(20, 20));
    // With the asynchronous road the portal picks, so the drag samples nothing and the labels wait
    // for Answer().
    QTest::mouseMove(picker.PI_Pick, QPoint(25, 25));  // the portal picks, not the drag
    QTest::mouseRelease(picker.PI_Pick, Qt::LeftButton, {}, QPoint(25, 25));
    EXPECT_EQ(sampling.fake->samples, 0);
    EXPECT_EQ(picker.Label4->text(), QStringLiteral("00"));
    sampling.fake->Answer();
    EXPECT_EQ(Labels(), (QStringList{QStringLiteral("80"), QStringLiteral("40"), QStringLiteral("C0")}));
    EXPECT_EQ(picker.PI_Shape->BrushColor(), QColor(0x80, 0x40, 0xC0));
}

// First a direct sample of 1,2,3, then a portal that says none is there. The notice shows, the
// swatch hides, no screenshot is tried, and the labels keep 1,2,3.
TEST_F(Picker, NoPortalIsSaidInTheWindowAndTheLastSampleStays) {
    sampling.fake->pixel = pm::PixelFromRgb(1, 2, 3);
    Drag();
    sampling.fake->async = true;
    sampling.fake->asyncAnswer = {};
    sampling.fake->asyncAnswer.noPortal = true;
    Drag();
    EXPECT_FALSE(picker.PI_NoPortal->isHidden());
    EXPECT_EQ(picker.PI_NoPortal->text(), QStringLiteral("No desktop portal can give a color here."));
    EXPECT_TRUE(picker.PI_Shape->isHidden());  // no black swatch pretending to be a pick
    EXPECT_EQ(sampling.fake->shots, 0);
    EXPECT_EQ(Labels(), (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}));
    // A cancelled pick changes nothing and the next press clears the notice.
    sampling.fake->asyncAnswer = {};
    sampling.fake->asyncAnswer.cancelled = true;
    Drag();
    EXPECT_TRUE(picker.PI_NoPortal->isHidden());
    EXPECT_FALSE(picker.PI_Shape->isHidden());
    EXPECT_EQ(picker.PI_Shape->BrushColor(), QColor(1, 2, 3));
    // A portal without a colour pick, whose screenshot fails as well.
    sampling.fake->asyncAnswer = {};
    // A default answer sends the picker to one screenshot, whose default answer fails. The failure
    // notice shows and the no-portal notice stays hidden.
    Drag();
    EXPECT_EQ(sampling.fake->shots, 1);
    EXPECT_FALSE(picker.PI_PortalFailed->isHidden());
    EXPECT_TRUE(picker.PI_NoPortal->isHidden());
}

}  // namespace
