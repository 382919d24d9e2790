/*
 * Tests how the program chooses its program, config and data folders and how it prepares the
 * per-user stores. DecideFolders gets a fake environment built by Env, so each case sets HOME and
 * the XDG variables without touching the process environment. PortableMarked is checked against
 * the marker file, and ProcessEnvironment is checked against the password database.
 * PrepareForWrite, StoresNotMadeYet and StoreLocation are checked together on a temporary folder.
 * There the first write creates the per-user folders, a later write keeps what they hold, a
 * portable folder gets nothing added, and a folder that cannot be made raises WriteError naming
 * its path.
 */
#include "io/user_folders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>

#include "io/ini_file.h"
#include "store/record_store.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Builds an EnvLookup over a fixed map, so a test decides exactly which variables exist. A name
// missing from the map gives nullopt, which differs from a variable present with an empty value.
pm::EnvLookup Env(std::map<std::string, std::string> vars) {
    // The map is moved into the lambda, so the lookup owns its data and stays valid after Env
    // returns.
    return [vars = std::move(vars)](const char* name) -> std::optional<std::string> {
        const auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

// One row of the folder table. portable goes straight to DecideFolders, env becomes the fake
// environment, and config and data hold the expected paths.
struct FolderCase {
    const char* what;
    bool portable;
    std::map<std::string, std::string> env;
    const char* config;  // expected; "" means the program folder
    // Expected data folder; the empty string again stands for the program folder, as with config.
    const char* data;
};

// Each row runs through the same four checks, and every failure streams the row's what text so a
// failing row names itself.
TEST(UserFolders, ChoosesTheFoldersByPortabilityAndTheXdgRules) {
    const fs::path program = "/opt/pigmenta";
    // The rows cover these cases. With only HOME set, config goes to HOME/.config/<name> and data
    // to HOME/.local/share/<name>. Absolute XDG values replace those. A relative XDG_CONFIG_HOME
    // or an empty XDG_DATA_HOME counts as absent. Absolute XDG values still work without HOME. A
    // relative HOME with no XDG sends both folders back to the program folder.
    const FolderCase cases[] = {
        {"portable program folder", true, {{"HOME", "/home/ann"}}, "", ""},
        {"installed: defaults below HOME",
         false,
         {{"HOME", "/home/ann"}},
         "/home/ann/.config/pigmenta",
         "/home/ann/.local/share/pigmenta"},
        {"installed: XDG folders win",
         false,
         {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/dat"}},
         "/cfg/pigmenta",
         "/dat/pigmenta"},
        {"relative or empty XDG folders are ignored",
         false,
         {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "rel/cfg"}, {"XDG_DATA_HOME", ""}},
         "/home/ann/.config/pigmenta",
         "/home/ann/.local/share/pigmenta"},
        {"XDG folders without HOME",
         false,
         {{"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/dat"}},
         "/cfg/pigmenta",
         "/dat/pigmenta"},
        {"no usable HOME: the program folder", false, {{"HOME", "relative"}}, "", ""},
    };
    for (const auto& c : cases) {
        const pm::Folders f = pm::DecideFolders(program, c.portable, Env(c.env));
        // *c.config tests the first character, so an empty expected string selects the program
        // folder.
        const fs::path config = *c.config ? fs::path(c.config) : program;
        const fs::path data = *c.data ? fs::path(c.data) : program;
        EXPECT_EQ(f.program, program) << c.what;
        EXPECT_EQ(f.config, config) << c.what;
        EXPECT_EQ(f.data, data) << c.what;
        // Portable() must be true exactly when both folders equal the program folder. The check
        // ties Portable() to the result, not to the flag: the "no usable HOME" row passes false
        // yet must report Portable().
        EXPECT_EQ(f.Portable(), config == program && data == program) << c.what;
    }
}

// Only the marker file decides: a folder anyone (or root) can write is not
// portable without it, and a link to a file counts as the file.
TEST(UserFolders, TheMarkerFileAloneMakesACopyPortable) {
    // A fresh writable folder, so the first checks show that being writable alone does not make a
    // copy portable.
    pm::test::TempDir dir;
    const auto env = Env({{"HOME", "/home/ann"}});
    EXPECT_FALSE(pm::PortableMarked(dir.path()));
    // This overload of DecideFolders takes no portable flag and works out portability from the
    // folder itself.
    EXPECT_FALSE(pm::DecideFolders(dir.path(), env).Portable()) << "a writable folder";
    // A directory called portable must not count as the marker; only a file does.
    fs::create_directory(dir.path() / "portable");
    EXPECT_FALSE(pm::PortableMarked(dir.path())) << "a folder named portable";
    fs::remove(dir.path() / "portable");
    dir.Write("marker", "");
    // The link target "marker" is relative and resolves inside dir, so the link leads to an
    // existing regular file and must count.
    fs::create_symlink("marker", dir.path() / "portable");
    EXPECT_TRUE(pm::PortableMarked(dir.path()));
    fs::remove(dir.path() / "portable");
    dir.Write("portable", "");
    EXPECT_TRUE(pm::PortableMarked(dir.path()));
    // With a real marker file, the config folder is the program folder itself.
    EXPECT_EQ(pm::DecideFolders(dir.path(), env).config, dir.path());
    // A folder that does not exist reads as not marked, and no exception is expected.
    EXPECT_FALSE(pm::PortableMarked(dir.path() / "missing"));
}

// Without HOME the process's environment still names the user's home, from
// the password database, so an installed copy never falls back to its folder.
TEST(UserFolders, AnUnsetHomeReadsAsTheUsersHomeFolder) {
    // kept copies the value, because the pointer getenv returns may not survive the unsetenv that
    // follows.
    const char* saved = std::getenv("HOME");
    const std::string kept = saved ? saved : "";
    ::unsetenv("HOME");
    // Read while HOME is unset, before it is restored, so the lookup has to fall back on the
    // password database.
    const auto home = pm::ProcessEnvironment()("HOME");
    // HOME is restored only if it was set before; if it was unset, it stays unset.
    if (saved) ::setenv("HOME", kept.c_str(), 1);
    // The effective user's entry gives the expected home. Without an entry there is nothing to
    // compare, so the test is skipped.
    const passwd* entry = ::getpwuid(::geteuid());
    if (!entry) GTEST_SKIP() << "this user has no entry in the password database";
    ASSERT_TRUE(home.has_value());
    EXPECT_EQ(*home, entry->pw_dir);
}

TEST(UserFolders, PerUserStoresAreMadeOnTheFirstWriteAndKeptAfterwards) {
    pm::test::TempDir dir;
    // The fields are given in the order program, config, data. Config and data sit under separate
    // parents that do not exist yet.
    const pm::Folders f{dir.path() / "prog", dir.path() / "cfg" / "pigmenta", dir.path() / "dat" / "pigmenta"};
    // Before any write, the stores read as not made and the config folder is absent.
    EXPECT_TRUE(pm::StoresNotMadeYet(f));
    EXPECT_FALSE(fs::exists(f.config));

    pm::PrepareForWrite(f);
    EXPECT_FALSE(pm::StoresNotMadeYet(f));
    EXPECT_TRUE(fs::is_directory(f.config));
    // StoreLocation gives the location the store functions use. Both stores must read back empty
    // right after PrepareForWrite.
    const auto at = pm::StoreLocation(f);
    EXPECT_TRUE(pm::store::LoadTemplates(at).empty());
    EXPECT_TRUE(pm::store::LoadColours(at).empty());

    // A record is added, then PrepareForWrite is called again. The count must stay at one, so a
    // second prepare does not reset the stores.
    pm::store::AddTemplate(at, "Hash", "#%R%G%B");
    pm::PrepareForWrite(f);  // a later write keeps what is there
    ASSERT_EQ(pm::store::LoadTemplates(at).size(), 1u);
    // Store files go under data/database, while indexes.ini goes in config and never in data. The
    // template total reads 1 after one add; 0 is the default when the key is missing.
    EXPECT_TRUE(fs::exists(f.data / "database" / "templates.pmr"));
    EXPECT_TRUE(fs::exists(f.config / "indexes.ini"));
    EXPECT_FALSE(fs::exists(f.data / "indexes.ini"));
    EXPECT_EQ(pm::ini::ReadInteger(f.Indexes(), "totals", "template", 0), 1);
}

TEST(UserFolders, APortableFolderIsNeverFilledIn) {
    pm::test::TempDir dir;
    // In portable folders StoresNotMadeYet is false, PrepareForWrite creates nothing so dir stays
    // empty, and indexes.ini sits directly in the folder.
    const pm::Folders f = pm::PortableFolders(dir.path());
    EXPECT_FALSE(pm::StoresNotMadeYet(f));
    pm::PrepareForWrite(f);
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_EQ(pm::StoreLocation(f).indexes(), dir.path() / "indexes.ini");
}

TEST(UserFolders, AFolderThatCannotBeMadeIsReported) {
    pm::test::TempDir dir;
    dir.Write("file", "x");
    // The config path runs through a regular file, so creating it must fail.
    const pm::Folders f{dir.path(), dir.path() / "file" / "cfg", dir.path() / "dat"};
    // try/catch is used instead of EXPECT_THROW so the message can be checked for the path.
    try {
        pm::PrepareForWrite(f);
        FAIL() << "no error";
    } catch (const pm::WriteError& e) {
        // The message must contain the full config path that could not be made.
        EXPECT_NE(std::string(e.what()).find((dir.path() / "file" / "cfg").string()), std::string::npos) << e.what();
    }
}

}  // namespace
