// Crash-safe replacement of a whole file: the content goes to a temporary file
// in the folder of the file's real target, is flushed to disk and renamed over
// it, so a crash, a kill or a full disk leaves either the old or the new file
// whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "io/file_lock.h"

namespace pm {

// Replaces the real target of `file` (WriteTarget: a symbolic link stays a
// link and its target receives the content) with `content`. The replaced file
// keeps its owner, group and mode; a new file gets 0666 less the umask.
// Only a regular file is replaced: a FIFO, a device or a folder at the target
// is refused ("not a regular file") before any lock file is made.
//
// Runs under the file's lock (LockForChange; nested when the caller already
// holds it, as a read-change-write caller must). Where the file system has
// unnamed temporary files (O_TMPFILE) a writer killed before the rename
// leaves nothing; a temporary file named ".<name>.tmp-XXXXXX" that a killed
// writer did leave is removed by the next write of the same file.
//
// Throws WriteError (io/ini_file.h) naming the path, with the system's
// reason, when it cannot write; BusyError (io/file_lock.h) when another
// program holds the lock too long.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// The lock of a program file about to be changed (FileLock::ForFile), taken
// only when a regular file or nothing is at the file's real target, so that
// no lock file ever appears beside a device or a FIFO. Throws WriteError as
// above, or BusyError.
FileLock LockForChange(const std::filesystem::path& file);

// The new content of a file, written and flushed beside it but not yet in
// its place: preparing every file of a change before putting any in place
// stops a change on a full disk or an unwritable file before anything has
// changed. Holds the file's lock (LockForChange) from its construction to
// its end; a prepared file that was not put in place is removed.
class PreparedFile {
public:
    // Throws WriteError or BusyError, as WriteFileAtomically; nothing changed.
    PreparedFile(const std::filesystem::path& file, std::string_view content);
    ~PreparedFile();
    PreparedFile(const PreparedFile&) = delete;
    PreparedFile& operator=(const PreparedFile&) = delete;

    // Renames the new content over the file. Throws WriteError when the
    // rename fails; the old file then stays.
    void Commit();

private:
    std::filesystem::path file_, target_;
    std::string temp_;  // empty once committed
    std::optional<FileLock> lock_;
};

// Writes a file the user named, such as an export: it is no file of the
// program's, so no lock is taken and no lock file is left beside it. A
// regular file (or none) at the real target is replaced crash-safely as
// above; anything else there (a FIFO, a terminal, /dev/stdout) is written in
// place, as a shell redirection would, and stays what it is. Throws
// WriteError naming the path with the system's reason.
void WriteUserFile(const std::filesystem::path& file, std::string_view content);

}  // namespace pm
