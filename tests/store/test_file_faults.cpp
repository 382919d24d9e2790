#include "io/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "io/file_lock.h"
#include "io/ini_file.h"
#include "prefs/language.h"
#include "store/record_store.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using pm::test::slurp;
using pm::test::spit;
using namespace pm::store;

// A hang on a FIFO must end the test, not the test run.
class NoHang : public testing::Test {
protected:
    void SetUp() override { ::alarm(60); }
    void TearDown() override { ::alarm(0); }
};

std::set<std::string> names(const fs::path& folder) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
    return out;
}

std::string what_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const pm::WriteError& e) {
        return std::string(e.what()) + ": " + e.reason();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// Everything a FIFO receives until its writer closes it.
class FifoReader {
public:
    explicit FifoReader(const fs::path& fifo)
        : thread_([this, fifo] {
              const int fd = ::open(fifo.c_str(), O_RDONLY);
              char buffer[4096];
              ssize_t n = 0;
              while (fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0)
                  got_.append(buffer, static_cast<std::size_t>(n));
              if (fd >= 0) ::close(fd);
          }) {}
    std::string Got() {
        thread_.join();
        return got_;
    }

private:
    std::string got_;
    std::thread thread_;
};

bool fifo_at(const fs::path& p) { return fs::status(p).type() == fs::file_type::fifo; }
bool device_at(const fs::path& p) { return fs::status(p).type() == fs::file_type::character; }

// Devices made in the temporary folder, never the system's own: like
// /dev/null (1, 3) and /dev/full (1, 7). Only root may make them.
bool make_device(const fs::path& p, unsigned minor) {
    return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0;
}

using Export = NoHang;

TEST_F(Export, ATargetThatIsNoRegularFileIsWrittenInPlaceAndStaysWhatItIs) {
    pm::test::TempDir dir;
    const fs::path fifo = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("pipe", dir.path() / "to-pipe");
    for (const char* name : {"pipe", "to-pipe"}) {
        SCOPED_TRACE(name);
        FifoReader reader(fifo);
        pm::WriteUserFile(dir.path() / name, "GIMP Palette\n");
        EXPECT_EQ(reader.Got(), "GIMP Palette\n");
        EXPECT_TRUE(fifo_at(fifo));
    }

    if (make_device(dir.path() / "null", 3) && make_device(dir.path() / "full", 7)) {
        fs::create_symlink("full", dir.path() / "to-full");
        EXPECT_NO_THROW(pm::WriteUserFile(dir.path() / "null", "x"));
        // The device refuses the bytes: its own reason, and it stays a device.
        EXPECT_EQ(what_of([&] { pm::WriteUserFile(dir.path() / "to-full", "x"); }),
                  "Unable to write to " + (dir.path() / "to-full").string() + ": No space left on device");
        for (const char* device : {"null", "full"}) EXPECT_TRUE(device_at(dir.path() / device)) << device;
    }
    EXPECT_EQ(what_of([&] { pm::WriteUserFile(dir.path(), "x"); }),
              "Unable to write to " + dir.path().string() + ": Is a directory");

    // A regular export is replaced whole; an exported file is no store, so
    // no lock file is left beside it, and no temporary file either.
    spit(dir.path() / "old.gpl", "old");
    pm::WriteUserFile(dir.path() / "old.gpl", "new");
    pm::WriteUserFile(dir.path() / "fresh.gpl", "fresh");
    EXPECT_EQ(slurp(dir.path() / "old.gpl"), "new");
    EXPECT_EQ(slurp(dir.path() / "fresh.gpl"), "fresh");
    std::set<std::string> expected{"pipe", "to-pipe", "old.gpl", "fresh.gpl"};
    if (fs::exists(dir.path() / "null")) expected.insert({"null", "full", "to-full"});
    EXPECT_EQ(names(dir.path()), expected);
}

// A program folder with database/ and small stores.
class ProgramFiles : public NoHang {
protected:
    void SetUp() override {
        NoHang::SetUp();
        at.dir = tmp.path();
        fs::create_directory(at.dir / "database");
        spit(at.records(Store::Templates), "0|A|a\r\n");
        spit(at.records(Store::Colors), "0|Sky|d|135|206|235|01.01.2004 00:00:00\r\n");
        spit(at.indexes(), "[database]\r\ntemplate=1\r\ncustom=1\r\n[totals]\r\ntemplate=1\r\ncustom=1\r\n");
        spit(at.lock(), "");  // the stores' own lock is no lock beside a file
    }
    pm::test::TempDir tmp;
    Location at;
};

// A FIFO, a device or a folder where a store or INI file belongs is refused
// at once with its reason: nothing waits on it, nothing replaces it, and no
// lock file appears beside it.
TEST_F(ProgramFiles, AFileThatIsNoRegularFileIsRefusedWithoutWaitingAndStays) {
    const fs::path other = tmp.path() / "elsewhere";
    fs::create_directory(other);
    const bool devices = make_device(other / "null", 3);
    struct Case {
        const char* name;
        fs::path file;       // made a FIFO (or a link to `points`)
        fs::path points;     // empty: a FIFO in place
        const char* reason;  // what the message ends in
        std::function<void()> change;
    } cases[] = {
        {"colors.pmr, list", at.records(Store::Colors), {}, "not a regular file", [&] { LoadColours(at); }},
        {"colors.pmr, add",
         at.records(Store::Colors),
         {},
         "not a regular file",
         [&] { AddColour(at, "N", "", "001", "002", "003"); }},
        {"templates.pmr, empty",
         at.records(Store::Templates),
         {},
         "not a regular file",
         [&] { Empty(at, Store::Templates); }},
        {"indexes.ini, add", at.indexes(), {}, "not a regular file", [&] { AddTemplate(at, "N", "n"); }},
        {"indexes.ini, counters", at.indexes(), {}, "not a regular file", [&] { ReadCounters(at); }},
        {"indexes.ini, reindex", at.indexes(), {}, "not a regular file", [&] { Reindex(at, Store::Colors); }},
        {"indexes.ini linked to a device", at.indexes(), other / "null", "not a regular file",
         [&] { DeleteRecord(at, Store::Colors, 0); }},
        {"settings.ini, write",
         at.dir / "settings.ini",
         {},
         "not a regular file",
         [&] {
             pm::ini::WriteStrings(at.dir / "settings.ini", {{"other", "exit", "1"}});
         }},
        {"colors.pmr as a folder", at.records(Store::Colors), other, "Is a directory",
         [&] {
             AddColours(at, {{"N", "", "001", "002", "003"}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.points == other / "null" && !devices) continue;
        const std::string saved = fs::exists(c.file) ? slurp(c.file) : "";
        fs::remove(c.file);
        if (c.points.empty())
            ASSERT_EQ(::mkfifo(c.file.c_str(), 0600), 0);
        else
            fs::create_symlink(c.points, c.file);
        // Every store file but the one under test, which must not be opened here.
        const auto others = [&] {
            std::string out;
            for (const fs::path& f : {at.records(Store::Templates), at.records(Store::Colors), at.indexes()})
                if (f != c.file) out += slurp(f) + "/";
            return out;
        };
        const std::string before = others();
        const fs::path target = c.points.empty() ? c.file : c.points;
        const std::set<std::string> beside = names(target.parent_path());
        const std::string what = what_of(c.change);
        EXPECT_NE(what.find(c.file.string()), std::string::npos) << what;
        EXPECT_TRUE(what.ends_with(c.reason)) << what;
        const fs::file_status now = fs::symlink_status(c.file);
        EXPECT_EQ(now.type(), c.points.empty() ? fs::file_type::fifo : fs::file_type::symlink);
        EXPECT_EQ(others(), before);
        EXPECT_EQ(names(target.parent_path()), beside) << "no lock file beside it";
        fs::remove(c.file);
        spit(c.file, saved);
    }
    if (devices) {
        EXPECT_TRUE(device_at(other / "null"));
    }
}

// indexes.ini that is there but cannot be read: its counters are unknown, so
// a change is refused rather than stored with id 0 and counters from nothing.
TEST_F(ProgramFiles, AnUnreadableCounterFileRefusesEveryChange) {
    const std::string before = slurp(at.records(Store::Colors)) + slurp(at.indexes());
    ASSERT_EQ(::chmod(at.indexes().c_str(), 0), 0);
    if (::access(at.indexes().c_str(), R_OK) == 0) GTEST_SKIP() << "root reads a file whatever its mode";
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { AddColour(at, "N", "", "001", "002", "003"); },
             [&] { DeleteRecord(at, Store::Colors, 0); },
             [&] { Empty(at, Store::Colors); },
             [&] { ReadCounters(at); },
         }) {
        EXPECT_EQ(what_of(change), "Cannot read file " + at.indexes().string() + ": Permission denied");
    }
    ::chmod(at.indexes().c_str(), 0644);
    EXPECT_EQ(slurp(at.records(Store::Colors)) + slurp(at.indexes()), before);
}

// A small tmpfs in a mount namespace of this test's own.
class SmallDisk : public testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "a private mount namespace needs root";
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            GTEST_SKIP() << "no private mount namespace here: " << std::strerror(errno);
        disk = tmp.path() / "disk";
        fs::create_directory(disk);
        if (::mount("pmtest", disk.c_str(), "tmpfs", 0, "size=512k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
        mounted = true;
    }
    void TearDown() override {
        if (mounted) ::umount2(disk.c_str(), MNT_DETACH);
    }

    // Leaves `pages` pages of the disk free.
    void Fill(std::size_t pages) const {
        fs::remove(disk / "filler");
        struct statvfs st {};
        ASSERT_EQ(::statvfs(disk.c_str(), &st), 0);
        ASSERT_GE(st.f_bavail, pages);
        spit(disk / "filler", std::string((st.f_bavail - pages) * st.f_bsize, 'f'));
        ASSERT_EQ(::statvfs(disk.c_str(), &st), 0);
        ASSERT_EQ(st.f_bavail, pages);
    }

    pm::test::TempDir tmp;
    fs::path disk;
    bool mounted = false;
};

std::tm a_day() {
    std::tm t{};
    t.tm_mday = 5;
    t.tm_mon = 2;
    t.tm_year = 104;
    return t;
}

std::vector<NewColour> thousand_colours() {
    std::vector<NewColour> out;
    for (int i = 0; i < 1000; ++i) out.push_back({"Colour " + std::to_string(i), "imported", "001", "002", "003"});
    return out;
}

// The ids of a record file, each once, or a report of the first repeated one.
std::string repeated_id(const Location& at) {
    std::set<std::string> seen;
    for (const auto& r : LoadColours(at))
        if (!seen.insert(r.id).second) return "id " + r.id + " twice";
    return "";
}

// Free space swept page by page across the writes of each change: a change
// that reports failure has changed nothing, one that succeeds has changed
// the records and the counters as on a roomy disk, and a retry after a
// failure hands out no id twice.
TEST_F(SmallDisk, AChangeOnAFullDiskChangesBothFilesOrNeither) {
    const auto baseline = [](const Location& at) {
        fs::create_directories(at.dir / "database");
        std::string colours;
        for (int i = 0; i < 50; ++i) colours += std::to_string(i) + "|Old|d|010|020|030|01.01.2004 00:00:00\r\n";
        spit(at.records(Store::Colors), colours);
        spit(at.records(Store::Templates), "0|A|a\r\n");
        spit(at.indexes(), "[database]\r\ntemplate=1\r\ncustom=50\r\n[totals]\r\ntemplate=1\r\ncustom=50\r\n");
    };
    const auto state = [](const Location& at) {
        return slurp(at.records(Store::Colors)) + "/" + slurp(at.records(Store::Templates)) + "/" + slurp(at.indexes());
    };
    struct Case {
        const char* name;
        std::function<void(const Location&)> change;
    } cases[] = {
        {"import 1000", [](const Location& at) { AddColours(at, thousand_colours()); }},
        {"add", [](const Location& at) { AddColour(at, "N", "", "001", "002", "003"); }},
        {"delete", [](const Location& at) { DeleteRecord(at, Store::Colors, 3); }},
        {"reindex", [](const Location& at) { Reindex(at, Store::Colors); }},
        {"empty", [](const Location& at) { Empty(at, Store::Colors); }},
    };
    Location roomy{tmp.path() / "roomy", a_day};
    Location at{disk / "prog", a_day};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        baseline(roomy);
        const std::string before = state(roomy);
        c.change(roomy);
        const std::string after = state(roomy);
        int failed = 0, done = 0;
        for (std::size_t pages = 0; pages <= 16; ++pages) {
            SCOPED_TRACE(pages);
            fs::remove(disk / "filler");
            fs::remove_all(at.dir);
            baseline(at);
            Fill(pages);
            if (what_of([&] { c.change(at); }).empty()) {
                ++done;
                EXPECT_EQ(state(at), after);
            } else {
                ++failed;
                EXPECT_EQ(state(at), before);
            }
            for (const fs::path& folder : {at.dir, at.dir / "database"})
                for (const auto& name : names(folder)) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
            fs::remove(disk / "filler");
            AddColours(at, {{"Retry", "", "001", "002", "003"}});
            EXPECT_EQ(repeated_id(at), "");
        }
        // The sweep crossed the point where the change fits.
        EXPECT_GT(failed, 0);
        EXPECT_GT(done, 0);
    }
}

// A read-only file system: the lock file that cannot be made is named with
// the real reason, and no change leaves anything behind.
TEST_F(SmallDisk, AReadOnlyDiskNamesTheLockFileAndTheRealReason) {
    Location at{disk / "prog", a_day};
    fs::create_directories(at.dir / "database");
    spit(at.records(Store::Colors), "0|Sky|d|135|206|235|01.01.2004 00:00:00\r\n");
    spit(at.indexes(), "[database]\r\ncustom=1\r\n");
    ASSERT_EQ(::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    EXPECT_EQ(what_of([&] { AddColour(at, "N", "", "001", "002", "003"); }),
              "Cannot create file " + at.lock().string() + ": Read-only file system");
    EXPECT_EQ(what_of([&] { Empty(at, Store::Colors); }),
              "Cannot create file " + at.records(Store::Colors).string() + ": Read-only file system");
    EXPECT_EQ(what_of([&] {
                  pm::ini::WriteStrings(at.dir / "settings.ini", {{"other", "exit", "1"}});
              }),
              "Unable to write to " + (at.dir / "settings.ini").string() + ": Read-only file system");
    EXPECT_EQ(ReadCounters(at).custom_next, 1);
    EXPECT_EQ(LoadColours(at).size(), 1u);
}

// The catalogue and a language file are read at every start: a FIFO in their
// place reads as no file (English) instead of blocking the window.
TEST_F(NoHang, LanguageFilesThatAreNoRegularFilesReadAsEnglish) {
    pm::test::TempDir dir;
    fs::create_directory(dir.path() / "langs");
    ASSERT_EQ(::mkfifo((dir.path() / "languages.ini").c_str(), 0600), 0);
    EXPECT_TRUE(pm::LoadLanguageNames(dir.path()).empty());
    fs::remove(dir.path() / "languages.ini");
    spit(dir.path() / "languages.ini",
         "[languages]\ntotal=2\n[list]\nlang1=english\nname1=English\nlang2=deutsch\n"
         "name2=Deutsch\n");
    ASSERT_EQ(::mkfifo((dir.path() / "langs" / "deutsch.mwl").c_str(), 0600), 0);
    EXPECT_EQ(pm::LoadLanguageNames(dir.path()).size(), 2u);
    const pm::LanguageTexts german = pm::LoadLanguage(dir.path(), 2);
    const pm::LanguageTexts english = pm::TranslateFrom("");
    ASSERT_EQ(german.controls.size(), english.controls.size());
    for (std::size_t i = 0; i < german.controls.size(); ++i)
        EXPECT_EQ(german.controls[i].text, english.controls[i].text);
}

}  // namespace
