// Crash-safe replacement of a whole file: the content goes to a temporary file
// in the folder of the file's real target, is flushed to disk and renamed over
// it, so a crash, a kill or a full disk leaves either the old or the new file
// whole.
#pragma once

#include <filesystem>
#include <string_view>

namespace pm {

// Replaces the real target of `file` (WriteTarget: a symbolic link stays a
// link and its target receives the content) with `content`. The replaced file
// keeps its owner, group and mode; a new file gets 0666 less the umask.
//
// Runs under the file's lock (FileLock::ForFile; nested when the caller
// already holds it, as a read-change-write caller must). Where the file system
// has unnamed temporary files (O_TMPFILE) a writer killed before the rename
// leaves nothing; a temporary file named ".<name>.tmp-XXXXXX" that a killed
// writer did leave is removed by the next write of the same file.
//
// Throws WriteError (prefs/ini_file.h) naming the path when it cannot write,
// BusyError (prefs/file_lock.h) when another program holds the lock too long.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace pm
