// The quick road of the picker window: a click starts picking, keys and the
// wheel steer it, a click or Enter takes the colour into the history and, as
// set, onto the clipboard; the screenshot road where only that is offered.
#include "picker/unit_picker.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include "controls/qt_shape.h"
#include "io/ini_file.h"
#include "picker/pick_history.h"
#include "picker/qt_loupe.h"
#include "picker/qt_still_pick.h"
#include "tests/picker/picker_fixture.h"
#include "tests/support/fake_seams.h"
#include "tests/support/temp_dir.h"

namespace {

// A desktop whose every pixel tells where it is: red = x, green = y.
QImage CoordinateDesktop() {
    // The desktop is 200 by 200, so every x and y fits in one byte and a pixel's red and green
    // name its place exactly; blue is held at 100 (hex 64), so a readout such as "323C64" reads
    // back as x 50, y 60.
    QImage img(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x, y, 100));
    return img;
}

// Each test gets a fresh program folder, fake seams for the clipboard and messages, and a fake
// sampler. The window is kept behind a pointer so that Open() can replace it with a fresh one and
// check what a new window reads back.
class QuickPick : public testing::Test {
protected:
    pm::test::ProgramFolder folder;
    pm::test::FakeSeams seams;
    pm::test::FakeSamplerScope sampling;
    std::unique_ptr<Tpmx_picker> picker;
    // finished is set by every QuickFinished signal and taken holds its argument; Open() does not
    // reset them, so tests that loop clear finished themselves.
    bool finished = false, taken = false;

    void SetUp() override {
        sampling.fake->desktop = CoordinateDesktop();
        // With the pointer at (50, 60), a plain pick is 50, 60, 100, shown as "323C64".
        sampling.fake->pointer = QPoint(50, 60);
    }
    // The signal is connected before any pick, so an ending that comes straight from the click is
    // still recorded. Reassigning the pointer destroys the window it held before.
    Tpmx_picker& Open() {
        picker = std::make_unique<Tpmx_picker>();
        QObject::connect(picker.get(), &Tpmx_picker::QuickFinished, [this](bool t) {
            finished = true;
            taken = t;
        });
        return *picker;
    }
    // Press and release on the same spot with no move between them: this starts the quick road,
    // while a press, move and release is a drag.
    void Click() {
        QTest::mousePress(picker->PI_Pick, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(picker->PI_Pick, Qt::LeftButton, {}, QPoint(20, 20));
    }
    // The three hex labels joined, so one string compares all channels, e.g. "323C64".
    QString Readout() const { return picker->Label4->text() + picker->Label5->text() + picker->Label6->text(); }
    // This is the history in the program folder; an installed copy keeps it in the config folder
    // instead.
    std::filesystem::path HistoryFile() const { return folder.dir() / "picks.txt"; }
};

TEST_F(QuickPick, KeysMoveThePointerAndEnterTakesWithoutPressingSave) {
    Open();
    picker->show();
    Click();
    ASSERT_TRUE(picker->Quick);
    EXPECT_EQ(Readout(), QStringLiteral("323C64"));  // 50, 60
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QPoint pointer;
    };
    // A plain arrow moves the pointer one pixel and Shift moves it ten: (50,60), Right gives
    // (51,60), Down (51,61), Shift+Left (41,61), Shift+Up (41,51).
    const Step steps[] = {{Qt::Key_Right, {}, {51, 60}},
                          {Qt::Key_Down, {}, {51, 61}},
                          {Qt::Key_Left, Qt::ShiftModifier, {41, 61}},
                          {Qt::Key_Up, Qt::ShiftModifier, {41, 51}}};
    for (const Step& s : steps) {
        QTest::keyClick(picker->PI_Pick, s.key, s.mods);
        EXPECT_EQ(sampling.fake->pointer, s.pointer);
        // Because each desktop pixel encodes its own place, the shown pixel must match the new
        // pointer after every step.
        EXPECT_EQ(picker->ShownPixel(), pm::PixelFromRgb(s.pointer.x(), s.pointer.y(), 100));
    }
    QTest::keyClick(picker->PI_Pick, Qt::Key_Return);
    EXPECT_FALSE(picker->Quick);
    EXPECT_TRUE(finished && taken);
    EXPECT_TRUE(picker->isVisible());  // Save was not pressed
    // The colour taken is the one at (41, 51): hex 29 and 33, with 64 for blue.
    EXPECT_EQ(Readout(), QStringLiteral("293364"));
    EXPECT_EQ(pm::LoadPickHistory(HistoryFile()), (std::vector<std::uint32_t>{pm::PixelFromRgb(41, 51, 100)}));
    EXPECT_EQ(seams.clipboard.sets, 0);  // copying is off unless set
    picker->hide();
}

