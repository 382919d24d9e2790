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
