// Reading the program's own files (record files, INI files, the pick
// history) without ever blocking: a FIFO, a device or a folder in their place
// is refused, never opened for reading or waited on.
#pragma once

#include <filesystem>
#include <string>

namespace pm {

struct FileContent {
    enum class Status { Read, Missing, NotRegular, Failed };
    Status status = Status::Missing;
    int error = 0;        // errno, for Missing and Failed; EISDIR for a folder
    std::string content;  // the whole file, for Read
};

// Reads `file` (links followed) whole when it is a regular file. Missing:
// the file or a folder on its way does not exist; NotRegular: something else
// is there (looked at with stat, and again on the open descriptor, which is
// opened with O_NONBLOCK so that a FIFO slipped in meanwhile cannot block);
// Failed: it cannot be opened or read, errno in `error`.
FileContent ReadProgramFile(const std::filesystem::path& file);

// Why a read did not give the content: the system's text for `error`
// ("Is a directory" for a folder), or "not a regular file".
std::string ReadProblem(const FileContent& read);

}  // namespace pm