TEST_F(QuickPick, AClickTakesEscapeOrARightClickCancel) {
    struct Case {
        const char* how;
        std::function<void(QWidget*)> end;
        bool taken;
    };
    // Each case ends the same quick pick in its own way. Only a left click takes the colour; the
    // other two must give back the colour shown before the pick.
    const Case cases[] = {
        {"left click", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }, true},
        {"right click", [](QWidget* w) { QTest::mouseClick(w, Qt::RightButton); }, false},
        {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, false},
    };
    for (const Case& c : cases) {
        finished = false;
        Open();
        // A known colour is shown first, so a cancel can be told apart: it must bring back 9,8,7,
        // not keep the last sampled 70,80.
        picker->ShowPixel(pm::PixelFromRgb(9, 8, 7));
        sampling.fake->pointer = QPoint(50, 60);
        Click();
        sampling.fake->pointer = QPoint(70, 80);
        // The event's own positions (30,30 and 300,300) don't match the fake pointer. The expected
        // pixel shows that the colour is read from the sampler's pointer at (70,80), not from the
        // event.
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 30), QPointF(300, 300), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(picker->PI_Pick, &move);
        EXPECT_EQ(picker->ShownPixel(), pm::PixelFromRgb(70, 80, 100)) << c.how;
        c.end(picker->PI_Pick);
        EXPECT_TRUE(finished) << c.how;
        EXPECT_EQ(taken, c.taken) << c.how;
        EXPECT_FALSE(picker->Quick) << c.how;
        EXPECT_EQ(picker->ShownPixel(), c.taken ? pm::PixelFromRgb(70, 80, 100) : pm::PixelFromRgb(9, 8, 7)) << c.how;
        // Every ending, taking or cancelling, must let go of the mouse grab.
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << c.how;
    }
    EXPECT_EQ(pm::LoadPickHistory(HistoryFile()).size(), 1u);  // only the taken one
}

// A drag samples while the button is held (50,60 gives "323C64"). The release ends it without the
// quick road and writes no history.
TEST_F(QuickPick, DragStillSamplesOnlyWhileHeldAndKeepsNoHistory) {
    Open();
    QTest::mousePress(picker->PI_Pick, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(picker->PI_Pick, QPoint(40, 40));
    QTest::mouseRelease(picker->PI_Pick, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_FALSE(picker->Quick);
    EXPECT_EQ(Readout(), QStringLiteral("323C64"));
    EXPECT_TRUE(pm::LoadPickHistory(HistoryFile()).empty());
}

// The loupe shows the screen as the chosen vision sees it; the readout and
// the pick stay the true colour.
TEST_F(QuickPick, TheLoupeShowsTheChosenVisionAndTheChoiceIsSaved) {
    Open();
    // The choice is written to settings.ini under [picker] vision at once, before any pick.
    picker->PI_Vision->setCurrentIndex(2);  // deuteranopia
    EXPECT_EQ(pm::ini::ReadInteger(folder.dir() / "settings.ini", "picker", "vision", -1), 2);
    Click();
    QApplication::processEvents();
    const QImage& shown = picker->Loupe->Pixels();
    const int r = picker->Loupe->Radius();
    ASSERT_FALSE(shown.isNull());
    // Loupe pixel at is shown from screen point pointer + at - (r, r). The centre (r, r) is the
    // pointer itself, (0, 0) is the top left corner at (50-r, 60-r), and (2r, r) is the right edge
    // on the pointer's row.
    for (const QPoint at : {QPoint(r, r), QPoint(0, 0), QPoint(2 * r, r)}) {
        const QPoint screen = QPoint(50, 60) + at - QPoint(r, r);
        const pm::css::Rgb8 want =
            pm::vision::Simulate({static_cast<std::uint8_t>(screen.x()), static_cast<std::uint8_t>(screen.y()), 100},
                                 pm::vision::Type::Deutan);
        EXPECT_EQ(shown.pixel(at), qRgb(want.r, want.g, want.b)) << at.x() << "," << at.y();
    }
    // The simulation changes only what the loupe shows; the readout stays the true 50, 60, 100.
    EXPECT_EQ(Readout(), QStringLiteral("323C64"));
    // Changing the vision while picking redraws the loupe on the next turn of the event loop, with
    // no new pointer move needed.
    picker->PI_Vision->setCurrentIndex(0);  // normal vision again, while picking
    QApplication::processEvents();
    EXPECT_EQ(picker->Loupe->Pixels().pixel(r, r), qRgb(50, 60, 100));
    QTest::keyClick(picker->PI_Pick, Qt::Key_Escape);
    Open();  // a fresh window reads the choice back
    // Escape ended the pick, and the new window shows the last saved choice, normal vision.
    EXPECT_EQ(picker->PI_Vision->currentIndex(), 0);
}

TEST_F(QuickPick, WheelZoomsTheLoupeWithinItsRange) {
    Open();
    Click();
    const int start = picker->Loupe->Zoom();
    // Each pair is wheel notches (120 units each) and the zoom expected after them. One notch
    // changes the zoom by 2, and large turns stop at 4 below and 16 above, so -9 gives 4 and +9
    // gives 16.
    const int cases[][2] = {{1, start + 2}, {-1, start}, {-9, 4}, {9, 16}};
    for (const auto& c : cases) {
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120 * c[0]), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picker->PI_Pick, &wheel);
        EXPECT_EQ(picker->Loupe->Zoom(), c[1]) << c[0];
    }
    QApplication::processEvents();
    const int r = picker->Loupe->Radius();
    // The loupe's sample stays 2r+1 pixels wide at any zoom. At the top zoom of 16, the widget is
    // that many times 16, plus 2.
    EXPECT_EQ(picker->Loupe->Pixels().width(), 2 * r + 1);
    EXPECT_EQ(picker->Loupe->width(), (2 * r + 1) * 16 + 2);
    QTest::keyClick(picker->PI_Pick, Qt::Key_Escape);
}

