/*
 * Tests the workspace file and the window-placement helpers. WriteWorkspace and ReadWorkspace move
 * a TWorkspace in and out of an INI file, keeping any foreign keys, and a failed write raises
 * WriteError with the path. PlaceWindow pulls a saved position onto the known screens. FitWindow
 * shrinks and moves a frame into an available area.
 */
#include "prefs/workspace.h"

#include <gtest/gtest.h>

#include "io/ini_file.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(WorkspaceFile, WrittenIntoAnEmptyFolderMatchesTheDocumentedExample) {
    pm::test::TempDir dir;
    pm::TWorkspace w;
    w.MainLeft = 120;
    w.MainTop = 80;
    // The picker's initial place is 366,107, the same place the main-window tests expect.
    w.PickerLeft = pm::kPickerInitialLeft;
    w.PickerTop = pm::kPickerInitialTop;
    w.Format = 2;
    pm::WriteWorkspace(pm::WorkspaceFile(dir.path()), w);
    // A new file uses CRLF endings. Both panel flags default to 1.
    EXPECT_EQ(dir.Read("workspace.ini"),
              "[panels]\r\nformat=1\r\ncustom=1\r\n"
              "[position]\r\nmain_left=120\r\nmain_top=80\r\npicker_left=366\r\npicker_top=107\r\n"
              "[combo]\r\nformat=2\r\n");
}

TEST(WorkspaceFile, RoundTripKeepsOtherKeysAndOrder) {
    pm::test::TempDir dir;
    // An existing file keeps its LF endings and its [position] section first. main_top is updated
    // in place, note is kept, and the missing keys are appended after it.
    dir.Write("workspace.ini", "[position]\nmain_top=5\nnote=kept\n");
    pm::TWorkspace w;
    w.FormatPanel = false;
    // Negative values are stored as they are; clamping only happens when a window is placed.
    w.MainLeft = -20;
    w.MainTop = 30;
    w.PickerLeft = 1;
    w.PickerTop = 2;
    w.Format = -1;
    pm::WriteWorkspace(pm::WorkspaceFile(dir.path()), w);
    EXPECT_EQ(dir.Read("workspace.ini"),
              "[position]\nmain_top=30\nnote=kept\nmain_left=-20\npicker_left=1\npicker_top=2\n"
              "[panels]\nformat=0\ncustom=1\n[combo]\nformat=-1\n");
    const auto r = pm::ReadWorkspace(pm::WorkspaceFile(dir.path()));
    EXPECT_FALSE(r.FormatPanel);
    EXPECT_TRUE(r.CustomPanel);
    EXPECT_EQ(r.MainLeft, -20);
    EXPECT_EQ(r.MainTop, 30);
    EXPECT_EQ(r.PickerLeft, 1);
    EXPECT_EQ(r.PickerTop, 2);
    EXPECT_EQ(r.Format, -1);
}

TEST(WorkspaceFile, MissingOrUnreadableValuesTakeTheirDefaults) {
    pm::test::TempDir dir;
    // With no file, the panels read as shown and the numbers read as 0.
    auto r = pm::ReadWorkspace(pm::WorkspaceFile(dir.path()));
    EXPECT_TRUE(r.FormatPanel);
    EXPECT_TRUE(r.CustomPanel);
    EXPECT_EQ(r.MainLeft, 0);
    EXPECT_EQ(r.PickerTop, 0);
    EXPECT_EQ(r.Format, 0);

    // The section name matches without regard to case. "abc" keeps the default true, 7 counts as
    // true, hex 0x10 reads as 16, spaces around 12 are ignored, and "x" gives 0.
    dir.Write("workspace.ini",
              "[PANELS]\nformat=abc\ncustom=7\n[position]\nmain_left=0x10\nmain_top= 12 \n[combo]\nformat=x\n");
    r = pm::ReadWorkspace(pm::WorkspaceFile(dir.path()));
    EXPECT_TRUE(r.FormatPanel);
    EXPECT_TRUE(r.CustomPanel);
    EXPECT_EQ(r.MainLeft, 16);
    EXPECT_EQ(r.MainTop, 12);
    EXPECT_EQ(r.Format, 0);
}

