// INI files with the behaviour of the classic profile-file functions.
//
// Section and key names are case-insensitive; blanks around a value are
// dropped and a value wrapped in matching quotes (" or ') loses them; a value
// is read up to 2047 characters. A missing file, section or key, or a value
// that does not read as the expected type, yields the caller's default and is
// never reported. Integers read in decimal or, after "0x", hexadecimal;
// booleans are written "1"/"0" and read as integers, non-zero being true.
//
// Every call opens the file, reads or writes one key and closes it. A write
// creates the file when needed, keeps every other line (sections, keys,
// comments, blank lines) byte for byte, appends a new key at the end of its
// section and a new section at the end of the file, and replaces the file
// crash-safely (WriteFileAtomically: through a symbolic link to its target,
// owner and mode kept). A write holds the file's lock (LockForChange) from
// its read to its write; BusyError when another program holds it too long.
// A failed write throws WriteError("Unable to write to <path>", with the
// system's reason) and leaves the old file. A FIFO, a device or a folder in
// the file's place reads as a missing file, without waiting on it, and a
// write to it is refused ("not a regular file").
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pm {

// what() is the window's message; reason() the system's, when known
// ("Permission denied"), for pmx's error lines.
class WriteError : public std::runtime_error {
public:
    explicit WriteError(const std::string& what, std::string reason = {})
        : std::runtime_error(what), reason_(std::move(reason)) {}
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

namespace ini {

// On a file.
std::string ReadString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                       std::string_view def);
std::int64_t ReadInteger(const std::filesystem::path& file, std::string_view section, std::string_view key,
                         std::int64_t def);
bool ReadBool(const std::filesystem::path& file, std::string_view section, std::string_view key, bool def);

// Sets keys in one replacement of the file, in the given order: either all
// of them are written or none.
struct Entry {
    std::string_view section, key;
    std::string value;
};
void WriteStrings(const std::filesystem::path& file, std::initializer_list<Entry> entries);

// The same rules on text, so tests need no disk.
std::string ReadStringFrom(std::string_view content, std::string_view section, std::string_view key,
                           std::string_view def);
// Returns the new content with the key set.
std::string WriteStringTo(std::string_view content, std::string_view section, std::string_view key,
                          std::string_view value);
// A content read once for many look-ups: ReadString gives what
// ReadStringFrom gives on the same content, at the cost of one look-up in a
// table instead of a pass over the text. Only the first section of a name
// and the first key of a name in it count, as there.
class Parsed {
public:
    explicit Parsed(std::string_view content);
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;

private:
    // Section and key names in lower case; values as read.
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> sections_;
};

// Reads an integer text by the rules above; returns false when it is not one.
bool ParseInteger(std::string_view text, std::int64_t& out);

}  // namespace ini
}  // namespace pm