TEST_F(QuickPick, AveragingTakesTheMeanOfTheSquareAndIsSaved) {
    // The file stores the side of the square: 3 maps to list index 1. Index i stands for side 2i+1
    // (0 gives 1, 1 gives 3, 2 gives 5), and the side is what gets saved back.
    folder.Write("settings.ini", "[picker]\naverage=3\n");
    Open();
    EXPECT_EQ(picker->PI_Average->currentIndex(), 1);
    struct Case {
        int index;
        QPoint at;
        std::uint32_t mean;
    };
    const Case cases[] = {
        {0, {50, 60}, pm::PixelFromRgb(50, 60, 100)},
        {1, {50, 60}, pm::PixelFromRgb(50, 60, 100)},  // the square around a linear ramp
        {2, {0, 0}, pm::PixelFromRgb(1, 1, 100)},      // a corner: only the 3x3 on screen count
    };
    for (const Case& c : cases) {
        picker->PI_Average->setCurrentIndex(c.index);
        sampling.fake->pointer = c.at;
        Click();
        QTest::keyClick(picker->PI_Pick, Qt::Key_Return);
        EXPECT_EQ(picker->ShownPixel(), c.mean) << c.index;
        // The saved value is the side 2i+1, read back from settings.ini after each pick.
        EXPECT_EQ(pm::ini::ReadInteger(folder.dir() / "settings.ini", "picker", "average", 0), 2 * c.index + 1);
    }
}

TEST_F(QuickPick, CopyAfterPickingPutsTheChosenNotationOnTheClipboard) {
    Open();
    const struct {
        int index;
        QString text;
    } cases[] = {{5, QStringLiteral("#323C64")}, {6, QStringLiteral("50,60,100")}, {1, QStringLiteral("$00643C32")}};
    for (const auto& c : cases) {
        picker->PI_Copy->setCurrentIndex(c.index);
        Click();
        QTest::keyClick(picker->PI_Pick, Qt::Key_Return);
        EXPECT_EQ(seams.clipboard.text, c.text) << c.index;
    }
    // Only the last choice, index 1, stays in settings.ini.
    EXPECT_EQ(pm::ini::ReadInteger(folder.dir() / "settings.ini", "picker", "copy", -1), 1);
    // A fresh window reads the setting back.
    Open();
    EXPECT_EQ(picker->PI_Copy->currentIndex(), 1);
}

