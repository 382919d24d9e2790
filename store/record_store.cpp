#include "store/record_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>
#include <tuple>

#include "io/atomic_file.h"
#include "io/ini_file.h"
#include "io/program_file.h"
#include "io/text_codec.h"
#include "store/mw_functions.h"

namespace pm::store {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Every record is split and joined at this one character.
constexpr std::string_view kBar = "|";

std::string_view counter_key(Store store) { return store == Store::Templates ? "template" : "custom"; }

// Counters never wrap around, whatever a hand-edited indexes.ini holds.
std::int64_t plus_one(std::int64_t v) { return v == kMax ? v : v + 1; }
std::int64_t minus_one(std::int64_t v) { return v == kMin ? v : v - 1; }

std::string read_whole(const fs::path& file) {
    FileContent read = ReadProgramFile(file);
    switch (read.status) {
        case FileContent::Status::Read: return std::move(read.content);
        case FileContent::Status::Missing:
        case FileContent::Status::NotRegular:
            throw StoreError("Cannot open file " + file.string() + ": " + ReadProblem(read));
        case FileContent::Status::Failed:
        case FileContent::Status::TooLarge: break;
    }
    throw StoreError("Cannot read file " + file.string() + ": " + ReadProblem(read));
}

std::string joined(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const auto& l : lines) size += l.size() + 2;
    std::string content;
    content.reserve(size);
    for (const auto& l : lines) content.append(l).append("\r\n");
    return content;
}

StoreError create_error(const fs::path& file, const WriteError& e) {
    return StoreError("Cannot create file " + file.string() + (e.reason().empty() ? "" : ": " + e.reason()));
}

void write_lines(const fs::path& file, const std::vector<std::string>& lines) {
    try {
        WriteFileAtomically(file, joined(lines));
    } catch (const WriteError& e) {
        throw create_error(file, e);
    }
}

// indexes.ini as one change moving together with a record file: read under
// its lock, which is held until the change is in place. A file that is there
// but cannot be read refuses the change, since its counters are unknown.
class CounterFile {
public:
    explicit CounterFile(const fs::path& file) : file_(file), lock_(LockForChange(file)) {
        FileContent read = ReadProgramFile(file);
        if (read.status != FileContent::Status::Read && read.status != FileContent::Status::Missing)
            throw StoreError("Cannot read file " + file.string() + ": " + ReadProblem(read));
        existed_ = read.status == FileContent::Status::Read;
        old_ = std::move(read.content);
        new_ = old_;
    }

    std::string Text(std::string_view section, std::string_view key, std::string_view def) const {
        return ini::ReadStringFrom(old_, section, key, def);
    }
    std::int64_t Integer(std::string_view section, std::string_view key, std::int64_t def) const {
        std::int64_t v = 0;
        return ini::ParseInteger(Text(section, key, ""), v) ? v : def;
    }
    void Set(std::string_view section, std::string_view key, std::int64_t value) {
        new_ = ini::WriteStringTo(new_, section, key, std::to_string(value));
    }

    // Writes the record file and the counters together: both are written
    // and flushed before either is put in place, so a full disk or an
    // unwritable file stops the change with nothing changed. The counters go
    // in place first: a kill between the two renames leaves them ahead of
    // the file, which costs a gap in the ids but never repeats one, and a
    // record file that then cannot be renamed gets the old counters back.
    void CommitWith(const fs::path& records, const std::vector<std::string>& lines) {
        std::optional<PreparedFile> new_records;
        try {
            new_records.emplace(records, joined(lines));
        } catch (const WriteError& e) {
            throw create_error(records, e);
        }
        PreparedFile new_counters(file_, new_);
        new_counters.Commit();
        try {
            new_records->Commit();
        } catch (const WriteError& e) {
            PutBack();
            throw create_error(records, e);
        }
    }

private:
    void PutBack() noexcept {
        try {
            if (existed_)
                WriteFileAtomically(file_, old_);
            else
                ::unlink(file_.c_str());
        } catch (const std::exception&) {
            // Counters ahead of the file only leave a gap in the ids.
        }
    }

    fs::path file_;
    FileLock lock_;
    bool existed_ = false;
    std::string old_, new_;
};

