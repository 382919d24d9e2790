/*
 * Tests the locking and crash safety of the store and settings writes. Changes take an exclusive
 * lock file and refuse with BusyError once the wait runs out. Changes given the shown record are
 * refused with RecordGone when the file no longer holds it. Whole-file writes go through temporary
 * files, so a killed writer leaves either the old or the new content. The Safety fixture seeds two
 * templates, one colour and matching counters, while OtherHolder forks a child that holds a lock
 * file until the holder is destroyed. Further tests cover clearing stale temporary files, a lock
 * file replaced during a wait, writes through symlinks, and kept owner, group and mode.
 */
#include "io/file_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "io/atomic_file.h"
#include "io/ini_file.h"
#include "prefs/settings.h"
#include "store/record_store.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using pm::test::slurp;
using pm::test::spit;
using namespace pm::store;
using namespace std::chrono_literals;

// A program folder with database/ and two small stores.
class Safety : public testing::Test {
protected:
    // Counters match the seeded files: template next and total are both 2, and custom next and
    // total are both 1.
    void SetUp() override {
        at.dir = tmp.path();
        fs::create_directory(at.dir / "database");
        spit(at.records(Store::Templates), "0|A|a\r\n1|B|b\r\n");
        spit(at.records(Store::Colors), "0|Sky|d|135|206|235|01.01.2004 00:00:00\r\n");
        spit(at.indexes(), "[database]\r\ntemplate=2\r\ncustom=1\r\n[totals]\r\ntemplate=2\r\ncustom=1\r\n");
    }

    // The three files are joined with "/" so one comparison catches a change to any of them.
    std::string everything() const {
        return slurp(at.records(Store::Templates)) + "/" + slurp(at.records(Store::Colors)) + "/" + slurp(at.indexes());
    }
    // The names in a folder.
    static std::set<std::string> names(const fs::path& folder) {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
        return out;
    }

    pm::test::TempDir tmp;
    Location at;
};

// Another process that holds a lock file until it is destroyed.
class OtherHolder {
public:
    // Handshake over two pipes: the child writes one byte to ready, 1 if it took LOCK_EX and 0 if
    // not. The parent blocks on that read, so held() is settled before the constructor returns.
    explicit OtherHolder(const fs::path& lockFile) {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            // The child then blocks reading release until the parent closes its write end, which
            // gives end of file. It then exits, and the lock goes with its open file.
            const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0666);
            char c = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 1 : 0;
            (void)!::write(ready[1], &c, 1);
            (void)!::read(release[0], &c, 1);  // returns when the parent closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        char c = 0;
        // held_ is also false if the child died before writing its byte.
        held_ = ::read(ready[0], &c, 1) == 1 && c == 1;
        ::close(ready[0]);
        release_ = release[1];
    }
    // Closing release_ wakes the child, and waitpid reaps it, so the lock is free once the
    // destructor returns.
    ~OtherHolder() {
        ::close(release_);
        ::waitpid(pid_, nullptr, 0);
    }
    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool held_ = false;
};

TEST_F(Safety, EveryChangeOfAStoreWaitsForAnotherProgramThenRefusesAndChangesNothing) {
    // A 50 ms wait keeps each of the nine refusals short.
    at.wait = 50ms;
    const TemplateRecord a{"0", "A", "a"};
    const ColourRecord sky{"0", "Sky", "d", "135", "206", "235", "01.01.2004 00:00:00"};
    struct Case {
        const char* name;
        Store store;
        std::function<void()> change;
    } cases[] = {
        {"add template", Store::Templates, [&] { AddTemplate(at, "N", "n"); }},
        {"add colour", Store::Colors, [&] { AddColour(at, "N", "", "001", "002", "003"); }},
        {"add colours", Store::Colors,
         [&] {
             AddColours(at, {{"N", "", "001", "002", "003"}});
         }},
        {"replace template", Store::Templates, [&] { ReplaceTemplate(at, 0, a, "z"); }},
        {"replace colour", Store::Colors, [&] { ReplaceColour(at, 0, sky, "001", "002", "003"); }},
        {"delete template", Store::Templates, [&] { DeleteTemplate(at, 0, a); }},
        {"delete colour", Store::Colors, [&] { DeleteRecord(at, Store::Colors, 0); }},
        {"reindex", Store::Templates, [&] { Reindex(at, Store::Templates); }},
        {"empty", Store::Colors, [&] { Empty(at, Store::Colors); }},
    };
    const std::string before = everything();
    // The single at.lock() file guards both stores, so one holder blocks the template and colour
    // changes alike.
    const OtherHolder other(at.lock());
    ASSERT_TRUE(other.held());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.change();
            ADD_FAILURE() << "no error";
        } catch (const pm::BusyError& e) {
            // The message names the record file of the changed store, not the lock file.
            EXPECT_EQ(std::string(e.what()), at.records(c.store).string() + " is busy: another program is changing it");
        }
        EXPECT_EQ(everything(), before);
    }
    // Reading for display needs no lock.
    EXPECT_EQ(LoadTemplates(at).size(), 2u);
    // Counters can be read while another process holds the lock.
    EXPECT_EQ(ReadCounters(at).template_next, 2);
}

