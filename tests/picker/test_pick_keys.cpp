// Every help page that lists keys (as <kbd> names) lists exactly the keys its
// window has; a page without a window's key list names no key.
#include "picker/pick_keys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

std::set<std::string> KbdNames(const std::filesystem::path& page) {
    std::ifstream in(page);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    std::set<std::string> names;
    const std::string open = "<kbd>", close = "</kbd>";
    for (auto at = s.find(open); at != std::string::npos; at = s.find(open, at + 1)) {
        const auto end = s.find(close, at);
        if (end == std::string::npos) break;
        names.insert(s.substr(at + open.size(), end - at - open.size()));
    }
    return names;
}

TEST(HelpKeys, EachPageListsTheKeysOfItsWindow) {
    std::set<std::string> picker;
    for (const pm::PickerKey& k : pm::PickerKeys()) picker.insert(std::string(k.name));
    const std::map<std::string, std::set<std::string>> windows = {{"picker.html", picker}};
    int pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PM_HELP_DIR)) {
        if (entry.path().extension() != ".html") continue;
        ++pages;
        const auto it = windows.find(entry.path().filename().string());
        const std::set<std::string> want = it == windows.end() ? std::set<std::string>{} : it->second;
        EXPECT_EQ(KbdNames(entry.path()), want) << entry.path().filename();
    }
    EXPECT_GE(pages, 2);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(PM_HELP_DIR) / "picker.html"));
}

}  // namespace

namespace {

// The picker's handling reads the same table: each input, with Shift or
// without, while picking or not, does what its row says.
TEST(PickerKeys, TheTableDecidesWhatEachInputDoes) {
    using pm::PickAction;
    using pm::PickInput;
    const struct {
        PickInput input;
        bool shift, picking;
        PickAction action;
        int dx, dy;
    } cases[] = {
        {PickInput::Left, false, true, PickAction::Move, -1, 0},
        {PickInput::Right, false, true, PickAction::Move, 1, 0},
        {PickInput::Up, false, true, PickAction::Move, 0, -1},
        {PickInput::Down, false, true, PickAction::Move, 0, 1},
        {PickInput::Left, true, true, PickAction::Move, -10, 0},
        {PickInput::Down, true, true, PickAction::Move, 0, 10},
        {PickInput::Enter, false, true, PickAction::Take, 0, 0},
        {PickInput::Enter, true, true, PickAction::Take, 0, 0},
        {PickInput::Escape, false, true, PickAction::Stop, 0, 0},
        {PickInput::RightClick, false, true, PickAction::Stop, 0, 0},
        {PickInput::Wheel, false, true, PickAction::Zoom, 0, 0},
        {PickInput::Space, false, false, PickAction::Start, 0, 0},
        // Not picking: the arrows, Enter and Escape are the window's own.
        {PickInput::Left, false, false, PickAction::None, 0, 0},
        {PickInput::Enter, false, false, PickAction::None, 0, 0},
        {PickInput::Escape, false, false, PickAction::None, 0, 0},
        {PickInput::Tab, false, false, PickAction::None, 0, 0},
        // While picking, Space and other keys do nothing.
        {PickInput::Space, false, true, PickAction::None, 0, 0},
        {PickInput::Other, false, true, PickAction::None, 0, 0},
    };
    for (const auto& c : cases) {
        const pm::PickCommand got = pm::PickerCommand(c.input, c.shift, c.picking);
        EXPECT_EQ(got.action, c.action) << static_cast<int>(c.input) << " shift " << c.shift << " picking "
                                        << c.picking;
        EXPECT_EQ(got.dx, c.dx) << static_cast<int>(c.input);
        EXPECT_EQ(got.dy, c.dy) << static_cast<int>(c.input);
    }
}

}  // namespace