// An installed copy: options and picks go to the config folder, made at the
// first write, and are read back from there; the program folder stays as it is.
TEST_F(QuickPick, OptionsAndPicksOfAnInstalledCopyLiveInTheConfigFolder) {
    pm::test::TempDir home;
    // An installed layout: the program folder plus config and data folders under a temporary home,
    // none of which exist yet.
    const pm::Folders installed{folder.dir(), home.path() / "config" / "pigmenta", home.path() / "data" / "pigmenta"};
    pm::gui::SetAppFolders(installed);
    Open();
    picker->PI_Copy->setCurrentIndex(5);
    Click();
    QTest::keyClick(picker->PI_Pick, Qt::Key_Return);
    // Both the copy setting and the pick go to the config folder's settings file and the history
    // file that belongs with it.
    EXPECT_EQ(pm::ini::ReadInteger(installed.Settings(), "picker", "copy", -1), 5);
    EXPECT_EQ(pm::LoadPickHistory(pm::PickHistoryFile(installed.Settings())),
              (std::vector<std::uint32_t>{pm::PixelFromRgb(50, 60, 100)}));
    EXPECT_FALSE(std::filesystem::exists(folder.dir() / "settings.ini"));
    EXPECT_FALSE(std::filesystem::exists(HistoryFile()));
    Open();
    EXPECT_EQ(picker->PI_Copy->currentIndex(), 5);
    // The new window reads the history back from the config folder and shows the pick in the first
    // swatch.
    EXPECT_FALSE(picker->PI_History[0]->isHidden());
    EXPECT_EQ(picker->PI_History[0]->BrushColor(), QColor(50, 60, 100));
}

TEST_F(QuickPick, AnEmptyTemplateSlotLeavesTheClipboardAndSaysSo) {
    Open();
    seams.clipboard.text = QStringLiteral("kept");
    // No main window: every slot is empty.
    for (int slot = 7; slot <= 9; ++slot) {
        picker->PI_Copy->setCurrentIndex(slot);
        Click();
        QTest::keyClick(picker->PI_Pick, Qt::Key_Return);
        EXPECT_EQ(seams.clipboard.text, QStringLiteral("kept")) << slot;
        ASSERT_EQ(seams.messages.shown.size(), slot - 6);
        EXPECT_EQ(seams.messages.shown.back().text, QStringLiteral("The template slot is empty: nothing was copied."));
    }
    EXPECT_EQ(seams.clipboard.sets, 0);
    EXPECT_EQ(picker->PI_History[0]->BrushColor(), QColor(50, 60, 100));  // the pick itself stands
}

TEST_F(QuickPick, HistorySwatchesShowTheLastPicksAndAClickUsesOne) {
    // Two saved picks fill swatches 0 and 1 and leave swatch 2 hidden. A new pick goes in front
    // and pushes the older ones down one place, so green moves from 1 to 2 and red lands in 1.
    folder.Write("picks.txt", "FF0000\n00FF00\n");
    Open();
    EXPECT_FALSE(picker->PI_History[1]->isHidden());
    EXPECT_TRUE(picker->PI_History[2]->isHidden());
    EXPECT_EQ(picker->PI_History[1]->BrushColor(), QColor(0, 255, 0));
    Click();
    QTest::keyClick(picker->PI_Pick, Qt::Key_Return);
    EXPECT_EQ(picker->PI_History[0]->BrushColor(), QColor(50, 60, 100));
    EXPECT_EQ(picker->PI_History[2]->BrushColor(), QColor(0, 255, 0));
    // Clicking a swatch shows its colour in the readout and the large swatch.
    QTest::mouseClick(picker->PI_History[1], Qt::LeftButton);
    EXPECT_EQ(Readout(), QStringLiteral("FF0000"));
    EXPECT_EQ(picker->PI_Shape->BrushColor(), QColor(255, 0, 0));
}