TEST(WorkspaceFile, AFailedWriteIsReportedWithThePath) {
    pm::test::TempDir dir;
    const auto file = dir.path() / "missing-folder" / "workspace.ini";
    try {
        pm::WriteWorkspace(file, pm::TWorkspace{});
        FAIL() << "no error";
    } catch (const pm::WriteError& e) {
        // The message is "Unable to write to " followed by the path that failed.
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + file.string());
    }
}

TEST(PlaceWindow, KeepsReachablePlacesAndRescuesLostOnes) {
    // Two screens side by side span 0 to 3200 horizontally. The second screen is 1024 tall, the
    // first 1080, and the window is 640x500.
    const std::vector<pm::ScreenRect> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const struct {
        std::int64_t left, top;
        std::vector<pm::ScreenRect> screens;
        int x, y;
    } cases[] = {
        {120, 80, two, 120, 80},
        {-20, 80, two, 0, 80},  // negatives are taken as 0
        {-20, -5, two, 0, 0},
        {2000, 500, two, 2000, 500},          // on the second screen
        {5000, 300, two, 3200 - 640, 300},    // right of everything: onto the second screen
        {2500, 1050, two, 2500, 1024 - 500},  // below the shorter screen
        {100, 3000, two, 100, 1080 - 500},
        {5000, 5000, {}, 5000, 5000},            // nothing known about the screens
        {5000, 5000, {{0, 0, 400, 300}}, 0, 0},  // window larger than the screen
        {std::int64_t{1} << 40, 10, two, 3200 - 640, 10},
    };
    for (const auto& c : cases) {
        const auto p = pm::PlaceWindow(c.left, c.top, 640, 500, c.screens);
        EXPECT_EQ(p.x, c.x) << c.left << "," << c.top;
        EXPECT_EQ(p.y, c.y) << c.left << "," << c.top;
    }
}

TEST(FitWindow, ShrinksWhatMayShrinkAndMovesEveryFrameIn) {
    // 1366x768 at scale 1.5 without a 24-pixel panel: 910x496 logical.
    const pm::ScreenRect area{0, 16, 910, 496};
    const struct {
        pm::ScreenRect frame;
        bool resizable;
        pm::ScreenRect fitted;
    } cases[] = {
        {{100, 100, 640, 300}, true, {100, 100, 640, 300}},  // fits: left alone
        {{100, 100, 644, 548}, true, {100, 16, 644, 496}},   // the help window: shrinks to the height
        {{0, 0, 1000, 600}, true, {0, 16, 910, 496}},
        {{400, 300, 632, 514}, false, {278, 16, 632, 514}},  // fixed and too tall: top-left kept in
        {{-50, 200, 300, 200}, false, {0, 200, 300, 200}},
        {{900, 500, 300, 200}, false, {610, 312, 300, 200}},
        {{900, 500, 300, 200}, true, {610, 312, 300, 200}},
    };
    for (const auto& c : cases) {
        const pm::ScreenRect r = pm::FitWindow(c.frame, area, c.resizable);
        EXPECT_EQ(r.left, c.fitted.left) << c.frame.left << "," << c.frame.top;
        EXPECT_EQ(r.top, c.fitted.top) << c.frame.left << "," << c.frame.top;
        EXPECT_EQ(r.width, c.fitted.width) << c.frame.width;
        EXPECT_EQ(r.height, c.fitted.height) << c.frame.height;
    }
    // Nothing known about the screen: unchanged.
    EXPECT_EQ(pm::FitWindow({5, 6, 7, 8}, {}, true).left, 5);
}

}  // namespace
