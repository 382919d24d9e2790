// One exclusive lock per written file, shared by every process that writes it:
// an advisory flock on a lock file beside the file's real target. A writer
// holds it from its read of the file to its last write, so two programs
// changing the same file one after the other never lose a change.
#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace pm {

// How long a writer waits for another program to finish: 5 s unless set
// otherwise for this process (tests shorten it).
std::chrono::milliseconds LockWait();
void SetLockWait(std::chrono::milliseconds wait);

// The lock stayed taken for the whole wait; nothing was changed.
// The message is "<what> is busy: another program is changing it".
class BusyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file that writing `file` really replaces: a symbolic link is followed to
// its target (a relative link from the link's own folder), link after link.
// Throws std::runtime_error naming `file` for a loop of links.
std::filesystem::path WriteTarget(const std::filesystem::path& file);

// The lock file of `file`: "." + name + ".lock" beside its real target.
std::filesystem::path LockFileFor(const std::filesystem::path& file);

// Holds the exclusive lock on `lockFile` (created when missing) until it is
// destroyed. Taking a lock that the same thread already holds only nests, so
// several operations can run under one lock. A lock taken on a lock file that
// meanwhile was removed or replaced at its path is let go and the file now
// there is locked instead, so every holder locks the same file. Throws
// BusyError naming `what` when another holder keeps it longer than `wait`,
// and std::system_error when the lock file cannot be opened or created
// (errno in its code: the reason it could not be created, not that a
// read-only second try found nothing).
class FileLock {
public:
    FileLock(const std::filesystem::path& lockFile, const std::string& what,
             std::chrono::milliseconds wait = LockWait());
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The lock shared by every writer of `file` (LockFileFor), naming `file` when busy.
    static FileLock ForFile(const std::filesystem::path& file, std::chrono::milliseconds wait = LockWait());

private:
    struct Key {
        unsigned long long dev = 0, ino = 0;
    };
    Key key_;
    bool held_ = false;
};

}  // namespace pm
