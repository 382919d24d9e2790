#include "io/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "io/file_lock.h"
#include "io/ini_file.h"

namespace pm {

namespace fs = std::filesystem;

namespace {

// `error` is the errno of the failed call, for pmx's messages.
[[noreturn]] void fail(const fs::path& file, int error = errno) {
    throw WriteError("Unable to write to " + file.string(), error != 0 ? std::strerror(error) : std::string());
}

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempRandom = 6;

bool write_all(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string temp_prefix(const fs::path& target) { return "." + target.filename().string() + std::string(kTempMark); }

// A name no file in the folder has yet is found by trying, as mkstemp does.
std::string random_suffix() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 gen{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string s(kTempRandom, 'a');
    for (char& c : s) c = kAlphabet[pick(gen)];
    return s;
}

// Under the file's lock no other writer of it is at work, so every
// temporary file of this file is one a killed writer left behind.
void remove_leftovers(const fs::path& folder, const fs::path& target) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::string prefix = temp_prefix(target);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() == prefix.size() + kTempRandom && name.starts_with(prefix))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Gives the unnamed file `fd` the name `path`; false where the file system or
// the process cannot (no /proc, no privilege for AT_EMPTY_PATH).
bool link_unnamed(int fd, const std::string& path) {
    if (::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return true;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

struct Temp {
    int fd = -1;
    bool unnamed = false;
    std::string path;  // the name of a named temporary file
};

Temp open_temp(const fs::path& folder, const fs::path& target) {
    Temp t;
#ifdef O_TMPFILE
    t.fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (t.fd >= 0) {
        t.unnamed = true;
        return t;
    }
#endif
    t.path = (folder / (temp_prefix(target) + "XXXXXX")).string();
    t.fd = ::mkstemp(t.path.data());
    return t;
}

// Owner, group and mode for the new file: the old file's, so that root
// writing a file of another user does not take it over; 0666 less the umask
// for a new file.
void take_over_attributes(int fd, const std::optional<struct stat>& old) {
    if (old) {
        // Without privilege the owner cannot be given away; the file then
        // becomes the writer's, as any editor's save would make it.
        if (::fchown(fd, old->st_uid, old->st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
        (void)::fchmod(fd, old->st_mode & 07777);
        return;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    (void)::fchmod(fd, 0666 & ~mask);
}

// What is at the real target of `file` now.
struct Target {
    fs::path path;
    std::optional<struct stat> old;
};

Target target_of(const fs::path& file) {
    Target t;
    try {
        t.path = WriteTarget(file);
    } catch (const std::runtime_error&) {
        fail(file, ELOOP);
    }
    struct stat st {};
    if (::stat(t.path.c_str(), &st) == 0) t.old = st;
    return t;
}

[[noreturn]] void fail_not_regular(const fs::path& file, const struct stat& st) {
    throw WriteError("Unable to write to " + file.string(),
                     S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : std::string("not a regular file"));
}

// Renaming over a device or a FIFO would replace it by a plain file.
void refuse_special(const fs::path& file, const Target& t) {
    if (t.old && !S_ISREG(t.old->st_mode)) fail_not_regular(file, *t.old);
}

// The content in a new, flushed temporary file in the target's folder, named
// and ready to be renamed over the target; returns its path.
std::string write_temp(const fs::path& file, const Target& t, std::string_view content) {
    fs::path folder = t.path.parent_path();
    if (folder.empty()) folder = ".";
    Temp temp = open_temp(folder, t.path);
    if (temp.fd < 0) fail(file);
    take_over_attributes(temp.fd, t.old);
    bool ok = write_all(temp.fd, content) && ::fsync(temp.fd) == 0;
    if (ok && temp.unnamed) {
        // The unnamed file needs a name for the rename; a kill between the
        // two leaves that name for the next write to remove.
        ok = false;
        for (int attempt = 0; attempt < 100 && !ok; ++attempt) {
            temp.path = (folder / (temp_prefix(t.path) + random_suffix())).string();
            ok = link_unnamed(temp.fd, temp.path);
            if (!ok && errno != EEXIST) break;
        }
        if (!ok) {
            // Linking is not possible here: write a named file instead.
            ::close(temp.fd);
            temp = Temp{};
            temp.path = (folder / (temp_prefix(t.path) + "XXXXXX")).string();
            temp.fd = ::mkstemp(temp.path.data());
            if (temp.fd < 0) fail(file);
            take_over_attributes(temp.fd, t.old);
            ok = write_all(temp.fd, content) && ::fsync(temp.fd) == 0;
        }
    }
    const int error = ok ? 0 : errno;
    const bool closed = ::close(temp.fd) == 0;
    if (!ok || !closed) {
        const int reason = ok ? errno : error;
        if (!temp.path.empty()) ::unlink(temp.path.c_str());
        fail(file, reason);
    }
    return temp.path;
}

// Writes into what is there through the path itself, as a shell's `>`
// would: a FIFO waits for its reader, a terminal or a pipe behind
// /dev/stdout receives the content. O_TRUNC empties only a regular file.
void write_in_place(const fs::path& file, std::string_view content) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fail(file);
    const bool ok = write_all(fd, content);
    const int error = errno;
    if (!ok) {
        ::close(fd);
        fail(file, error);
    }
    if (::close(fd) != 0) fail(file);
}

}  // namespace

FileLock LockForChange(const fs::path& file) {
    const Target t = target_of(file);
    refuse_special(file, t);
    try {
        return FileLock(LockFileFor(t.path), file.string());
    } catch (const std::system_error& e) {
        fail(file, e.code().value());
    }
}

PreparedFile::PreparedFile(const fs::path& file, std::string_view content) : file_(file) {
    lock_.emplace(LockForChange(file));
    // Looked at again under the lock: another writer may have changed it.
    const Target t = target_of(file);
    refuse_special(file, t);
    // Renaming over a file would "succeed" even where the file itself is
    // read-only; such a file must stay as it is.
    if (t.old && ::access(t.path.c_str(), W_OK) != 0) fail(file);
    fs::path folder = t.path.parent_path();
    remove_leftovers(folder.empty() ? fs::path(".") : folder, t.path);
    temp_ = write_temp(file, t, content);
    target_ = t.path;
}

PreparedFile::~PreparedFile() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void PreparedFile::Commit() {
    if (::rename(temp_.c_str(), target_.c_str()) != 0) fail(file_);
    temp_.clear();
    // The folder is not synced: a crash right after the rename may bring back
    // the old file, but always a whole one, and each change costs one disk
    // flush instead of two.
}

void WriteFileAtomically(const fs::path& file, std::string_view content) { PreparedFile(file, content).Commit(); }

void WriteUserFile(const fs::path& file, std::string_view content) {
    struct stat st {};
    const bool exists = ::stat(file.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) fail_not_regular(file, st);
    if (exists && !S_ISREG(st.st_mode)) return write_in_place(file, content);
    const Target t = target_of(file);
    // A link the kernel resolves by itself (/dev/stdout to a file the shell
    // opened) leads elsewhere than its text: that file is written as it is.
    if (exists && (!t.old || t.old->st_dev != st.st_dev || t.old->st_ino != st.st_ino))
        return write_in_place(file, content);
    // No lock: two programs exporting to one file at once each leave a whole
    // file, and temporary files are left to the writer that made them.
    if (t.old && ::access(t.path.c_str(), W_OK) != 0) fail(file);
    const std::string temp = write_temp(file, t, content);
    if (::rename(temp.c_str(), t.path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        fail(file, error);
    }
}

}  // namespace pm
