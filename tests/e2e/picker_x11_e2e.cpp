// End to end on a real X server (Xvfb, started by picker_x11.sh): a window of
// a known colour on screen, the X11 sampler reading it under the pointer, and
// a user's whole road: open the picker, drag over the window, save, use.
#include "picker/x11_sampler.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "controls/qt_shape.h"
#include "controls/umEdit.h"
#include "gui/windows.h"
#include "main/unit_main.h"
#include "picker/qt_loupe.h"
#include "picker/unit_picker.h"
#include "tests/picker/picker_fixture.h"
#include "tests/support/fake_seams.h"

namespace {

const QColor kColour(0x80, 0x40, 0xC0);
const QRect kPlace(600, 400, 200, 150);

class ColouredWindow : public testing::Test {
protected:
    QWidget window;
    void SetUp() override {
        window.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        window.setAutoFillBackground(true);
        QPalette pal;
        pal.setColor(QPalette::Window, kColour);
        window.setPalette(pal);
        window.setGeometry(kPlace);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(200);  // let the server finish painting
    }
};

TEST_F(ColouredWindow, X11SamplerReadsThePixelUnderThePointer) {
    auto sampler = pm::gui::TX11Sampler::Open();
    ASSERT_TRUE(sampler);
    const QPoint at = kPlace.center();
    QCursor::setPos(at);
    QTest::qWait(50);
    QPoint where;
    EXPECT_EQ(sampler->SampleUnderPointer(&where), pm::PixelFromRgb(0x80, 0x40, 0xC0));
    EXPECT_EQ(where, at);
    // Outside the window: the root window's own colour, not ours.
    QCursor::setPos(QPoint(5, 5));
    QTest::qWait(50);
    EXPECT_NE(sampler->SampleUnderPointer(nullptr), pm::PixelFromRgb(0x80, 0x40, 0xC0));
}

TEST_F(ColouredWindow, LoupePixelsComeFromTheScreen) {
    auto sampler = pm::gui::TX11Sampler::Open();
    ASSERT_TRUE(sampler);
    // On the window's left edge: the left half is the root, the right half ours.
    const QImage img = sampler->Around(QPoint(kPlace.left(), kPlace.center().y()), 3);
    ASSERT_EQ(img.size(), QSize(7, 7));
    EXPECT_EQ(img.pixelColor(3, 3), kColour);
    EXPECT_EQ(img.pixelColor(6, 0), kColour);
    EXPECT_NE(img.pixelColor(0, 0), kColour);
    // Past the screen's corner: grey, no failure.
    const QImage corner = sampler->Around(QPoint(0, 0), 2);
    EXPECT_EQ(corner.pixelColor(0, 0), QColor(128, 128, 128));
}

// The loupe is a window of the sampler's own on the X server: what the screen
// shows there is the magnified pixels, the sampled one in the middle.
TEST_F(ColouredWindow, LoupeWindowShowsTheMagnifiedPixelsBesideThePointer) {
    pm::gui::SetSampler(pm::gui::TX11Sampler::Open());
    ASSERT_EQ(pm::gui::sampler().Name(), QStringLiteral("x11"));
    auto reader = pm::gui::TX11Sampler::Open();
    ASSERT_TRUE(reader);
    pm::gui::TPickLoupe loupe;
    // On the window's left edge: the root to the left, the colour to the right.
    const QPoint at(kPlace.left(), kPlace.center().y());
    loupe.UpdateNow(at, at);
    ASSERT_TRUE(loupe.Showing());
    EXPECT_FALSE(loupe.isVisible());  // no toolkit window
    const QRect frame = loupe.Frame();
    EXPECT_EQ(frame.topLeft(), at + QPoint(pm::gui::TPickLoupe::kGap, pm::gui::TPickLoupe::kGap));
    QTest::qWait(100);  // the other connection's requests reach the server
    const int half = frame.width() / 2;
    const QImage shown =
        reader->Around(frame.topLeft() + QPoint(half, half), half).copy(QRect(QPoint(0, 0), frame.size()));
    const int zoom = loupe.Zoom(), r = loupe.Radius();
    const QPoint middle(1 + r * zoom + zoom / 2, 1 + r * zoom + zoom / 2);
    EXPECT_EQ(shown.pixelColor(middle), kColour);
    EXPECT_EQ(shown.pixelColor(middle + QPoint(2 * zoom, 0)), kColour);
    EXPECT_NE(shown.pixelColor(middle - QPoint(2 * zoom, 0)), kColour);
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(shown, loupe.Picture());
    // Stopped: the window is gone and the coloured window shows there again.
    loupe.Stop();
    EXPECT_FALSE(loupe.Showing());
    QTest::qWait(200);
    EXPECT_EQ(reader->Around(frame.topLeft() + QPoint(5, 5), 0).pixelColor(0, 0), kColour);
    pm::gui::SetSampler(nullptr);
}

TEST_F(ColouredWindow, PickSaveAndUseTheColour) {
    pm::test::ProgramFolder folder;
    pm::test::FakeSeams seams;
    pm::gui::SetSampler(nullptr);  // the platform's choice: X11 here
    ASSERT_EQ(pm::gui::sampler().Name(), QStringLiteral("x11"));
    Tpmx_main main;
    Tpmx_picker picker;
    pm::gui::windows().pmx_main = &main;
    pm::gui::windows().pmx_picker = &picker;
    main.move(0, 0);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    bool loupeShown = false;
    QTimer::singleShot(300, &picker, [&] {
        QTest::mousePress(picker.PI_Pick, Qt::LeftButton, {}, QPoint(20, 20));
        QCursor::setPos(kPlace.center());
        QTest::mouseMove(picker.PI_Pick, picker.PI_Pick->mapFromGlobal(kPlace.center()));
        QTest::qWait(100);
        loupeShown = picker.Loupe->Showing() && !picker.Loupe->Frame().contains(kPlace.center());
        QTest::mouseRelease(picker.PI_Pick, Qt::LeftButton, {}, picker.PI_Pick->mapFromGlobal(kPlace.center()));
        picker.Button1->click();
    });
    main.SB_PickerClick();
    EXPECT_TRUE(loupeShown);
    EXPECT_EQ(main.Label2->text(), QStringLiteral("80"));
    EXPECT_EQ(main.Label4->text(), QStringLiteral("40"));
    EXPECT_EQ(main.Label6->text(), QStringLiteral("C0"));
    main.SB_UpdateClick();
    EXPECT_EQ(main.CC_RgbDec_R->text(), QStringLiteral("[128]"));
    EXPECT_EQ(main.CC_RgbDec_G->text(), QStringLiteral("[064]"));
    EXPECT_EQ(main.CC_RgbDec_B->text(), QStringLiteral("[192]"));
    EXPECT_EQ(main.CC_RgbHex_R->text(), QStringLiteral("[80]"));
    EXPECT_EQ(main.CC_Color->BrushColor(), kColour);
    main.hide();
    pm::gui::windows() = {};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pigmenta"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