TEST_F(Safety, ASettingsWriteWaitsForAnotherProgramThenRefuses) {
    // The settings file has its own lock file, given by LockFileFor.
    const fs::path file = pm::SettingsFile(at.dir);
    spit(file, "[other]\r\nexit=1\r\n");
    const OtherHolder other(pm::LockFileFor(file));
    ASSERT_TRUE(other.held());
    // The wait is the program's setting; the test needs no five seconds of it.
    const auto wait = pm::LockWait();
    // The wait is global, so it is saved above and restored at the end.
    pm::SetLockWait(200ms);
    const auto started = std::chrono::steady_clock::now();
    try {
        pm::SaveSettings(file, {});
        ADD_FAILURE() << "no error";
    } catch (const pm::BusyError& e) {
        EXPECT_EQ(std::string(e.what()), file.string() + " is busy: another program is changing it");
    }
    // It waited before it refused.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 200ms);
    pm::SetLockWait(wait);
    // The refused save left the settings file untouched.
    EXPECT_EQ(slurp(file), "[other]\r\nexit=1\r\n");
}

// A bulk change holds one lock: the changes inside it nest, and another
// program waiting meanwhile is refused rather than slipping in between.
TEST_F(Safety, ChangesUnderOneHeldLockNestAndShutOthersOut) {
    {
        // While this process holds the lock, the store calls below take it again without blocking.
        // Trace: One gets id 1, since the seeded counter is 1, Two gets 2 and Three gets 3;
        // deleting position 0 then removes the seeded Sky.
        const StoreLock lock(at, Store::Colors);
        AddColour(at, "One", "", "001", "001", "001");
        AddColours(at, {{"Two", "", "002", "002", "002"}, {"Three", "x", "003", "003", "003"}});
        DeleteRecord(at, Store::Colors, 0);

        // The child makes its own attempt on the lock the parent holds. Exit 0 means it got in, 3
        // means BusyError and 4 means some other error.
        const pid_t child = ::fork();
        if (child == 0) {
            Location other = at;
            other.wait = 50ms;
            try {
                AddColour(other, "Sneak", "", "009", "009", "009");
                ::_exit(0);
            } catch (const pm::BusyError&) {
                ::_exit(3);
            } catch (...) {
                ::_exit(4);
            }
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 3);
    }
    std::vector<std::string> ids, names;
    for (const auto& r : LoadColours(at)) {
        ids.push_back(r.id);
        names.push_back(r.name);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(names, (std::vector<std::string>{"One", "Two", "Three"}));
    const Counters c = ReadCounters(at);
    // Three adds raise next from 1 to 4, and the delete leaves three records.
    EXPECT_EQ(c.custom_next, 4);
    EXPECT_EQ(c.custom_total, 3);
    // The lock is free again for the next change.
    at.wait = 50ms;
    EXPECT_NO_THROW(AddColour(at, "Four", "", "004", "004", "004"));
}

TEST_F(Safety, AColourInABulkAddThatWouldBreakTheLineStoresNone) {
    const std::string before = everything();
    // The bad second colour refuses the whole batch, so the valid first one is not stored either.
    EXPECT_THROW(AddColours(at, {{"Fine", "", "001", "002", "003"}, {"Bad|name", "", "001", "002", "003"}}),
                 StoreError);
    EXPECT_EQ(everything(), before);
}

TEST_F(Safety, ChangesGivenTheShownRecordActOnlyWhenTheFileStillHoldsIt) {
    // The shown record must equal the line at its position field by field. In "first deleted",
    // position 1 now holds "2|C|c".
    const TemplateRecord b{"1", "B", "b"};
    const ColourRecord sky{"0", "Sky", "d", "135", "206", "235", "01.01.2004 00:00:00"};
    struct Case {
        const char* name;
        std::string templates;  // the file when the change runs
        std::function<void()> change;
        std::string after;  // "" when refused
    } cases[] = {
        {"replace, same record", "0|A|a\r\n1|B|b\r\n", [&] { ReplaceTemplate(at, 1, b, "new"); },
         "0|A|a\r\n1|B|new\r\n"},
        {"replace, first deleted", "1|B|b\r\n2|C|c\r\n", [&] { ReplaceTemplate(at, 1, b, "new"); }, ""},
        {"replace, text changed", "0|A|a\r\n1|B|b2\r\n", [&] { ReplaceTemplate(at, 1, b, "new"); }, ""},
        {"replace, row gone", "0|A|a\r\n", [&] { ReplaceTemplate(at, 1, b, "new"); }, ""},
        {"delete, same record", "0|A|a\r\n1|B|b\r\n", [&] { DeleteTemplate(at, 1, b); }, "0|A|a\r\n"},
        {"delete, id changed", "0|A|a\r\n9|B|b\r\n", [&] { DeleteTemplate(at, 1, b); }, ""},
        {"delete, name changed", "0|A|a\r\n1|b|b\r\n", [&] { DeleteTemplate(at, 1, b); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spit(at.records(Store::Templates), c.templates);
        const std::string indexes = slurp(at.indexes());
        // An empty expected result means the change must be refused and both files must stay as
        // seeded.
        if (c.after.empty()) {
            try {
                c.change();
                ADD_FAILURE() << "no refusal";
            } catch (const RecordGone& e) {
                EXPECT_NE(std::string(e.what()).find(at.records(Store::Templates).string()), std::string::npos);
            }
            EXPECT_EQ(slurp(at.records(Store::Templates)), c.templates);
            EXPECT_EQ(slurp(at.indexes()), indexes);
        } else {
            c.change();
            EXPECT_EQ(slurp(at.records(Store::Templates)), c.after);
        }
    }
    // The colour store uses the same check on all six fields.
    const std::string colours = "0|Sky|d|135|206|234|01.01.2004 00:00:00\r\n";
    spit(at.records(Store::Colors), colours);
    EXPECT_THROW(ReplaceColour(at, 0, sky, "001", "002", "003"), RecordGone);
    EXPECT_THROW(DeleteColour(at, 0, sky), RecordGone);
    // CheckShown alone applies the same comparison without changing anything.
    EXPECT_THROW(CheckShown(at, 0, sky), RecordGone);
    EXPECT_EQ(slurp(at.records(Store::Colors)), colours);
    ColourRecord shown = sky;
    shown.b = "234";
    // Once the shown record carries the file's 234, the check passes and the delete goes through.
    EXPECT_NO_THROW(CheckShown(at, 0, shown));
    DeleteColour(at, 0, shown);
    EXPECT_EQ(slurp(at.records(Store::Colors)), "");
}

// Temporary files are ".<name>.tmp-" and six characters; those a killed
// writer left are removed by the next write of the same file, nothing else.
TEST_F(Safety, AWriteRemovesOnlyTheTemporaryFilesKilledWritersOfTheSameFileLeft) {
    // Removed: a name with a leading dot, the same file name and exactly six characters after
    // ".tmp-". Kept: three or seven characters, another suffix, another file's name, or no leading
    // dot.
    struct Case {
        const char* name;
        bool removed;
    } cases[] = {
        {".settings.ini.tmp-a1B2c3", true},   {".settings.ini.tmp-zzzzzz", true}, {".settings.ini.tmp-abc", false},
        {".settings.ini.tmp-abcdefg", false}, {".settings.ini.backup", false},    {".workspace.ini.tmp-a1B2c3", false},
        {"settings.ini.tmp-a1B2c3", false},
    };
    for (const Case& c : cases) spit(at.dir / c.name, "left");
    // Writing the settings file is what clears its stale temporary files.
    pm::ini::WriteStrings(pm::SettingsFile(at.dir), {{"other", "exit", "1"}});
    for (const Case& c : cases) EXPECT_EQ(fs::exists(at.dir / c.name), !c.removed) << c.name;
}

// Writers of a large file killed at many moments: the file is always whole
// (the old or the new content), and after the next write no temporary file
// of it is left.
TEST_F(Safety, WritersKilledMidWriteLeaveTheFileWholeAndNoTemporaryFile) {
    const fs::path file = at.records(Store::Templates);
    // 4 << 20 is 4,194,304 bytes per content, large enough for a kill to land inside a write.
    const std::string one(4 << 20, '1'), two(4 << 20, '2');
    spit(file, one);
    for (int kill = 0; kill < 12; ++kill) {
        const pid_t child = ::fork();
        if (child == 0) {
            // The child alternates the two contents forever; SIGKILL gives it no chance to clean
            // up.
            for (int i = 0;; ++i) pm::WriteFileAtomically(file, i % 2 ? one : two);
        }
        // Different moments of the write; not a measurement.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * kill));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string now = slurp(file);
        EXPECT_TRUE(now == one || now == two) << "kill " << kill << ": " << now.size() << " bytes";
    }
    // One more write clears the killed children's temporary files, leaving only the two record
    // files and the written file's lock.
    pm::WriteFileAtomically(file, "0|A|a\r\n");
    EXPECT_EQ(names(file.parent_path()), (std::set<std::string>{".templates.pmr.lock", "colors.pmr", "templates.pmr"}));
}

// Importers killed at many moments: the counters never fall behind the file,
// so no id is ever in the file twice, and the next add repeats none.
TEST_F(Safety, ImportersKilledAtAnyMomentLeaveNoIdTwice) {
    std::vector<NewColour> batch;
    for (int i = 0; i < 200; ++i) batch.push_back({"C" + std::to_string(i), "", "001", "002", "003"});
    // No id may appear twice, and the next counter must stay above the largest id in the file.
    const auto check = [&](const std::string& when) {
        std::set<std::string> ids;
        std::int64_t top = -1;
        for (const auto& r : LoadColours(at)) {
            EXPECT_TRUE(ids.insert(r.id).second) << when << ": id " << r.id << " twice";
            top = std::max<std::int64_t>(top, std::stoll(r.id));
        }
        EXPECT_GT(ReadCounters(at).custom_next, top) << when;
    };
    for (int kill = 0; kill < 12; ++kill) {
        const pid_t child = ::fork();
        if (child == 0) {
            // The child imports batches until it is killed.
            for (;;) AddColours(at, batch);
        }
        // Different moments of the change; not a measurement.
        std::this_thread::sleep_for(std::chrono::milliseconds(2 + 5 * kill));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        check("kill " + std::to_string(kill));
    }
    // An add after all the kills must still hand out a fresh id above every existing one.
    AddColour(at, "After", "", "001", "002", "003");
    check("after");
}

// A lock file removed and made again while a writer waits on the old one:
// that writer must not take the old file's lock while another holds the new.
TEST_F(Safety, ALockFileReplacedWhileWaitingIsTakenAgain) {
    // The first holder keeps the old lock file while a waiter forks to wait on it.
    const fs::path lock = at.lock();
    auto first = std::make_unique<OtherHolder>(lock);
    ASSERT_TRUE(first->held());
    const pid_t waiter = ::fork();
    if (waiter == 0) {
        // Only the parent may keep the first holder going.
        for (int fd = 3; fd < 1024; ++fd) ::close(fd);
        try {
            // The waiter may wait up to one second; exit 0 means it took the lock and 3 means
            // BusyError.
            const pm::FileLock taken(lock, "stores", 1000ms);
            ::_exit(0);
        } catch (const pm::BusyError&) {
            ::_exit(3);
        }
    }
    std::this_thread::sleep_for(100ms);  // the waiter has opened the old file
    fs::remove(lock);
    // A new lock file at the same path, held by this process.
    const int second = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_EQ(::flock(second, LOCK_EX), 0);
    // Now the old file's lock is free, so a waiter that took it without reopening the path would
    // exit 0.
    first.reset();  // the old file's lock is free now
    int status = 0;
    ASSERT_EQ(::waitpid(waiter, &status, 0), waiter);
    ::close(second);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the waiter got in beside the new file's holder";
}

// The cases cover an absolute link, a relative link resolved from the link's own folder
// (database/../real), and a chain of two links.
TEST_F(Safety, WritingThroughASymlinkChangesItsTargetAndKeepsTheLink) {
    const fs::path real = at.dir / "real";
    fs::create_directories(real / "deeper");
    struct Case {
        const char* name;
        fs::path link;    // relative to the program folder
        fs::path points;  // what the link holds
        fs::path target;  // the file that must change
    } cases[] = {
        {"absolute", "settings.ini", real / "a.ini", real / "a.ini"},
        {"relative from the link's folder", "database/b.ini", "../real/b.ini", real / "b.ini"},
        {"chain", "c.ini", "real/c-link.ini", real / "deeper" / "c.ini"},
    };
    // Second link of the chain, relative to real.
    fs::create_symlink("deeper/c.ini", real / "c-link.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path link = at.dir / c.link;
        spit(c.target, "[a]\r\nk=1\r\n");
        fs::create_symlink(c.points, link);
        // The write must change the final target and leave the link holding the same text.
        pm::ini::WriteStrings(link, {{"a", "k", "2"}});
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), c.points);
        EXPECT_EQ(slurp(c.target), "[a]\r\nk=2\r\n");
        // The lock lies beside the target, where every writer of it finds it.
        EXPECT_TRUE(fs::exists(c.target.parent_path() / ("." + c.target.filename().string() + ".lock")));
    }

    // A record file that is a link: the store changes its target.
    const fs::path records = at.records(Store::Templates);
    // The record file is moved and replaced by a relative link to it.
    fs::rename(records, real / "t.pmr");
    fs::create_symlink("../real/t.pmr", records);
    AddTemplate(at, "C", "c");
    EXPECT_TRUE(fs::is_symlink(records));
    EXPECT_EQ(slurp(real / "t.pmr"), "0|A|a\r\n1|B|b\r\n2|C|c\r\n");
    // No temporary file may be left in any folder the writes touched.
    for (const fs::path& folder : {at.dir, at.dir / "database", real, real / "deeper"})
        for (const auto& name : names(folder)) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << folder / name;
}

TEST_F(Safety, AReplacedFileKeepsItsOwnerGroupAndMode) {
    // Only root can chown to another user.
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    // Any user and group ids other than the test's own will do.
    constexpr uid_t kUser = 4321;
    constexpr gid_t kGroup = 4322;
    const fs::path linked = at.dir / "linked.ini";
    spit(at.dir / "target.ini", "");
    fs::create_symlink("target.ini", linked);
    struct Case {
        const char* name;
        fs::path file;  // owned by another user
        mode_t mode;
        std::function<void()> write;
    } cases[] = {
        {"record file", at.records(Store::Templates), 0640, [&] { AddTemplate(at, "C", "c"); }},
        {"counters", at.indexes(), 0600, [&] { Reindex(at, Store::Colors); }},
        {"settings", pm::SettingsFile(at.dir), 0604, [&] { pm::SaveSettings(pm::SettingsFile(at.dir), {}); }},
        {"through a link", at.dir / "target.ini", 0660,
         [&] {
             pm::ini::WriteStrings(linked, {{"a", "b", "1"}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters and settings files may not exist yet, so an empty one is made before
        // ownership is set.
        if (!fs::exists(c.file)) spit(c.file, "");
        ASSERT_EQ(::chown(c.file.c_str(), kUser, kGroup), 0);
        ASSERT_EQ(::chmod(c.file.c_str(), c.mode), 0);
        const std::string before = slurp(c.file);
        c.write();
        struct stat st {};
        ASSERT_EQ(::stat(c.file.c_str(), &st), 0);
        // The write must really have replaced the content for the ownership checks to mean
        // anything.
        EXPECT_NE(slurp(c.file), before);
        EXPECT_EQ(st.st_uid, kUser);
        EXPECT_EQ(st.st_gid, kGroup);
        // Masking with 07777 compares the permission and special bits only, not the file type.
        EXPECT_EQ(st.st_mode & 07777, c.mode);
    }
}

}  // namespace