// A record is one line of "|"-separated fields: a line break in any field, or
// a "|" in a field other than the template text, would corrupt the store.
void check_field(const fs::path& file, std::string_view what, std::string_view text, bool bar_allowed) {
    if (text.find_first_of("\r\n") != std::string_view::npos)
        throw StoreError(std::string(what) + " holds a line break; not stored in " + file.string());
    if (!bar_allowed && text.find('|') != std::string_view::npos)
        throw StoreError(std::string(what) + " holds \"|\"; not stored in " + file.string());
}

void check_position(const fs::path& file, const std::vector<std::string>& lines, std::size_t position) {
    if (position >= lines.size())
        throw RecordGone("No record at position " + std::to_string(position) + " in " + file.string() + " (it has " +
                         std::to_string(lines.size()) + ")");
}

bool is_decimal(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The decimal ids in a record file, so that no add hands one out again:
// counters that fell behind the file (indexes.ini lost, a kill between two
// writes) would otherwise repeat them.
class UsedIds {
public:
    explicit UsedIds(const std::vector<std::string>& lines) {
        ids_.reserve(lines.size());
        std::vector<std::string> fields;
        for (const auto& line : lines) {
            TMwfunc::SplitString(line, kBar, fields);
            const std::string& first = fields.front();
            std::int64_t n = 0;
            if (!is_decimal(first) || !ini::ParseInteger(first, n)) continue;
            ids_.push_back(n);
            if (n > top_ && n < kMax - 1) top_ = n;
        }
        std::sort(ids_.begin(), ids_.end());
    }
    bool Has(std::int64_t id) const { return std::binary_search(ids_.begin(), ids_.end(), id); }
    // One more than the largest id in the file (0 for none): never in use.
    std::int64_t AfterTop() const { return top_ + 1; }
    // `id` when it is free, else the first id past all of them.
    std::int64_t Free(std::int64_t id) const { return Has(id) ? AfterTop() : id; }

private:
    std::vector<std::int64_t> ids_;
    std::int64_t top_ = -1;
};

// The template store's Next Index is kept as text and used unchanged as the
// id when it is a decimal integer. A hexadecimal "0x.." value is taken as the
// integer it reads as. Anything else would hand out an id that cannot be
// incremented, and an id already in the file would be handed out twice, so
// the id is then one more than the largest decimal id in the file (0 when
// there is none).
std::int64_t template_id(std::string_view next_text, const UsedIds& used, std::string& id) {
    std::int64_t v = 0;
    if (ini::ParseInteger(next_text, v) && v != kMax && !used.Has(v)) {
        id = is_decimal(next_text) ? std::string(next_text) : std::to_string(v);
        return v;
    }
    id = std::to_string(used.AfterTop());
    return used.AfterTop();
}

std::string template_line(std::string_view id, std::string_view name, std::string_view text) {
    return TMwfunc::JoinStrings({std::string(id), std::string(name), std::string(text)}, kBar);
}

std::string colour_line(std::string_view id, std::string_view name, std::string_view description, std::string_view r,
                        std::string_view g, std::string_view b, std::string stamp) {
    return TMwfunc::JoinStrings({std::string(id), std::string(name), std::string(description), std::string(r),
                                 std::string(g), std::string(b), std::move(stamp)},
                                kBar);
}

std::tm now_at(const Location& at) {
    if (at.now) return at.now();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&t, &local);
    return local;
}

void check_colour(const fs::path& file, std::string_view id, std::string_view name, std::string_view description,
                  std::string_view r, std::string_view g, std::string_view b) {
    check_field(file, "The id", id, false);
    check_field(file, "The name", name, false);
    check_field(file, "The description", description, false);
    check_field(file, "The red value", r, false);
    check_field(file, "The green value", g, false);
    check_field(file, "The blue value", b, false);
}

// Calls `fn` for each line: CR LF, a lone CR and a lone LF each end one, and
// a break at the very end makes no empty line.
template <typename Fn>
void for_each_line(std::string_view content, Fn fn) {
    std::size_t i = 0;
    while (i < content.size()) {
        const std::size_t begin = i;
        while (i < content.size() && content[i] != '\r' && content[i] != '\n') ++i;
        fn(content.substr(begin, i - begin));
        if (i < content.size()) {
            if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
            ++i;
        }
    }
}

