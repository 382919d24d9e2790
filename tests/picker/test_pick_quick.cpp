/*
 * Unit tests for the picker's plain helpers: averaging a sampled square, the text each copy choice
 * gives, zoom stepping, the options kept in the settings file, and the pick history file beside
 * it. Each file test runs in its own fresh temporary folder, and the history tests also cover
 * order, capping, skipped lines, concurrent writers and an unwritable path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "io/ini_file.h"
#include "picker/pick_history.h"
#include "picker/pick_options.h"
#include "picker/pick_text.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using pm::test::TempDir;

TEST(PickAverage, MeanOfTheReadablePixelsRounded) {
    struct Case {
        std::vector<std::uint32_t> pixels;
        std::uint32_t mean;
    };
    // Channels are averaged separately and rounded half up, so (0 + 255) / 2 = 127.5 gives 128;
    // unreadable pixels are left out, and a set with no readable pixel averages to
    // kUnreadablePixel.
    const Case cases[] = {
        {{pm::PixelFromRgb(10, 20, 30)}, pm::PixelFromRgb(10, 20, 30)},
        {{pm::PixelFromRgb(0, 0, 0), pm::PixelFromRgb(255, 255, 1)}, pm::PixelFromRgb(128, 128, 1)},  // .5 up
        {{pm::PixelFromRgb(0, 0, 0), pm::PixelFromRgb(0, 0, 0), pm::PixelFromRgb(2, 0, 0)},
         pm::PixelFromRgb(1, 0, 0)},  // 0.67 rounds to 1
        // Off-screen pixels of a square at the edge do not count.
        {{pm::kUnreadablePixel, pm::PixelFromRgb(200, 100, 50), pm::kUnreadablePixel}, pm::PixelFromRgb(200, 100, 50)},
        {{pm::kUnreadablePixel}, pm::kUnreadablePixel},
        {{}, pm::kUnreadablePixel},
    };
    for (const Case& c : cases) EXPECT_EQ(pm::AveragePixels(c.pixels), c.mean) << c.pixels.size();
    // A full 5x5 square: 12 white, 13 black.
    std::vector<std::uint32_t> square(25, pm::PixelFromRgb(0, 0, 0));
    std::fill(square.begin(), square.begin() + 12, pm::PixelFromRgb(255, 255, 255));
    // Each channel is 12 * 255 / 25 = 122.4, which rounds down to 122.
    EXPECT_EQ(pm::AveragePixels(square), pm::PixelFromRgb(122, 122, 122));
}

TEST(PickCopy, EachChoiceGivesItsText) {
    const std::uint32_t px = pm::PixelFromRgb(0x80, 0x40, 0xC0);
    struct Case {
        int copy;
        std::string slot;
        std::string text;
    };
    // px is red 0x80, green 0x40 and blue 0xC0; the hex forms of choices 1 to 3 put blue first, as
    // 00C04080, while choices 4 and 5 keep red first.
    const Case cases[] = {
        {pm::kCopyNothing, "", ""},
        {1, "", "$00C04080"},    // Delphi
        {2, "", "0x00C04080"},   // C / C++
        {3, "", "&H00C04080&"},  // Visual Basic
        {4, "", "0x8040C0"},     // Java
        {5, "", "#8040C0"},      // HTML / CSS
        {6, "", "128,64,192"},   // PHP / GD
        {7, "rgb(%r, %g, %b)", "rgb(128, 64, 192)"},
        {9, "%h %s %v / %c %m %y %k", "270 67 192 / 33 67 0 25"},
        {8, "", ""},                 // an empty slot copies nothing
        {pm::kCopyChoices, "", ""},  // outside the choices
    };
    for (const Case& c : cases) EXPECT_EQ(pm::PickCopyText(c.copy, px, c.slot), c.text) << c.copy;
    // An unreadable pixel gives empty text even for a choice that copies a hex form.
    EXPECT_EQ(pm::PickCopyText(5, pm::kUnreadablePixel, ""), "");
}

TEST(PickZoom, WheelStepsByTwoBetweenFourAndSixteen) {
    // Each row is start, wheel steps and result: a step moves the zoom by two and the result is
    // clamped to 4..16, so 14 with +5 stops at 16 and 6 with -9 stops at 4.
    const int cases[][3] = {{8, 1, 10}, {8, -1, 6}, {4, -1, 4}, {16, 1, 16}, {14, 5, 16}, {6, -9, 4}};
    for (const auto& c : cases) EXPECT_EQ(pm::StepZoom(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

TEST(PickOptions, ReadBackWhatWasSavedAndDefaultsOtherwise) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.ini";
    EXPECT_EQ(pm::LoadPickerOptions(file).average, 1);
    EXPECT_EQ(pm::LoadPickerOptions(file).copy, pm::kCopyNothing);
    dir.Write("settings.ini", "[other]\nexit=1\n");
    pm::SavePickerOptions(file, {5, 7, 3});
    EXPECT_EQ(pm::LoadPickerOptions(file).average, 5);
    EXPECT_EQ(pm::LoadPickerOptions(file).copy, 7);
    EXPECT_EQ(pm::LoadPickerOptions(file).vision, 3);
    EXPECT_NE(dir.Read("settings.ini").find("exit=1"), std::string::npos);  // other keys stay
    // Values outside the choices read as the defaults.
    const char* bad[] = {"[picker]\naverage=4\ncopy=10\nvision=5\n", "[picker]\naverage=x\ncopy=-1\nvision=-1\n"};
    // Every field is checked against its range, both with numbers outside it and with text that is
    // no number.
    for (const char* text : bad) {
        dir.Write("settings.ini", text);
        EXPECT_EQ(pm::LoadPickerOptions(file).average, 1) << text;
        EXPECT_EQ(pm::LoadPickerOptions(file).copy, pm::kCopyNothing) << text;
        EXPECT_EQ(pm::LoadPickerOptions(file).vision, pm::kVisionNormal) << text;
    }
}

TEST(PickHistory, NewestFirstRepeatsMoveUpOldestDrop) {
    TempDir dir;
    const fs::path file = pm::PickHistoryFile(dir.path() / "settings.ini");
    EXPECT_EQ(file, dir.path() / "picks.txt");
    EXPECT_TRUE(pm::LoadPickHistory(file).empty());
    // After twenty adds the history holds kPickHistorySize entries, with the newest, 19, first and
    // 4 as the oldest kept.
    for (int i = 0; i < 20; ++i) pm::AddPick(file, pm::PixelFromRgb(i, 0, 0));
    auto picks = pm::LoadPickHistory(file);
    ASSERT_EQ(picks.size(), pm::kPickHistorySize);
    EXPECT_EQ(picks.front(), pm::PixelFromRgb(19, 0, 0));
    EXPECT_EQ(picks.back(), pm::PixelFromRgb(4, 0, 0));
    // Adding 10 again moves it to the front instead of duplicating it, and AddPick returns the
    // list it wrote.
    picks = pm::AddPick(file, pm::PixelFromRgb(10, 0, 0));
    EXPECT_EQ(picks.size(), pm::kPickHistorySize);
    EXPECT_EQ(picks[0], pm::PixelFromRgb(10, 0, 0));
    EXPECT_EQ(picks[1], pm::PixelFromRgb(19, 0, 0));
    EXPECT_EQ(std::count(picks.begin(), picks.end(), pm::PixelFromRgb(10, 0, 0)), 1);
    EXPECT_EQ(pm::LoadPickHistory(file), picks);
    // One pixel per line as six upper-case hex digits, red first: 10 is 0A and 19 is 13.
    EXPECT_EQ(dir.Read("picks.txt").substr(0, 14), "0A0000\n130000\n");
}

TEST(PickHistory, LastPickIsTheNewestInItsChannelOrder) {
    TempDir dir;
    const fs::path file = dir.path() / "picks.txt";
    EXPECT_FALSE(pm::LastPick(file).has_value());
    pm::AddPick(file, pm::PixelFromRgb(200, 100, 50));
    pm::AddPick(file, pm::PixelFromRgb(1, 2, 3));
    const auto last = pm::LastPick(file);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(*last, (pm::css::Rgb8{1, 2, 3}));
}

TEST(PickHistory, LinesThatAreNoColourAreSkipped) {
    // Only six-digit hex lines count, in either case, with a trailing CR or space trimmed; empty,
    // short, long and non-hex lines are dropped.
    const auto picks = pm::ParsePickHistory("ff8000\r\n\nnot a colour\n12345\n1234567\nGG0000\n0000Fe \n");
    EXPECT_EQ(picks, (std::vector<std::uint32_t>{pm::PixelFromRgb(255, 128, 0), pm::PixelFromRgb(0, 0, 254)}));
}

TEST(PickHistory, WritersAtTheSameTimeLoseNoPick) {
    TempDir dir;
    const fs::path file = dir.path() / "picks.txt";
    std::vector<std::thread> writers;
    for (int t = 0; t < 2; ++t)
        writers.emplace_back([&file, t] {
            // Each thread adds eight distinct pixels, sixteen in all, so a single missing value
            // means a concurrent write was lost.
            for (int i = 0; i < 8; ++i) pm::AddPick(file, pm::PixelFromRgb(t, i, 7));
        });
    for (auto& w : writers) w.join();
    const auto picks = pm::LoadPickHistory(file);
    EXPECT_EQ(std::set<std::uint32_t>(picks.begin(), picks.end()).size(), 16u);
}

TEST(PickHistory, UnwritableFolderIsReported) {
    TempDir dir;
    const fs::path file = dir.path() / "missing" / "picks.txt";
    // The folder is not created on demand, and the failure surfaces as std::runtime_error.
    EXPECT_THROW(pm::AddPick(file, 0), std::runtime_error);
}

}  // namespace
