#include "io/file_lock.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace pm {

namespace fs = std::filesystem;

namespace {

// The locks this process holds, by lock file identity: flock conflicts even
// between two descriptors of one process, so a thread that already holds a
// lock must not take it a second time.
struct Held {
    std::thread::id owner;
    int fd = -1;
    int depth = 0;
};
using KeyPair = std::pair<unsigned long long, unsigned long long>;

std::mutex& held_mutex() {
    static std::mutex m;
    return m;
}
std::map<KeyPair, Held>& held_map() {
    static std::map<KeyPair, Held> h;
    return h;
}

// A child made by fork() holds none of its parent's locks: it drops its
// copies of the descriptors, so its own changes wait for the parent like any
// other program's.
void before_fork() { held_mutex().lock(); }
void after_fork_parent() { held_mutex().unlock(); }
void after_fork_child() {
    for (const auto& [key, h] : held_map()) ::close(h.fd);
    held_map().clear();
    held_mutex().unlock();
}

std::map<KeyPair, Held>& held() {
    static const bool registered = ::pthread_atfork(before_fork, after_fork_parent, after_fork_child) == 0;
    (void)registered;
    return held_map();
}

int open_lock_file(const fs::path& lockFile) {
    // O_NONBLOCK: a FIFO put in the lock file's place must not hang us.
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    // A lock file made by another user may be read-only to us; flock works
    // on a read-only descriptor too. When there is none, the first reason
    // (a read-only file system, a folder we may not write) is the real one.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        const int first = errno;
        fd = ::open(lockFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) errno = first;
    }
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "Cannot open lock file " + lockFile.string());
    return fd;
}

// Whether the file at `path` is still the one `fd` has open.
bool still_at(const fs::path& path, int fd) {
    struct stat locked {
    }, there{};
    return ::fstat(fd, &locked) == 0 && ::stat(path.c_str(), &there) == 0 && locked.st_dev == there.st_dev &&
           locked.st_ino == there.st_ino;
}

}  // namespace

fs::path WriteTarget(const fs::path& file) {
    fs::path p = file;
    // The same bound on links in a row as the kernel's.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::vector<char> buffer(static_cast<std::size_t>(std::max<off_t>(st.st_size, 255)) + 1);
        const ssize_t n = ::readlink(p.c_str(), buffer.data(), buffer.size());
        if (n < 0) return p;
        const fs::path link(std::string(buffer.data(), static_cast<std::size_t>(n)));
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
    throw std::runtime_error("Too many levels of symbolic links: " + file.string());
}

fs::path LockFileFor(const fs::path& file) {
    const fs::path target = WriteTarget(file);
    return target.parent_path() / ("." + target.filename().string() + ".lock");
}

namespace {
std::atomic<std::chrono::milliseconds::rep> g_lock_wait{5000};
}  // namespace

std::chrono::milliseconds LockWait() { return std::chrono::milliseconds(g_lock_wait.load()); }
void SetLockWait(std::chrono::milliseconds wait) { g_lock_wait.store(wait.count()); }

FileLock::FileLock(const fs::path& lockFile, const std::string& what, std::chrono::milliseconds wait) {
    // Poll rather than block, so the wait has an end; the pause grows from
    // 1 ms to 16 ms, short beside a store operation.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    while (true) {
        const int fd = open_lock_file(lockFile);
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            const int error = errno;
            ::close(fd);
            throw std::system_error(error, std::generic_category(), "Cannot open lock file " + lockFile.string());
        }
        key_ = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
        const KeyPair key{key_.dev, key_.ino};
        {
            const std::lock_guard guard(held_mutex());
            const auto it = held().find(key);
            if (it != held().end() && it->second.owner == std::this_thread::get_id()) {
                ++it->second.depth;
                ::close(fd);
                held_ = true;
                return;
            }
        }
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EINTR) continue;
            if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
                ::close(fd);
                if (error != EWOULDBLOCK)
                    throw std::system_error(error, std::generic_category(), "Cannot lock " + lockFile.string());
                throw BusyError(what + " is busy: another program is changing it");
            }
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(16));
        }
        // A lock file removed or replaced while we waited is one the next
        // writer no longer finds: it would lock another file and get in too.
        if (still_at(lockFile, fd)) {
            const std::lock_guard guard(held_mutex());
            held()[key] = Held{std::this_thread::get_id(), fd, 1};
            held_ = true;
            return;
        }
        ::close(fd);
    }
}

FileLock::FileLock(FileLock&& other) noexcept : key_(other.key_), held_(other.held_) { other.held_ = false; }

FileLock::~FileLock() {
    if (!held_) return;
    int fd = -1;
    {
        const std::lock_guard guard(held_mutex());
        const auto it = held().find({key_.dev, key_.ino});
        if (it == held().end()) return;
        if (--it->second.depth > 0) return;
        fd = it->second.fd;
        held().erase(it);
    }
    // Closing the last descriptor releases the lock.
    ::close(fd);
}

FileLock FileLock::ForFile(const fs::path& file, std::chrono::milliseconds wait) {
    return FileLock(LockFileFor(file), file.string(), wait);
}

}  // namespace pm