// Enough room for the lines of a file with LF or CR LF breaks, so a large
// store is not copied again and again while it grows.
std::size_t line_estimate(std::string_view content) {
    return static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1;
}

// A short line leaves the missing fields empty. `fields` is the list the
// line is split into, kept from line to line.
TemplateRecord template_of(std::string_view line, std::vector<std::string>& fields) {
    TMwfunc::SplitString(line, kBar, fields);
    TemplateRecord r;
    r.id = fields[0];
    if (fields.size() > 1) r.name = fields[1];
    // The text is the rest of the line after the name, so a text holding
    // "|" comes back whole.
    if (fields.size() > 2) r.text = line.substr(r.id.size() + r.name.size() + 2 * kBar.size());
    return r;
}

// Fields beyond the seventh are not read.
ColourRecord colour_of(std::string_view line, std::vector<std::string>& fields) {
    TMwfunc::SplitString(line, kBar, fields);
    ColourRecord r;
    std::size_t i = 0;
    for (std::string* field : {&r.id, &r.name, &r.description, &r.r, &r.g, &r.b, &r.stamp}) {
        if (i == fields.size()) break;
        *field = fields[i++];
    }
    return r;
}

bool same(const TemplateRecord& a, const TemplateRecord& b) {
    return std::tie(a.id, a.name, a.text) == std::tie(b.id, b.name, b.text);
}
bool same(const ColourRecord& a, const ColourRecord& b) {
    return std::tie(a.id, a.name, a.description, a.r, a.g, a.b) == std::tie(b.id, b.name, b.description, b.r, b.g, b.b);
}

// A window acts on the row it shows; when another program has changed the
// file since, the same position may hold another record, which must not be
// overwritten or removed in its place.
template <typename Record, typename Parse>
void check_shown(const fs::path& file, const std::vector<std::string>& lines, std::size_t position, const Record& shown,
                 Parse parse) {
    std::vector<std::string> fields;
    if (position >= lines.size() || !same(parse(lines[position], fields), shown))
        throw RecordGone("The selected record is no longer at position " + std::to_string(position) + " in " +
                         file.string() + "; nothing was changed.");
}

FileLock store_lock(const Location& at, Store store) {
    try {
        return FileLock(at.lock(), at.records(store).string(), at.wait);
    } catch (const std::system_error& e) {
        // No database folder: the same report as loading the missing file.
        const std::string reason = std::strerror(e.code().value());
        if (e.code().value() == ENOENT)
            throw StoreError("Cannot open file " + at.records(store).string() + ": " + reason, reason);
        throw StoreError("Cannot create file " + at.lock().string() + ": " + reason, reason);
    }
}

// Removes the line at `position` and lowers the Total (a missing one reads as 1).
void delete_line(const Location& at, Store store, std::vector<std::string>& lines, std::size_t position) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(position));
    CounterFile counters(at.indexes());
    counters.Set("totals", counter_key(store), minus_one(counters.Integer("totals", counter_key(store), 1)));
    counters.CommitWith(at.records(store), lines);
}

}  // namespace

fs::path Location::lock() const { return dir / "database" / ".store.lock"; }

fs::path Location::records(Store store) const {
    return dir / "database" / (store == Store::Templates ? "templates.pmr" : "colors.pmr");
}

fs::path Location::indexes() const { return (config.empty() ? dir : config) / "indexes.ini"; }

