// The two record stores (templates, custom colours) and their counters in
// indexes.ini. Every operation loads the whole record file afresh, changes
// the list of lines and writes it back crash-safely together with the
// counters: a change that fails has changed neither file. Lines are raw 8-bit
// bytes: a line an operation does not change is written back byte for byte;
// every line ends in CR LF. Only regular files are read or written: a FIFO or
// a device in the place of a store file is refused, never waited on.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "io/file_lock.h"
#include "io/user_folders.h"

namespace pm::store {

enum class Store { Templates, Colors };

// How long the texts of a record may be, in characters (Unicode code points):
// the name fields of the windows stop there, pmx refuses longer ones, and
// imported palettes and stored template names are cut there.
inline constexpr std::size_t kTemplateNameLimit = 100;
inline constexpr std::size_t kColourNameLimit = 50;
inline constexpr std::size_t kDescriptionLimit = 200;
// The main window's work template stops typing there; symbols added from the
// symbol window may take it beyond.
inline constexpr std::size_t kWorkTemplateLimit = 255;

// A file that cannot be opened, read or created; the message names the file.
class StoreError : public std::runtime_error {
public:
    // `reason` is the system's word for the failure, when there is one, so a
    // caller that reports the error otherwise keeps it without reading `what`.
    explicit StoreError(const std::string& what, std::string reason = {})
        : std::runtime_error(what), reason_(std::move(reason)) {}
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// Replace or delete at a position the file no longer has: nothing is written.
class RecordGone : public StoreError {
public:
    using StoreError::StoreError;
};

// Where the stores are: a folder with database/templates.pmr,
// database/colors.pmr and indexes.ini, or indexes.ini in its own folder
// (`config`, for per-user files). `now` gives the local time for the colour
// stamps (tests set it); `wait` is how long a change waits for another
// program that is changing the stores.
struct Location {
    std::filesystem::path dir;
    std::function<std::tm()> now;  // empty: the current local time
    std::chrono::milliseconds wait = LockWait();
    std::filesystem::path config{};  // folder of indexes.ini; empty: dir

    std::filesystem::path records(Store store) const;
    std::filesystem::path indexes() const;
    // database/.store.lock: one lock for both stores, which share indexes.ini.
    std::filesystem::path lock() const;
};

// The exclusive lock of the stores, shared by every process (window or pmx)
// that changes them. Every change below takes it from its read of the record
// file to its last write of indexes.ini; it nests, so a caller can hold one
// StoreLock around several changes and they run as one locked operation.
// Throws BusyError ("<record file> is busy: another program is changing it")
// after `at.wait`, and StoreError naming the record file when the database
// folder is missing or the lock file cannot be made.
class StoreLock {
public:
    StoreLock(const Location& at, Store store);

private:
    FileLock lock_;
};

struct TemplateRecord {
    std::string id, name, text;
};
struct ColourRecord {
    std::string id, name, description, r, g, b;  // a short line leaves the missing fields empty
    std::string stamp;                           // written by the store, shown only by pmx --json
};
struct Counters {
    std::int64_t template_next = 0, template_total = 0, custom_next = 0, custom_total = 0;
};

// Splits file content into lines: CR LF, a lone CR and a lone LF each end a
// line; a break at the very end makes no empty record.
std::vector<std::string> SplitLines(std::string_view content);

// Loads the record file of a store; throws StoreError when it cannot be read.
std::vector<std::string> LoadLines(const Location& at, Store store);
std::vector<TemplateRecord> LoadTemplates(const Location& at);
std::vector<ColourRecord> LoadColours(const Location& at);
// The same on file content: templates take the text after the second "|"
// whole; missing fields are empty.
std::vector<TemplateRecord> ParseTemplates(std::string_view content);
std::vector<ColourRecord> ParseColours(std::string_view content);

// Changes throw StoreError naming the file when a record file is missing or
// cannot be written, or when indexes.ini is there but cannot be read;
// WriteError when indexes.ini cannot be written; StoreError for a field
// holding a line break, or "|" anywhere but in a template text; and BusyError
// when another program holds the stores' lock for the whole wait. Whatever
// the error, nothing is written: the record file and indexes.ini are both
// written and flushed before either replaces the old one (counters first; a
// kill between the two leaves the counters ahead, a gap in the ids). Each
// change holds StoreLock from its read of the record file to its write of
// indexes.ini.
//
// A hand-edited line with too few fields loads with the missing fields empty
// and is written back unchanged by every operation that does not replace or
// remove it (Reindex changes only its first field).

// Adds a template; the name is cut to its first 100 characters (a UTF-8
// sequence is one character). The id is the Next Index text unchanged when
// it is a decimal integer, the decimal value of a "0x.." text; any other text,
// or a value that is already an id in the file, gives one more than the
// largest decimal id in the file (0 for none), so no id is handed out twice.
void AddTemplate(const Location& at, std::string_view name, std::string_view text);
// Adds a custom colour; r, g, b are three-digit texts ("007").
void AddColour(const Location& at, std::string_view name, std::string_view description, std::string_view r,
               std::string_view g, std::string_view b);
// Replaces the line at `position` keeping the given id and name.
void ReplaceTemplate(const Location& at, std::size_t position, std::string_view id, std::string_view name,
                     std::string_view text);
void ReplaceColour(const Location& at, std::size_t position, std::string_view id, std::string_view name,
                   std::string_view description, std::string_view r, std::string_view g, std::string_view b);
void DeleteRecord(const Location& at, Store store, std::size_t position);

// The same changes for a window that shows the store: they act only when the
// record at `position` is still the one the window shows (same id, name and
// text; same id, name, description and channels), and otherwise throw
// RecordGone naming the file and change nothing. The check and the change run
// under one lock.
void ReplaceTemplate(const Location& at, std::size_t position, const TemplateRecord& shown, std::string_view text);
void ReplaceColour(const Location& at, std::size_t position, const ColourRecord& shown, std::string_view r,
                   std::string_view g, std::string_view b);
void DeleteTemplate(const Location& at, std::size_t position, const TemplateRecord& shown);
void DeleteColour(const Location& at, std::size_t position, const ColourRecord& shown);
// The check alone, for a window that only reads the record.
void CheckShown(const Location& at, std::size_t position, const ColourRecord& shown);

// Adds many custom colours in one locked operation: one read, one write of
// the file and of the counters; ids follow each other from the Next Index,
// jumping past the largest id in the file where they would meet one already
// there (as for a single colour). Every colour is checked before anything is
// written.
struct NewColour {
    std::string name, description, r, g, b;
};
void AddColours(const Location& at, const std::vector<NewColour>& colours);
void Reindex(const Location& at, Store store);
// Replaces the record file by an empty one and resets the counters; when the
// file cannot be made (no database folder, a read-only one) StoreError is
// thrown and the counters stay as they were.
void Empty(const Location& at, Store store);
// Missing keys (or a missing indexes.ini) read as 0; StoreError when the
// file is there but cannot be read.
Counters ReadCounters(const Location& at);

// "dd.mm.yyyy hh:nn:ss"
std::string Timestamp(const std::tm& local);

}  // namespace pm::store

namespace pm {

// The record stores of these folders.
store::Location StoreLocation(const Folders& folders, std::function<std::tm()> now = {});

}  // namespace pm
