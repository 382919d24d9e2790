/*
 * Checks the settings file round trip: LoadSettings turns an INI file, which may be absent, into a
 * TProgramSettings record, and SaveSettings writes the record back into the same file.
 * LanguageChosen only reports whether a language was ever picked. Each test works in its own
 * temporary folder, so no file is shared between tests.
 */
#include "prefs/settings.h"

#include <gtest/gtest.h>

#include "io/ini_file.h"
#include "tests/support/temp_dir.h"

namespace {

// With no file at all, every flag reads as false and CurrentLanguage reads as 1, so language 1 is
// the default choice.
TEST(SettingsFile, AFirstStartHasEveryOptionOffAndLanguageOne) {
    pm::test::TempDir dir;
    const auto s = pm::LoadSettings(dir.path() / "settings.ini");
    EXPECT_FALSE(s.AutoSaveWorkspace);
    EXPECT_FALSE(s.ConfirmWorkspaceSave);
    EXPECT_FALSE(s.ShowSplash);
    EXPECT_FALSE(s.ChangeFormatOnSelect);
    EXPECT_FALSE(s.ConfirmExit);
    EXPECT_EQ(s.CurrentLanguage, 1);
}

TEST(SettingsFile, ReadsEachKeyIntoItsField) {
    pm::test::TempDir dir;
    // Sections are matched without regard to case, so "[Workspace]" fills the workspace fields.
    // Any nonzero number reads as true, and that includes 5 and the hex value 0x1.
    dir.Write("settings.ini",
              "[Workspace]\nauto=0\nconfirm=1\n[other]\nsplash=5\nformat=0x1\nexit=no\n[languages]\nactive=abc\n");
    const auto s = pm::LoadSettings(dir.path() / "settings.ini");
    EXPECT_FALSE(s.AutoSaveWorkspace);
    EXPECT_TRUE(s.ConfirmWorkspaceSave);
    EXPECT_TRUE(s.ShowSplash);
    EXPECT_TRUE(s.ChangeFormatOnSelect);
    EXPECT_FALSE(s.ConfirmExit);  // not a number: as missing
    // "active=abc" is not a number, so the language keeps its default of 1.
    EXPECT_EQ(s.CurrentLanguage, 1);
}

TEST(SettingsFile, WritesTheKeysInTheirOrderAndKeepsOthers) {
    pm::test::TempDir dir;
    // The foreign section [mine] and its key must survive the save untouched.
    dir.Write("settings.ini", "[mine]\nx=1\n");
    pm::TProgramSettings s;
    s.AutoSaveWorkspace = true;
    s.ConfirmExit = true;
    s.ShowSplash = true;
    s.CurrentLanguage = 0;
    pm::SaveSettings(dir.path() / "settings.ini", s);
    // The new sections are appended after [mine]. Inside [other] the keys come out in the order
    // exit, format, splash. False flags are still written, as 0.
    EXPECT_EQ(dir.Read("settings.ini"),
              "[mine]\nx=1\n[workspace]\nauto=1\nconfirm=0\n[other]\nexit=1\nformat=0\nsplash=1\n"
              "[languages]\nactive=0\n");
    // Reading the file back gives the same record, and language 0 survives the round trip
    // unchanged.
    const auto back = pm::LoadSettings(dir.path() / "settings.ini");
    EXPECT_TRUE(back.AutoSaveWorkspace);
    EXPECT_FALSE(back.ConfirmWorkspaceSave);
    EXPECT_TRUE(back.ConfirmExit);
    EXPECT_FALSE(back.ChangeFormatOnSelect);
    EXPECT_TRUE(back.ShowSplash);
    EXPECT_EQ(back.CurrentLanguage, 0);
}

}  // namespace

namespace {

// Only the presence of the active key counts. No file, or a [languages] section without the key,
// gives false. A capitalised section and key give true, and so does an empty value.
TEST(SettingsFile, KnowsWhetherALanguageWasChosen) {
    pm::test::TempDir dir;
    const auto file = dir.path() / "settings.ini";
    EXPECT_FALSE(pm::LanguageChosen(file));
    dir.Write("settings.ini", "[other]\nsplash=1\n[languages]\n");
    EXPECT_FALSE(pm::LanguageChosen(file));
    dir.Write("settings.ini", "[Languages]\nActive=1\n");
    EXPECT_TRUE(pm::LanguageChosen(file));
    dir.Write("settings.ini", "[languages]\nactive=\n");
    EXPECT_TRUE(pm::LanguageChosen(file));
}

}  // namespace