TEST_F(QuickPick, WithoutAColourPickTheScreenshotIsPickedFromFullScreen) {
    // A default pick answer is neither a colour, a cancel nor a missing portal, so the picker
    // turns to a screenshot. Here the screenshot succeeds and is shown full screen to be picked
    // from.
    sampling.fake->async = true;
    sampling.fake->asyncAnswer = {};  // the portal refuses the colour pick
    sampling.fake->shotAnswer.ok = true;
    sampling.fake->shotAnswer.image = CoordinateDesktop();
    struct Case {
        Qt::Key end;
        bool taken;
    };
    for (const Case c : {Case{Qt::Key_Return, true}, Case{Qt::Key_Escape, false}}) {
        finished = false;
        Open();
        picker->ShowPixel(pm::PixelFromRgb(1, 1, 1));
        Click();
        ASSERT_NE(picker->Still, nullptr);
        EXPECT_TRUE(picker->Still->isFullScreen());
        // A guarded pointer, so the test can see the still window deleted after it closes.
        QPointer<pm::gui::TStillPick> still = picker->Still;
        still->Sampler().point = QPoint(20, 30);
        // The still picture takes the same keys: Shift+Right moves ten pixels, from (20,30) to
        // (30,30).
        QTest::keyClick(still, Qt::Key_Right, Qt::ShiftModifier);
        EXPECT_EQ(picker->ShownPixel(), pm::PixelFromRgb(30, 30, 100));
        QTest::keyClick(still, c.end);
        EXPECT_TRUE(finished);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(picker->Still, nullptr);
        EXPECT_EQ(picker->ShownPixel(), c.taken ? pm::PixelFromRgb(30, 30, 100) : pm::PixelFromRgb(1, 1, 1));
        QApplication::processEvents();
        // The still window is freed with deferred deletion, which only runs once these posted
        // events are handled.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(still.isNull());
    }
}

// The desktop picks (or shoots) whatever is on the screen: every window of
// ours is hidden until its answer, or until the screenshot was picked from,
// and then comes back, whatever the answer.
TEST_F(QuickPick, OurWindowsAreHiddenWhileTheDesktopPicks) {
    sampling.fake->async = true;
    // The sampler holds its answer until Answer() is called, so visibility can be checked while
    // the desktop is picking.
    sampling.fake->holdAsync = true;
    struct Case {
        const char* what;
        pm::gui::ScreenSampler::PickAnswer answer;
        bool shot;  // the screenshot road: a still picture, cancelled with Escape
    };
    // failed is left default, so with a working screenshot it leads to the still picture.
    pm::gui::ScreenSampler::PickAnswer colour, cancelled, noPortal, failed;
    colour.ok = true;
    colour.pixel = pm::PixelFromRgb(5, 6, 7);
    cancelled.cancelled = true;
    noPortal.noPortal = true;
    for (const Case& c : {Case{"colour", colour, false}, Case{"cancelled", cancelled, false},
                          Case{"no portal", noPortal, false}, Case{"screenshot", failed, true}}) {
        sampling.fake->asyncAnswer = c.answer;
        // The screenshot answer is reset in every case and succeeds only in the screenshot case.
        sampling.fake->shotAnswer = {};
        sampling.fake->shotAnswer.ok = c.shot;
        sampling.fake->shotAnswer.image = CoordinateDesktop();
        finished = false;
        Open().show();
        // A second top-level window of ours, to check that all of them hide, not only the picker.
        QWidget other;
        other.show();
        Click();
        EXPECT_FALSE(picker->isVisible()) << c.what;
        EXPECT_FALSE(other.isVisible()) << c.what;
        sampling.fake->Answer();
        if (c.shot) {
            ASSERT_NE(picker->Still, nullptr);
            EXPECT_FALSE(picker->isVisible()) << "under the still picture";
            QTest::keyClick(picker->Still, Qt::Key_Escape);
        }
        // The ending can come on a later turn of the event loop, so the test waits for it, up to
        // five seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 5000)) << c.what;
        EXPECT_TRUE(picker->isVisible()) << c.what;
        EXPECT_TRUE(other.isVisible()) << c.what;
        // Hidden by the program itself, a window stays hidden.
        other.hide();
        finished = false;
        Click();
        sampling.fake->Answer();
        if (c.shot) QTest::keyClick(picker->Still, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 5000)) << c.what;
        EXPECT_FALSE(other.isVisible()) << c.what;
    }
}

// The desktop takes the clipboard only from the program that has the focus,
// which our hidden windows lost: the copy waits until a window of ours has it
// again, not longer than the time limit.
TEST_F(QuickPick, TheCopyWaitsUntilOurWindowHasTheFocusAgain) {
    sampling.fake->async = true;
    sampling.fake->holdAsync = true;
    sampling.fake->asyncAnswer.ok = true;
    sampling.fake->asyncAnswer.pixel = pm::PixelFromRgb(0x12, 0x34, 0x56);
    Open().show();
    picker->PI_Copy->setCurrentIndex(5);  // HTML / CSS
    Click();
    // The desktop's picking has the focus meanwhile.
    QWindow desktop;
    desktop.show();
    desktop.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&desktop));
    sampling.fake->Answer();
    EXPECT_TRUE(picker->isVisible());
    // The colour is shown at once, but the copy and the end of the pick wait until a window of
    // ours is active again.
    EXPECT_EQ(Readout(), QStringLiteral("123456"));  // shown at once
    EXPECT_FALSE(finished);
    EXPECT_TRUE(seams.clipboard.text.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 5000));
    EXPECT_TRUE(taken);
    EXPECT_EQ(QGuiApplication::focusWindow(), picker->windowHandle());
    EXPECT_EQ(seams.clipboard.text, QStringLiteral("#123456"));
}

