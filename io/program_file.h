// The one way a whole file is read: the program's own files (record files,
// INI files, the pick history, languages) without ever blocking, where a
// FIFO, a device or a folder in their place is refused, never opened for
// reading or waited on; and a file the user names (a palette), which may
// also be a FIFO and is read up to a size.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

namespace pm {

struct FileContent {
    enum class Status { Read, Missing, NotRegular, Failed, TooLarge };
    Status status = Status::Missing;
    int error = 0;        // errno, for Missing and Failed; EISDIR for a folder
    std::string content;  // the whole file, for Read
};

// What a read takes beyond a regular file of any size.
struct ReadRules {
    bool fifo = false;  // a FIFO as well, read until its writer closes it (none: empty)
    std::size_t max_bytes = std::numeric_limits<std::size_t>::max();  // more: TooLarge
};

// Reads `file` (links followed) whole when it is a regular file. Missing:
// the file or a folder on its way does not exist; NotRegular: something else
// is there (looked at with stat, and again on the open descriptor, which is
// opened with O_NONBLOCK so that a FIFO slipped in meanwhile cannot block);
// Failed: it cannot be opened or read, errno in `error`.
// TooLarge: the file holds more than `rules.max_bytes` (told from its size
// before reading, or while reading a FIFO).
FileContent ReadProgramFile(const std::filesystem::path& file, ReadRules rules = {});

// Why a read did not give the content: the system's text for `error`
// ("Is a directory" for a folder), "not a regular file", or for TooLarge
// "larger than N MiB" (N from `rules`).
std::string ReadProblem(const FileContent& read, ReadRules rules = {});

}  // namespace pm