std::vector<std::string> SplitLines(std::string_view content) {
    std::vector<std::string> lines;
    lines.reserve(line_estimate(content));
    for_each_line(content, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::vector<std::string> LoadLines(const Location& at, Store store) {
    return SplitLines(read_whole(at.records(store)));
}

std::vector<TemplateRecord> LoadTemplates(const Location& at) {
    return ParseTemplates(read_whole(at.records(Store::Templates)));
}

std::vector<ColourRecord> LoadColours(const Location& at) {
    return ParseColours(read_whole(at.records(Store::Colors)));
}

std::vector<TemplateRecord> ParseTemplates(std::string_view content) {
    std::vector<TemplateRecord> records;
    records.reserve(line_estimate(content));
    std::vector<std::string> fields;
    for_each_line(content, [&](std::string_view line) { records.push_back(template_of(line, fields)); });
    return records;
}

std::vector<ColourRecord> ParseColours(std::string_view content) {
    std::vector<ColourRecord> records;
    records.reserve(line_estimate(content));
    std::vector<std::string> fields;
    for_each_line(content, [&](std::string_view line) { records.push_back(colour_of(line, fields)); });
    return records;
}

StoreLock::StoreLock(const Location& at, Store store) : lock_(store_lock(at, store)) {}

void AddTemplate(const Location& at, std::string_view name, std::string_view text) {
    const fs::path file = at.records(Store::Templates);
    check_field(file, "The name", name, false);
    check_field(file, "The template", text, true);
    const StoreLock lock(at, Store::Templates);
    auto lines = LoadLines(at, Store::Templates);
    CounterFile counters(at.indexes());
    std::string id;
    const std::int64_t next = template_id(counters.Text("database", "template", "0"), UsedIds(lines), id);
    lines.push_back(template_line(id, FirstCharacters(name, kTemplateNameLimit), text));
    counters.Set("database", "template", plus_one(next));
    counters.Set("totals", "template", plus_one(counters.Integer("totals", "template", 0)));
    counters.CommitWith(file, lines);
}

void AddColour(const Location& at, std::string_view name, std::string_view description, std::string_view r,
               std::string_view g, std::string_view b) {
    AddColours(at, {{std::string(name), std::string(description), std::string(r), std::string(g), std::string(b)}});
}

void ReplaceTemplate(const Location& at, std::size_t position, std::string_view id, std::string_view name,
                     std::string_view text) {
    const fs::path file = at.records(Store::Templates);
    check_field(file, "The id", id, false);
    check_field(file, "The name", name, false);
    check_field(file, "The template", text, true);
    const StoreLock lock(at, Store::Templates);
    auto lines = LoadLines(at, Store::Templates);
    check_position(file, lines, position);
    lines[position] = template_line(id, name, text);
    write_lines(file, lines);
}

void ReplaceColour(const Location& at, std::size_t position, std::string_view id, std::string_view name,
                   std::string_view description, std::string_view r, std::string_view g, std::string_view b) {
    const fs::path file = at.records(Store::Colors);
    check_colour(file, id, name, description, r, g, b);
    const StoreLock lock(at, Store::Colors);
    auto lines = LoadLines(at, Store::Colors);
    check_position(file, lines, position);
    lines[position] = colour_line(id, name, description, r, g, b, Timestamp(now_at(at)));
    write_lines(file, lines);
}

void DeleteRecord(const Location& at, Store store, std::size_t position) {
    const StoreLock lock(at, store);
    auto lines = LoadLines(at, store);
    check_position(at.records(store), lines, position);
    delete_line(at, store, lines, position);
}

void ReplaceTemplate(const Location& at, std::size_t position, const TemplateRecord& shown, std::string_view text) {
    const fs::path file = at.records(Store::Templates);
    check_field(file, "The template", text, true);
    const StoreLock lock(at, Store::Templates);
    auto lines = LoadLines(at, Store::Templates);
    check_shown(file, lines, position, shown, template_of);
    // Id and name as they are in the file, byte for byte.
    lines[position] = template_line(shown.id, shown.name, text);
    write_lines(file, lines);
}

void ReplaceColour(const Location& at, std::size_t position, const ColourRecord& shown, std::string_view r,
                   std::string_view g, std::string_view b) {
    const fs::path file = at.records(Store::Colors);
    check_colour(file, shown.id, shown.name, shown.description, r, g, b);
    const StoreLock lock(at, Store::Colors);
    auto lines = LoadLines(at, Store::Colors);
    check_shown(file, lines, position, shown, colour_of);
    lines[position] = colour_line(shown.id, shown.name, shown.description, r, g, b, Timestamp(now_at(at)));
    write_lines(file, lines);
}

void DeleteTemplate(const Location& at, std::size_t position, const TemplateRecord& shown) {
    const StoreLock lock(at, Store::Templates);
    auto lines = LoadLines(at, Store::Templates);
    check_shown(at.records(Store::Templates), lines, position, shown, template_of);
    delete_line(at, Store::Templates, lines, position);
}

void DeleteColour(const Location& at, std::size_t position, const ColourRecord& shown) {
    const StoreLock lock(at, Store::Colors);
    auto lines = LoadLines(at, Store::Colors);
    check_shown(at.records(Store::Colors), lines, position, shown, colour_of);
    delete_line(at, Store::Colors, lines, position);
}

void CheckShown(const Location& at, std::size_t position, const ColourRecord& shown) {
    check_shown(at.records(Store::Colors), LoadLines(at, Store::Colors), position, shown, colour_of);
}

void AddColours(const Location& at, const std::vector<NewColour>& colours) {
    const fs::path file = at.records(Store::Colors);
    const StoreLock lock(at, Store::Colors);
    auto lines = LoadLines(at, Store::Colors);
    CounterFile counters(at.indexes());
    const UsedIds used(lines);
    std::int64_t id = counters.Integer("database", "custom", 0);
    std::int64_t total = counters.Integer("totals", "custom", 0);
    const std::string stamp = Timestamp(now_at(at));
    lines.reserve(lines.size() + colours.size());
    for (const NewColour& c : colours) {
        id = used.Free(id);
        const std::string id_text = std::to_string(id);
        check_colour(file, id_text, c.name, c.description, c.r, c.g, c.b);
        lines.push_back(colour_line(id_text, c.name, c.description, c.r, c.g, c.b, stamp));
        id = plus_one(id);
        total = plus_one(total);
    }
    counters.Set("database", "custom", id);
    counters.Set("totals", "custom", total);
    counters.CommitWith(file, lines);
}

void Reindex(const Location& at, Store store) {
    const StoreLock lock(at, store);
    auto lines = LoadLines(at, store);
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only the id changes: every other byte of the line, extra fields
        // included, stays as it was.
        TMwfunc::SplitString(lines[i], kBar, fields);
        fields.front() = std::to_string(i + 1);
        lines[i] = TMwfunc::JoinStrings(fields, kBar);
    }
    const auto n = static_cast<std::int64_t>(lines.size());
    CounterFile counters(at.indexes());
    counters.Set("database", counter_key(store), n + 1);
    counters.Set("totals", counter_key(store), n);
    counters.CommitWith(at.records(store), lines);
}

void Empty(const Location& at, Store store) {
    const fs::path file = at.records(store);
    std::optional<StoreLock> lock;
    try {
        lock.emplace(at, store);
    } catch (const StoreError& e) {
        // No database folder to lock or to make the file in: the lock's reason.
        throw StoreError("Cannot create file " + file.string() + (e.reason().empty() ? "" : ": " + e.reason()),
                         e.reason());
    }
    // The empty file replaces the old one in one step, so no moment exists in
    // which the store has no file at all.
    CounterFile counters(at.indexes());
    counters.Set("database", counter_key(store), 0);
    counters.Set("totals", counter_key(store), 0);
    counters.CommitWith(file, {});
}

Counters ReadCounters(const Location& at) {
    const fs::path f = at.indexes();
    const FileContent read = ReadProgramFile(f);
    if (read.status != FileContent::Status::Read && read.status != FileContent::Status::Missing)
        throw StoreError("Cannot read file " + f.string() + ": " + ReadProblem(read));
    const auto value = [&](std::string_view section, std::string_view key) {
        std::int64_t v = 0;
        return ini::ParseInteger(ini::ReadStringFrom(read.content, section, key, ""), v) ? v : 0;
    };
    return {value("database", "template"), value("totals", "template"), value("database", "custom"),
            value("totals", "custom")};
}

std::string Timestamp(const std::tm& local) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d %02d:%02d:%02d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

}  // namespace pm::store

namespace pm {

store::Location StoreLocation(const Folders& folders, std::function<std::tm()> now) {
    store::Location at{folders.data, std::move(now)};
    at.config = folders.config;
    return at;
}

}  // namespace pm
