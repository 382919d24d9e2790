#include "io/ini_file.h"

#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "io/atomic_file.h"
#include "io/file_lock.h"
#include "io/program_file.h"

namespace pm::ini {

namespace {

constexpr std::size_t kValueLimit = 2047;

struct Line {
    std::size_t begin;  // first byte
    std::size_t end;    // one past the last byte before the line break
    std::size_t next;   // first byte of the following line
};

std::vector<Line> split_lines(std::string_view text) {
    std::vector<Line> lines;
    // A UTF-8 byte order mark (files saved by some editors) is not part of
    // the first line; it stays in the file untouched.
    std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (i < text.size()) {
        const std::size_t begin = i;
        while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
        const std::size_t end = i;
        if (i < text.size()) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++i;
        }
        lines.push_back({begin, end, i});
    }
    return lines;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// "[name]" gives the trimmed name; any other line gives nothing.
std::optional<std::string_view> section_of(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    const std::size_t close = line.find(']');
    if (close != std::string_view::npos) line = line.substr(0, close);
    return trim(line);
}

struct KeyLine {
    std::string_view key, value;
};

// "key=value" gives the trimmed key and the raw value; comments and lines
// without "=" give nothing.
std::optional<KeyLine> key_of(std::string_view line) {
    const std::string_view t = trim(line);
    if (t.empty() || t.front() == ';') return std::nullopt;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return KeyLine{trim(line.substr(0, eq)), line.substr(eq + 1)};
}

struct Found {
    bool section = false;
    std::size_t last_line = 0;        // index of the section's last non-blank line
    std::optional<std::size_t> line;  // index of the key's line
};

Found find(std::string_view text, const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Found f;
    section = trim(section);
    key = trim(key);
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = text.substr(lines[i].begin, lines[i].end - lines[i].begin);
        if (const auto name = section_of(line)) {
            if (f.section) break;  // only the first section of that name counts
            inside = same_name(*name, section);
            if (inside) {
                f.section = true;
                f.last_line = i;
            }
            continue;
        }
        if (!inside) continue;
        if (!trim(line).empty()) f.last_line = i;
        if (const auto k = key_of(line); k && same_name(k->key, key)) {
            f.line = i;
            return f;
        }
    }
    return f;
}

std::string_view value_text(std::string_view raw) {
    std::string_view v = trim(raw);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (v.size() > kValueLimit) v = v.substr(0, kValueLimit);
    return v;
}

// The line break that the file already uses; CR LF for a new file.
std::string_view line_break(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos) return "\r\n";
    if (text[at] == '\n') return "\n";
    if (at + 1 < text.size() && text[at + 1] == '\n') return "\r\n";
    return "\r";
}

// A FIFO or a device in the file's place reads as a missing file.
std::optional<std::string> read_file(const std::filesystem::path& file) {
    FileContent read = ReadProgramFile(file);
    if (read.status != FileContent::Status::Read) return std::nullopt;
    return std::move(read.content);
}

}  // namespace

bool ParseInteger(std::string_view text, std::int64_t& out) {
    text = trim(text);
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint64_t v = 0;
        const char* first = text.data() + 2;
        const char* last = text.data() + text.size();
        const auto r = std::from_chars(first, last, v, 16);
        if (r.ec != std::errc() || r.ptr != last ||
            v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return false;
        out = static_cast<std::int64_t>(v);
        return true;
    }
    if (text.empty() || text[0] == '+') return false;
    std::int64_t v = 0;
    const char* last = text.data() + text.size();
    const auto r = std::from_chars(text.data(), last, v, 10);
    if (r.ec != std::errc() || r.ptr != last) return false;
    out = v;
    return true;
}

std::string ReadStringFrom(std::string_view content, std::string_view section, std::string_view key,
                           std::string_view def) {
    return Parsed(content).ReadString(section, key, def);
}

namespace {

std::string lower_name(std::string_view name) {
    std::string out(trim(name));
    for (char& c : out) c = lower(c);
    return out;
}

}  // namespace

Parsed::Parsed(std::string_view content) {
    // Keys before any section, and in a later section of a name already
    // seen, are never read.
    std::unordered_map<std::string, std::string>* current = nullptr;
    for (const Line& l : split_lines(content)) {
        const std::string_view line = content.substr(l.begin, l.end - l.begin);
        if (const auto name = section_of(line)) {
            const auto [it, added] = sections_.try_emplace(lower_name(*name));
            current = added ? &it->second : nullptr;
            continue;
        }
        if (!current) continue;
        if (const auto k = key_of(line)) current->try_emplace(lower_name(k->key), value_text(k->value));
    }
}

std::string Parsed::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    const auto s = sections_.find(lower_name(section));
    if (s == sections_.end()) return std::string(def);
    const auto k = s->second.find(lower_name(key));
    return k == s->second.end() ? std::string(def) : k->second;
}

std::string WriteStringTo(std::string_view content, std::string_view section, std::string_view key,
                          std::string_view value) {
    // A line break in a value would split it into lines of its own.
    value = value.substr(0, value.find_first_of("\r\n"));
    section = trim(section);
    key = trim(key);
    const auto lines = split_lines(content);
    const Found f = find(content, lines, section, key);
    const std::string_view nl = line_break(content);
    std::string entry;
    entry.append(key).append("=").append(value);

    std::string out;
    out.reserve(content.size() + entry.size() + section.size() + 8);
    if (f.line) {
        const Line& l = lines[*f.line];
        out.append(content.substr(0, l.begin)).append(entry).append(content.substr(l.end));
        return out;
    }
    if (f.section) {
        const Line& l = lines[f.last_line];
        out.append(content.substr(0, l.next));
        if (l.next == l.end) out.append(nl);  // the section ends the file without a break
        out.append(entry).append(nl).append(content.substr(l.next));
        return out;
    }
    out.append(content);
    if (!content.empty() && content.back() != '\n' && content.back() != '\r') out.append(nl);
    out.append("[").append(section).append("]").append(nl).append(entry).append(nl);
    return out;
}

std::string ReadString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                       std::string_view def) {
    const auto content = read_file(file);
    if (!content) return std::string(def);
    return ReadStringFrom(*content, section, key, def);
}

std::int64_t ReadInteger(const std::filesystem::path& file, std::string_view section, std::string_view key,
                         std::int64_t def) {
    std::int64_t v = 0;
    return ParseInteger(ReadString(file, section, key, ""), v) ? v : def;
}

bool ReadBool(const std::filesystem::path& file, std::string_view section, std::string_view key, bool def) {
    return ReadInteger(file, section, key, def ? 1 : 0) != 0;
}

void WriteStrings(const std::filesystem::path& file, std::initializer_list<Entry> entries) {
    // From the read to the write, so that a key another program writes
    // meanwhile is not lost.
    const FileLock lock = LockForChange(file);
    FileContent read = ReadProgramFile(file);
    // A file we cannot read must not be replaced by one holding only this key.
    if (read.status != FileContent::Status::Read && read.status != FileContent::Status::Missing)
        throw WriteError("Unable to write to " + file.string(), ReadProblem(read));
    std::string content = std::move(read.content);
    for (const Entry& e : entries) content = WriteStringTo(content, e.section, e.key, e.value);
    WriteFileAtomically(file, content);
}

}  // namespace pm::ini