// A desktop that was told no to screenshots answers so at once: the picker
// says what the user must allow, in the active language.
TEST_F(QuickPick, ARefusedScreenshotSaysWhatToAllow) {
    sampling.fake->async = true;
    // Empty colour answer leads to the screenshot road, and the screenshot answer says refused.
    // The pick ends at once, not taken, and only the refusal notice shows.
    sampling.fake->asyncAnswer = {};
    sampling.fake->shotAnswer = {};
    sampling.fake->shotAnswer.refused = true;
    Open().show();
    Click();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(taken);
    EXPECT_FALSE(picker->PI_ShotRefused->isHidden());
    EXPECT_TRUE(picker->PI_PortalFailed->isHidden());
    EXPECT_EQ(picker->Notice(), QStringLiteral("Allow screenshots when the desktop asks, then pick again."));
    EXPECT_TRUE(picker->isVisible());
    // Another failure of the screenshot says only that it failed.
    sampling.fake->shotAnswer.refused = false;
    // The same road, now with a plain failure: the refusal notice hides and the general failure
    // notice shows.
    Click();
    EXPECT_TRUE(picker->PI_ShotRefused->isHidden());
    EXPECT_FALSE(picker->PI_PortalFailed->isHidden());
}

TEST_F(QuickPick, EnterAfterAPickSavesWhereverTheFocusIsNotOnAButton) {
    // Enter while picking takes the colour and reaches no button; the next
    // Enter is Save's, with the focus on the eyedropper or in either list.
    for (QWidget* (*focus)(Tpmx_picker&) :
         {+[](Tpmx_picker& p) -> QWidget* { return p.PI_Pick; }, +[](Tpmx_picker& p) -> QWidget* { return p.PI_Copy; },
          +[](Tpmx_picker& p) -> QWidget* { return p.PI_Average; }}) {
        Open();
        picker->show();
        Click();
        ASSERT_TRUE(picker->Quick);
        QTest::keyClick(picker->PI_Pick, Qt::Key_Return);
        ASSERT_TRUE(taken);
        EXPECT_TRUE(picker->isVisible()) << "the taking Enter reached a button";
        QWidget* w = focus(*picker);
        w->setFocus();
        // After the taking Enter, Save must be the default button and the other must not. The next
        // Enter on a non-button widget then reaches Save.
        EXPECT_TRUE(picker->Button1->isDefault()) << w->objectName().toStdString();
        EXPECT_FALSE(picker->Button2->isDefault()) << w->objectName().toStdString();
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_FALSE(picker->isVisible()) << w->objectName().toStdString();
        EXPECT_EQ(picker->result(), QDialog::Accepted) << w->objectName().toStdString();
        taken = finished = false;
    }
}

TEST_F(QuickPick, TheEyedropperIsReachedWithTabAndStartedWithSpace) {
    Open();
    picker->show();
    EXPECT_EQ(picker->PI_Pick->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    // Tab goes on from the eyedropper to Save.
    QWidget* next = picker->PI_Pick->nextInFocusChain();
    while (next && (!(next->focusPolicy() & Qt::TabFocus) || next->isHidden())) next = next->nextInFocusChain();
    EXPECT_EQ(next, picker->Button1);
    picker->PI_Pick->setFocus();
    // Space starts the quick road. Shift+Right then Down moves from (50,60) to (60,60) and then to
    // (60,61).
    QTest::keyClick(picker->PI_Pick, Qt::Key_Space);
    ASSERT_TRUE(picker->Quick);
    QTest::keyClick(picker->PI_Pick, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(picker->PI_Pick, Qt::Key_Down);
    EXPECT_EQ(sampling.fake->pointer, QPoint(60, 61));
    QTest::keyClick(picker->PI_Pick, Qt::Key_Escape);
    EXPECT_FALSE(picker->Quick);
    EXPECT_TRUE(finished && !taken);
    EXPECT_TRUE(picker->isVisible()) << "the cancelling Escape closed the window";
}

}  // namespace
